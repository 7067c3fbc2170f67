// The single values and texts of the element codecs whose back ends hold values as bytes.
#include "DicomCodec/ElementBytesCodec.h"

#include "Common/TextHelpers.h"
#include "DataTypes/StringToNumber.h"
#include "DicomCodec/DicomDataElement.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueMultiplicity.h"
#include "Dictionary/ValueRepresentation.h"

#include <algorithm>
#include <cstring>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;
using CodecBytes::AppendBits;
using CodecBytes::Bits;

namespace {

// Joins the entries in the order GetValues yields them. The separator is added only once some text
// is there, so the result has no leading separator and an empty list gives "".
template <typename List, typename Format> std::string JoinItems(const List& list, Format format) {
    std::string text;
    for (const auto& entry : list.GetValues()) {
        if (!text.empty())
            text += VR::Separator;
        text += format(entry.second.GetValue());
    }
    return text;
}

std::string FormatDouble(double value) {
    return DoubleToString(value);
}

std::string FormatInt(int value) {
    return IntToString(value);
}

std::string FormatUnsigned(unsigned int value) {
    return UIntToString(value);
}

// Eight lower-case hexadecimal digits with leading zeros, group first: 0x00280010 becomes
// "00280010".
std::string FormatTag(unsigned int value) {
    return Format("%08x", value);
}

// The bytes up to the first zero byte.
std::string TextUpToZero(const std::uint8_t* bytes, std::size_t count) {
    // The count bounds the search, so a value that fills its buffer without a closing zero byte is
    // still read correctly.
    const char* text = reinterpret_cast<const char*>(bytes);
    return std::string(text, strnlen(text, count));
}

} // namespace

// The rules carry what differs between back ends: the byte order of units (order), whether an
// empty value decodes to a default-constructed one (blankIsNull), whether integers are limited to
// the range of their VR (clampsNumbers) and whether AT values are written (writesTags).
ElementBytesCodec::ElementBytesCodec(const Rules& rules) : m_Rules(rules) {}

ElementBytesCodec::~ElementBytesCodec() = default;

// ---- Element access ----

std::int32_t ElementBytesCodec::GetVR() const {
    return m_Element ? m_Element->VR : 0;
}

// Without an element the identifier is -1, so the payload and character-set operations can ask for
// it before any binding.
std::int32_t ElementBytesCodec::GetId() const {
    return m_Element ? m_Element->Id : -1;
}

// Goes by the multiplicity in the attribute's dictionary record, not by how many values this
// occurrence holds.
bool ElementBytesCodec::IsMultiValued() const {
    return m_Element && ValueMultiplicity::IsMultiValued(m_Element->VM);
}

// Tells a missing value from a stored zero, which ReadInteger alone cannot do as it answers 0 for
// both. The coded-number decodes rely on this when blankIsNull is set.
bool ElementBytesCodec::HasValue() const {
    ValueBytes value;
    return ReadValue(value);
}

// DICOM values have an even length, so an odd text of a padded VR gets one pad character: "ABC" is
// written as 4 bytes, "ABCD" as it stands. The VR must therefore be right before the call, since
// it selects the pad.
bool ElementBytesCodec::WriteText(const std::string& text) {
    if (!m_Element)
        return false;
    const std::int32_t vr = GetVR();
    if (VR::IsPadded(vr) && (text.size() & 1u)) {
        const std::string padded = text + VR::PadCharacter(vr);
        return WriteValue(padded.data(), static_cast<std::uint32_t>(padded.size()));
    }
    return WriteValue(text.data(), static_cast<std::uint32_t>(text.size()));
}

// The VR changes only after the bytes are written, so when WriteValue refuses them this method
// leaves the element's VR alone.
bool ElementBytesCodec::WriteValueWithVR(const void* bytes, std::uint32_t count, std::int32_t vr) {
    if (!WriteValue(bytes, count))
        return false;
    SetVR(vr);
    return true;
}

