// The multi-valued value types of the own element codec: texts split at backslashes, binary
// values one after the other, little endian.
#include "DicomCodec/VantelDataElementCodec.h"

#include "DicomCodec/CodecListRules.h"
#include "Common/TextHelpers.h"
#include "DicomCodec/DicomDataSetElement.h"
#include "DicomCodec/VantelCodecBytes.h"
#include "DicomCodec/VantelDataElement.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;
using namespace VantelCodecBytes;

namespace {

using CodecListRules::Separator;

// Calls read(offset) for the items at 0, width, 2 * width ... below the stored length; the last
// item, cut short by the length, reads its missing bytes as zero.
template <typename Read> void ForEachItem(std::uint32_t count, std::uint32_t width, Read read) {
    unsigned int index = 0;
    for (std::uint64_t offset = 0; offset < count; offset += width, ++index)
        read(index, offset);
}

// Copies the items of a position list to the list indexed by an enumeration: item k to enumerator k.
template <typename Indexed, typename Plain> Indexed ByEnumerator(const Plain& plain) {
    Indexed indexed;
    for (const auto& entry : plain.GetValues())
        indexed[static_cast<typename Indexed::Values::key_type>(entry.first)] = entry.second;
    return indexed;
}

} // namespace

bool VantelDataElementCodec::NumberListApplies() const {
    return m_Vantel && VR::IsNumeric(GetVR()) && IsMultiValued();
}

// ---- Plain number lists ----

CodecValue::DoubleList VantelDataElementCodec::DecodeDoubleList() const {
    CodecValue::DoubleList list;
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!NumberListApplies() || !ReadValue(bytes, count))
        return list;
    switch (GetVR()) {
    case VR::DS:
        list.FromString(TrimmedText(), Separator());
        break;
    case VR::FL:
        ForEachItem(count, 4, [&](unsigned int i, std::uint64_t at) { list[i].SetValue(LoadFloat(bytes, count, at)); });
        break;
    case VR::FD:
        ForEachItem(count, 8, [&](unsigned int i, std::uint64_t at) { list[i].SetValue(LoadDouble(bytes, count, at)); });
        break;
    default:
        break;
    }
    return list;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::DoubleList& value) {
    if (!NumberListApplies())
        return *this;
    std::string bytes;
    switch (GetVR()) {
    case VR::DS:
        WriteText(value.ToString(Separator()));
        return *this;
    case VR::FL:
        for (const auto& entry : value.GetValues())
            StoreFloat(bytes, static_cast<float>(entry.second.GetValue()));
        break;
    case VR::FD:
        for (const auto& entry : value.GetValues())
            StoreDouble(bytes, entry.second.GetValue());
        break;
    default:
        return *this;
    }
    WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
    return *this;
}

CodecValue::IntList VantelDataElementCodec::DecodeIntList() const {
    CodecValue::IntList list;
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!NumberListApplies() || !ReadValue(bytes, count))
        return list;
    switch (GetVR()) {
    case VR::IS:
        list.FromString(TrimmedText(), Separator());
        break;
    case VR::SL:
        ForEachItem(count, 4, [&](unsigned int i, std::uint64_t at) {
            list[i].SetValue(static_cast<std::int32_t>(static_cast<std::uint32_t>(Load(bytes, count, at, 4))));
        });
        break;
    case VR::SS:
        ForEachItem(count, 2, [&](unsigned int i, std::uint64_t at) {
            list[i].SetValue(static_cast<std::int16_t>(Load(bytes, count, at, 2)));
        });
        break;
    case VR::US:
    case VR::XS:
        ForEachItem(count, 2, [&](unsigned int i, std::uint64_t at) {
            list[i].SetValue(static_cast<int>(Load(bytes, count, at, 2)));
        });
        break;
    default:
        break;
    }
    return list;
}


VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::IntList& value) {
    return EncodeIntegerList(value);
}

