#pragma once

// The object-type mask of the graphic-object sets: one bit per kind of object that the interaction
// mode applies to (bit 1 2D measures, 2 overlays, 3 grids, 4 notes, 5 root canals, 6 implants, 7 guides,
// 8 and 9 resamples, 10 and 11 segments, 12 meshes, 13 clip surfaces).
namespace ObjectTypeMask {

constexpr int ClipSurfaceBit = 8192;
// Both bits of a family whose two variants have a bit each.
constexpr int ResampleBits = 256 | 512;
constexpr int SegmentBits = 1024 | 2048;
// Every kind except clip surfaces: what editing applies to when nothing was chosen.
constexpr int AllButClipSurfaces = 8190;

// The mask of an ObjectType row, by the kind it belongs to; 0 for kinds without a bit (e_None, the 3D
// measures, e_Segmentation).
int Of(int objectType);
// Whether an object of that ObjectType row answers to the mask: resamples and segments to either of
// their two bits, whatever their own variant.
bool Matches(int objectType, int mask);

} // namespace ObjectTypeMask
