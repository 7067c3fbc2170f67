#pragma once

#include "VisuCore/Enums/EnumTable.h"

#define VISU_FILTER_TYPE_ROWS(ROW) \
    ROW(FILTER_NONE, 0) \
    ROW(FILTER_JIM, 1) \
    ROW(FILTER_ANTIGAUSSIAN, 16)

// The 2D image filters of a view. Every code is below 256: all rows are of the kind of row 0.
struct FilterType : EnumCodeTable<FilterType> {
    enum Value : int { VISU_FILTER_TYPE_ROWS(VISU_ENUM_VALUE) };

    static const EnumRows& Rows();
};
