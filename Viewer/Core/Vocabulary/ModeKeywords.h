#pragma once

#include <wx/string.h>

// Any thread may convert numbers and keys; labels (translated) are asked on the GUI thread.

// Conversions of the modes stored as keyword keys and shown by their labels: view synchronisation,
// thick-slice projection (the integration mode of a slab), slicing type, slice orientation and the
// working mode. A number outside a set gives "UnDef"; a text equal to no key (compared exactly, case
// counting, no trimming) gives the set's fallback. Labels are never read back.

// 1 "Common", 2 "None", 3 "All", 4 "Ortho", 5 "Pano", 6 "TMJ", 7 "TMJ By Type", 8 "TMJ By Side",
// 9 "Orient"; 0 is "UnDef" and the fallback.
wxString SynchronizationModeToString(int mode);
wxString SynchronizationModeToLabel(int mode);
int StringToSynchronizationMode(const wxString& key);

// 0 "AVG", 1 "MIP"; fallback 2 ("UnDef").
wxString ProjectionToString(int projection);
int StringToProjection(const wxString& key);

// 0 "Parallel", 1 "LinkedParallel", 2 "Angular"; fallback 3 ("UnDef").
wxString SlicingTypeToString(int type);
int StringToSlicingType(const wxString& key);

// 1 "Axial", 2 "Coronal", 3 "Sagittal", 4 "Panoramic", 5 "Oblique", 6 "PA", 7 "LA", 8 "Implants",
// 9 "Orient1", 10 "Orient2", 11 "Orient3"; 0 is "UnDef". The labels equal the keys, except that "PA"
// shows "LA" and "LA" shows "PA".
wxString SliceOrientationToString(int orientation);
wxString SliceOrientationToLabel(int orientation);
// A text equal to none of the keys gives 0.
int StringToSliceOrientation(const wxString& key);

// 0 "General", 1 "Implantology", 2 "Endodontics"; fallback 3 ("UnDef").
wxString WorkingModeToString(int mode);
int StringToWorkingMode(const wxString& key);
