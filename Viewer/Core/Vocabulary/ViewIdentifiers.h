#pragma once

#include <wx/string.h>

#include <vector>

// Any thread may convert numbers and keys; labels (translated) are asked on the GUI thread.

// The identifiers of views, view arrangements and a few small enumerations, with their keyword
// conversions. In memory they are numbers; everywhere else (settings stores, context documents,
// parameter sections written as XML) they are the keys of their keywords.

// View types: a family bit (3D or 2D) and one type bit; 0 is no view type.
namespace VeloViewType {
constexpr int None = 0;
constexpr int Family3D = 0x100000;
constexpr int Family2D = 0x200000;
constexpr int View3D = 0x100001;
constexpr int View3DOrient = 0x100002;
constexpr int View3DPano = 0x100004;
constexpr int View3DSeg1 = 0x100008;
constexpr int View3DSeg2 = 0x100010;
constexpr int Axial = 0x200001;
constexpr int Coronal = 0x200002;
constexpr int Sagittal = 0x200004;
constexpr int Panoramic = 0x200008;
constexpr int Oblique = 0x200010;
constexpr int Orient1 = 0x200020;
constexpr int Orient2 = 0x200040;
constexpr int Orient3 = 0x200080;
constexpr int Segment1 = 0x200100;
constexpr int Segment2 = 0x200200;
constexpr int Oblique1 = 0x200400;
constexpr int Oblique2 = 0x200800;
constexpr int Stack = 0x201000;
constexpr int Localizer1 = 0x202000;
constexpr int Localizer2 = 0x204000;
} // namespace VeloViewType

// View modes: three runs of consecutive numbers, each marked by one family bit: multi-view layouts
// (4097 to 4106), one view alone (8193 to 8211), one view maximised (16385 to 16404).
namespace VeloViewMode {
constexpr int LayoutFamily = 0x1000;
constexpr int SingleFamily = 0x2000;
constexpr int MaximisedFamily = 0x4000;
constexpr int FourViews = 4097;
constexpr int Orient = 4102;
constexpr int Segment = 4104;
constexpr int SegmentNo3D = 4105;
constexpr int Review = 4106;
constexpr int FirstSingle = 8193;
constexpr int LastSingle = 8211;
constexpr int FirstMaximised = 16385;
constexpr int LastMaximised = 16404;
} // namespace VeloViewMode

// The key of a view mode, "UnDef" outside the three runs.
wxString ViewModeToString(int mode);
// The translated caption of a view mode ("@4Views", "Axial view"), the translated "@UnDef" for 0 and
// any value outside the three runs.
wxString ViewModeToLabel(int mode);
// The view mode whose key equals the text (same length, same characters, case counting), 0 when none
// does ("UnDef" among them). Keys only: a change of language never changes what a stored name means.
int StringToViewMode(const wxString& key);
// The 44 view modes whose window geometry is kept, 0 first: the layouts, the single views (the two
// axial variants right after the sixth) and the maximised views up to 16398.
std::vector<int> GetAllViewModes();
// Whether the mode holds every bit of the segment layout (4104): the two segment layouts, and the
// review layout, whose number holds them too.
bool IsSegmentViewMode(int mode);
// The kind of tab page (0 "4 Views", 1 curved slicing, 2 custom slicing, 3 implants, 4 review) whose
// layout the layout, single or maximised view mode belongs to: 4 for every mode of no other tab.
int LayoutModeToTabKind(int mode);
// The layout a tab page of the kind starts with: 4097, 4100, 4104, 4102 and 4106 for the kinds 0 to 4;
// 0 for any other kind.
int TabKindToLayoutMode(int tabKind);
// The key of a view type, "UnDef" for 0 and for any value not in the table.
wxString ViewTypeToString(int type);
// The translated label of a view type, the translated "@UnDef" for any value not in the table.
wxString ViewTypeToLabel(int type);
// The view type whose key equals the text, 0 when none does.
int StringToViewType(const wxString& key);
// The 21 view types, 0 first, in the table's order.
std::vector<int> GetAllViewTypes();
// Panoramic, Oblique, Segment1, Segment2, Oblique1 and Oblique2: the views cut along a curve.
bool IsCurveBasedViewType(int type);

// Rendering quality of the 3D scene: 0 "Low", 1 "Medium", 2 "High"; 3 not defined ("UnDef").
wxString QualityToString(int quality);
int StringToQuality(const wxString& key);

// The action bound to a mouse button or the wheel: 0 "Lut", 1 "Default", 16 "Slice", 256 "Zoom",
// 4096 "Pan". Another number gives an empty text; a text equal to no key gives 4097.
wxString MouseActionToString(int action);
int StringToMouseAction(const wxString& key);

// Where the 3D view sits among four views: 0 "3D Top Right", 1 "3D Top Left", 2 "3D Bottom Right",
// 3 "3D Bottom Left"; 4 not defined ("UnDef").
wxString Quadrant3DToString(int quadrant);
int StringTo3DQuadrant(const wxString& key);

// True when every bit set in flags is set in value.
bool MaskContains(int flags, int value);
