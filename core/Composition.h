// The element counts a formula is validated into: pairs of element index and atom count.
#pragma once

inline constexpr int kMaxCompositionEntries = 50;

struct CompositionEntry {
    int nElement = 0;  // 1-based element index, 0 = none
    int nCount = 0;    // atoms, 0 or more
};

struct Composition {
    CompositionEntry entries[kMaxCompositionEntries];
    int nEntries = 0;
};
