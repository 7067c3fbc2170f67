#pragma once

// Conversions between the visualization library's enumerations (row indices of its tables: views,
// layouts, layout formats, graphic-object types, synchronisation modes) and the application's
// identifiers (view types, view modes, graphic-object kinds, measure types, slice types). Values
// outside a table give 0, "none" or the table's fallback; nothing fails. Pure functions, any thread.

// The application's view type of a library view (PipelineType row); 0 for views without one
// (PL_NONE, PL_2D, PL_REVIEW, the left and right duplicates).
int PipelineTypeToViewType(int pipeline);
// The library view of a view type (the three first 3D types all give PL_3D); 0 for anything else.
int ViewTypeToPipelineType(int viewType);
// The slicing tool's slice type of a view type: 1 axial, 2 coronal, 3 sagittal, 4 panoramic, 5
// oblique, 6 the lateral pair, 7 the postero-anterior pair, 9 to 11 the oriented views; 0 otherwise.
int ViewTypeToSliceType(int viewType);
// Whether the view mode shows the view type (maximised modes show the views of their layout).
bool IsViewTypeInViewMode(int viewMode, int viewType);
// The view mode that a library layout (LayoutType row) builds; 0 for LYT_NONE, LYT_3D, LYT_2D,
// LYT_PANO_2DZ and LYT_USER.
int LayoutTypeToViewMode(int layoutType);
// The view type in which objects of the library view appear in the view mode; 0 when none does.
int GetTemplate3DViewType(int pipeline, int viewMode);
// The rows and columns of a library split (LayoutFormat row): 1 x 1, 1 x 3, 3 x 1, 1 x 5, 5 x 1, 3 x 3,
// 5 x 5; 1 x 1 for any other format.
void LayoutFormatToSplit(int format, int& first, int& second);
// The application's graphic-object kind of a library object type (ObjectType row): a family bit
// with the variant in the low byte; 0 for types without one (none, guides, overlays, grids).
int ObjectTypeToGraphicObjectKind(int objectType);
// The measure type of a library object type: 2 segment, 1 polyline, 0 angle, 3 resample, 4 root
// canal, 5 ("UnDef") for any other.
int ObjectTypeToMeasureType(int objectType);
// The application's synchronisation modes 1 to 9 are the library's rows 1 to 9; anything else 0.
int SynchronizationModeFromVisu(int mode);
// The cut-plane 3D modes 1 and 2 pass unchanged; anything else 0.
int CutPlanes3DModeFromVisu(int mode);
// The volume mappers 0, 1 and 2 pass unchanged; anything else 3.
int VolumeMapperFromVisu(int mapper);
