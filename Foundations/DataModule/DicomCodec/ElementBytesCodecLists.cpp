// The multi-valued value types of the element codecs whose back ends hold values as bytes: texts
// split at backslashes, binary values one unit after the other.
#include "DicomCodec/ElementBytesCodec.h"

#include "DicomCodec/DicomDataElement.h"
#include "Dictionary/ValueRepresentation.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;
using CodecListRules::Separator;

// The element pointer is tested first, so an unbound codec answers false before the VR is asked
// for. The encoders share this test through EncodeNumberList, so for DS, IS or binary numbers the
// same condition opens both directions.
bool ElementBytesCodec::NumberListApplies() const {
    return m_Element && VR::IsNumeric(GetVR()) && IsMultiValued();
}

// ---- Plain number lists ----

CodecValue::DoubleList ElementBytesCodec::DecodeDoubleList() const {
    ValueBytes value;
    // The VR and multiplicity are settled before any bytes are fetched. The bytes may lie in the
    // back end's own storage or in the local value's held copy, so the list has to be built while
    // that local is in scope.
    if (!NumberListApplies() || !ReadValue(value))
        return CodecValue::DoubleList();
    // The VR decides how the bytes are taken apart, as text or as units in the back end's order.
    // The type of the list asked for does not.
    return CodecListRules::DoubleListOfValue(GetVR(), value.data, value.count, m_Rules.order);
}

ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::DoubleList& value) {
    return EncodeNumberList(value);
}

CodecValue::IntList ElementBytesCodec::DecodeIntList() const {
    ValueBytes value;
    if (!NumberListApplies() || !ReadValue(value))
        return CodecValue::IntList();
    return CodecListRules::IntListOfValue(GetVR(), value.data, value.count, m_Rules.order);
}

ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::IntList& value) {
    return EncodeNumberList(value);
}

CodecValue::UIntList ElementBytesCodec::DecodeUIntList() const {
    ValueBytes value;
    // An AT element gets in through this second condition even where NumberListApplies turns it
    // down, so a list of tags can be read as unsigned numbers.
    const bool tags = GetVR() == VR::AT && IsMultiValued();
    if ((!NumberListApplies() && !tags) || !ReadValue(value))
        return CodecValue::UIntList();
    // AT items each with their group first.
    return CodecListRules::UIntListOfValue(GetVR(), value.data, value.count, m_Rules.order);
}

ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::UIntList& value) {
    return EncodeNumberList(value);
}

// The element's VR, not the type of the list, chooses the stored form. ValueOfList fills the bytes
// and tells which form they have, and that answer selects the writer. A text of five characters
// such as 1\2\3 becomes six through the pad character that WriteText adds, whereas binary units
// must not go through the text path.
template <typename List> ElementBytesCodec& ElementBytesCodec::EncodeNumberList(const List& value) {
    if (!NumberListApplies())
        return *this;
    std::string bytes;
    switch (CodecListRules::ValueOfList(GetVR(), value, m_Rules.order, bytes)) {
    case CodecListRules::ListValue::Text:
        WriteText(bytes);
        break;
    case CodecListRules::ListValue::Binary:
        WriteUnits(bytes);
        break;
    // No form fits the VR, so the element keeps the value it had.
    case CodecListRules::ListValue::None:
        break;
    }
    return *this;
}

// ---- Bytes and zones ----

CodecValue::ByteList ElementBytesCodec::DecodeByteList() const {
    ValueBytes value;
    // Only OB is read as a byte list; for another VR the back end is not asked for its value at
    // all.
    if (GetVR() != VR::OB || !ReadValue(value))
        return CodecValue::ByteList();
    return CodecListRules::ByteListOfValue(GetVR(), value.data, value.count);
}

ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::ByteList& value) {
    // WriteText evens the length, so a result of three characters is stored as four.
    WriteText(CodecListRules::ValueOfByteList(value));
    return *this;
}

CodecValue::ImageZoneList ElementBytesCodec::DecodeImageZones() const {
    ValueBytes value;
    // Neither VR nor multiplicity is looked at here; a value that can be read is the only
    // condition, and the interpretation is left to ImageZonesOfValue.
    if (!ReadValue(value))
        return CodecValue::ImageZoneList();
    return CodecListRules::ImageZonesOfValue(value.data, value.count, m_Rules.order);
}

ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::ImageZoneList& value) {
    // The byte order has to be the one DecodeImageZones reads with, or the units of the zones
    // would come back swapped.
    WriteUnits(CodecListRules::ValueOfImageZones(value, m_Rules.order));
    return *this;
}

// ---- Names and texts ----

CodecValue::PersonNameList ElementBytesCodec::DecodePersonNames() const {
    if (GetVR() != VR::PN)
        return CodecValue::PersonNameList();
    // Names are decoded with the character sets of the element but encoded with the codec's
    // m_CharSets. Both must describe the same sets for a name to survive being written and read
    // again.
    return CodecListRules::PersonNamesOfText(ValueText(), m_Element->SpecificCharacterSet);
}

ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::PersonNameList& value) {
    WriteText(CodecListRules::TextOfPersonNames(value, m_CharSets));
    return *this;
}

