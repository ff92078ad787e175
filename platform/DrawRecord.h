// One primitive as a context received it, kept by the recording and picture contexts.
#pragma once

#include <string>
#include <vector>

#include "platform/CFont.h"
#include "platform/CPen.h"
#include "platform/WinTypes.h"

class CDC;

struct DrawRecord {
    enum class Kind { Move, Line, Text, Pen, Font, Fill };

    Kind kind = Kind::Move;
    CPoint from;  // Line: where it starts
    CPoint at;    // Move: the new position; Line: where it ends; Text: the anchor point
    std::string text;
    unsigned align = 0;    // Text: the alignment in force
    int bkMode = 0;        // Text: the background mode in force
    bool clipped = false;  // Text: cut off outside rect
    CRect rect;            // Text: the clip; Fill: the rectangle
    CPen pen;              // Line, Pen: the pen in force
    CFont font;            // Font: the font selected
    COLORREF color = 0;    // Fill

    static DrawRecord Move(CPoint to);
    static DrawRecord Line(CPoint from, CPoint to, const CPen& pen);
    static DrawRecord Text(CPoint at, const std::string& text, unsigned align, int bkMode);
    // A text at its top left, cut off outside the clip.
    static DrawRecord ClippedText(CPoint at, const std::string& text, int bkMode,
                                  const CRect& clip);
    static DrawRecord Pen(const CPen& pen);
    static DrawRecord Font(const CFont& font);
    static DrawRecord Fill(const CRect& rect, COLORREF color);
};

// Draws the records again on another context, in order, with their pens, fonts, alignments
// and background modes (a clipped text is drawn whole); the context's own settings are put
// back afterwards.
void PlayRecords(const std::vector<DrawRecord>& records, CDC& dc);
