#include "EtiamCodec/EtiamDataElementCodec.h"

#include "Common/TextHelpers.h"
#include "DicomCodec/CodecBytes.h"
#include "DicomCodec/CodecListRules.h"
#include "DataTypes/StringToNumber.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueMultiplicity.h"
#include "Dictionary/ValueRepresentation.h"
#include "EtiamCodec/EtiamDataElement.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;

namespace {

// The items of a number list at the indices from 0 to its count, a hole as 0, joined by the separator.
template <typename List, typename Format> std::string JoinUpToCount(const List& list, Format format) {
    std::string text;
    for (unsigned int i = 0; i < list.Count(); ++i) {
        if (!text.empty())
            text += VR::Separator;
        text += format(list.GetValue(i).GetValue());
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

std::string FormatTag(unsigned int value) {
    return Format("%08x", value);
}

// The access library holds binary values in the machine's byte order.
std::uint64_t MachineBits(const std::string& bytes, std::size_t offset, std::size_t width) {
    return CodecBytes::Bits(bytes, offset, width, CodecBytes::ByteOrder::Machine);
}

void AppendMachineBits(std::string& bytes, std::uint64_t value, std::size_t width) {
    CodecBytes::AppendBits(bytes, value, width, CodecBytes::ByteOrder::Machine);
}

} // namespace

EtiamDataElementCodec::EtiamDataElementCodec(EtiamDataElement* element) {
    SetElement(element);
}

EtiamDataElementCodec::~EtiamDataElementCodec() = default;

void EtiamDataElementCodec::SetElement(EtiamDataElement* element) {
    m_Etiam = element;
    DicomDataElementCodec::SetElement(element);
}

// ---- Element and library access ----

std::int32_t EtiamDataElementCodec::GetVR() const {
    return m_Etiam ? m_Etiam->VR : 0;
}

std::int32_t EtiamDataElementCodec::GetId() const {
    return m_Etiam ? m_Etiam->Id : -1;
}

bool EtiamDataElementCodec::IsMultiValued() const {
    return m_Etiam && ValueMultiplicity::IsMultiValued(m_Etiam->VM);
}

bool EtiamDataElementCodec::NumberListApplies() const {
    return m_Etiam && VR::IsNumeric(GetVR()) && IsMultiValued();
}

bool EtiamDataElementCodec::ReadRawValue(std::string& bytes) const {
    bytes.clear();
    if (!m_Etiam || m_Etiam->GetNode() == nullptr)
        return false;
    const DcmAcc32Functions& library = DcmAcc32();
    const std::uint32_t length = library.dcAccGetLength(m_Etiam->GetNode());
    if (length == 0 || length == 0xFFFFFFFFu)
        return false;
    bytes.resize(length);
    return library.dcAccGetValue(m_Etiam->GetNode(), &bytes[0]) == 1;
}

bool EtiamDataElementCodec::WriteRawValue(const void* bytes, std::uint32_t length) {
    if (!m_Etiam || m_Etiam->GetNode() == nullptr)
        return false;
    if (DcmAcc32().dcAccSetValue(m_Etiam->GetNode(), bytes, length) != 1)
        return false;
    m_Etiam->ValueLength = length;
    return true;
}

bool EtiamDataElementCodec::WriteRawValueWithVR(const void* bytes, std::uint32_t length, std::int32_t vr) {
    if (!WriteRawValue(bytes, length))
        return false;
    DcmAcc32().dcAccSetValueRep(m_Etiam->GetNode(), ToEtiamValueRepresentation(vr));
    m_Etiam->VR = vr;
    return true;
}

void EtiamDataElementCodec::WriteText(const std::string& text) {
    if (!m_Etiam)
        return;
    const std::int32_t vr = GetVR();
    if (VR::IsPadded(vr) && (text.size() & 1u)) {
        const std::string padded = text + VR::PadCharacter(vr);
        WriteRawValue(padded.data(), static_cast<std::uint32_t>(padded.size()));
        return;
    }
    WriteRawValue(text.data(), static_cast<std::uint32_t>(text.size()));
}

std::string EtiamDataElementCodec::ValueText() const {
    std::string bytes;
    if (!ReadRawValue(bytes))
        return std::string();
    return bytes.substr(0, bytes.find('\0'));
}

std::string EtiamDataElementCodec::TrimmedText() const {
    return Trim(ValueText(), std::string(1, VR::PadCharacter(GetVR())));
}

// ---- Numbers ----

std::int32_t EtiamDataElementCodec::ReadInteger() const {
    std::string bytes;
    if (!ReadRawValue(bytes))
        return 0;
    switch (GetVR()) {
    case VR::IS: {
        int value = 0;
        StringToNumber(Trim(bytes.substr(0, bytes.find('\0')), std::string(1, VR::PadCharacter(VR::IS))),
                       value);
        return value;
    }
    case VR::SL:
    case VR::UL:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(MachineBits(bytes, 0, 4)));
    case VR::SS:
        return static_cast<std::int16_t>(MachineBits(bytes, 0, 2));
    case VR::US:
    case VR::XS:
        return static_cast<std::uint16_t>(MachineBits(bytes, 0, 2));
    case VR::AT:
        // A tag is stored group first.
        return static_cast<std::int32_t>((MachineBits(bytes, 0, 2) << 16) | MachineBits(bytes, 2, 2));
    default:
        return 0;
    }
}

void EtiamDataElementCodec::WriteInteger(std::int32_t value) {
    if (!m_Etiam)
        return;
    std::string bytes;
    switch (GetVR()) {
    case VR::IS:
        WriteText(IntToString(value));
        return;
    case VR::SL:
    case VR::UL:
        AppendMachineBits(bytes, static_cast<std::uint32_t>(value), 4);
        break;
    case VR::SS:
    case VR::US:
    case VR::XS:
        // The low 16 bits, not clamped.
        AppendMachineBits(bytes, static_cast<std::uint16_t>(value), 2);
        break;
    default:
        return;
    }
    WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

double EtiamDataElementCodec::ReadDouble() const {
    std::string bytes;
    if (!ReadRawValue(bytes))
        return 0.0;
    switch (GetVR()) {
    case VR::DS:
    case VR::IS: {
        double value = 0.0;
        StringToDouble(Trim(bytes.substr(0, bytes.find('\0')), std::string(1, VR::PadCharacter(GetVR()))),
                       value);
        return value;
    }
    case VR::FL:
        return CodecBytes::FloatOfBits(MachineBits(bytes, 0, 4));
    case VR::FD:
        return CodecBytes::DoubleOfBits(MachineBits(bytes, 0, 8));
    default:
        return 0.0;
    }
}

void EtiamDataElementCodec::WriteDouble(double value) {
    if (!m_Etiam)
        return;
    std::string bytes;
    switch (GetVR()) {
    case VR::DS:
        WriteText(DoubleToString(value));
        return;
    case VR::IS:
        WriteText(CodecListRules::IntegerTextOfDecimal(value));
        return;
    case VR::FL:
        AppendMachineBits(bytes, CodecBytes::BitsOfFloat(static_cast<float>(value)), 4);
        break;
    case VR::FD:
        AppendMachineBits(bytes, CodecBytes::BitsOfDouble(value), 8);
        break;
    default:
        return;
    }
    WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

std::uint32_t EtiamDataElementCodec::ReadUnsigned32() const {
    std::string bytes;
    if (GetVR() != VR::UL || !ReadRawValue(bytes))
        return 0;
    return static_cast<std::uint32_t>(MachineBits(bytes, 0, 4));
}

void EtiamDataElementCodec::WriteUnsigned32(std::uint32_t value) {
    if (GetVR() != VR::UL)
        return;
    std::string bytes;
    AppendMachineBits(bytes, value, 4);
    WriteRawValue(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// ---- Text ----

std::string EtiamDataElementCodec::DecodeText() const {
    if (!m_Etiam)
        return std::string();
    const std::int32_t vr = GetVR();
    if (VR::IsString(vr)) {
        // DA, DT and AS keep every character; every other padded VR loses its pad at both ends.
        if (vr == VR::DA || vr == VR::DT || vr == VR::AS || !VR::IsPadded(vr))
            return ValueText();
        return TrimmedText();
    }
    if (m_Etiam->ValueLength == 0)
        return std::string();
    switch (vr) {
    case VR::FL:
    case VR::FD:
        return IsMultiValued() ? JoinUpToCount(DecodeDoubleList(), FormatDouble) : FormatDouble(ReadDouble());
    case VR::SL:
    case VR::SS:
    case VR::US:
    case VR::XS:
    case VR::SW:
        return IsMultiValued() ? JoinUpToCount(DecodeIntList(), FormatInt) : FormatInt(ReadInteger());
    case VR::UL:
        return IsMultiValued() ? JoinUpToCount(DecodeUIntList(), FormatUnsigned)
                               : FormatUnsigned(static_cast<std::uint32_t>(ReadInteger()));
    case VR::AT:
        return IsMultiValued() ? JoinUpToCount(DecodeUIntList(), FormatTag)
                               : FormatTag(static_cast<std::uint32_t>(ReadInteger()));
    case VR::UN: {
        std::string bytes;
        if (!ReadRawValue(bytes))
            return std::string();
        return bytes.substr(0, m_Etiam->ValueLength);
    }
    default:
        return std::string();
    }
}

// ---- Coded strings, strings, UIDs and booleans: built from the element's text ----

#define ORVANE_ETIAM_FROM_TEXT(type, name)                                                                   \
    CodecValue::type EtiamDataElementCodec::Decode##name() const {                                           \
        return CodecValue::type(DecodeText());                                                               \
    }                                                                                                        \
    EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::type& value) {                    \
        WriteText(value.ToString());                                                                         \
        return *this;                                                                                        \
    }
ORVANE_ETIAM_FROM_TEXT(Coded<AlgorithmType::Enum>, AlgorithmType)
ORVANE_ETIAM_FROM_TEXT(Coded<BodyPart::Enum>, BodyPart)
ORVANE_ETIAM_FROM_TEXT(BooleanDataType, Boolean)
ORVANE_ETIAM_FROM_TEXT(Coded<ContentQualification::Enum>, ContentQualification)
ORVANE_ETIAM_FROM_TEXT(Coded<ConversionType::Enum>, ConversionType)
ORVANE_ETIAM_FROM_TEXT(Coded<DentalArchShape::Enum>, DentalArchShape)
ORVANE_ETIAM_FROM_TEXT(Coded<DentalArchType::Enum>, DentalArchType)
ORVANE_ETIAM_FROM_TEXT(Coded<DetectorActiveShape::Enum>, DetectorActiveShape)
ORVANE_ETIAM_FROM_TEXT(Coded<DetectorType::Enum>, DetectorType)
ORVANE_ETIAM_FROM_TEXT(Coded<PelagorFilterClass::Enum>, PelagorFilterClass)
ORVANE_ETIAM_FROM_TEXT(Coded<EquipmentCoordinateSystemIdentification::Enum>,
                       EquipmentCoordinateSystemIdentification)
ORVANE_ETIAM_FROM_TEXT(Coded<ImageLayerPosition::Enum>, ImageLayerPosition)
ORVANE_ETIAM_FROM_TEXT(Coded<Laterality::Enum>, Laterality)
ORVANE_ETIAM_FROM_TEXT(Coded<Modality::Enum>, Modality)
ORVANE_ETIAM_FROM_TEXT(Coded<ModalityLUTType::Enum>, ModalityLUTType)
ORVANE_ETIAM_FROM_TEXT(Coded<PanoramicAcquisitionMode::Enum>, PanoramicAcquisitionMode)
ORVANE_ETIAM_FROM_TEXT(Coded<PanoramicImageType::Enum>, PanoramicImageType)
ORVANE_ETIAM_FROM_TEXT(Coded<PatientPosition::Enum>, PatientPosition)
ORVANE_ETIAM_FROM_TEXT(Coded<PhotometricInterpretation::Enum>, PhotometricInterpretation)
ORVANE_ETIAM_FROM_TEXT(Coded<PixelIntensityRelationship::Enum>, PixelIntensityRelationship)
ORVANE_ETIAM_FROM_TEXT(Coded<PixelPresentation::Enum>, PixelPresentation)
ORVANE_ETIAM_FROM_TEXT(Coded<PixelSpacingCalibrationType::Enum>, PixelSpacingCalibrationType)
ORVANE_ETIAM_FROM_TEXT(Coded<PositionerType::Enum>, PositionerType)
ORVANE_ETIAM_FROM_TEXT(Coded<PresentationIntentType::Enum>, PresentationIntentType)
ORVANE_ETIAM_FROM_TEXT(Coded<PresentationLUTShape::Enum>, PresentationLUTShape)
ORVANE_ETIAM_FROM_TEXT(Coded<Sex::Enum>, Sex)
ORVANE_ETIAM_FROM_TEXT(Coded<SOPClass::Enum>, SOPClass)
ORVANE_ETIAM_FROM_TEXT(StringDataType, String)
ORVANE_ETIAM_FROM_TEXT(Coded<TransferSyntax::Enum>, TransferSyntax)
ORVANE_ETIAM_FROM_TEXT(Coded<::AlgorithmId::Enum>, AlgorithmId)
ORVANE_ETIAM_FROM_TEXT(Coded<::ProcessingStepId::Enum>, ProcessingStepId)
ORVANE_ETIAM_FROM_TEXT(UIDDataType, UID)
ORVANE_ETIAM_FROM_TEXT(Coded<ViewPosition::Enum>, ViewPosition)
ORVANE_ETIAM_FROM_TEXT(Coded<VOILUTFunction::Enum>, VOILUTFunction)
ORVANE_ETIAM_FROM_TEXT(Coded<VolumeBasedCalculationTechnique::Enum>, VolumeBasedCalculationTechnique)
ORVANE_ETIAM_FROM_TEXT(Coded<VolumetricProperties::Enum>, VolumetricProperties)
#undef ORVANE_ETIAM_FROM_TEXT

// ---- Coded numbers: built from the element's number ----

#define ORVANE_ETIAM_CODED_NUMBER(type, name)                                                                \
    CodecValue::type EtiamDataElementCodec::Decode##name() const {                                           \
        return CodecValue::type(ReadInteger());                                                              \
    }                                                                                                        \
    EtiamDataElementCodec& EtiamDataElementCodec::Encode(const CodecValue::type& value) {                    \
        WriteInteger(value.GetCode() >= 0 ? value.GetCode() : static_cast<int>(value.GetValue()));           \
        return *this;                                                                                        \
    }
ORVANE_ETIAM_CODED_NUMBER(CodedNumber<PixelIntensityRelationshipSign::Enum>, PixelIntensityRelationshipSign)
ORVANE_ETIAM_CODED_NUMBER(CodedNumber<PixelRepresentation::Enum>, PixelRepresentation)
ORVANE_ETIAM_CODED_NUMBER(CodedNumber<PlanarConfiguration::Enum>, PlanarConfiguration)
ORVANE_ETIAM_CODED_NUMBER(CodedNumber<PregnancyStatus::Enum>, PregnancyStatus)
ORVANE_ETIAM_CODED_NUMBER(CodedNumber<VantelImageClassification::Enum>, VantelImageClassification)
#undef ORVANE_ETIAM_CODED_NUMBER

// ---- Single values ----

NumberDataType<double> EtiamDataElementCodec::DecodeDouble() const {
    return NumberDataType<double>(ReadDouble());
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const NumberDataType<double>& value) {
    WriteDouble(value.GetValue());
    return *this;
}

NumberDataType<int> EtiamDataElementCodec::DecodeInt() const {
    return NumberDataType<int>(ReadInteger());
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const NumberDataType<int>& value) {
    WriteInteger(value.GetValue());
    return *this;
}

NumberDataType<unsigned int> EtiamDataElementCodec::DecodeUInt() const {
    return NumberDataType<unsigned int>(ReadUnsigned32());
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const NumberDataType<unsigned int>& value) {
    WriteUnsigned32(value.GetValue());
    return *this;
}

DateTimeDataType EtiamDataElementCodec::DecodeDateTime() const {
    return DateTimeDataType(DecodeText());
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const DateTimeDataType& value) {
    switch (GetVR()) {
    case VR::DA:
        WriteText(value.ToString(DateTimeKind::Date));
        break;
    case VR::TM:
        WriteText(value.ToString(DateTimeKind::Time));
        break;
    default:
        WriteText(value.ToString());
        break;
    }
    return *this;
}

PersonNameDataType EtiamDataElementCodec::DecodePersonName() const {
    PersonNameDataType name;
    if (GetVR() == VR::PN && !IsMultiValued()) {
        const std::string raw = ValueText();
        if (!raw.empty())
            name.FromCharSetString(m_Etiam->SpecificCharacterSet, raw);
    }
    return name;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const PersonNameDataType& value) {
    WriteText(value.ToCharSetString(m_CharSets));
    return *this;
}

WStringDataType EtiamDataElementCodec::DecodeWString() const {
    WStringDataType text;
    if (!CodecListRules::IsCharacterSetText(GetVR()))
        return text;
    const std::string raw = CodecListRules::WithoutTextPadding(GetVR(), ValueText());
    if (!raw.empty())
        text.SetValue(m_Etiam->SpecificCharacterSet, raw);
    return text;
}

EtiamDataElementCodec& EtiamDataElementCodec::Encode(const WStringDataType& value) {
    WriteText(value.GetValue(m_CharSets));
    return *this;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
