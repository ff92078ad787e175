// One primitive as a context received it, kept by the recording and picture contexts.
#pragma once

#include <string>
#include <vector>

#include "platform/CPen.h"
#include "platform/WinTypes.h"

class CDC;

struct DrawRecord {
    enum class Kind { Move, Line, Text, Pen };

    Kind kind = Kind::Move;
    CPoint from;  // Line: where it starts
    CPoint at;    // Move: the new position; Line: where it ends; Text: the anchor point
    std::string text;
    unsigned align = 0;  // Text: the alignment in force
    int bkMode = 0;      // Text: the background mode in force
    CPen pen;            // Line, Pen: the pen in force
};

// Draws the records again on another context, in order, with their pens, alignments and
// background modes; the context's own settings are put back afterwards.
void PlayRecords(const std::vector<DrawRecord>& records, CDC& dc);
