#pragma once

// The variants the graphic-objects documents create objects with, from and to ObjectType rows. A row
// without a variant of that kind, and a variant value outside the table, throw
// Visualization::VisuException.
namespace Visualization::GraphicObjects {

// e_Measure2D_Segment 2, e_Measure2D_Polyline 1, e_Measure2D_Angle 0 (e_Measure2D and
// e_Measure2D_Curved have none).
int ObjectTypeToMeasureVariant(int objectType);
int MeasureVariantToObjectType(int variant);
// e_Note_SimpleArrow 0, e_Note_WithCaption 1.
int ObjectTypeToNoteVariant(int objectType);
int NoteVariantToObjectType(int variant);
// e_ClipSurface_2D 0, e_ClipSurface_3D 1.
int ObjectTypeToClipSurfaceKind(int objectType);

} // namespace Visualization::GraphicObjects
