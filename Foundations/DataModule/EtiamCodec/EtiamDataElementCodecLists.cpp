// The multi-valued value types of the access library's element codec: texts split at backslashes,
// binary values one after the other in the machine's byte order.
#include "EtiamCodec/EtiamDataElementCodec.h"

#include "Common/TextHelpers.h"
#include "DicomCodec/CodecListRules.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"
#include "EtiamCodec/EtiamDataElement.h"
#include "EtiamCodec/MachineBytes.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;
using CodecListRules::Separator;
using MachineBytes::ForEachUnit;
using MachineBytes::Load;
using MachineBytes::Store;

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

CodecValue::DoubleList EtiamDataElementCodec::DecodeDoubleList() const {
    CodecValue::DoubleList list;
    std::string bytes;
    if (!NumberListApplies() || !ReadRawValue(bytes))
        return list;
    switch (GetVR()) {
    case VR::DS:
        list.FromString(Trim(bytes.substr(0, bytes.find('\0')), ' '), Separator());
        break;
    case VR::FL:
        ForEachUnit(bytes.size(), 4,
                    [&](unsigned int i, std::size_t at) { list[i].SetValue(Load<float>(bytes, at)); });
        break;
    case VR::FD:
        ForEachUnit(bytes.size(), 8,
                    [&](unsigned int i, std::size_t at) { list[i].SetValue(Load<double>(bytes, at)); });
        break;
    default:
        break;
    }
    return list;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::DoubleList& value) {
    if (!NumberListApplies())
        return *this;
    std::string bytes;
    switch (GetVR()) {
    case VR::DS:
        WriteText(value.ToString(Separator()));
        return *this;
    case VR::FL:
        for (const auto& entry : value.GetValues())
            Store(bytes, static_cast<float>(entry.second.GetValue()));
        break;
    case VR::FD:
        for (const auto& entry : value.GetValues())
            Store(bytes, entry.second.GetValue());
        break;
    default:
        return *this;
    }
    WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return *this;
}

CodecValue::IntList EtiamDataElementCodec::DecodeIntList() const {
    CodecValue::IntList list;
    std::string bytes;
    if (!NumberListApplies() || !ReadRawValue(bytes))
        return list;
    switch (GetVR()) {
    case VR::IS:
        list.FromString(Trim(bytes.substr(0, bytes.find('\0')), ' '), Separator());
        break;
    case VR::SL:
        ForEachUnit(bytes.size(), 4,
                    [&](unsigned int i, std::size_t at) { list[i].SetValue(Load<std::int32_t>(bytes, at)); });
        break;
    case VR::SS:
        ForEachUnit(bytes.size(), 2,
                    [&](unsigned int i, std::size_t at) { list[i].SetValue(Load<std::int16_t>(bytes, at)); });
        break;
    case VR::US:
    case VR::XS:
        ForEachUnit(bytes.size(), 2, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(Load<std::uint16_t>(bytes, at));
        });
        break;
    default:
        break;
    }
    return list;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::IntList& value) {
    return EncodeIntegerList(value);
}

CodecValue::UIntList EtiamDataElementCodec::DecodeUIntList() const {
    CodecValue::UIntList list;
    std::string bytes;
    const bool tags = GetVR() == VR::AT && IsMultiValued();
    if ((!NumberListApplies() && !tags) || !ReadRawValue(bytes))
        return list;
    switch (GetVR()) {
    case VR::IS:
        list.FromString(Trim(bytes.substr(0, bytes.find('\0')), ' '), Separator());
        break;
    case VR::UL:
        ForEachUnit(bytes.size(), 4, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(Load<std::uint32_t>(bytes, at));
        });
        break;
    case VR::SS:
    case VR::US:
    case VR::XS:
        ForEachUnit(bytes.size(), 2, [&](unsigned int i, std::size_t at) {
            list[i].SetValue(Load<std::uint16_t>(bytes, at));
        });
        break;
    case VR::AT:
        // Each tag group first, as the own codec reads them.
        ForEachUnit(bytes.size(), 4, [&](unsigned int i, std::size_t at) {
            list[i].SetValue((unsigned(Load<std::uint16_t>(bytes, at)) << 16) |
                             Load<std::uint16_t>(bytes, at + 2));
        });
        break;
    default:
        break;
    }
    return list;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::UIntList& value) {
    return EncodeIntegerList(value);
}

template <typename List> EtiamDataElementCodec& EtiamDataElementCodec::EncodeIntegerList(const List& value) {
    if (!NumberListApplies())
        return *this;
    switch (GetVR()) {
    case VR::IS:
        WriteText(value.ToString(Separator()));
        break;
    case VR::SS:
    case VR::US:
    case VR::XS: {
        // Each item's low 16 bits, holes closed up.
        std::string bytes;
        for (const auto& entry : value.GetValues())
            Store(bytes, static_cast<std::uint16_t>(entry.second.GetValue()));
        WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        break;
    }
    default:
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
    const std::int32_t vr = GetVR();
    if (!IsMultiValued() || (vr != VR::LO && vr != VR::LT && vr != VR::SH && vr != VR::ST && vr != VR::UT))
        return list;
    std::string raw = ValueText();
    const std::string pad(1, VR::PadCharacter(vr));
    raw = vr == VR::SH || vr == VR::LO ? Trim(raw, pad) : TrimRight(raw, pad);
    list.FromCharSetString(m_Etiam->SpecificCharacterSet, raw, Separator());
    return list;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::WStringList& value) {
    WriteText(value.ToCharSetString(m_CharSets, Separator()));
    return *this;
}

// ---- Bytes and zones ----

CodecValue::ByteList EtiamDataElementCodec::DecodeByteList() const {
    CodecValue::ByteList list;
    std::string bytes;
    if (GetVR() != VR::OB || !ReadRawValue(bytes))
        return list;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        list[static_cast<unsigned int>(i)].SetValue(static_cast<unsigned char>(bytes[i]));
    return list;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::ByteList& value) {
    std::string text;
    for (const auto& entry : value.GetValues()) {
        if (!entry.second.IsNull())
            text.push_back(static_cast<char>(entry.second.GetValue()));
    }
    WriteText(text);
    return *this;
}

CodecValue::ImageZoneList EtiamDataElementCodec::DecodeImageZones() const {
    CodecValue::ImageZoneList list;
    std::string bytes;
    if (!ReadRawValue(bytes))
        return list;
    ForEachUnit(bytes.size(), 4, [&](unsigned int i, std::size_t at) {
        list[i].m_Position.SetValue(Load<std::int16_t>(bytes, at));
        list[i].m_Width.SetValue(Load<std::int16_t>(bytes, at + 2));
    });
    return list;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::ImageZoneList& value) {
    std::string bytes;
    for (const auto& entry : value.GetValues()) {
        Store(bytes, static_cast<std::uint16_t>(entry.second.m_Position.GetValue()));
        Store(bytes, static_cast<std::uint16_t>(entry.second.m_Width.GetValue()));
    }
    WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    return *this;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
