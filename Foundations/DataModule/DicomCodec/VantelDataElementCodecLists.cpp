// The multi-valued value types of the own element codec: texts split at backslashes, binary
// values one after the other, little endian.
#include "DicomCodec/VantelDataElementCodec.h"

#include "DicomCodec/CodecListRules.h"
#include "Common/TextHelpers.h"
#include "DicomCodec/DicomDataSetElement.h"
#include "DicomCodec/VantelDataElement.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;
using CodecListRules::ByteOrder;

namespace {

using CodecListRules::Separator;

// Copies the items of a position list to the list indexed by an enumeration: item k to enumerator k.
template <typename Indexed, typename Plain> Indexed ByEnumerator(const Plain& plain) {
    Indexed indexed;
    // Only stored entries are visited, so a hole in the plain list stays a hole: "\0.5" has item 1
    // alone, and the pair made from it holds Column and no Row.
    for (const auto& entry : plain.GetValues())
        indexed[static_cast<typename Indexed::Values::key_type>(entry.first)] = entry.second;
    return indexed;
}

} // namespace

// The condition shared by the number lists for reading and writing. An element whose VM is 1 is
// refused even when its VR is numeric; AT is let in separately by DecodeUIntList.
bool VantelDataElementCodec::NumberListApplies() const {
    return m_Vantel && VR::IsNumeric(GetVR()) && IsMultiValued();
}

// ---- Plain number lists ----

CodecValue::DoubleList VantelDataElementCodec::DecodeDoubleList() const {
    // ReadValue fills both variables, so they may be used only after it has returned true. The
    // applicability test stands first in the condition, so a refused element is not read at all.
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!NumberListApplies() || !ReadValue(bytes, count))
        return CodecValue::DoubleList();
    // The VR picks the form: DS "0.1\0.2 " is split as text into 0.1 and 0.2, while FD takes eight
    // bytes an item. The byte order is fixed, because values are held little endian whatever the
    // file's order was.
    return CodecListRules::DoubleListOfValue(GetVR(), bytes, count, ByteOrder::LittleEndian);
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::DoubleList& value) {
    // In an FL element 1.5 and -2.0 become 00 00 C0 3F 00 00 00 C0; in an element with VM 1
    // nothing is written.
    return EncodeNumberList(value);
}

CodecValue::IntList VantelDataElementCodec::DecodeIntList() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!NumberListApplies() || !ReadValue(bytes, count))
        return CodecValue::IntList();
    // SS bytes FF FF 01 00 give -1 and 1. A UL element passes the test above and still gives an
    // empty list here; its values come from DecodeUIntList.
    return CodecListRules::IntListOfValue(GetVR(), bytes, count, ByteOrder::LittleEndian);
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::IntList& value) {
    return EncodeNumberList(value);
}

CodecValue::UIntList VantelDataElementCodec::DecodeUIntList() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    // Tags are read as unsigned numbers with the group in the high half: 18 00 63 10 gives
    // 0x00181063.
    const bool tags = GetVR() == VR::AT && IsMultiValued();
    if ((!NumberListApplies() && !tags) || !ReadValue(bytes, count))
        return CodecValue::UIntList();
    // The bits are taken as unsigned even for a signed VR, so SS bytes FF FF read as 65535 here
    // and as -1 in DecodeIntList.
    return CodecListRules::UIntListOfValue(GetVR(), bytes, count, ByteOrder::LittleEndian);
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::UIntList& value) {
    return EncodeNumberList(value);
}

// Common body of the three number list overloads of Encode, which are all in this file, so the
// template needs no definition in the header.
template <typename List> VantelDataElementCodec& VantelDataElementCodec::EncodeNumberList(const List& value) {
    // A refused element keeps its value, and the codec is returned all the same, so calls can be
    // chained without a test in between.
    if (!NumberListApplies())
        return *this;
    std::string bytes;
    // ValueOfList fills the bytes and says how they are to be stored. For 70000 and -1, IS gives
    // the text 70000\-1 and US the binary 70 11 FF FF, the low sixteen bits of each.
    switch (CodecListRules::ValueOfList(GetVR(), value, ByteOrder::LittleEndian, bytes)) {
    case CodecListRules::ListValue::Text:
        WriteText(bytes);
        break;
    case CodecListRules::ListValue::Binary:
        WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
        break;
    // No form exists for this VR and list, as for an IntList in an SL element; the stored value is
    // left as it was.
    case CodecListRules::ListValue::None:
        break;
    }
    return *this;
}

// ---- Bytes and zones ----

