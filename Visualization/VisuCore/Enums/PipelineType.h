#pragma once

#include "VisuCore/Enums/EnumTable.h"

#define VISU_PIPELINE_TYPE_ROWS(ROW) \
    ROW(PL_NONE, 0) \
    ROW(PL_3D, 256) \
    ROW(PL_3D1, 258) \
    ROW(PL_3D2, 259) \
    ROW(PL_2D, 4096) \
    ROW(PL_X, 4113) \
    ROW(PL_Y, 4114) \
    ROW(PL_Z, 4115) \
    ROW(PL_PANO, 4144) \
    ROW(PL_PATH, 4160) \
    ROW(PL_PATH1, 4162) \
    ROW(PL_PATH2, 4163) \
    ROW(PL_PATH_LEFT, 4162) \
    ROW(PL_PATH_RIGHT, 4163) \
    ROW(PL_O1, 4177) \
    ROW(PL_O2, 4178) \
    ROW(PL_O3, 4179) \
    ROW(PL_SEG1, 4193) \
    ROW(PL_SEG2, 4194) \
    ROW(PL_SEG_LEFT, 4193) \
    ROW(PL_SEG_RIGHT, 4194) \
    ROW(PL_REVIEW, 8192) \
    ROW(PL_STACK, 8193) \
    ROW(PL_LOCALIZER1, 8194) \
    ROW(PL_LOCALIZER2, 8195)

// The kinds of views. Codes repeat: the left and right rows share the codes of the numbered ones.
struct PipelineType : EnumKindTable<PipelineType> {
    enum Value : int { VISU_PIPELINE_TYPE_ROWS(VISU_ENUM_VALUE) };

    static const EnumRows& Rows();

    // With side 1, PL_PATH1 becomes PL_PATH2 and PL_SEG1 becomes PL_SEG2; everything else is unchanged
    // (the left and right rows included).
    static int GetSideVariant(int index, int side);
};
