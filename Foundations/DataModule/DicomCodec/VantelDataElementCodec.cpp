#include "DicomCodec/VantelDataElementCodec.h"

#include "Common/TextHelpers.h"
#include "DicomCodec/CodecBytes.h"
#include "DicomCodec/CodecListRules.h"
#include "DataTypes/StringToNumber.h"
#include "DicomCodec/DicomDataSetElement.h"
#include "DicomCodec/VantelDataElement.h"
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

// The own data set keeps the file's byte order.
constexpr CodecBytes::ByteOrder Little = CodecBytes::ByteOrder::LittleEndian;

// The text of a coded, boolean, date or text value read from the element: an empty element is a
// present attribute without a value, so it decodes as a null value, not as a value of "".
template <typename Value> Value FromText(const std::string& text) {
    return text.empty() ? Value() : Value(text);
}

template <typename Item> std::string JoinItems(const Item& list, std::string (*format)(typename Item::mapped_type::ValueType)) {
    std::string text;
    for (const auto& entry : list) {
        if (!text.empty())
            text += VR::Separator;
        text += format(entry.second.GetValue());
    }
    return text;
}

std::string FormatDouble(double value) { return DoubleToString(value); }
std::string FormatInt(int value) { return IntToString(value); }
std::string FormatUnsigned(unsigned int value) { return UIntToString(value); }
std::string FormatTag(unsigned int value) { return Format("%08x", value); }

} // namespace

VantelDataElementCodec::VantelDataElementCodec(VantelDataElement* element) {
    SetElement(element);
}

VantelDataElementCodec::~VantelDataElementCodec() = default;

void VantelDataElementCodec::SetElement(VantelDataElement* element) {
    m_Vantel = element;
    DicomDataElementCodec::SetElement(element);
}

// ---- Element access ----

std::int32_t VantelDataElementCodec::GetVR() const {
    return m_Vantel ? m_Vantel->VR : 0;
}

void VantelDataElementCodec::SetVR(std::int32_t vr) {
    if (!m_Vantel)
        return;
    m_Vantel->VR = vr;
    if (DicomDataSetElement* holder = GetHolder())
        holder->VR = vr;
}

bool VantelDataElementCodec::IsMultiValued() const {
    return m_Vantel && ValueMultiplicity::IsMultiValued(m_Vantel->VM);
}

std::int32_t VantelDataElementCodec::GetId() const {
    return m_Vantel ? m_Vantel->Id : -1;
}

DicomDataSetElement* VantelDataElementCodec::GetHolder() const {
    return m_Vantel ? m_Vantel->GetElement() : nullptr;
}

bool VantelDataElementCodec::ReadValue(const std::uint8_t*& bytes, std::uint32_t& count) const {
    bytes = nullptr;
    count = 0;
    const DicomDataSetElement* holder = GetHolder();
    if (!holder || holder->Length == 0 || holder->Value().Size() == 0)
        return false;
    bytes = holder->GetBytes();
    // Never more than the bytes held, whatever length the header claims.
    count = holder->IsUndefinedLength() ? holder->Value().Size()
                                        : std::min(holder->Length, holder->Value().Size());
    return bytes != nullptr;
}

bool VantelDataElementCodec::WriteValue(const void* bytes, std::uint32_t count, std::int32_t vr) {
    DicomDataSetElement* holder = GetHolder();
    if (!holder || count >= DicomDataSetElement::UndefinedLength - 1)
        return false;
    const std::uint32_t stored = count + (count & 1u);
    if (stored == 0) {
        holder->Value().Clear();
    } else {
        std::uint8_t* data = holder->GetBuffer(stored);
        if (!data)
            return false;
        std::memcpy(data, bytes, count);
        if (count & 1u)
            data[count] = (vr != 0 && VR::IsPadded(vr)) ? static_cast<std::uint8_t>(VR::PadCharacter(vr)) : 0;
    }
    holder->Length = stored;
    m_Vantel->ValueLength = stored;
    return true;
}

bool VantelDataElementCodec::WriteValueWithVR(const void* bytes, std::uint32_t count, std::int32_t vr) {
    if (!WriteValue(bytes, count, vr))
        return false;
    SetVR(vr);
    return true;
}

bool VantelDataElementCodec::WriteText(const std::string& text) {
    if (!m_Vantel)
        return false;
    const std::int32_t vr = GetVR();
    if (VR::IsPadded(vr) && (text.size() & 1u))
        return WriteValue((text + VR::PadCharacter(vr)).data(), static_cast<std::uint32_t>(text.size() + 1), 0);
    return WriteValue(text.data(), static_cast<std::uint32_t>(text.size()), 0);
}

std::string VantelDataElementCodec::ValueText() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!ReadValue(bytes, count))
        return std::string();
    const char* text = reinterpret_cast<const char*>(bytes);
    return std::string(text, strnlen(text, count));
}

