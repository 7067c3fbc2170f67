#include "Core/Vocabulary/VisuConversions.h"

#include "Core/Vocabulary/ViewIdentifiers.h"
#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace {

using namespace VeloViewType;

struct ViewRow {
    int viewType;
    int pipeline;
    int sliceType;
};

// Every view type with its library view and slice type.
const ViewRow ViewRows[] = {
    {View3D, PipelineType::PL_3D, 0},           {View3DOrient, PipelineType::PL_3D, 0},
    {View3DPano, PipelineType::PL_3D, 0},       {View3DSeg1, PipelineType::PL_3D1, 0},
    {View3DSeg2, PipelineType::PL_3D2, 0},      {Axial, PipelineType::PL_Z, 1},
    {Coronal, PipelineType::PL_Y, 2},           {Sagittal, PipelineType::PL_X, 3},
    {Panoramic, PipelineType::PL_PANO, 4},      {Oblique, PipelineType::PL_PATH, 5},
    {Orient1, PipelineType::PL_O1, 9},          {Orient2, PipelineType::PL_O2, 10},
    {Orient3, PipelineType::PL_O3, 11},         {Segment1, PipelineType::PL_SEG1, 7},
    {Segment2, PipelineType::PL_SEG2, 7},       {Oblique1, PipelineType::PL_PATH1, 6},
    {Oblique2, PipelineType::PL_PATH2, 6},      {Stack, PipelineType::PL_STACK, 0},
    {Localizer1, PipelineType::PL_LOCALIZER1, 0}, {Localizer2, PipelineType::PL_LOCALIZER2, 0},
};

const ViewRow* FindView(int viewType) {
    const auto found = std::find_if(std::begin(ViewRows), std::end(ViewRows),
                                    [viewType](const ViewRow& row) { return row.viewType == viewType; });
    return found != std::end(ViewRows) ? found : nullptr;
}

template <class Values> bool Contains(const Values& values, int value) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

bool Contains(std::initializer_list<int> values, int value) {
    return Contains<std::initializer_list<int>>(values, value);
}

// The view types a view mode shows; the maximised modes show those of the layout they come from.
std::vector<int> ViewsOfMode(int viewMode) {
    switch (viewMode) {
    case 4097: case 16385: case 16388: case 16390: case 16391:
        return {View3D, Axial, Coronal, Sagittal};
    case 4098:
        return {Axial, Coronal, Sagittal};
    case 4099:
        return {Axial, Panoramic, Oblique};
    case 4100: case 16387: case 16389: case 16392: case 16393:
        return {View3DPano, Axial, Panoramic, Oblique};
    case 4102: case 16386: case 16394: case 16395: case 16396:
        return {View3DOrient, Orient1, Orient2, Orient3};
    case 4103:
        return {Orient1, Orient2, Orient3};
    case 4104:
        return {View3DSeg1, View3DSeg2, Axial, Segment1, Segment2, Oblique1, Oblique2};
    case 4105:
        return {Axial, Segment1, Segment2, Oblique1, Oblique2};
    case 4106:
        return {Stack, Localizer1, Localizer2};
    case 8193: return {View3D};
    case 8194: return {View3DOrient};
    case 8195: return {View3DPano};
    case 8196: return {View3DSeg1};
    case 8197: return {View3DSeg2};
    case 8198: case 8210: case 8211: return {Axial};
    case 8199: return {Coronal};
    case 8200: return {Sagittal};
    case 8201: return {Panoramic};
    case 8202: return {Oblique};
    case 8203: return {Orient1};
    case 8204: return {Orient2};
    case 8205: return {Orient3};
    case 8206: return {Segment1};
    case 8207: return {Segment2};
    case 8208: return {Oblique1};
    case 8209: return {Oblique2};
    case 16397: case 16399: case 16401: case 16403:
        return {View3DSeg1, Axial, Segment1, Oblique1};
    case 16398: case 16400: case 16402: case 16404:
        return {View3DSeg2, Axial, Segment2, Oblique2};
    default:
        return {};
    }
}

