#pragma once

#include "VisuCore/Enums/EnumTable.h"

#include <string>

#define VISU_LAYOUT_TYPE_ROWS(ROW) \
    ROW(LYT_NONE, 0) \
    ROW(LYT_3D, 256) \
    ROW(LYT_3D_ORTHO, 257) \
    ROW(LYT_3D_ORIENT, 258) \
    ROW(LYT_3D_PANO, 259) \
    ROW(LYT_3D_SEG1, 260) \
    ROW(LYT_3D_SEG2, 261) \
    ROW(LYT_2D, 4096) \
    ROW(LYT_2DX, 4097) \
    ROW(LYT_2DY, 4098) \
    ROW(LYT_2DZ, 4099) \
    ROW(LYT_2DO1, 4100) \
    ROW(LYT_2DO2, 4101) \
    ROW(LYT_2DO3, 4102) \
    ROW(LYT_2DSEG1, 4103) \
    ROW(LYT_2DSEG2, 4104) \
    ROW(LYT_2DOBL1, 4105) \
    ROW(LYT_2DOBL2, 4112) \
    ROW(LYT_3DACS, 65536) \
    ROW(LYT_3DACS_1, 65537) \
    ROW(LYT_3DACS_2, 65538) \
    ROW(LYT_3DACS_3, 65539) \
    ROW(LYT_3DACS_4, 65540) \
    ROW(LYT_3DACS_NO3D, 65541) \
    ROW(LYT_PANORAMIC, 1048576) \
    ROW(LYT_PANO, 1048577) \
    ROW(LYT_PANO_OBL, 1048578) \
    ROW(LYT_PANO_2DZ, 1048579) \
    ROW(LYT_PANO_NO3D, 1048580) \
    ROW(LYT_OBLIQUE, 16777216) \
    ROW(LYT_ORIENTED, 131072) \
    ROW(LYT_ORIENT_NO3D, 131073) \
    ROW(LYT_SEGMENT, 2097152) \
    ROW(LYT_SEGMENT_NO3D, 2097153) \
    ROW(LYT_REVIEW, 3145728) \
    ROW(LYT_USER, 268435456)

// The layouts of views.
struct LayoutType : EnumKindTable<LayoutType> {
    enum Value : int { VISU_LAYOUT_TYPE_ROWS(VISU_ENUM_VALUE) };

    static const EnumRows& Rows();

    // "LYT_OBLIQUE" reads as LYT_ORIENTED; every other name as its own row.
    static int FromString(const std::string& name);
    static int FromString(const char* name);
    // The kind that picks the cut-plane manager: LYT_3DACS, LYT_PANORAMIC, LYT_SEGMENT or LYT_ORIENTED
    // when the type is of that kind (tested in this order), else the index itself.
    static int GetMainKind(int index);
};