std::string VantelDataElementCodec::TrimmedText() const {
    const std::int32_t vr = GetVR();
    return Trim(ValueText(), std::string(1, VR::PadCharacter(vr)));
}

// ---- Numbers ----

void VantelDataElementCodec::WriteInteger(std::int32_t value) {
    if (!m_Vantel)
        return;
    if (GetVR() == VR::XS)
        SetVR(value < 0 ? VR::SS : VR::US);
    std::string bytes;
    switch (GetVR()) {
    case VR::IS:
        WriteText(IntToString(value));
        return;
    case VR::SL:
        AppendBits(bytes, static_cast<std::uint32_t>(value), 4, Little);
        break;
    case VR::SS:
        AppendBits(bytes, static_cast<std::uint16_t>(std::min(32767, std::max(-32768, value))), 2, Little);
        break;
    case VR::UL:
        AppendBits(bytes, value < 0 ? 0u : static_cast<std::uint32_t>(value), 4, Little);
        break;
    case VR::US:
        AppendBits(bytes, static_cast<std::uint16_t>(std::min(65535, std::max(0, value))), 2, Little);
        break;
    default:
        return;
    }
    WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
}

void VantelDataElementCodec::WriteDouble(double value) {
    std::string bytes;
    switch (GetVR()) {
    case VR::DS:
        WriteText(DoubleToString(value));
        return;
    case VR::IS:
        WriteText(CodecListRules::IntegerTextOfDecimal(value));
        return;
    case VR::FL:
        AppendBits(bytes, CodecBytes::BitsOfFloat(static_cast<float>(value)), 4, Little);
        break;
    case VR::FD:
        AppendBits(bytes, CodecBytes::BitsOfDouble(value), 8, Little);
        break;
    default:
        return;
    }
    WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
}

void VantelDataElementCodec::WriteUnsigned(std::uint32_t value) {
    std::string bytes;
    switch (GetVR()) {
    case VR::UL:
        AppendBits(bytes, value, 4, Little);
        break;
    case VR::AT:
        // Group first, as DICOM stores a tag and as ReadInteger reads it back.
        AppendBits(bytes, value >> 16, 2, Little);
        AppendBits(bytes, value & 0xFFFFu, 2, Little);
        break;
    default:
        return;
    }
    WriteValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()), 0);
}

std::int32_t VantelDataElementCodec::ReadInteger() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!ReadValue(bytes, count))
        return 0;
    switch (GetVR()) {
    case VR::AT:
        return static_cast<std::int32_t>((Bits(bytes, count, 0, 2, Little) << 16) |
                                         Bits(bytes, count, 2, 2, Little));
    case VR::IS: {
        int value = 0;
        StringToNumber(Trim(ValueText(), ' '), value);
        return value;
    }
    case VR::SL:
    case VR::UL:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(bytes, count, 0, 4, Little)));
    case VR::SS:
        return static_cast<std::int16_t>(Bits(bytes, count, 0, 2, Little));
    case VR::US:
    case VR::XS:
        return static_cast<std::int32_t>(Bits(bytes, count, 0, 2, Little));
    default:
        return 0;
    }
}

double VantelDataElementCodec::ReadDouble() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (!ReadValue(bytes, count))
        return 0.0;
    switch (GetVR()) {
    case VR::DS:
    case VR::IS: {
        double value = 0.0;
        StringToDouble(Trim(ValueText(), ' '), value);
        return value;
    }
    case VR::FL:
        return CodecBytes::FloatOfBits(Bits(bytes, count, 0, 4, Little));
    case VR::FD:
        return CodecBytes::DoubleOfBits(Bits(bytes, count, 0, 8, Little));
    default:
        return 0.0;
    }
}

std::uint32_t VantelDataElementCodec::ReadUnsigned() const {
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (GetVR() != VR::UL || !ReadValue(bytes, count))
        return 0;
    return static_cast<std::uint32_t>(Bits(bytes, count, 0, 4, Little));
}

// ---- Text ----