// Ends at the first zero byte, so the bytes "AB", 0, 0 give "AB". A value that cannot be read
// gives "", the same as an empty one.
std::string ElementBytesCodec::ValueText() const {
    ValueBytes value;
    return ReadValue(value) ? TextUpToZero(value.data, value.count) : std::string();
}

std::string ElementBytesCodec::TrimmedText() const {
    return Trim(ValueText(), std::string(1, VR::PadCharacter(GetVR())));
}

// With blankIsNull an empty text gives the default-constructed value; without it the empty text
// goes to the type's own constructor, which decides what it means.
template <typename Value> Value ElementBytesCodec::FromText(const std::string& text) const {
    return m_Rules.blankIsNull && text.empty() ? Value() : Value(text);
}

// ---- Numbers ----

std::int32_t ElementBytesCodec::ReadInteger() const {
    ValueBytes value;
    if (!ReadValue(value))
        return 0;
    const auto unit = [this, &value](std::size_t offset, std::size_t width) {
        return Bits(value.data, value.count, offset, width, m_Rules.order);
    };
    switch (GetVR()) {
    // With little-endian units, the bytes E0 7F 10 00 give 0x7FE0 and 0x0010, so 0x7FE00010.
    // Reading them as one 4-byte unit would swap the halves to 0x00107FE0.
    case VR::AT:
        // A tag is stored group first.
        return static_cast<std::int32_t>((unit(0, 2) << 16) | unit(2, 2));
    case VR::IS: {
        int number = 0;
        // Spaces around the digits are removed first, as an IS text may be padded.
        StringToNumber(Trim(TextUpToZero(value.data, value.count), ' '), number);
        return number;
    }
    case VR::SL:
    case VR::UL:
        // A UL above 0x7FFFFFFF comes out negative here but keeps its bits, so a caller gets the
        // true number back by casting to unsigned, as DecodeText does.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(unit(0, 4)));
    case VR::SS:
        // The 16-bit cast extends the sign: 0xFFFE gives -2. US and XS below skip it and give
        // 65534 for the same bits.
        return static_cast<std::int16_t>(unit(0, 2));
    case VR::US:
    case VR::XS:
        return static_cast<std::int32_t>(unit(0, 2));
    default:
        return 0;
    }
}

// Covers the decimal and integer texts and the two floating-point VRs. Binary integer VRs such as
// US give 0.0 here; their numbers come through ReadInteger.
double ElementBytesCodec::ReadDouble() const {
    ValueBytes value;
    if (!ReadValue(value))
        return 0.0;
    switch (GetVR()) {
    case VR::DS:
    case VR::IS: {
        double number = 0.0;
        StringToDouble(Trim(TextUpToZero(value.data, value.count), ' '), number);
        return number;
    }
    case VR::FL:
        return CodecBytes::FloatOfBits(Bits(value.data, value.count, 0, 4, m_Rules.order));
    case VR::FD:
        return CodecBytes::DoubleOfBits(Bits(value.data, value.count, 0, 8, m_Rules.order));
    default:
        return 0.0;
    }
}

std::uint32_t ElementBytesCodec::ReadUnsigned() const {
    ValueBytes value;
    // The VR is tested first, so for anything but UL the result is 0 and the value is not read at
    // all.
    if (GetVR() != VR::UL || !ReadValue(value))
        return 0;
    return static_cast<std::uint32_t>(Bits(value.data, value.count, 0, 4, m_Rules.order));
}

