// Which lane passes this processor runs, asked once.
#include "core/LanePass.h"

LanePass LanePassFor(int lanes) {
#ifdef TARNWICK_X86_LANES
    // Function-local statics are initialised on the first call, so later calls only read the
    // stored answers.
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    static const bool hasAvx512 = __builtin_cpu_supports("avx512f");
    if (lanes == 4 && hasAvx2) {
        return FourLanePass;
    }
    if (lanes == 8 && hasAvx512) {
        return EightLanePass;
    }
#else
    (void)lanes;
#endif
    // Reached for other lane counts too, so callers must test for nullptr.
    return nullptr;
}
