#pragma once

namespace Visualization::GraphicObjects {

class TypeState;

// The kinds of graphic objects that the documents hold, one collection each.
enum class GraphicObjectKind {
    Measure2D,
    Overlay,
    Grid,
    Note,
    RootCanal,
    Implant,
    Guide,
    Resample,
    Segment,
    Mesh,
    ClipSurface
};
constexpr int GraphicObjectKindCount = 11;

// The ObjectType row of the kind (e_Measure2D, e_Overlay, ...).
int ObjectTypeOf(GraphicObjectKind kind);
// The kind's bits in the documents' object-type mask: one bit, two for resamples (256 | 512) and
// segments (1024 | 2048).
int MaskBitsOf(GraphicObjectKind kind);
// The kind of an ObjectType row (a kind row or one of its variants); false for the rows of no such
// kind (e_None, the 3D measures, e_Segmentation, out of the table).
bool KindOfObjectType(int objectType, GraphicObjectKind& kind);

// The kind's one TypeState, shared by all its objects and by every document; made on first use and
// kept for the rest of the run.
TypeState& KindTypeState(GraphicObjectKind kind);

} // namespace Visualization::GraphicObjects