// Takes bytes already laid out in the back end's order. No padding is needed, because the callers
// append units of 2, 4 or 8 bytes and the length is even.
void ElementBytesCodec::WriteUnits(const std::string& bytes) {
    WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

void ElementBytesCodec::WriteInteger(std::int32_t value) {
    if (!m_Element)
        return;
    const bool clamps = m_Rules.clampsNumbers;
    // XS stands for either 16-bit type, so the sign of the value settles it before the switch asks
    // for the VR again: -5 makes it SS, 40000 makes it US. Settling it later would miss the range
    // limits of those two cases.
    if (clamps && GetVR() == VR::XS)
        SetVR(value < 0 ? VR::SS : VR::US);
    std::string bytes;
    switch (GetVR()) {
    case VR::IS:
        // WriteText also adds the pad, so an IS of 123 is stored in 4 bytes.
        WriteText(IntToString(value));
        return;
    case VR::SL:
        AppendBits(bytes, static_cast<std::uint32_t>(value), 4, m_Rules.order);
        break;
    case VR::UL:
        // With clamping -1 is stored as 0; without it the bits are kept and stored as 0xFFFFFFFF.
        AppendBits(bytes, clamps && value < 0 ? 0u : static_cast<std::uint32_t>(value), 4, m_Rules.order);
        break;
    case VR::SS:
        // With clamping 40000 is stored as 32767; without it the low 16 bits, 0x9C40, are stored
        // and read back as -25536.
        AppendBits(bytes, static_cast<std::uint16_t>(clamps ? std::clamp(value, -32768, 32767) : value), 2,
                   m_Rules.order);
        break;
    case VR::US:
        // With clamping 70000 is stored as 65535 and -1 as 0; without it 70000 keeps its low 16
        // bits and is stored as 4464.
        AppendBits(bytes, static_cast<std::uint16_t>(clamps ? std::clamp(value, 0, 65535) : value), 2,
                   m_Rules.order);
        break;
    // Meant for back ends that do not clamp: the VR stays XS and the low 16 bits are stored,
    // leaving the sign for the reader to settle.
    case VR::XS:
        AppendBits(bytes, static_cast<std::uint16_t>(value), 2, m_Rules.order);
        break;
    // A VR that holds no integer is left untouched; the element keeps the value it had.
    default:
        return;
    }
    WriteUnits(bytes);
}

void ElementBytesCodec::WriteDouble(double value) {
    if (!m_Element)
        return;
    std::string bytes;
    switch (GetVR()) {
    case VR::DS:
        WriteText(DoubleToString(value));
        return;
    case VR::IS:
        // IS holds whole numbers only, so the decimal is turned into integer text by the rule
        // shared with the lists rather than by DoubleToString.
        WriteText(CodecListRules::IntegerTextOfDecimal(value));
        return;
    case VR::FL:
        // Narrowing to 4 bytes loses digits: 0.1 reads back as about 0.100000001. FD below keeps
        // all 64 bits.
        AppendBits(bytes, CodecBytes::BitsOfFloat(static_cast<float>(value)), 4, m_Rules.order);
        break;
    case VR::FD:
        AppendBits(bytes, CodecBytes::BitsOfDouble(value), 8, m_Rules.order);
        break;
    default:
        return;
    }
    WriteUnits(bytes);
}

void ElementBytesCodec::WriteUnsigned(std::uint32_t value) {
    std::string bytes;
    switch (GetVR()) {
    case VR::UL:
        AppendBits(bytes, value, 4, m_Rules.order);
        break;
    case VR::AT:
        // A back end whose rules do not allow tags returns here, before WriteUnits, so the
        // element's value is not replaced by an empty one.
        if (!m_Rules.writesTags)
            return;
        // Group first, as DICOM stores a tag and as ReadInteger reads it back.
        AppendBits(bytes, value >> 16, 2, m_Rules.order);
        // For 0x7FE00010 the unit 0x7FE0 is already in place and 0x0010 follows; each half takes
        // the byte order on its own.
        AppendBits(bytes, value & 0xFFFFu, 2, m_Rules.order);
        break;
    default:
        return;
    }
    WriteUnits(bytes);
}

// ---- Text ----

std::string ElementBytesCodec::DecodeText() const {
    if (!m_Element)
        return std::string();
    // Text VRs are answered first and do not look at ValueLength; the binary VRs are formatted as
    // numbers below.
    const std::int32_t vr = GetVR();
    if (VR::IsString(vr)) {
        // DA, DT and AS keep every character; every other padded VR loses its pad at both ends.
        if (vr == VR::DA || vr == VR::DT || vr == VR::AS || !VR::IsPadded(vr))
            return ValueText();
        return TrimmedText();
    }
    // Without this test an empty numeric element would print as "0", because the number readers
    // answer 0 for a missing value.
    if (m_Element->ValueLength == 0)
        return std::string();
    switch (vr) {
    case VR::FL:
    case VR::FD:
        // The dictionary multiplicity decides between list and single value, so an attribute
        // defined with one value shows its first value even if more are stored.
        return IsMultiValued() ? JoinItems(DecodeDoubleList(), FormatDouble) : FormatDouble(ReadDouble());
    case VR::SL:
    case VR::SS:
    case VR::US:
    case VR::XS:
    case VR::SW:
        return IsMultiValued() ? JoinItems(DecodeIntList(), FormatInt) : FormatInt(ReadInteger());
    case VR::UL:
        // The cast undoes the signed result of ReadInteger: a stored 0xFFFFFFFF prints as
        // 4294967295, not -1.
        return IsMultiValued() ? JoinItems(DecodeUIntList(), FormatUnsigned)
                               : FormatUnsigned(static_cast<std::uint32_t>(ReadInteger()));
    case VR::AT:
        return IsMultiValued() ? JoinItems(DecodeUIntList(), FormatTag)
                               : FormatTag(static_cast<std::uint32_t>(ReadInteger()));
    // Unknown content is handed over byte for byte, zero bytes included. The smaller of the two
    // sizes is taken, so bytes held beyond ValueLength are left out, and an undefined length of
    // 0xFFFFFFFF simply yields what is held.
    case VR::UN: {
        ValueBytes value;
        if (!ReadValue(value))
            return std::string();
        return std::string(reinterpret_cast<const char*>(value.data),
                           std::min<std::size_t>(value.count, m_Element->ValueLength));
    }
    // Bulk and structural VRs such as OW and SQ have no plain text.
    default:
        return std::string();
    }
}

// ---- Coded strings, strings, UIDs and booleans: the value travels as its text ----

#define ORVANE_BYTES_CODEC_FROM_TEXT(type, name)                                                             \
    CodecValue::type ElementBytesCodec::Decode##name() const {                                               \
        return FromText<CodecValue::type>(DecodeText());                                                     \
    }                                                                                                        \
    ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::type& value) {                            \
        WriteText(value.ToString());                                                                         \
        return *this;                                                                                        \
    }
