/*
 * Translates the stored mode settings between numbers and keyword texts, with one table per mode.
 * KeywordOf serves the direction from number to text and falls back on a single undefined keyword
 * shared by the sets; FindKeywordValue serves the other direction with a fallback number of each
 * set's own. The same text "UnDef" therefore reads back as a different number depending on the set
 * asked.
 */
#include "Core/Vocabulary/ModeKeywords.h"

#include "Core/Vocabulary/KeywordTable.h"

namespace {

VeloKeyword Rule(const char* key) {
    return MakeRuleKeyword(key);
}

// Must not become a row of a table: its key is recognised by matching no row. "UnDef" then gives 0
// for synchronisation and slice orientation, 2 for projection, and 3 for slicing type and working
// mode.
const VeloKeyword Undefined = Rule("UnDef");

const VeloKeyword SyncCommon = Rule("Common");
const VeloKeyword SyncNone = Rule("None");
const VeloKeyword SyncAll = Rule("All");
const VeloKeyword SyncOrtho = Rule("Ortho");
const VeloKeyword SyncPano = Rule("Pano");
const VeloKeyword SyncTmj = Rule("TMJ");
const VeloKeyword SyncTmjByType = Rule("TMJ By Type");
const VeloKeyword SyncTmjBySide = Rule("TMJ By Side");
const VeloKeyword SyncOrient = Rule("Orient");
// The numbers start at 1, which leaves 0 for the undefined mode. "TMJ" is also the beginning of
// two other keys, which does no harm because whole texts are compared: "TMJ By Side" gives 8, not
// 6.
const KeywordRow SynchronizationModes[] = {{1, &SyncCommon},    {2, &SyncNone},      {3, &SyncAll},
                                           {4, &SyncOrtho},     {5, &SyncPano},      {6, &SyncTmj},
                                           {7, &SyncTmjByType}, {8, &SyncTmjBySide}, {9, &SyncOrient}};
constexpr int SynchronizationModeFallback = 0;

const VeloKeyword ProjectionAverage = Rule("AVG");
const VeloKeyword ProjectionMaximum = Rule("MIP");
const KeywordRow Projections[] = {{0, &ProjectionAverage}, {1, &ProjectionMaximum}};
// One past the last row. A stored number outside the set is normalised on a round trip: 5 is
// written as "UnDef" and read back as 2. A third projection would have to take 2 and move this
// constant.
constexpr int ProjectionFallback = 2;

const VeloKeyword SlicingParallel("Parallel", "Parallel");
const VeloKeyword SlicingLinkedParallel = Rule("LinkedParallel");
const VeloKeyword SlicingAngular("Angular", "Angular");
const KeywordRow SlicingTypes[] = {{0, &SlicingParallel}, {1, &SlicingLinkedParallel}, {2, &SlicingAngular}};
constexpr int SlicingTypeFallback = 3;

const VeloKeyword OrientationAxial("Axial", "Axial");
const VeloKeyword OrientationCoronal("Coronal", "Coronal");
const VeloKeyword OrientationSagittal("Sagittal", "Sagittal");
const VeloKeyword OrientationPanoramic("Panoramic", "Panoramic");
const VeloKeyword OrientationOblique("Oblique", "Oblique");
// The two lateral orientations show each other's name.
const VeloKeyword OrientationPa("PA", "LA");
// Code 6 has the key "PA" and the label "LA". Reading that label as a key would give 7, the
// opposite orientation, so stored texts must come from SliceOrientationToString.
const VeloKeyword OrientationLa("LA", "PA");
const VeloKeyword OrientationImplants("Implants", "Implants");
const VeloKeyword OrientationOrient1("Orient1", "Orient1");
const VeloKeyword OrientationOrient2("Orient2", "Orient2");
const VeloKeyword OrientationOrient3("Orient3", "Orient3");
const KeywordRow SliceOrientations[] = {
    {1, &OrientationAxial},     {2, &OrientationCoronal},  {3, &OrientationSagittal},
    {4, &OrientationPanoramic}, {5, &OrientationOblique},  {6, &OrientationPa},
    {7, &OrientationLa},        {8, &OrientationImplants}, {9, &OrientationOrient1},
    {10, &OrientationOrient2},  {11, &OrientationOrient3}};

const VeloKeyword WorkingGeneral = Rule("General");
const VeloKeyword WorkingImplantology = Rule("Implantology");
const VeloKeyword WorkingEndodontics = Rule("Endodontics");
const KeywordRow WorkingModes[] = {{0, &WorkingGeneral}, {1, &WorkingImplantology}, {2, &WorkingEndodontics}};
constexpr int WorkingModeFallback = 3;

// The array length is deduced from the table, so a row can be added without changing a count. The
// returned reference stays valid because it refers to a keyword at namespace scope in either case.
template <std::size_t N> const VeloKeyword& KeywordOf(const KeywordRow (&rows)[N], int value) {
    const VeloKeyword* keyword = FindKeyword(rows, value);
    return keyword != nullptr ? *keyword : Undefined;
}

} // namespace

wxString SynchronizationModeToString(int mode) {
    return KeywordOf(SynchronizationModes, mode).GetKey();
}

wxString SynchronizationModeToLabel(int mode) {
    return KeywordOf(SynchronizationModes, mode).GetLabel();
}

int StringToSynchronizationMode(const wxString& key) {
    return FindKeywordValue(SynchronizationModes, key, SynchronizationModeFallback);
}

wxString ProjectionToString(int projection) {
    return KeywordOf(Projections, projection).GetKey();
}

int StringToProjection(const wxString& key) {
    return FindKeywordValue(Projections, key, ProjectionFallback);
}

wxString SlicingTypeToString(int type) {
    return KeywordOf(SlicingTypes, type).GetKey();
}

int StringToSlicingType(const wxString& key) {
    return FindKeywordValue(SlicingTypes, key, SlicingTypeFallback);
}

wxString SliceOrientationToString(int orientation) {
    return KeywordOf(SliceOrientations, orientation).GetKey();
}

wxString SliceOrientationToLabel(int orientation) {
    return KeywordOf(SliceOrientations, orientation).GetLabel();
}

int StringToSliceOrientation(const wxString& key) {
    // Zero can serve as the fallback because the rows of this set start at 1, so it cannot be
    // mistaken for a real orientation.
    return FindKeywordValue(SliceOrientations, key, 0);
}

wxString WorkingModeToString(int mode) {
    return KeywordOf(WorkingModes, mode).GetKey();
}

int StringToWorkingMode(const wxString& key) {
    return FindKeywordValue(WorkingModes, key, WorkingModeFallback);
}