std::string VantelDataElementCodec::DecodeText() const {
    if (!m_Vantel)
        return std::string();
    const std::int32_t vr = GetVR();
    if (VR::IsString(vr)) {
        if (vr == VR::DA || vr == VR::DT || vr == VR::AS || !VR::IsPadded(vr))
            return ValueText();
        return TrimmedText();
    }
    if (m_Vantel->ValueLength == 0)
        return std::string();
    switch (vr) {
    case VR::FL:
    case VR::FD:
        return IsMultiValued() ? JoinItems(DecodeDoubleList().GetValues(), FormatDouble) : FormatDouble(ReadDouble());
    case VR::SL:
    case VR::SS:
    case VR::US:
    case VR::XS:
    case VR::SW:
        return IsMultiValued() ? JoinItems(DecodeIntList().GetValues(), FormatInt) : FormatInt(ReadInteger());
    case VR::UL:
        return IsMultiValued() ? JoinItems(DecodeUIntList().GetValues(), FormatUnsigned)
                               : FormatUnsigned(static_cast<std::uint32_t>(ReadInteger()));
    case VR::UN: {
        const std::uint8_t* bytes;
        std::uint32_t count;
        if (!ReadValue(bytes, count))
            return std::string();
        return std::string(reinterpret_cast<const char*>(bytes), std::min(count, m_Vantel->ValueLength));
    }
    case VR::AT:
        return IsMultiValued() ? JoinItems(DecodeUIntList().GetValues(), FormatTag)
                               : FormatTag(static_cast<std::uint32_t>(ReadInteger()));
    default:
        return std::string();
    }
}

// ---- Coded strings: the value travels as its DICOM code ----

#define ORVANE_VANTEL_CODED_STRING(type, name)                                                     \
    CodecValue::type VantelDataElementCodec::Decode##name() const {                                \
        return FromText<CodecValue::type>(DecodeText());                                           \
    }                                                                                              \
    VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::type& value) {        \
        WriteText(value.ToString());                                                               \
        return *this;                                                                              \
    }
ORVANE_VANTEL_CODED_STRING(Coded<AlgorithmType::Enum>, AlgorithmType)
ORVANE_VANTEL_CODED_STRING(Coded<BodyPart::Enum>, BodyPart)
ORVANE_VANTEL_CODED_STRING(BooleanDataType, Boolean)
ORVANE_VANTEL_CODED_STRING(Coded<ContentQualification::Enum>, ContentQualification)
ORVANE_VANTEL_CODED_STRING(Coded<ConversionType::Enum>, ConversionType)
ORVANE_VANTEL_CODED_STRING(Coded<DentalArchShape::Enum>, DentalArchShape)
ORVANE_VANTEL_CODED_STRING(Coded<DentalArchType::Enum>, DentalArchType)
ORVANE_VANTEL_CODED_STRING(Coded<DetectorActiveShape::Enum>, DetectorActiveShape)
ORVANE_VANTEL_CODED_STRING(Coded<DetectorType::Enum>, DetectorType)
ORVANE_VANTEL_CODED_STRING(Coded<PelagorFilterClass::Enum>, PelagorFilterClass)
ORVANE_VANTEL_CODED_STRING(Coded<EquipmentCoordinateSystemIdentification::Enum>, EquipmentCoordinateSystemIdentification)
ORVANE_VANTEL_CODED_STRING(Coded<ImageLayerPosition::Enum>, ImageLayerPosition)
ORVANE_VANTEL_CODED_STRING(Coded<Laterality::Enum>, Laterality)
ORVANE_VANTEL_CODED_STRING(Coded<Modality::Enum>, Modality)
ORVANE_VANTEL_CODED_STRING(Coded<ModalityLUTType::Enum>, ModalityLUTType)
ORVANE_VANTEL_CODED_STRING(Coded<PanoramicAcquisitionMode::Enum>, PanoramicAcquisitionMode)
ORVANE_VANTEL_CODED_STRING(Coded<PanoramicImageType::Enum>, PanoramicImageType)
ORVANE_VANTEL_CODED_STRING(Coded<PatientPosition::Enum>, PatientPosition)
ORVANE_VANTEL_CODED_STRING(Coded<PhotometricInterpretation::Enum>, PhotometricInterpretation)
ORVANE_VANTEL_CODED_STRING(Coded<PixelIntensityRelationship::Enum>, PixelIntensityRelationship)
ORVANE_VANTEL_CODED_STRING(Coded<PixelPresentation::Enum>, PixelPresentation)
ORVANE_VANTEL_CODED_STRING(Coded<PixelSpacingCalibrationType::Enum>, PixelSpacingCalibrationType)
ORVANE_VANTEL_CODED_STRING(Coded<PositionerType::Enum>, PositionerType)
ORVANE_VANTEL_CODED_STRING(Coded<PresentationIntentType::Enum>, PresentationIntentType)
ORVANE_VANTEL_CODED_STRING(Coded<PresentationLUTShape::Enum>, PresentationLUTShape)
ORVANE_VANTEL_CODED_STRING(Coded<Sex::Enum>, Sex)
ORVANE_VANTEL_CODED_STRING(Coded<SOPClass::Enum>, SOPClass)
ORVANE_VANTEL_CODED_STRING(StringDataType, String)
ORVANE_VANTEL_CODED_STRING(Coded<TransferSyntax::Enum>, TransferSyntax)
ORVANE_VANTEL_CODED_STRING(Coded<::AlgorithmId::Enum>, AlgorithmId)
ORVANE_VANTEL_CODED_STRING(Coded<::ProcessingStepId::Enum>, ProcessingStepId)
ORVANE_VANTEL_CODED_STRING(UIDDataType, UID)
ORVANE_VANTEL_CODED_STRING(Coded<ViewPosition::Enum>, ViewPosition)
ORVANE_VANTEL_CODED_STRING(Coded<VOILUTFunction::Enum>, VOILUTFunction)
ORVANE_VANTEL_CODED_STRING(Coded<VolumeBasedCalculationTechnique::Enum>, VolumeBasedCalculationTechnique)
ORVANE_VANTEL_CODED_STRING(Coded<VolumetricProperties::Enum>, VolumetricProperties)
#undef ORVANE_VANTEL_CODED_STRING

