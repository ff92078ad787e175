// The result list's sort: a quicksort around a pivot key held for each call, keys read at
// every comparison, rows with equal keys never exchanged. The window's list and the core's
// rows both sort with it, so they agree on the order of every row.
#pragma once

// Sorts rows first..last (inclusive) of anything whose key keyOf(row) gives, exchanging rows
// with swapRows(a, b).
template <class KeyOf, class SwapRows>
void QuickSortRows(int first, int last, bool ascending, const KeyOf& keyOf,
                   const SwapRows& swapRows) {
    const auto pivot = keyOf((first + last) / 2);
    const auto before = [&](const auto& key) { return ascending ? key < pivot : pivot < key; };
    const auto after = [&](const auto& key) { return ascending ? pivot < key : key < pivot; };
    int lo = first;
    int hi = last;
    while (lo <= hi) {
        while (lo < last && before(keyOf(lo))) {
            ++lo;
        }
        while (hi > first && after(keyOf(hi))) {
            --hi;
        }
        if (lo <= hi) {
            if (keyOf(lo) != keyOf(hi)) {
                swapRows(lo, hi);
            }
            ++lo;
            --hi;
        }
    }
    if (first < hi) {
        QuickSortRows(first, hi, ascending, keyOf, swapRows);
    }
    if (lo < last) {
        QuickSortRows(lo, last, ascending, keyOf, swapRows);
    }
}
