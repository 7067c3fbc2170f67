#include "DicomCodec/CodecListRules.h"

#include "CharSet/Iso2022Split.h"
#include "Common/TextHelpers.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {
namespace CodecListRules {

const std::string& Separator() {
    static const std::string separator(1, ValueRepresentation::Separator);
    return separator;
}

CodecValue::PersonNameList PersonNamesOfText(const std::string& text, const MultiCharSetDataType& charSets) {
    CodecValue::PersonNameList list;
    TextList pieces;
    const std::size_t count = SplitIso2022(text, Separator(), pieces);
    for (std::size_t i = 0; i < count; ++i) {
        if (!pieces[i].empty())
            list[static_cast<unsigned int>(i)].FromCharSetString(charSets, pieces[i]);
    }
    return list;
}

std::string TextOfPersonNames(const CodecValue::PersonNameList& names, const MultiCharSetDataType& charSets) {
    std::string text;
    if (names.IsNull())
        return text;
    const unsigned int highest = names.GetValues().rbegin()->first;
    for (unsigned int i = 0; i <= highest; ++i) {
        if (names.Contains(i))
            text += names.GetValue(i).ToCharSetString(charSets);
        text += Separator();
    }
    return TrimRight(text, ValueRepresentation::Separator);
}

bool IsLookupTableData(std::int32_t id) {
    return id == DicomAttributeId::RedPaletteColorLookupTableData ||
           id == DicomAttributeId::GreenPaletteColorLookupTableData ||
           id == DicomAttributeId::BluePaletteColorLookupTableData || id == DicomAttributeId::LUTData;
}

} // namespace CodecListRules
} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
