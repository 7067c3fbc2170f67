/*
 * Answers questions about object type codes from constant tables: the list of families, the family
 * of a code or mask, and the colour kinds with their keys. The two directions of the colour
 * conversion read one table, so they cannot disagree.
 */
#include "Core/Vocabulary/GraphicObjectTypes.h"

#include "Core/Vocabulary/KeywordTable.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <iterator>

namespace {

// Separate from the search table below: a family added to one is not thereby in the other.
const int32_t Families[] = {VeloObjectType::None,         VeloObjectType::Measure2D,
                            VeloObjectType::Measure3D,    VeloObjectType::Resample,
                            VeloObjectType::Implant,      VeloObjectType::RootCanal,
                            VeloObjectType::Segmentation, VeloObjectType::Segment,
                            VeloObjectType::Mesh,         VeloObjectType::Note};

// The family bits in the order of the search for the lowest.
const int32_t FamilyBits[] = {VeloObjectType::Measure2D, VeloObjectType::Measure3D,
                              VeloObjectType::Resample,  VeloObjectType::Implant,
                              VeloObjectType::RootCanal, VeloObjectType::Segmentation,
                              VeloObjectType::Segment,   VeloObjectType::Mesh,
                              VeloObjectType::Note,      VeloObjectType::ClipSurface};

const VeloKeyword ColourMeasure2D = MakeRuleKeyword("Measure2D");
const VeloKeyword ColourCanal = MakeRuleKeyword("Canal");
const VeloKeyword ColourNote = MakeRuleKeyword("Note");
const VeloKeyword ColourMeasureDottedLine = MakeRuleKeyword("MeasureDottedLine");
// The rows point to the keywords above, which live as long as the program.
const KeywordRow ColourKinds[] = {{VeloObjectType::Measure2D, &ColourMeasure2D},
                                  {VeloObjectType::RootCanal, &ColourCanal},
                                  {VeloObjectType::Note, &ColourNote},
                                  {VeloObjectType::MeasureDottedLine, &ColourMeasureDottedLine}};

} // namespace

std::vector<int32_t> GetGraphicObjectFamilies() {
    return std::vector<int32_t>(std::begin(Families), std::end(Families));
}

// The first hit wins, so the table's ascending order decides: 0x202 gives 0x200, and 0x8100 gives
// 0x100.
int32_t GetLowestGraphicObjectFamily(int32_t mask) {
    for (const int32_t family : FamilyBits) {
        if (MaskContains(family, mask)) {
            return family;
        }
    }
    // Also reached by 0x80000, a colour kind that is no family.
    return VeloObjectType::None;
}

int32_t ObjectColourKindFromKey(const wxString& key) {
    return FindKeywordValue(ColourKinds, key, VeloObjectType::None);
}

wxString ObjectColourKindToKey(int32_t kind) {
    const VeloKeyword* keyword = FindKeyword(ColourKinds, kind);
    // An unknown kind finds no keyword, hence the check before its key is read.
    return keyword != nullptr ? keyword->GetKey() : wxString();
}
