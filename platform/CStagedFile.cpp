// Staging a file beside its target on POSIX calls: a new name opened exclusively, then
// fsync and rename, which replaces the target in one step.
#include "platform/CStagedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

CStagedFile::~CStagedFile() {
    Discard();
}

bool CStagedFile::Create(const std::string& target) {
    Discard();
    std::error_code error;
    const fs::path absolute = fs::absolute(target, error);
    const fs::path resolved = error ? fs::path() : fs::weakly_canonical(absolute, error);
    if (error || !resolved.has_filename()) {
        return false;
    }
    const fs::file_status status = fs::status(resolved, error);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        return false;  // a rename would put a file where a device or a folder was
    }
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A short name of its own: the target's may already use up what the folder takes.
        char name[40];
        std::snprintf(name, sizeof name, ".tarnwick-%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        const std::string path = (resolved.parent_path() / name).string();
        // 0666 less the umask, as any new file of the user's.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        struct stat targetStat;
        if (exists && ::stat(resolved.c_str(), &targetStat) == 0) {
            ::fchmod(fd, targetStat.st_mode & 07777);
        }
        m_fd = fd;
        m_strTarget = resolved.string();
        m_strTempPath = path;
        return true;
    }
    return false;
}

bool CStagedFile::Commit() {
    if (m_fd < 0) {
        return false;
    }
    const bool synced = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed || std::rename(m_strTempPath.c_str(), m_strTarget.c_str()) != 0) {
        Discard();
        return false;
    }
    m_strTempPath.clear();
    return true;
}

void CStagedFile::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_strTempPath.empty()) {
        std::remove(m_strTempPath.c_str());
        m_strTempPath.clear();
    }
}