CodecValue::UIntList VantelDataElementCodec::DecodeUIntList() const {
    CodecValue::UIntList list;
    const std::uint8_t* bytes;
    std::uint32_t count;
    const bool tags = GetVR() == VR::AT && IsMultiValued();
    if ((!NumberListApplies() && !tags) || !ReadValue(bytes, count))
        return list;
    switch (GetVR()) {
    case VR::IS:
        list.FromString(TrimmedText(), Separator());
        break;
    case VR::SS:
    case VR::US:
    case VR::XS:
        ForEachItem(count, 2, [&](unsigned int i, std::uint64_t at) {
            list[i].SetValue(static_cast<unsigned int>(Load(bytes, count, at, 2)));
        });
        break;
    case VR::UL:
        ForEachItem(count, 4, [&](unsigned int i, std::uint64_t at) {
            list[i].SetValue(static_cast<unsigned int>(Load(bytes, count, at, 4)));
        });
        break;
    case VR::AT:
        ForEachItem(count, 4, [&](unsigned int i, std::uint64_t at) {
            list[i].SetValue(static_cast<unsigned int>((Load(bytes, count, at, 2) << 16) | Load(bytes, count, at + 2, 2)));
        });
        break;
    default:
        break;
    }
    return list;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::UIntList& value) {
    return EncodeIntegerList(value);
}

template <typename List> VantelDataElementCodec& VantelDataElementCodec::EncodeIntegerList(const List& value) {
    if (!NumberListApplies())
        return *this;
    switch (GetVR()) {
    case VR::IS:
        WriteText(value.ToString(Separator()));
        break;
    case VR::SS:
    case VR::US:
    case VR::XS: {
        // Each item's low 16 bits, not clamped.
        std::string bytes;
        for (const auto& entry : value.GetValues())
            Store(bytes, static_cast<std::uint16_t>(entry.second.GetValue()), 2);
        WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
        break;
    }
    default:
        break;
    }
    return *this;
}

// ---- Bytes and zones ----

CodecValue::ByteList VantelDataElementCodec::DecodeByteList() const {
    CodecValue::ByteList list;
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (GetVR() != VR::OB || !ReadValue(bytes, count))
        return list;
    for (std::uint32_t i = 0; i < count; ++i)
        list[i].SetValue(bytes[i]);
    return list;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::ByteList& value) {
    std::string text;
    for (const auto& entry : value.GetValues()) {
        if (!entry.second.IsNull())
            text.push_back(static_cast<char>(entry.second.GetValue()));
    }
    WriteText(text);
    return *this;
}

CodecValue::ImageZoneList VantelDataElementCodec::DecodeImageZones() const {
    CodecValue::ImageZoneList list;
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!ReadValue(bytes, count))
        return list;
    ForEachItem(count, 4, [&](unsigned int i, std::uint64_t at) {
        list[i].m_Position.SetValue(static_cast<std::int16_t>(Load(bytes, count, at, 2)));
        list[i].m_Width.SetValue(static_cast<std::int16_t>(Load(bytes, count, at + 2, 2)));
    });
    return list;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::ImageZoneList& value) {
    std::string bytes;
    for (const auto& entry : value.GetValues()) {
        Store(bytes, static_cast<std::uint16_t>(entry.second.m_Position.GetValue()), 2);
        Store(bytes, static_cast<std::uint16_t>(entry.second.m_Width.GetValue()), 2);
    }
    WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
    return *this;
}

// ---- Names and texts ----

CodecValue::PersonNameList VantelDataElementCodec::DecodePersonNames() const {
    if (GetVR() != VR::PN)
        return CodecValue::PersonNameList();
    return CodecListRules::PersonNamesOfText(ValueText(), m_Vantel->SpecificCharacterSet);
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::PersonNameList& value) {
    WriteText(CodecListRules::TextOfPersonNames(value, m_CharSets));
    return *this;
}