struct KindRow {
    int objectType;
    int kind;
};

const KindRow KindRows[] = {
    {ObjectType::e_Measure2D, 0x100},         {ObjectType::e_Measure2D_Segment, 0x101},
    {ObjectType::e_Measure2D_Polyline, 0x102}, {ObjectType::e_Measure2D_Curved, 0x103},
    {ObjectType::e_Measure2D_Angle, 0x104},   {ObjectType::e_Measure3D, 0x200},
    {ObjectType::e_Measure3D_Segment, 0x201}, {ObjectType::e_Measure3D_Polyline, 0x202},
    {ObjectType::e_Measure3D_Curved, 0x203},  {ObjectType::e_Measure3D_Angle, 0x204},
    {ObjectType::e_Resample, 0x400},          {ObjectType::e_Resample_Arch, 0x401},
    {ObjectType::e_Resample_TemporalBone, 0x402}, {ObjectType::e_Implant, 0x800},
    {ObjectType::e_Implant_Cylinder, 0x801},  {ObjectType::e_RootCanal, 0x1000},
    {ObjectType::e_Segmentation, 0x2000},     {ObjectType::e_Segment, 0x8000},
    {ObjectType::e_Segment_Tmj, 0x8001},      {ObjectType::e_Segment_Ear, 0x8002},
    {ObjectType::e_Mesh, 0x10000},            {ObjectType::e_Note, 0x20000},
    {ObjectType::e_Note_SimpleArrow, 0x20001}, {ObjectType::e_Note_WithCaption, 0x20002},
    {ObjectType::e_ClipSurface, 0x40000},     {ObjectType::e_ClipSurface_2D, 0x40001},
    {ObjectType::e_ClipSurface_3D, 0x40002},
};

} // namespace

int PipelineTypeToViewType(int pipeline) {
    switch (pipeline) {
    case PipelineType::PL_3D: return View3D;
    case PipelineType::PL_3D1: return View3DSeg1;
    case PipelineType::PL_3D2: return View3DSeg2;
    case PipelineType::PL_X: return Sagittal;
    case PipelineType::PL_Y: return Coronal;
    case PipelineType::PL_Z: return Axial;
    case PipelineType::PL_PANO: return Panoramic;
    case PipelineType::PL_PATH: return Oblique;
    case PipelineType::PL_PATH1: return Oblique1;
    case PipelineType::PL_PATH2: return Oblique2;
    case PipelineType::PL_O1: return Orient1;
    case PipelineType::PL_O2: return Orient2;
    case PipelineType::PL_O3: return Orient3;
    case PipelineType::PL_SEG1: return Segment1;
    case PipelineType::PL_SEG2: return Segment2;
    case PipelineType::PL_STACK: return Stack;
    case PipelineType::PL_LOCALIZER1: return Localizer1;
    case PipelineType::PL_LOCALIZER2: return Localizer2;
    default: return None;
    }
}

int ViewTypeToPipelineType(int viewType) {
    const ViewRow* row = FindView(viewType);
    return row != nullptr ? row->pipeline : PipelineType::PL_NONE;
}

int ViewTypeToSliceType(int viewType) {
    const ViewRow* row = FindView(viewType);
    return row != nullptr ? row->sliceType : 0;
}

bool IsViewTypeInViewMode(int viewMode, int viewType) {
    return viewType != None && Contains(ViewsOfMode(viewMode), viewType);
}