CodecValue::ByteList VantelDataElementCodec::DecodeByteList() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    // The multiplicity is not asked: an OB value counts as one value in DICOM, yet each of its
    // bytes becomes an item, a pad byte included.
    if (GetVR() != VR::OB || !ReadValue(bytes, count))
        return CodecValue::ByteList();
    return CodecListRules::ByteListOfValue(GetVR(), bytes, count);
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::ByteList& value) {
    // The string is only a byte container here. WriteText evens the length, so 7, 8, 9 is stored
    // as 7, 8, 9, 0 and reads back as four items.
    WriteText(CodecListRules::ValueOfByteList(value));
    return *this;
}

CodecValue::ImageZoneList VantelDataElementCodec::DecodeImageZones() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    // Neither VR nor multiplicity is tested, so the caller must ask for zones only where the
    // element holds them.
    if (!ReadValue(bytes, count))
        return CodecValue::ImageZoneList();
    // A zone is two signed 16-bit integers, position then width. 01 00 FF FF 03 00 gives a zone of
    // width -1 and a second one at position 3, whose missing width reads as 0.
    return CodecListRules::ImageZonesOfValue(bytes, count, ByteOrder::LittleEndian);
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::ImageZoneList& value) {
    const std::string bytes = CodecListRules::ValueOfImageZones(value, ByteOrder::LittleEndian);
    WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
    return *this;
}

// ---- Names and texts ----

CodecValue::PersonNameList VantelDataElementCodec::DecodePersonNames() const {
    if (GetVR() != VR::PN)
        return CodecValue::PersonNameList();
    // Decoding uses the character sets the element states now, while the Encode overloads below
    // use m_CharSets, the copy taken at binding. A later change to the element's sets therefore
    // affects reading only. An empty name keeps its place: "A^B\\C^D" gives items 0 and 2.
    return CodecListRules::PersonNamesOfText(ValueText(), m_Vantel->SpecificCharacterSet);
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::PersonNameList& value) {
    // Holes between names are written as empty values, but empty ones after the last name are
    // dropped, with their backslashes.
    WriteText(CodecListRules::TextOfPersonNames(value, m_CharSets));
    return *this;
}

CodecValue::WStringList VantelDataElementCodec::DecodeWStringList() const {
    CodecValue::WStringList list;
    if (!IsMultiValued() || !CodecListRules::IsCharacterSetText(GetVR()))
        return list;
    list.FromCharSetString(m_Vantel->SpecificCharacterSet,
                           CodecListRules::WithoutTextPadding(GetVR(), ValueText()), Separator());
    return list;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::WStringList& value) {
    WriteText(value.ToCharSetString(m_CharSets, Separator()));
    return *this;
}

// ---- Coded-string lists bound to their attributes ----


CodecValue::ImageTypeList VantelDataElementCodec::DecodeImageType() const {
    // The attribute decides how many values are acceptable. For Image Type "ORIGINAL" alone gives
    // a null list and "ORIGINAL\PRIMARY" two items; the same text in Modality gives null.
    return CodecListRules::ImageTypeOf(GetId(), TrimmedText());
}

CodecValue::PatientOrientationList VantelDataElementCodec::DecodePatientOrientation() const {
    // Exactly two values are accepted: in "A\FR" the second is the column's direction, and "A\F\R"
    // gives a null list.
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
// Each line defines one overload of Encode. Unlike the plain number lists, these do not ask
// NumberListApplies first, and a listed type needs only a ToString that takes the separator.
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
    // The conditions of DecodeDoubleList hold for this and the next three methods: an element that
    // is not numeric or not multi-valued gives an empty list.
    return ByEnumerator<CodecValue::DirectionCosinesList>(DecodeDoubleList());
}

CodecValue::PositionCoordinatesList VantelDataElementCodec::DecodePositionCoordinates() const {
    return ByEnumerator<CodecValue::PositionCoordinatesList>(DecodeDoubleList());
}

CodecValue::DoublePixelPair VantelDataElementCodec::DecodeDoublePixelPair() const {
    // "0.25\0.5 " gives Row 0.25 and Column 0.5.
    return ByEnumerator<CodecValue::DoublePixelPair>(DecodeDoubleList());
}

CodecValue::SensaAimlokList VantelDataElementCodec::DecodeSensaAimlokInformation() const {
    return ByEnumerator<CodecValue::SensaAimlokList>(DecodeDoubleList());
}

CodecValue::IntPixelPair VantelDataElementCodec::DecodeIntPixelPair() const {
    // Goes through the signed list, so a UL element gives an empty pair.
    return ByEnumerator<CodecValue::IntPixelPair>(DecodeIntList());
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