CodecValue::WStringList VantelDataElementCodec::DecodeWStringList() const {
    CodecValue::WStringList list;
    const std::int32_t vr = GetVR();
    if (!IsMultiValued() || (vr != VR::LO && vr != VR::LT && vr != VR::SH && vr != VR::ST && vr != VR::UT))
        return list;
    std::string raw = ValueText();
    if (vr == VR::SH || vr == VR::LO)
        raw = TrimLeft(raw, ' ');
    raw = TrimRight(raw, ' ');
    list.FromCharSetString(m_Vantel->SpecificCharacterSet, raw, Separator());
    return list;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::WStringList& value) {
    WriteText(value.ToCharSetString(m_CharSets, Separator()));
    return *this;
}

// ---- Coded-string lists bound to their attributes ----


CodecValue::ImageTypeList VantelDataElementCodec::DecodeImageType() const {
    return CodecListRules::ImageTypeOf(GetId(), TrimmedText());
}

CodecValue::PatientOrientationList VantelDataElementCodec::DecodePatientOrientation() const {
    return CodecListRules::PatientOrientationOf(GetId(), TrimmedText());
}

CodecValue::CollimatorShapeList VantelDataElementCodec::DecodeCollimatorShapes() const {
    return CodecListRules::CollimatorShapesOf(GetId(), TrimmedText());
}

CodecValue::LossyCompressionMethodList VantelDataElementCodec::DecodeLossyCompressionMethods() const {
    return CodecListRules::LossyCompressionMethodsOf(GetId(), TrimmedText());
}

// Written with backslashes whatever the element: these lists and the enumerator-indexed ones below
// are meant for their own attributes (CS, DS and IS elements).
#define ORVANE_VANTEL_TEXT_LIST_ENCODE(type)                                                       \
    VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::type& value) {        \
        WriteText(value.ToString(Separator()));                                                    \
        return *this;                                                                              \
    }
ORVANE_VANTEL_TEXT_LIST_ENCODE(ImageTypeList)
ORVANE_VANTEL_TEXT_LIST_ENCODE(PatientOrientationList)
ORVANE_VANTEL_TEXT_LIST_ENCODE(CollimatorShapeList)
ORVANE_VANTEL_TEXT_LIST_ENCODE(LossyCompressionMethodList)
ORVANE_VANTEL_TEXT_LIST_ENCODE(DirectionCosinesList)
ORVANE_VANTEL_TEXT_LIST_ENCODE(PositionCoordinatesList)
ORVANE_VANTEL_TEXT_LIST_ENCODE(DoublePixelPair)
ORVANE_VANTEL_TEXT_LIST_ENCODE(SensaAimlokList)
ORVANE_VANTEL_TEXT_LIST_ENCODE(IntPixelPair)
#undef ORVANE_VANTEL_TEXT_LIST_ENCODE

// ---- Lists indexed by an enumeration: the plain list of the same numbers, item k to enumerator k ----

CodecValue::DirectionCosinesList VantelDataElementCodec::DecodeDirectionCosines() const {
    return ByEnumerator<CodecValue::DirectionCosinesList>(DecodeDoubleList());
}

CodecValue::PositionCoordinatesList VantelDataElementCodec::DecodePositionCoordinates() const {
    return ByEnumerator<CodecValue::PositionCoordinatesList>(DecodeDoubleList());
}

CodecValue::DoublePixelPair VantelDataElementCodec::DecodeDoublePixelPair() const {
    return ByEnumerator<CodecValue::DoublePixelPair>(DecodeDoubleList());
}

CodecValue::SensaAimlokList VantelDataElementCodec::DecodeSensaAimlokInformation() const {
    return ByEnumerator<CodecValue::SensaAimlokList>(DecodeDoubleList());
}

CodecValue::IntPixelPair VantelDataElementCodec::DecodeIntPixelPair() const {
    return ByEnumerator<CodecValue::IntPixelPair>(DecodeIntList());
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
