#pragma once

#include "VisuCore/Enums/EnumTable.h"

#define VISU_LAYOUT_FORMAT_ROWS(ROW) \
    ROW(LYT_FMT_NONE, 0) \
    ROW(LYT_FMT_1x1, 1) \
    ROW(LYT_FMT_1x3, 2) \
    ROW(LYT_FMT_3x1, 3) \
    ROW(LYT_FMT_1x5, 4) \
    ROW(LYT_FMT_5x1, 5) \
    ROW(LYT_FMT_3x3, 6) \
    ROW(LYT_FMT_5x5, 7) \
    ROW(LYT_FMT_LIST, 8)

// The grids of images a view can be split into.
struct LayoutFormat : EnumTable<LayoutFormat> {
    enum Value : int { VISU_LAYOUT_FORMAT_ROWS(VISU_ENUM_VALUE) };

    static const EnumRows& Rows();

    // The two counts of the format in the order of its name, and their product (the image count). The
    // list format answers -1 and the list length, so a negative product; other indices 0, 0 and 0.
    static int GetGrid(int index, int& first, int& second);
    // The index itself within 1..8, else LYT_FMT_1x1.
    static int Normalize(int index);
    // The library's list-length setting the list format reports (5 until set).
    static void SetListLength(int length);
    static int GetListLength();
};