// ---- Coded numbers: the value travels as its number ----

#define ORVANE_VANTEL_CODED_NUMBER(type, name)                                                     \
    CodecValue::type VantelDataElementCodec::Decode##name() const {                                \
        const std::uint8_t* bytes;                                                                 \
        std::uint32_t count;                                                                       \
        return ReadValue(bytes, count) ? CodecValue::type(ReadInteger()) : CodecValue::type();     \
    }                                                                                              \
    VantelDataElementCodec& VantelDataElementCodec::Encode(const CodecValue::type& value) {        \
        WriteInteger(value.GetCode() >= 0 ? value.GetCode() : static_cast<int>(value.GetValue()));  \
        return *this;                                                                              \
    }
ORVANE_VANTEL_CODED_NUMBER(CodedNumber<PixelIntensityRelationshipSign::Enum>, PixelIntensityRelationshipSign)
ORVANE_VANTEL_CODED_NUMBER(CodedNumber<PixelRepresentation::Enum>, PixelRepresentation)
ORVANE_VANTEL_CODED_NUMBER(CodedNumber<PlanarConfiguration::Enum>, PlanarConfiguration)
ORVANE_VANTEL_CODED_NUMBER(CodedNumber<PregnancyStatus::Enum>, PregnancyStatus)
ORVANE_VANTEL_CODED_NUMBER(CodedNumber<VantelImageClassification::Enum>, VantelImageClassification)
#undef ORVANE_VANTEL_CODED_NUMBER

// ---- Single values ----

DateTimeDataType VantelDataElementCodec::DecodeDateTime() const {
    return FromText<DateTimeDataType>(DecodeText());
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const DateTimeDataType& value) {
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

NumberDataType<double> VantelDataElementCodec::DecodeDouble() const {
    return NumberDataType<double>(ReadDouble());
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const NumberDataType<double>& value) {
    WriteDouble(value.GetValue());
    return *this;
}

NumberDataType<int> VantelDataElementCodec::DecodeInt() const {
    return NumberDataType<int>(ReadInteger());
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const NumberDataType<int>& value) {
    WriteInteger(value.GetValue());
    return *this;
}

NumberDataType<unsigned int> VantelDataElementCodec::DecodeUInt() const {
    return NumberDataType<unsigned int>(ReadUnsigned());
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const NumberDataType<unsigned int>& value) {
    WriteUnsigned(value.GetValue());
    return *this;
}

PersonNameDataType VantelDataElementCodec::DecodePersonName() const {
    PersonNameDataType name;
    if (GetVR() == VR::PN && !IsMultiValued()) {
        const std::string raw = ValueText();
        if (!raw.empty())
            name.FromCharSetString(m_Vantel->SpecificCharacterSet, raw);
    }
    return name;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const PersonNameDataType& value) {
    WriteText(value.ToCharSetString(m_CharSets));
    return *this;
}

WStringDataType VantelDataElementCodec::DecodeWString() const {
    WStringDataType text;
    if (!CodecListRules::IsCharacterSetText(GetVR()))
        return text;
    const std::string raw = CodecListRules::WithoutTextPadding(GetVR(), ValueText());
    if (!raw.empty())
        text.SetValue(m_Vantel->SpecificCharacterSet, raw);
    return text;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const WStringDataType& value) {
    WriteText(value.GetValue(m_CharSets));
    return *this;
}

MultiCharSetDataType VantelDataElementCodec::DecodeCharSets() const {
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    if (GetId() != DicomAttributeId::SpecificCharacterSet)
        return sets;
    const std::uint8_t* bytes;
    std::uint32_t count;
    if (ReadValue(bytes, count)) {
        // An empty first term (code extensions follow) reads as "ISO 2022 IR 6", no term at all as
        // the default repertoire.
        sets.FromString(Trim(ValueText(), ' '), std::string(1, VR::Separator));
    }
    return sets;
}

VantelDataElementCodec& VantelDataElementCodec::Encode(const MultiCharSetDataType& value) {
    WriteText(value.ToString(std::string(1, VR::Separator)));
    return *this;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
