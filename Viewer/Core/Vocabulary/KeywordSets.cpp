/*
 * Converts between the numbers of stored or displayed choices and their texts, using small
 * constant tables. A number goes through FindKeyword and then OrUndefined, which puts the set's
 * own fallback keyword in place of a missing row; a text goes through FindKeywordValue with a
 * fallback number. Reading back compares keys, not labels. The implant parts differ: they are a
 * bit mask whose text can hold several keys.
 */
#include "Core/Vocabulary/KeywordSets.h"

#include "Core/Vocabulary/KeywordTable.h"

#include <iterator>

namespace {

VeloKeyword Rule(const char* key) {
    return MakeRuleKeyword(key);
}

const VeloKeyword TabFourViews("4 Views", "4 Views");
// Key and label are easily mixed up here: tab 3 is labelled "Oblique Slicing", which is the key of
// tab 1. That caption passed to GetTabIndex gives 1, so callers must pass keys.
const VeloKeyword TabObliqueSlicing("Oblique Slicing", "Curved Slicing");
const VeloKeyword TabTmjSlicing("TMJ Slicing", "Custom Slicing");
const VeloKeyword TabImplants("Implants", "Oblique Slicing");
const VeloKeyword TabReview("Review", "Review");
// In the order in which a key is looked for.
const KeywordRow Tabs[] = {
    {0, &TabFourViews}, {1, &TabObliqueSlicing}, {3, &TabImplants}, {2, &TabTmjSlicing}, {4, &TabReview}};
// Listed apart from Tabs, whose rows run 0, 1, 3, 2, 4, so that GetTabIndices returns the indices
// ascending. A new tab needs an entry in both.
const int TabIndices[] = {0, 1, 2, 3, 4};

// The position in the array is the slice type, so reordering changes which template a type names.
// Type 3 gives "ST Oblique Slicing" while tab 3 is "Implants"; a tab index does not fit here.
const char* const TemplateKeys[] = {"ST 4 Views", "ST Implants", "ST TMJ Slicing", "ST Oblique Slicing"};

const VeloKeyword AppDental("Dental", "Dental");
const VeloKeyword AppEnt("ENT", "ENT");
const VeloKeyword AppImagingCenter("Imaging Center", "Imaging Center");
const VeloKeyword AppUndefined("UnDef", "UnDef");
const KeywordRow ApplicationTypes[] = {{0, &AppDental}, {1, &AppEnt}, {2, &AppImagingCenter}};
// No row has this number, so it survives a round trip through the fallbacks: 3 finds no row and
// becomes "UnDef", and "UnDef" equals no row's key and becomes 3. A number such as 7 also comes
// back as 3.
constexpr int ApplicationTypeUndefined = 3;

const VeloKeyword MapperGpu("GPU", "Enhanced hardware-accelerated rendering");
const VeloKeyword MapperTexture3D("Texture3D", "Standard hardware-accelerated rendering");
const VeloKeyword MapperFixedPoint("FixedPoint", "Software rendering");
const VeloKeyword MapperUndefined("UnDef", "Unknown");
const KeywordRow VolumeMappers[] = {{0, &MapperGpu}, {1, &MapperTexture3D}, {2, &MapperFixedPoint}};
constexpr int VolumeMapperUndefined = 3;

const VeloKeyword ModePlain = Rule("Plain");
const VeloKeyword ModeWire = Rule("Wire");
const VeloKeyword Mode3DMpr = Rule("3DMPR");
const VeloKeyword ModeUndefined = Rule("UnDef");
const KeywordRow CutPlaneModes[] = {{0, &ModePlain}, {1, &ModeWire}, {2, &Mode3DMpr}};
constexpr int CutPlaneModeUndefined = 3;

const VeloKeyword MeasureAngle = Rule("Angle");
const VeloKeyword MeasureLength = Rule("Length");
const VeloKeyword MeasureLengthSimple = Rule("LengthSimple");
const VeloKeyword MeasureResample = Rule("Resample");
const VeloKeyword MeasureCanal = Rule("Canal");
const VeloKeyword MeasureUndefined = Rule("UnDef");
const KeywordRow MeasureTypes[] = {{0, &MeasureAngle},
                                   {1, &MeasureLength},
                                   {2, &MeasureLengthSimple},
                                   {3, &MeasureResample},
                                   {4, &MeasureCanal}};
constexpr int MeasureTypeUndefined = 5;

const VeloKeyword PartImplant = Rule("Implant");
const VeloKeyword PartAbutment = Rule("Abutment");
const VeloKeyword PartAxis = Rule("Axis");
const VeloKeyword PartRestorativeSpace = Rule("RestorativeSpace");
const VeloKeyword PartsUndefined = Rule("UnDef");
// Bit 2 belongs to no part: a mask of 4 is written as "UnDef" and 5 as "Implant" alone. The values
// must stay single, distinct bits because they are tested and combined one by one.
const KeywordRow ImplantParts[] = {
    {1 << 0, &PartImplant}, {1 << 1, &PartAbutment}, {1 << 3, &PartAxis}, {1 << 4, &PartRestorativeSpace}};

// Returns a reference to one of its arguments, so both must outlive the use; the keywords at
// namespace scope do.
const VeloKeyword& OrUndefined(const VeloKeyword* keyword, const VeloKeyword& undefined) {
    return keyword != nullptr ? *keyword : undefined;
}

} // namespace

