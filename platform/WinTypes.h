// Plain value types and constants that the program's windowing code speaks in.
#pragma once

struct CPoint {
    int x = 0;
    int y = 0;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const CRect&, const CRect&) = default;
};

// Message box buttons and icons (combinable), and the answers.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
