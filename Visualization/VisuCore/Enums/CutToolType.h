#pragma once

#include "VisuCore/Enums/EnumTable.h"

#define VISU_CUT_TOOL_TYPE_ROWS(ROW) \
    ROW(e_None, 0) \
    ROW(e_Resample, 256) \
    ROW(e_Arch, 257) \
    ROW(e_TemporalBone, 258) \
    ROW(e_Segment, 512) \
    ROW(e_Tmj, 513) \
    ROW(e_Ear, 514)

// The kinds of reslice tools kept in the volume context (resample and segment tools).
struct CutToolType : EnumCodeTable<CutToolType> {
    enum Value : int { VISU_CUT_TOOL_TYPE_ROWS(VISU_ENUM_VALUE) };

    static const EnumRows& Rows();
};
