// The page set-up a print dialog starts from: which of its members are set, and the
// orientation.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t DM_ORIENTATION = 0x00000001;
inline constexpr short DMORIENT_PORTRAIT = 1;
inline constexpr short DMORIENT_LANDSCAPE = 2;

struct DEVMODE {
    std::uint16_t dmSize = sizeof(DEVMODE);
    std::uint32_t dmFields = 0;  // DM_ flags of the members that are set
    short dmOrientation = 0;
};
