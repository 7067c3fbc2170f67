// The multi-valued value types of the access library's element codec: texts split at backslashes,
// binary values one after the other in the machine's byte order.
#include "EtiamCodec/EtiamDataElementCodec.h"

#include "Common/TextHelpers.h"
#include "DicomCodec/CodecListRules.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"
#include "EtiamCodec/EtiamDataElement.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;
using CodecListRules::ByteOrder;
using CodecListRules::Separator;

namespace {

// Item i of the plain list, a hole as a null item, under enumerator i; items from 0 to the plain
// list's count only.
template <typename Indexed, typename Plain> Indexed ByEnumerator(const Plain& plain) {
    Indexed indexed;
    for (unsigned int i = 0; i < plain.Count(); ++i)
        indexed[static_cast<typename Indexed::Values::key_type>(i)] = plain.GetValue(i);
    return indexed;
}

} // namespace

// ---- Plain number lists ----

namespace {

const std::uint8_t* BytesOf(const std::string& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

} // namespace

CodecValue::DoubleList EtiamDataElementCodec::DecodeDoubleList() const {
    std::string bytes;
    if (!NumberListApplies() || !ReadRawValue(bytes))
        return CodecValue::DoubleList();
    return CodecListRules::DoubleListOfValue(GetVR(), BytesOf(bytes), bytes.size(), ByteOrder::Machine);
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::DoubleList& value) {
    return EncodeNumberList(value);
}

CodecValue::IntList EtiamDataElementCodec::DecodeIntList() const {
    std::string bytes;
    if (!NumberListApplies() || !ReadRawValue(bytes))
        return CodecValue::IntList();
    return CodecListRules::IntListOfValue(GetVR(), BytesOf(bytes), bytes.size(), ByteOrder::Machine);
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::IntList& value) {
    return EncodeNumberList(value);
}

CodecValue::UIntList EtiamDataElementCodec::DecodeUIntList() const {
    std::string bytes;
    const bool tags = GetVR() == VR::AT && IsMultiValued();
    if ((!NumberListApplies() && !tags) || !ReadRawValue(bytes))
        return CodecValue::UIntList();
    // AT items each with their group first, as the own codec reads them.
    return CodecListRules::UIntListOfValue(GetVR(), BytesOf(bytes), bytes.size(), ByteOrder::Machine);
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::UIntList& value) {
    return EncodeNumberList(value);
}

template <typename List> EtiamDataElementCodec& EtiamDataElementCodec::EncodeNumberList(const List& value) {
    if (!NumberListApplies())
        return *this;
    std::string bytes;
    switch (CodecListRules::ValueOfList(GetVR(), value, ByteOrder::Machine, bytes)) {
    case CodecListRules::ListValue::Text:
        WriteText(bytes);
        break;
    case CodecListRules::ListValue::Binary:
        WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        break;
    case CodecListRules::ListValue::None:
        break;
    }
    return *this;
}

// ---- Lists indexed by an enumeration ----

CodecValue::DirectionCosinesList EtiamDataElementCodec::DecodeDirectionCosines() const {
    return ByEnumerator<CodecValue::DirectionCosinesList>(DecodeDoubleList());
}

CodecValue::PositionCoordinatesList EtiamDataElementCodec::DecodePositionCoordinates() const {
    return ByEnumerator<CodecValue::PositionCoordinatesList>(DecodeDoubleList());
}

CodecValue::DoublePixelPair EtiamDataElementCodec::DecodeDoublePixelPair() const {
    return ByEnumerator<CodecValue::DoublePixelPair>(DecodeDoubleList());
}

CodecValue::SensaAimlokList EtiamDataElementCodec::DecodeSensaAimlokInformation() const {
    return ByEnumerator<CodecValue::SensaAimlokList>(DecodeDoubleList());
}

CodecValue::IntPixelPair EtiamDataElementCodec::DecodeIntPixelPair() const {
    return ByEnumerator<CodecValue::IntPixelPair>(DecodeIntList());
}

// ---- Coded-string lists bound to their attributes ----

CodecValue::ImageTypeList EtiamDataElementCodec::DecodeImageType() const {
    return CodecListRules::ImageTypeOf(GetId(), TrimmedText());
}

CodecValue::PatientOrientationList EtiamDataElementCodec::DecodePatientOrientation() const {
    return CodecListRules::PatientOrientationOf(GetId(), TrimmedText());
}

CodecValue::CollimatorShapeList EtiamDataElementCodec::DecodeCollimatorShapes() const {
    return CodecListRules::CollimatorShapesOf(GetId(), TrimmedText());
}

CodecValue::LossyCompressionMethodList EtiamDataElementCodec::DecodeLossyCompressionMethods() const {
    return CodecListRules::LossyCompressionMethodsOf(GetId(), TrimmedText());
}

// Written with backslashes whatever the element.
#define ORVANE_ETIAM_TEXT_LIST_ENCODE(type)                                                                  \
    EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::type& value) {                    \
        WriteText(value.ToString(Separator()));                                                              \
        return *this;                                                                                        \
    }