CodecValue::WStringList ElementBytesCodec::DecodeWStringList() const {
    CodecValue::WStringList list;
    // Both conditions must hold: an attribute that allows one value only gives an empty list here,
    // even when it has text.
    if (!IsMultiValued() || !CodecListRules::IsCharacterSetText(GetVR()))
        return list;
    // ValueText ends at the first zero byte, and the padding is taken off before the split, so the
    // pad character that evened the whole value does not stay on the last item.
    list.FromCharSetString(m_Element->SpecificCharacterSet,
                           CodecListRules::WithoutTextPadding(GetVR(), ValueText()), Separator());
    return list;
}

ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::WStringList& value) {
    WriteText(value.ToCharSetString(m_CharSets, Separator()));
    return *this;
}

// ---- Coded-string lists bound to their attributes ----

CodecValue::ImageTypeList ElementBytesCodec::DecodeImageType() const {
    // The attribute's identifier is handed over rather than the VR, since the list belongs to one
    // attribute and not to CS elements in general.
    return CodecListRules::ImageTypeOf(GetId(), TrimmedText());
}

CodecValue::PatientOrientationList ElementBytesCodec::DecodePatientOrientation() const {
    // Trimming matters for the last item: L\P has three characters and is stored as four with a
    // space, which would otherwise stay attached to P.
    return CodecListRules::PatientOrientationOf(GetId(), TrimmedText());
}

CodecValue::CollimatorShapeList ElementBytesCodec::DecodeCollimatorShapes() const {
    return CodecListRules::CollimatorShapesOf(GetId(), TrimmedText());
}

CodecValue::LossyCompressionMethodList ElementBytesCodec::DecodeLossyCompressionMethods() const {
    return CodecListRules::LossyCompressionMethodsOf(GetId(), TrimmedText());
}

// Written with backslashes whatever the element: these lists and the enumerator-indexed ones below
// are meant for their own attributes (CS, DS and IS elements).
#define ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(type)                                                            \
    ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::type& value) {                            \
        WriteText(value.ToString(Separator()));                                                              \
        return *this;                                                                                        \
    }
// The first four types are read back from trimmed text by attribute. The last five are read back
// through ByEnumerator from a plain number list, so they decode as empty when the element's VR or
// multiplicity fails NumberListApplies, although writing them makes no such test here.
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(ImageTypeList)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(PatientOrientationList)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(CollimatorShapeList)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(LossyCompressionMethodList)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(DirectionCosinesList)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(PositionCoordinatesList)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(DoublePixelPair)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(SensaAimlokList)
ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE(IntPixelPair)
#undef ORVANE_BYTES_CODEC_TEXT_LIST_ENCODE

// ---- Lists indexed by an enumeration: the plain list of the same numbers ----

template <typename Indexed, typename Plain>
Indexed ElementBytesCodec::ByEnumerator(const Plain& plain) const {
    using Key = typename Indexed::Values::key_type;
    // A position in the plain list becomes the enumerator of the same number, so the numbering of
    // the enumeration must follow the order of the values in the element.
    Indexed indexed;
    if (m_Rules.keepsListPositions) {
        // Only positions that have an entry are copied. With entries at 0 and 2, the result has
        // keys 0 and 2, and key 1 stays absent.
        for (const auto& entry : plain.GetValues())
            indexed[static_cast<Key>(entry.first)] = entry.second;
    } else {
        // Here the keys run without gaps from 0 up to the count, so a caller finds an item for
        // each of them.
        for (unsigned int i = 0; i < plain.Count(); ++i)
            indexed[static_cast<Key>(i)] = plain.GetValue(i);
    }
    return indexed;
}

CodecValue::DirectionCosinesList ElementBytesCodec::DecodeDirectionCosines() const {
    // The conditions of DecodeDoubleList carry over: when it returns an empty list, the loop in
    // ByEnumerator adds nothing and the result is empty too.
    return ByEnumerator<CodecValue::DirectionCosinesList>(DecodeDoubleList());
}

CodecValue::PositionCoordinatesList ElementBytesCodec::DecodePositionCoordinates() const {
    return ByEnumerator<CodecValue::PositionCoordinatesList>(DecodeDoubleList());
}

CodecValue::DoublePixelPair ElementBytesCodec::DecodeDoublePixelPair() const {
    return ByEnumerator<CodecValue::DoublePixelPair>(DecodeDoubleList());
}

CodecValue::SensaAimlokList ElementBytesCodec::DecodeSensaAimlokInformation() const {
    return ByEnumerator<CodecValue::SensaAimlokList>(DecodeDoubleList());
}

CodecValue::IntPixelPair ElementBytesCodec::DecodeIntPixelPair() const {
    // This pair goes through the integer list, so its numbers are read by the rules of
    // DecodeIntList and not by those of the double lists above.
    return ByEnumerator<CodecValue::IntPixelPair>(DecodeIntList());
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