wxString GetTabKeyword(int index) {
    return OrUndefined(FindKeyword(Tabs, index), TabFourViews).GetKey();
}

wxString GetTabLabel(int index) {
    return OrUndefined(FindKeyword(Tabs, index), TabFourViews).GetLabel();
}

int GetTabIndex(const wxString& key) {
    return FindKeywordValue(Tabs, key, 0);
}

std::vector<int> GetTabIndices() {
    return std::vector<int>(std::begin(TabIndices), std::end(TabIndices));
}

wxString TabKindToTemplateKey(int sliceType) {
    if (sliceType < 0 || sliceType >= static_cast<int>(std::size(TemplateKeys))) {
        return wxString();
    }
    return wxString::FromUTF8(TemplateKeys[sliceType]);
}

wxString ApplicationTypeToString(int type) {
    return OrUndefined(FindKeyword(ApplicationTypes, type), AppUndefined).GetKey();
}

wxString ApplicationTypeToLabel(int type) {
    return OrUndefined(FindKeyword(ApplicationTypes, type), AppUndefined).GetLabel();
}

int StringToApplicationType(const wxString& key) {
    return FindKeywordValue(ApplicationTypes, key, ApplicationTypeUndefined);
}

wxString VolumeMapperToKey(int mapper) {
    return OrUndefined(FindKeyword(VolumeMappers, mapper), MapperUndefined).GetKey();
}

wxString VolumeMapperToLabel(int mapper) {
    return OrUndefined(FindKeyword(VolumeMappers, mapper), MapperUndefined).GetLabel();
}

int StringToVolumeMapper(const wxString& key) {
    return FindKeywordValue(VolumeMappers, key, VolumeMapperUndefined);
}

wxString CutPlaneModeToString(int mode) {
    return OrUndefined(FindKeyword(CutPlaneModes, mode), ModeUndefined).GetKey();
}

wxString CutPlaneModeToLabel(int mode) {
    return OrUndefined(FindKeyword(CutPlaneModes, mode), ModeUndefined).GetLabel();
}

int StringToCutPlaneMode(const wxString& key) {
    return FindKeywordValue(CutPlaneModes, key, CutPlaneModeUndefined);
}

std::string OrientationCodeToLetter(int code) {
    static const char* const Letters[] = {"R", "L", "A", "P", "F", "H", "B", "L"};
    return code >= 0 && code < static_cast<int>(std::size(Letters)) ? Letters[code] : "-";
}

wxString KitImplantVisibilityToString(int parts) {
    wxString text;
    for (const KeywordRow& row : ImplantParts) {
        if ((parts & row.value) != 0) {
            text += row.keyword->GetKey() + wxS("|");
        }
    }
    // Has to precede RemoveLast, which needs a trailing separator to drop. For 9 the loop builds
    // "Implant|Axis|", which ends as "Implant|Axis".
    if (text.empty()) {
        return PartsUndefined.GetKey();
    }
    text.RemoveLast();
    return text;
}

int StringToKitImplantVisibility(const wxString& text) {
    int parts = 0;
    for (const KeywordRow& row : ImplantParts) {
        // Searching the whole text instead of splitting it at "|" works because no key is
        // contained in another; a new key that contains "Axis" would set that bit too.
        // "Implant|Axis" gives 1 | 8 = 9, and "UnDef" gives 0.
        if (text.Find(row.keyword->GetKey()) != wxNOT_FOUND) {
            parts |= row.value;
        }
    }
    return parts;
}

wxString MeasureTypeToString(int type) {
    return OrUndefined(FindKeyword(MeasureTypes, type), MeasureUndefined).GetKey();
}

int StringToMeasureType(const wxString& key) {
    return FindKeywordValue(MeasureTypes, key, MeasureTypeUndefined);
}