ORVANE_ETIAM_TEXT_LIST_ENCODE(ImageTypeList)
ORVANE_ETIAM_TEXT_LIST_ENCODE(PatientOrientationList)
ORVANE_ETIAM_TEXT_LIST_ENCODE(CollimatorShapeList)
ORVANE_ETIAM_TEXT_LIST_ENCODE(LossyCompressionMethodList)
ORVANE_ETIAM_TEXT_LIST_ENCODE(DirectionCosinesList)
ORVANE_ETIAM_TEXT_LIST_ENCODE(PositionCoordinatesList)
ORVANE_ETIAM_TEXT_LIST_ENCODE(DoublePixelPair)
ORVANE_ETIAM_TEXT_LIST_ENCODE(SensaAimlokList)
ORVANE_ETIAM_TEXT_LIST_ENCODE(IntPixelPair)
#undef ORVANE_ETIAM_TEXT_LIST_ENCODE

// ---- Character sets ----

MultiCharSetDataType EtiamDataElementCodec::DecodeCharSets() const {
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    if (GetId() != DicomAttributeId::SpecificCharacterSet)
        return sets;
    std::string bytes;
    if (ReadRawValue(bytes)) {
        // An empty first term (code extensions follow) reads as "ISO 2022 IR 6", no term at all as
        // the default repertoire.
        sets.FromString(Trim(bytes.substr(0, bytes.find('\0')), ' '), Separator());
    }
    return sets;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const MultiCharSetDataType& value) {
    WriteText(value.ToString(Separator()));
    return *this;
}

// ---- Names and texts ----

CodecValue::PersonNameList EtiamDataElementCodec::DecodePersonNames() const {
    if (GetVR() != VR::PN)
        return CodecValue::PersonNameList();
    return CodecListRules::PersonNamesOfText(ValueText(), m_Etiam->SpecificCharacterSet);
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::PersonNameList& value) {
    WriteText(CodecListRules::TextOfPersonNames(value, m_CharSets));
    return *this;
}

CodecValue::WStringList EtiamDataElementCodec::DecodeWStringList() const {
    CodecValue::WStringList list;
    if (!IsMultiValued() || !CodecListRules::IsCharacterSetText(GetVR()))
        return list;
    list.FromCharSetString(m_Etiam->SpecificCharacterSet,
                           CodecListRules::WithoutTextPadding(GetVR(), ValueText()), Separator());
    return list;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::WStringList& value) {
    WriteText(value.ToCharSetString(m_CharSets, Separator()));
    return *this;
}

// ---- Bytes and zones ----

CodecValue::ByteList EtiamDataElementCodec::DecodeByteList() const {
    std::string bytes;
    if (GetVR() != VR::OB || !ReadRawValue(bytes))
        return CodecValue::ByteList();
    return CodecListRules::ByteListOfValue(GetVR(), BytesOf(bytes), bytes.size());
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::ByteList& value) {
    WriteText(CodecListRules::ValueOfByteList(value));
    return *this;
}

CodecValue::ImageZoneList EtiamDataElementCodec::DecodeImageZones() const {
    std::string bytes;
    if (!ReadRawValue(bytes))
        return CodecValue::ImageZoneList();
    return CodecListRules::ImageZonesOfValue(BytesOf(bytes), bytes.size(), ByteOrder::Machine);
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::ImageZoneList& value) {
    const std::string bytes = CodecListRules::ValueOfImageZones(value, ByteOrder::Machine);
    WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return *this;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
