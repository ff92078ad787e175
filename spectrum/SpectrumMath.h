// What both spectrum drawings read back from the result list, and how they turn computed
// positions into device coordinates.
#pragma once

#include <string>

class CListCtrl;

// The whole number at the start of a text, as C's atoi reads it: "78.046950" -> 78, a text
// without digits -> 0. Held within +-1e9, so the range arithmetic cannot overflow.
int LeadingWholeNumber(const std::string& text);

// The smallest and largest whole mass of all rows, and range = last - first + 6. Taken over
// all rows, not from the first and last as shown, so the order the user sorted the list in
// never moves the picture (sorted by intensity, the sticks would land off the axes). An
// empty list reads 0, 0 and 6.
struct SpectrumRange {
    int first = 0;
    int last = 0;
    int range = 6;
};
SpectrumRange ReadSpectrumRange(const CListCtrl& list);

// A computed position as a device coordinate: truncated toward zero, as a float converts to
// int, and held within what a device can take (so a stray row far off the page stays
// defined); NaN gives 0.
int Trunc(double position);

// The base peak's label: the row's mass with four decimals ("%4.4f"), 78.04695 -> "78.0469".
std::string BaseMassLabel(double mass);