// Each of these lines defines a decode and its matching encode. The decode reads DecodeText, so
// padding is already removed by the rules of the VR before the text is interpreted, and the encode
// goes through WriteText, which adds it again. DecodeText is virtual: a subclass that overrides it
// changes all these decodes too.
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<AlgorithmType::Enum>, AlgorithmType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<BodyPart::Enum>, BodyPart)
ORVANE_BYTES_CODEC_FROM_TEXT(BooleanDataType, Boolean)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<ContentQualification::Enum>, ContentQualification)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<ConversionType::Enum>, ConversionType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<DentalArchShape::Enum>, DentalArchShape)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<DentalArchType::Enum>, DentalArchType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<DetectorActiveShape::Enum>, DetectorActiveShape)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<DetectorType::Enum>, DetectorType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PelagorFilterClass::Enum>, PelagorFilterClass)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<EquipmentCoordinateSystemIdentification::Enum>,
                             EquipmentCoordinateSystemIdentification)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<ImageLayerPosition::Enum>, ImageLayerPosition)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<Laterality::Enum>, Laterality)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<Modality::Enum>, Modality)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<ModalityLUTType::Enum>, ModalityLUTType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PanoramicAcquisitionMode::Enum>, PanoramicAcquisitionMode)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PanoramicImageType::Enum>, PanoramicImageType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PatientPosition::Enum>, PatientPosition)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PhotometricInterpretation::Enum>, PhotometricInterpretation)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PixelIntensityRelationship::Enum>, PixelIntensityRelationship)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PixelPresentation::Enum>, PixelPresentation)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PixelSpacingCalibrationType::Enum>, PixelSpacingCalibrationType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PositionerType::Enum>, PositionerType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PresentationIntentType::Enum>, PresentationIntentType)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<PresentationLUTShape::Enum>, PresentationLUTShape)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<Sex::Enum>, Sex)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<SOPClass::Enum>, SOPClass)
