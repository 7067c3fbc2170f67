#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

// Any thread may convert numbers and keys; labels (translated) are asked on the GUI thread.

// Keyword sets of enumerations that the application stores or shows, with their conversions. A
// number outside a set gives the set's undefined keyword; a text is compared with each key exactly
// (case counting, no trimming) and gives the number of the equal key or the set's fallback.

// Tabs of the main frame (one layout per tab): 0 "4 Views", 1 "Oblique Slicing", 2 "TMJ Slicing",
// 3 "Implants", 4 "Review". The labels are the tab captions, which differ from the keys ("Oblique
// Slicing" shows "Curved Slicing"). The set has no undefined keyword: another index gives tab 0, a
// text equal to no key gives 0.
wxString GetTabKeyword(int index);
wxString GetTabLabel(int index);
int GetTabIndex(const wxString& key);
std::vector<int> GetTabIndices();

// The slicing tool's slice types, named after the tabs in another numbering (plain texts, also the
// keys of their print templates): 0 "ST 4 Views", 1 "ST Implants", 2 "ST TMJ Slicing", 3 "ST Oblique
// Slicing"; empty for another slice type.
wxString TabKindToTemplateKey(int sliceType);

// Application types: 0 "Dental", 1 "ENT", 2 "Imaging Center", 3 "UnDef".
wxString ApplicationTypeToString(int type);
wxString ApplicationTypeToLabel(int type);
int StringToApplicationType(const wxString& key);

// Volume mappers: 0 "GPU", 1 "Texture3D", 2 "FixedPoint", 3 "UnDef"; labels describe the rendering.
wxString VolumeMapperToKey(int mapper);
wxString VolumeMapperToLabel(int mapper);
int StringToVolumeMapper(const wxString& key);

// The 3D rendering mode of a layout (cut-plane mode): 0 "Plain", 1 "Wire", 2 "3DMPR", 3 "UnDef".
wxString CutPlaneModeToString(int mode);
wxString CutPlaneModeToLabel(int mode);
int StringToCutPlaneMode(const wxString& key);

// The letter a 2D view shows at an edge for an orientation code: 0 "R", 1 "L", 2 "A", 3 "P", 4 "F",
// 5 "H", 6 "B", 7 "L" again; "-" for any other code (the canvas gives 8 for an orientation it does not
// know).
std::string OrientationCodeToLetter(int code);

// Parts of an implant shown in the views, a bit mask: "Implant" bit 0, "Abutment" bit 1, "Axis" bit 3,
// "RestorativeSpace" bit 4. Written as the keys of the parts present, in that order, joined by "|",
// or "UnDef" when none is; read by setting the bit of each key found anywhere in the text.
wxString KitImplantVisibilityToString(int parts);
int StringToKitImplantVisibility(const wxString& text);

// Kinds of measure: 0 "Angle", 1 "Length", 2 "LengthSimple", 3 "Resample", 4 "Canal"; another kind is
// "UnDef", and a text equal to none of the five keys gives 5.
wxString MeasureTypeToString(int type);
int StringToMeasureType(const wxString& key);
