#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

// Any thread may convert numbers and keys; labels (translated) are asked on the GUI thread.

// The application's codes of the kinds of graphic objects placed on the views: one family bit and a
// variant number in the low bits (0 for the family itself). 0 means no object type.
namespace VeloObjectType {
constexpr int32_t None = 0;
constexpr int32_t Measure2D = 0x100;
constexpr int32_t Measure2DSegment = 0x101;
constexpr int32_t Measure2DPolyline = 0x102;
constexpr int32_t Measure2DCurved = 0x103;
constexpr int32_t Measure2DAngle = 0x104;
constexpr int32_t Measure3D = 0x200;
constexpr int32_t Measure3DSegment = 0x201;
constexpr int32_t Measure3DPolyline = 0x202;
constexpr int32_t Measure3DCurved = 0x203;
constexpr int32_t Measure3DAngle = 0x204;
constexpr int32_t Resample = 0x400;
constexpr int32_t ResampleArch = 0x401;
constexpr int32_t ResampleTemporalBone = 0x402;
constexpr int32_t Implant = 0x800;
constexpr int32_t ImplantCylinder = 0x801;
constexpr int32_t RootCanal = 0x1000;
constexpr int32_t Segmentation = 0x2000;
constexpr int32_t Segment = 0x8000;
constexpr int32_t SegmentTmj = 0x8001;
constexpr int32_t SegmentEar = 0x8002;
constexpr int32_t Mesh = 0x10000;
constexpr int32_t Note = 0x20000;
constexpr int32_t NoteSimpleArrow = 0x20001;
constexpr int32_t NoteWithCaption = 0x20002;
constexpr int32_t ClipSurface = 0x40000;
constexpr int32_t ClipSurface2D = 0x40001;
constexpr int32_t ClipSurface3D = 0x40002;
// A colour kind only (the dotted line of a measure), no type code.
constexpr int32_t MeasureDottedLine = 0x80000;
} // namespace VeloObjectType

// 0, then the families 0x100 to 0x20000 (the clip surface family is not among them): the kinds whose
// visibility a view keeps.
std::vector<int32_t> GetGraphicObjectFamilies();
// The first family bit set in the mask, 0x100 up to 0x40000; 0 when none is. A type code yields its
// family; a mask of several families the lowest of them.
int32_t GetLowestGraphicObjectFamily(int32_t mask);
// The colour kinds: "Measure2D" 0x100, "Canal" 0x1000, "Note" 0x20000, "MeasureDottedLine" 0x80000.
// A text equal to no key gives 0; another code gives an empty text.
int32_t ObjectColourKindFromKey(const wxString& key);
wxString ObjectColourKindToKey(int32_t kind);