ORVANE_BYTES_CODEC_FROM_TEXT(StringDataType, String)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<TransferSyntax::Enum>, TransferSyntax)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<::AlgorithmId::Enum>, AlgorithmId)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<::ProcessingStepId::Enum>, ProcessingStepId)
ORVANE_BYTES_CODEC_FROM_TEXT(UIDDataType, UID)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<ViewPosition::Enum>, ViewPosition)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<VOILUTFunction::Enum>, VOILUTFunction)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<VolumeBasedCalculationTechnique::Enum>, VolumeBasedCalculationTechnique)
ORVANE_BYTES_CODEC_FROM_TEXT(Coded<VolumetricProperties::Enum>, VolumetricProperties)
#undef ORVANE_BYTES_CODEC_FROM_TEXT

// ---- Coded numbers: the value travels as its number ----

#define ORVANE_BYTES_CODEC_CODED_NUMBER(type, name)                                                          \
    CodecValue::type ElementBytesCodec::Decode##name() const {                                               \
        return m_Rules.blankIsNull && !HasValue() ? CodecValue::type() : CodecValue::type(ReadInteger());    \
    }                                                                                                        \
    ElementBytesCodec& ElementBytesCodec::Encode(const CodecValue::type& value) {                            \
        WriteInteger(value.GetCode() >= 0 ? value.GetCode() : static_cast<int>(value.GetValue()));           \
        return *this;                                                                                        \
    }
ORVANE_BYTES_CODEC_CODED_NUMBER(CodedNumber<PixelIntensityRelationshipSign::Enum>,
                                PixelIntensityRelationshipSign)
ORVANE_BYTES_CODEC_CODED_NUMBER(CodedNumber<PixelRepresentation::Enum>, PixelRepresentation)
ORVANE_BYTES_CODEC_CODED_NUMBER(CodedNumber<PlanarConfiguration::Enum>, PlanarConfiguration)
ORVANE_BYTES_CODEC_CODED_NUMBER(CodedNumber<PregnancyStatus::Enum>, PregnancyStatus)
ORVANE_BYTES_CODEC_CODED_NUMBER(CodedNumber<VantelImageClassification::Enum>, VantelImageClassification)
#undef ORVANE_BYTES_CODEC_CODED_NUMBER

// ---- Single values ----

DateTimeDataType ElementBytesCodec::DecodeDateTime() const {
    // The text carries its own form, so the VR is not passed on; a blank one follows blankIsNull
    // as the coded strings do.
    return FromText<DateTimeDataType>(DecodeText());
}

ElementBytesCodec& ElementBytesCodec::Encode(const DateTimeDataType& value) {
    // The VR picks the part that is stored: DA the date, TM the time, and any other VR the full
    // date and time.
    switch (GetVR()) {
    case VR::DA:
        WriteText(value.ToString(DateTimeKind::Date));
        break;
    case VR::TM:
        WriteText(value.ToString(DateTimeKind::Time));
        break;
    default:
        WriteText(value.ToString(DateTimeKind::DateTime));
        break;
    }
    return *this;
}

NumberDataType<double> ElementBytesCodec::DecodeDouble() const {
    // A missing value arrives as 0.0; blankIsNull is not consulted for plain numbers.
    return NumberDataType<double>(ReadDouble());
}

ElementBytesCodec& ElementBytesCodec::Encode(const NumberDataType<double>& value) {
    WriteDouble(value.GetValue());
    return *this;
}

NumberDataType<int> ElementBytesCodec::DecodeInt() const {
    // As with doubles, a missing value and a VR without an integer reading both arrive as 0.
    return NumberDataType<int>(ReadInteger());
}

ElementBytesCodec& ElementBytesCodec::Encode(const NumberDataType<int>& value) {
    WriteInteger(value.GetValue());
    return *this;
}

