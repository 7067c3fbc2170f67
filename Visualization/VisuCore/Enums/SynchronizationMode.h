/*
 * Lists the synchronization modes once, for both the enum and the table, so the row order fixes
 * each mode's index.
 */
#pragma once

#include "VisuCore/Enums/EnumTable.h"

// Codes 1025 and 1026 clear to 1024, which makes both modes variants of SM_TMJ.
#define VISU_SYNCHRONIZATION_MODE_ROWS(ROW) \
    ROW(SM_UNDEF, 0) \
    ROW(SM_COMMON, 256) \
    ROW(SM_NO, 257) \
    ROW(SM_ALL, 258) \
    ROW(SM_ORTHO, 512) \
    ROW(SM_PANO, 768) \
    ROW(SM_TMJ, 1024) \
    ROW(SM_TMJ_BYTYPE, 1025) \
    ROW(SM_TMJ_BYSIDE, 1026) \
    ROW(SM_ORIENT, 1280)

// How the views of a segment layout follow each other.
struct SynchronizationMode : EnumKindTable<SynchronizationMode> {
    enum Value : int { VISU_SYNCHRONIZATION_MODE_ROWS(VISU_ENUM_VALUE) };

    static const EnumRows& Rows();
};
