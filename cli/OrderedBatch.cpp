// The batch on several threads: a ring of slots that the reader fills and the workers take
// and calculate in any order. The worker that completes the oldest slot writes it, and every
// completed one after it. Taking, completing and writing need no lock; threads sleep on one
// only when there is nothing for them to do.
#include "cli/OrderedBatch.h"

#include <malloc.h>
#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Formulas in flight per thread: enough that a slow one does not idle the others at once.
constexpr std::size_t kSlotsPerJob = 64;
constexpr int kSpins = 100;

class OrderedSlots {
public:
    OrderedSlots(std::size_t size, const std::function<void(const FormulaOutput&)>& write)
        : m_slots(size), m_write(write) {}

    // Queues the formula; a full ring is refilled once half of it is free.
    void Push(std::string formula) {
        const std::uint64_t end = m_end.load();
        if (end - m_first.load() == m_slots.size()) {
            std::unique_lock lock(m_mutex);
            m_readerWaits = true;
            m_room.wait(lock, [&] { return end - m_first.load() <= m_slots.size() / 2; });
            m_readerWaits = false;
        }
        Slot& slot = m_slots[end % m_slots.size()];
        slot.formula = std::move(formula);
        m_end.store(end + 1);
        WakeWorkers(false);
    }

    // No more formulas come.
    void Close() {
        m_closed = true;
        WakeWorkers(true);
    }

    // Calculates queued formulas until all are taken and no more come.
    void Work(const CliOptions& options) {
        std::uint64_t index;
        while (Take(index)) {
            // The slot is this thread's until it is marked done.
            Slot& slot = m_slots[index % m_slots.size()];
            slot.output = CalculateForOutput(slot.formula, options);
            slot.done = true;
            WriteReady();
        }
    }

private:
    struct Slot {
        std::string formula;
        FormulaOutput output;
        std::atomic<bool> done = false;
    };

    bool Take(std::uint64_t& index) {
        for (;;) {
            // The reader is usually a moment away from the next formula: waiting for it
            // briefly costs less than sleeping and being woken.
            for (int spin = 0; spin < kSpins; ++spin) {
                index = m_taken.load();
                while (index < m_end.load()) {
                    if (m_taken.compare_exchange_weak(index, index + 1)) {
                        return true;
                    }
                }
                if (m_closed) {
                    break;
                }
                std::this_thread::yield();
            }
            std::unique_lock lock(m_mutex);
            ++m_sleepers;
            m_work.wait(lock, [this] { return m_taken.load() < m_end.load() || m_closed; });
            --m_sleepers;
            if (m_taken.load() == m_end.load()) {
                return false;  // closed, and all taken
            }
        }
    }

    void WakeWorkers(bool all) {
        if (m_sleepers.load() > 0 || all) {
            std::lock_guard lock(m_mutex);
            if (all) {
                m_work.notify_all();
            } else {
                m_work.notify_one();
            }
        }
    }

    bool FrontDone() {
        const std::uint64_t first = m_first.load();
        return first < m_end.load() && m_slots[first % m_slots.size()].done.load();
    }

    // Writes the oldest slots while they are done, unless another thread already does; one
    // that completes a slot while this one stops writing takes over.
    void WriteReady() {
        do {
            if (m_writing.exchange(true)) {
                return;
            }
            while (FrontDone()) {
                const std::uint64_t first = m_first.load();
                Slot& slot = m_slots[first % m_slots.size()];
                // Written from the slot, and left for the next worker there to free: the
                // writing thread does nothing else that others could.
                m_write(slot.output);
                slot.done = false;
                m_first.store(first + 1);
                if (m_readerWaits.load() && m_end.load() - (first + 1) <= m_slots.size() / 2) {
                    std::lock_guard lock(m_mutex);
                    m_room.notify_one();
                }
            }
            m_writing = false;
        } while (FrontDone());
    }

    std::vector<Slot> m_slots;
    const std::function<void(const FormulaOutput&)>& m_write;
    // Counted over the whole batch: slots [m_first, m_end) are in use, of which those before
    // m_taken are being or have been calculated.
    std::atomic<std::uint64_t> m_first = 0;
    std::atomic<std::uint64_t> m_taken = 0;
    std::atomic<std::uint64_t> m_end = 0;
    std::atomic<bool> m_closed = false;
    std::atomic<bool> m_writing = false;  // a thread is writing
    std::atomic<bool> m_readerWaits = false;
    std::atomic<int> m_sleepers = 0;  // workers waiting for a formula
    std::mutex m_mutex;               // for sleeping only
    std::condition_variable m_room;
    std::condition_variable m_work;
};

}  // namespace

int AvailableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return CPU_COUNT(&set) > 0 ? CPU_COUNT(&set) : 1;
    }
    const unsigned count = std::thread::hardware_concurrency();
    return count > 0 ? static_cast<int>(count) : 1;
}

void CalculateInOrder(const std::function<bool(std::string&)>& next, const CliOptions& options,
                      int jobs, const std::function<void(const FormulaOutput&)>& write) {
    // Each calculation takes and gives back a few hundred kB; returning them to the system
    // every time would have the threads fault pages in and flush each other's TLBs.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    OrderedSlots slots(kSlotsPerJob * static_cast<std::size_t>(jobs), write);
    std::vector<std::thread> workers;
    for (int i = 0; i < jobs; ++i) {
        workers.emplace_back([&slots, &options] { slots.Work(options); });
    }
    for (std::string formula; next(formula);) {
        slots.Push(std::move(formula));
    }
    slots.Close();
    for (std::thread& worker : workers) {
        worker.join();
    }
}