int LayoutTypeToViewMode(int layoutType) {
    switch (layoutType) {
    case LayoutType::LYT_3D_ORTHO: return 8193;
    case LayoutType::LYT_3D_ORIENT: return 8194;
    case LayoutType::LYT_3D_PANO: return 8195;
    case LayoutType::LYT_3D_SEG1: return 8196;
    case LayoutType::LYT_3D_SEG2: return 8197;
    case LayoutType::LYT_2DX: return 8200;
    case LayoutType::LYT_2DY: return 8199;
    case LayoutType::LYT_2DZ: return 8198;
    case LayoutType::LYT_2DO1: return 8203;
    case LayoutType::LYT_2DO2: return 8204;
    case LayoutType::LYT_2DO3: return 8205;
    case LayoutType::LYT_2DSEG1: return 8206;
    case LayoutType::LYT_2DSEG2: return 8207;
    case LayoutType::LYT_2DOBL1: return 8208;
    case LayoutType::LYT_2DOBL2: return 8209;
    case LayoutType::LYT_3DACS:
    case LayoutType::LYT_3DACS_1:
    case LayoutType::LYT_3DACS_2:
    case LayoutType::LYT_3DACS_3:
    case LayoutType::LYT_3DACS_4: return 4097;
    case LayoutType::LYT_3DACS_NO3D: return 4098;
    case LayoutType::LYT_PANORAMIC: return 4100;
    case LayoutType::LYT_PANO: return 8201;
    case LayoutType::LYT_PANO_OBL: return 8202;
    case LayoutType::LYT_PANO_NO3D: return 4099;
    case LayoutType::LYT_OBLIQUE: return 4101;
    case LayoutType::LYT_ORIENTED: return 4102;
    case LayoutType::LYT_ORIENT_NO3D: return 4103;
    case LayoutType::LYT_SEGMENT: return 4104;
    case LayoutType::LYT_SEGMENT_NO3D: return 4105;
    case LayoutType::LYT_REVIEW: return 4106;
    default: return 0;
    }
}

int GetTemplate3DViewType(int pipeline, int viewMode) {
    const int viewType = PipelineTypeToViewType(pipeline);
    if (IsViewTypeInViewMode(viewMode, viewType)) {
        return viewType;
    }
    if (pipeline != PipelineType::PL_3D) {
        return None;
    }
    if (Contains({4100, 8195, 16387, 16389, 16392, 16393}, viewMode)) {
        return View3DPano;
    }
    if (Contains({4102, 8194, 16386, 16394, 16395, 16396}, viewMode)) {
        return View3DOrient;
    }
    if (viewMode == 8196) {
        return View3DSeg1;
    }
    if (viewMode == 8197) {
        return View3DSeg2;
    }
    return None;
}

void LayoutFormatToSplit(int format, int& first, int& second) {
    switch (format) {
    case LayoutFormat::LYT_FMT_1x3: first = 1; second = 3; return;
    case LayoutFormat::LYT_FMT_3x1: first = 3; second = 1; return;
    case LayoutFormat::LYT_FMT_1x5: first = 1; second = 5; return;
    case LayoutFormat::LYT_FMT_5x1: first = 5; second = 1; return;
    case LayoutFormat::LYT_FMT_3x3: first = 3; second = 3; return;
    case LayoutFormat::LYT_FMT_5x5: first = 5; second = 5; return;
    default: first = 1; second = 1; return;
    }
}

int ObjectTypeToGraphicObjectKind(int objectType) {
    const auto found = std::find_if(std::begin(KindRows), std::end(KindRows),
                                    [objectType](const KindRow& row) { return row.objectType == objectType; });
    return found != std::end(KindRows) ? found->kind : 0;
}

int ObjectTypeToMeasureType(int objectType) {
    switch (objectType) {
    case ObjectType::e_Measure2D_Segment: return 2;
    case ObjectType::e_Measure2D_Polyline: return 1;
    case ObjectType::e_Measure2D_Angle: return 0;
    case ObjectType::e_Resample: return 3;
    case ObjectType::e_RootCanal: return 4;
    default: return 5;
    }
}

int SynchronizationModeFromVisu(int mode) {
    return mode >= 1 && mode <= 9 ? mode : 0;
}

int CutPlanes3DModeFromVisu(int mode) {
    return mode == 1 || mode == 2 ? mode : 0;
}

int VolumeMapperFromVisu(int mapper) {
    return mapper >= 0 && mapper <= 2 ? mapper : 3;
}
