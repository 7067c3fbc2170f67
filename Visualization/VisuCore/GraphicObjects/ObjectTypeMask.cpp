/*
 * Turns object types into mask bits and tests types against a mask. The table serves kinds with
 * one bit; resamples and segments are split by variant in Of, while Matches accepts either family
 * bit.
 */
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"

#include "VisuCore/Enums/ObjectType.h"

namespace ObjectTypeMask {

namespace {

struct KindBits {
    int kind;
    int bits;
};

// In the order the kinds are tested.
constexpr KindBits Plain[] = {
    {ObjectType::e_Measure2D, 2},  {ObjectType::e_Overlay, 4},  {ObjectType::e_Grid, 8},
    {ObjectType::e_RootCanal, 32}, {ObjectType::e_Implant, 64}, {ObjectType::e_Guide, 128},
    {ObjectType::e_Mesh, 4096},    {ObjectType::e_Note, 16},    {ObjectType::e_ClipSurface, ClipSurfaceBit}};

} // namespace

int Of(int objectType) {
    // The first matching row wins, so the table's order matters if kinds overlap.
    for (const KindBits& row : Plain) {
        if (ObjectType::IsKindOf(objectType, row.kind))
            return row.bits;
    }
    if (ObjectType::IsKindOf(objectType, ObjectType::e_Resample))
        return objectType == ObjectType::e_Resample_TemporalBone ? 512 : 256;
    if (ObjectType::IsKindOf(objectType, ObjectType::e_Segment))
        return objectType == ObjectType::e_Segment_Ear ? 2048 : 1024;
    return 0;
}

bool Matches(int objectType, int mask) {
    // With mask 256, e_Resample_TemporalBone matches although Of gives it 512.
    if (ObjectType::IsKindOf(objectType, ObjectType::e_Resample))
        return (mask & ResampleBits) != 0;
    if (ObjectType::IsKindOf(objectType, ObjectType::e_Segment))
        return (mask & SegmentBits) != 0;
    const int bits = Of(objectType);
    return bits != 0 && (mask & bits) != 0;
}

} // namespace ObjectTypeMask