NumberDataType<unsigned int> ElementBytesCodec::DecodeUInt() const {
    return NumberDataType<unsigned int>(ReadUnsigned());
}

ElementBytesCodec& ElementBytesCodec::Encode(const NumberDataType<unsigned int>& value) {
    WriteUnsigned(value.GetValue());
    return *this;
}

PersonNameDataType ElementBytesCodec::DecodePersonName() const {
    PersonNameDataType name;
    // A PN found here also proves that an element is bound, which the access to its character sets
    // below depends on. Attributes that allow several names give a default name from this method.
    if (GetVR() == VR::PN && !IsMultiValued()) {
        const std::string raw = ValueText();
        if (!raw.empty())
            name.FromCharSetString(m_Element->SpecificCharacterSet, raw);
    }
    return name;
}

ElementBytesCodec& ElementBytesCodec::Encode(const PersonNameDataType& value) {
    // Encoding uses the list taken at binding, while decoding asks the element for its current
    // one, so the codec must be bound again after the element's character sets change.
    WriteText(value.ToCharSetString(m_CharSets));
    return *this;
}

WStringDataType ElementBytesCodec::DecodeWString() const {
    WStringDataType text;
    if (!CodecListRules::IsCharacterSetText(GetVR()))
        return text;
    // Padding is removed while the text is still raw bytes, by a rule that depends on the VR; only
    // then are the bytes converted with the element's character sets.
    const std::string raw = CodecListRules::WithoutTextPadding(GetVR(), ValueText());
    if (!raw.empty())
        text.SetValue(m_Element->SpecificCharacterSet, raw);
    return text;
}

ElementBytesCodec& ElementBytesCodec::Encode(const WStringDataType& value) {
    WriteText(value.GetValue(m_CharSets));
    return *this;
}

MultiCharSetDataType ElementBytesCodec::DecodeCharSets() const {
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    // Any other attribute, and one without a value, gives the default repertoire instead of an
    // empty list, so callers have a set to convert with.
    if (GetId() != DicomAttributeId::SpecificCharacterSet || !HasValue())
        return sets;
    // An empty first term (code extensions follow) reads as "ISO 2022 IR 6", no term at all as the
    // default repertoire.
    sets.FromString(Trim(ValueText(), ' '), CodecListRules::Separator());
    return sets;
}

ElementBytesCodec& ElementBytesCodec::Encode(const MultiCharSetDataType& value) {
    WriteText(value.ToString(CodecListRules::Separator()));
    return *this;
}

// ---- Byte payloads ----

PointerDataType ElementBytesCodec::DecodePointer() const {
    // The attribute's identifier, not its VR, decides how the bytes are read; an identifier with
    // no known payload gives a default pointer value without reading.
    const CodecListRules::Payload payload = CodecListRules::PayloadOf(GetId());
    return payload == CodecListRules::Payload::None ? PointerDataType() : ReadPayload(payload);
}

// Look-up tables and pixel data take OW or OB as the value says, the custom data UN; a drawing is
// never written.
ElementBytesCodec& ElementBytesCodec::Encode(const PointerDataType& value) {
    // A null value goes on with size 0 and so writes an empty value. A negative size must stop
    // here, as the cast to unsigned below would turn -1 into 4294967295 bytes.
    const std::int32_t size = value.IsNull() ? 0 : value.GetSize();
    if (size < 0)
        return *this;
    const auto count = static_cast<std::uint32_t>(size);
    switch (CodecListRules::PayloadOf(GetId())) {
    case CodecListRules::Payload::LookupTable:
    case CodecListRules::Payload::PixelData:
        WriteValueWithVR(value.GetData(), count, value.IsFromOW() ? VR::OW : VR::OB);
        break;
    case CodecListRules::Payload::Document:
        // A document does not pass a VR here as its neighbours do; WriteDocument takes just the
        // bytes and their count.
        WriteDocument(value.GetData(), count);
        break;
    case CodecListRules::Payload::CustomData:
        WriteValueWithVR(value.GetData(), count, VR::UN);
        break;
    default:
        break;
    }
    return *this;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
