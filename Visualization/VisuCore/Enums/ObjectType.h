#pragma once

#include "VisuCore/Enums/EnumTable.h"

#include <functional>

#define VISU_OBJECT_TYPE_ROWS(ROW) \
    ROW(e_None, 0) \
    ROW(e_Measure2D, 256) \
    ROW(e_Measure2D_Segment, 257) \
    ROW(e_Measure2D_Polyline, 258) \
    ROW(e_Measure2D_Curved, 259) \
    ROW(e_Measure2D_Angle, 260) \
    ROW(e_Measure3D, 512) \
    ROW(e_Measure3D_Segment, 513) \
    ROW(e_Measure3D_Polyline, 514) \
    ROW(e_Measure3D_Curved, 515) \
    ROW(e_Measure3D_Angle, 516) \
    ROW(e_Resample, 768) \
    ROW(e_Resample_Arch, 769) \
    ROW(e_Resample_TemporalBone, 770) \
    ROW(e_Implant, 1024) \
    ROW(e_Implant_Cylinder, 1025) \
    ROW(e_RootCanal, 1280) \
    ROW(e_Segmentation, 1536) \
    ROW(e_Guide, 1792) \
    ROW(e_Segment, 2048) \
    ROW(e_Segment_Tmj, 2049) \
    ROW(e_Segment_Ear, 2050) \
    ROW(e_Overlay, 2304) \
    ROW(e_Grid, 2560) \
    ROW(e_Grid_Orient, 2561) \
    ROW(e_Grid_Curved, 2562) \
    ROW(e_Grid_Star, 2563) \
    ROW(e_Mesh, 2816) \
    ROW(e_Note, 3072) \
    ROW(e_Note_SimpleArrow, 3073) \
    ROW(e_Note_WithCaption, 3074) \
    ROW(e_ClipSurface, 3328) \
    ROW(e_ClipSurface_2D, 3329) \
    ROW(e_ClipSurface_3D, 3330)

// The kinds of graphic objects: a code is kind times 256 plus variant.
struct ObjectType : EnumCodeTable<ObjectType> {
    enum Value : int { VISU_OBJECT_TYPE_ROWS(VISU_ENUM_VALUE) };

    static const EnumRows& Rows();

    // A predicate on a row index.
    using CallbackHandler = std::function<bool(int index)>;
    // Calls the handler for every index in order, stopping with false at its first false answer.
    static bool ForEach(const CallbackHandler& handler);
    // The same over the kinds only (non-zero codes with the low 8 bits clear).
    static bool ForEachKind(const CallbackHandler& handler);
};
