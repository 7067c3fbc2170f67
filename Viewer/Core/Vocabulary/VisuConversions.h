#pragma once

// Conversions between the visualization library's enumerations (row indices of its tables: views,
// layouts, layout formats, graphic-object types, synchronisation modes) and the application's
// identifiers (view types, view modes, graphic-object kinds, measure types, slice types). Values
// outside a table give 0, "none" or the table's fallback; nothing fails. Pure functions, any thread,
// except ViewModeToLayoutType, which reads the stored templates section (GUI thread).

#include <vector>

// The application's view type of a library view (PipelineType row); 0 for views without one
// (PL_NONE, PL_2D, PL_REVIEW, the left and right duplicates).
int PipelineTypeToViewType(int pipeline);
// The library view of a view type (the three first 3D types all give PL_3D); 0 for anything else.
int ViewTypeToPipelineType(int viewType);
// The slicing tool's slice type of a view type: 1 axial, 2 coronal, 3 sagittal, 4 panoramic, 5
// oblique, 6 the lateral pair, 7 the postero-anterior pair, 9 to 11 the oriented views; 0 otherwise.
int ViewTypeToSliceType(int viewType);
// Whether the view type is one of the slice type's views (5 and 8 both show in the oblique view).
bool IsViewTypeOfSliceType(int viewType, int sliceType);
// The views of a slice type: the lateral pair (6) and the postero-anterior pair (7) in their order, one
// view for each other type of the table; none for any other slice type.
std::vector<int> SliceTypeToViewTypes(int sliceType);
// Whether the view mode shows the view type (maximised modes show the views of their layout).
bool IsViewTypeInViewMode(int viewMode, int viewType);
// Whether the single-view mode is the mode itself or one of the single views of its layout.
bool IsSingleViewOfViewMode(int viewMode, int singleViewMode);
// The single-view mode that shows the view type alone; the axial view has one only in the four-view,
// 3D panoramic and segment layouts (0 in any other layout and for types without a single view).
int ViewTypeToSingleViewMode(int viewType, int layoutMode);
// The maximised mode of the view type; the axial view's follows the layout (the four-view layout's
// own) or else the mode of the view that asks (a segment side's or the panoramic one's).
int ViewTypeToMaximisedViewMode(int viewType, int sourceMode, int layoutMode);
// The view type a maximised mode shows large; 0 for any other mode.
int MaximisedViewModeToViewType(int viewMode);
// The library layout (LayoutType row) that builds the view mode; the four-view layout's follows the
// stored 4-views template. LYT_NONE for a mode outside the table.
int ViewModeToLayoutType(int viewMode);
// The library's four-view layout variant of a 3D quadrant (0 top right, 1 top left, 2 bottom right,
// 3 bottom left); LYT_NONE for any other value.
int Template4ViewsToLayoutType(int quadrant);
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
// The library object type of an application graphic-object kind; 0 for a kind outside the table.
int GraphicObjectKindToObjectType(int kind);
// The library object type of a family code alone (variant 0); 0 for anything else, the clip-surface
// family among them (it has no per-family display flag).
int GraphicObjectFamilyToObjectType(int familyKind);
// The measure type of a library object type: 2 segment, 1 polyline, 0 angle, 3 resample, 4 root
// canal, 5 ("UnDef") for any other.
int ObjectTypeToMeasureType(int objectType);
// The library object type of a measure type; 0 for another measure type.
int MeasureTypeToObjectType(int measureType);
// The library split (LayoutFormat row) of rows by columns; 0 for a split outside the table.
int SplitToLayoutFormat(int first, int second);
// The application's synchronisation modes 1 to 9 are the library's rows 1 to 9; anything else 0.
int SynchronizationModeToVisu(int mode);
int SynchronizationModeFromVisu(int mode);
// The length units 1 ("mil") and 2 ("in") pass unchanged; anything else 0 (millimetres).
int LengthUnitToVisu(int unit);
// The cut-plane 3D modes 1 and 2 pass unchanged; anything else 0.
int CutPlanes3DModeToVisu(int mode);
int CutPlanes3DModeFromVisu(int mode);
// The 3D qualities 0 (low) and 2 (high) pass unchanged; anything else 1 (medium).
int RenderingQualityToVisu(int quality);
// The volume mappers 0, 1 and 2 pass unchanged; anything else 3.
int VolumeMapperToVisu(int mapper);
int VolumeMapperFromVisu(int mapper);
// The application's interaction actions (0 edit, 1 create, 2 insert a point, 3 delete a point) and the
// library's (0 inactive, 1 edit, 2 create, 3 delete a point, 4 insert a point): an application action
// outside the table is inactive; a library action outside it gives 5.
int InteractionActionToVisu(int action);
int InteractionActionFromVisu(int action);
