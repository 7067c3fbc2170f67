/*
 * Maps each kind to its type row and mask bits through one constant table, and holds the state
 * shared by the objects of a kind. The table and the states are both indexed by the enumerator's
 * value, so the enumeration, its count and the rows have to change together.
 */
#include "Visualization/GraphicObjects/GraphicObjectKind.h"

#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <array>

namespace Visualization::GraphicObjects {

namespace {

struct KindRow {
    GraphicObjectKind kind;
    int objectType;
    int maskBits;
};

// In the order of the enumeration.
constexpr KindRow Rows[GraphicObjectKindCount] = {
    {GraphicObjectKind::Measure2D, ObjectType::e_Measure2D, 2},
    {GraphicObjectKind::Overlay, ObjectType::e_Overlay, 4},
    {GraphicObjectKind::Grid, ObjectType::e_Grid, 8},
    {GraphicObjectKind::Note, ObjectType::e_Note, 16},
    {GraphicObjectKind::RootCanal, ObjectType::e_RootCanal, 32},
    {GraphicObjectKind::Implant, ObjectType::e_Implant, 64},
    {GraphicObjectKind::Guide, ObjectType::e_Guide, 128},
    {GraphicObjectKind::Resample, ObjectType::e_Resample, ObjectTypeMask::ResampleBits},
    {GraphicObjectKind::Segment, ObjectType::e_Segment, ObjectTypeMask::SegmentBits},
    {GraphicObjectKind::Mesh, ObjectType::e_Mesh, 4096},
    {GraphicObjectKind::ClipSurface, ObjectType::e_ClipSurface, ObjectTypeMask::ClipSurfaceBit}};

// The kind must be one of the enumerators, and the rows must keep their order: Resample has the
// value 7 and reads Rows[7]. A row left out still compiles, because the remaining entries are
// filled with zeros.
const KindRow& RowOf(GraphicObjectKind kind) {
    return Rows[static_cast<int>(kind)];
}

} // namespace

int ObjectTypeOf(GraphicObjectKind kind) {
    return RowOf(kind).objectType;
}

int MaskBitsOf(GraphicObjectKind kind) {
    return RowOf(kind).maskBits;
}

bool KindOfObjectType(int objectType, GraphicObjectKind& kind) {
    for (const KindRow& row : Rows) {
        // Matches variants as well as the kind's own row; the first match wins, and without one
        // the output argument keeps its old value.
        if (ObjectType::IsKindOf(objectType, row.objectType)) {
            kind = row.kind;
            return true;
        }
    }
    return false;
}

TypeState& KindTypeState(GraphicObjectKind kind) {
    // Destroyed at exit in either order with the objects of a document held by a static object: a
    // state's signal detaches its receivers when it goes first.
    static std::array<TypeState, GraphicObjectKindCount> states;
    return states[static_cast<int>(kind)];
}

} // namespace Visualization::GraphicObjects
