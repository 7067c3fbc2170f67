#include "DicomCodec/CodecListRules.h"

#include <initializer_list>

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

namespace {

constexpr std::size_t AnyCount = static_cast<std::size_t>(-1);

template <typename List>
List CodedList(std::int32_t id, std::initializer_list<std::int32_t> ids, const std::string& text,
               std::size_t minimum, std::size_t maximum) {
    List list;
    bool bound = false;
    for (std::int32_t wanted : ids)
        bound = bound || id == wanted;
    if (!bound)
        return list;
    const std::size_t pieces = list.FromString(text, Separator());
    if (pieces < minimum || pieces > maximum)
        list.Clear();
    return list;
}

} // namespace

CodecValue::ImageTypeList ImageTypeOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::ImageTypeList>(
        id, {DicomAttributeId::ImageType, DicomAttributeId::FrameType}, text, 2, AnyCount);
}

CodecValue::PatientOrientationList PatientOrientationOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::PatientOrientationList>(id, {DicomAttributeId::PatientOrientation}, text, 2,
                                                         2);
}

CodecValue::CollimatorShapeList CollimatorShapesOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::CollimatorShapeList>(id, {DicomAttributeId::CollimatorShape}, text, 0,
                                                      AnyCount);
}

CodecValue::LossyCompressionMethodList LossyCompressionMethodsOf(std::int32_t id, const std::string& text) {
    return CodedList<CodecValue::LossyCompressionMethodList>(
        id, {DicomAttributeId::LossyImageCompressionMethod}, text, 0, AnyCount);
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
