#include "DicomCodec/DicomDataElement.h"

#include "Common/TextHelpers.h"
#include "DicomCodec/DicomDataElementCodec.h"
#include "Dictionary/DicomDictionary.h"

#include <cctype>
#include <cstdlib>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {

// The byte converters behind DumpValue.
template <typename T> struct ToHexConverter {
    bool upperCase = false;
    std::string prefix;
    std::string suffix;
    std::string operator()(T byte) const {
        static const char lower[] = "0123456789abcdef";
        static const char upper[] = "0123456789ABCDEF";
        const char* digits = upperCase ? upper : lower;
        const auto value = static_cast<unsigned>(static_cast<unsigned char>(byte));
        return prefix + digits[value >> 4] + digits[value & 0xF] + suffix;
    }
};

template <typename T> struct ToAsciiConverter {
    std::string operator()(T byte) const {
        const auto value = static_cast<unsigned char>(byte);
        return std::string(1, value < 128 && std::isprint(value) ? static_cast<char>(value) : '.');
    }
};

template <typename Converter>
std::string JoinConverted(const std::string& bytes, std::size_t count, const Converter& convert,
                          const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0)
            text += separator;
        text += convert(static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

// "'code' (description)" of a coded value decoded by the element's codec.
template <typename Value> std::string Described(const Value& value) {
    return value.IsNull() ? std::string() : value.ToDisplayString();
}

} // namespace

DicomDataElement::DicomDataElement() : DicomAttribute(0) {
    Reset();
}

DicomDataElement::DicomDataElement(const std::int32_t& id) : DicomAttribute(id) {
    Reset();
}

DicomDataElement::DicomDataElement(const DicomAttribute& attribute) : DicomAttribute(attribute) {
    Reset();
}

DicomDataElement::DicomDataElement(const DicomDataElement& other) : DicomAttribute(other) {
    CopyOccurrence(other);
}

DicomDataElement& DicomDataElement::operator=(const DicomDataElement& other) {
    if (this != &other) {
        DicomAttribute::operator=(other);
        CopyOccurrence(other);
    }
    return *this;
}

DicomDataElement::~DicomDataElement() = default;

void DicomDataElement::CopyOccurrence(const DicomDataElement& other) {
    ValueLength = other.ValueLength;
    Position = other.Position;
    ItemCount = other.ItemCount;
    FrameIndex = other.FrameIndex;
    FrameLength = other.FrameLength;
    SpecificCharacterSet = other.SpecificCharacterSet;
    ElementKind = other.ElementKind;
}

void DicomDataElement::Clear(bool all) {
    if (all)
        DicomAttribute::Clear(all);
}

void DicomDataElement::Reset() {
    ValueLength = 0;
    Position = -1;
    ItemCount = 0;
    FrameIndex = 0;
    FrameLength = 0;
    SpecificCharacterSet = MultiCharSetDataType(CharSet::DefaultRepertoire);
    ElementKind = DataElementKind::Element;
}

std::string DicomDataElement::GetValueText() const {
    return GetCodec().DecodeText();
}

std::string DicomDataElement::DumpValue(std::size_t maximum) const {
    const std::string text = GetValueText();
    const std::size_t count = maximum < text.size() ? maximum : text.size();
    const std::string ellipsis = maximum < text.size() ? "..." : "";
    ToHexConverter<unsigned char> hex;
    hex.prefix = "\\x";
    return JoinConverted(text, count, hex, "") + ellipsis + " => '" +
           JoinConverted(text, count, ToAsciiConverter<unsigned char>(), "") + ellipsis + "'";
}

std::string DicomDataElement::GetDisplayText(StringEncoding encoding) const {
    const DicomDataElementCodec& codec = GetCodec();
    switch (Id) {
    case DicomAttributeId::MediaStorageSOPClassUID:
    case DicomAttributeId::SOPClassUID:
    case DicomAttributeId::ReferencedSOPClassUID:
        return Described(codec.DecodeSOPClass());
    case DicomAttributeId::TransferSyntaxUID:
        return Described(codec.DecodeTransferSyntax());
    case DicomAttributeId::Modality:
        return Described(codec.DecodeModality());
    case DicomAttributeId::PatientsSex:
        return Described(codec.DecodeSex());
    case DicomAttributeId::ImageLaterality:
        return Described(codec.DecodeLaterality());
    case DicomAttributeId::PhotometricInterpretation:
        return Described(codec.DecodePhotometricInterpretation());
    case DicomAttributeId::PlanarConfiguration:
        return Described(codec.DecodePlanarConfiguration());
    case DicomAttributeId::PixelRepresentation:
        return Described(CodedNumberDataType<PixelRepresentation::Enum>(codec.DecodeInt().GetValue()));
    case DicomAttributeId::PanoramicImageType:
        return Described(codec.DecodePanoramicImageType());
    case DicomAttributeId::PanoramicAcquisitionMode:
        return Described(codec.DecodePanoramicAcquisitionMode());
    case DicomAttributeId::DentalArchType:
        return Described(codec.DecodeDentalArchType());
    case DicomAttributeId::DentalArchShape:
        return Described(codec.DecodeDentalArchShape());
    case DicomAttributeId::ImageLayerPosition:
        return Described(codec.DecodeImageLayerPosition());
    case DicomAttributeId::SpecificCharacterSet: {
        TextList names;
        const MultiCharSetDataType sets = codec.DecodeCharSets();
        for (const auto& entry : sets.GetValues())
            names.push_back(CharSet::ToName(entry.second.GetValue()));
        return Join(names, " \\ ");
    }
    case DicomAttributeId::PatientOrientation: {
        TextList directions;
        const CodecValue::PatientOrientationList orientation = codec.DecodePatientOrientation();
        for (const auto& entry : orientation.GetValues()) {
            const std::string letters = entry.second.ToString();
            TextList spaced;
            for (char letter : letters)
                spaced.push_back(std::string(1, letter));
            directions.push_back(Join(spaced, " "));
        }
        return Join(directions, " \\ ");
    }
    default:
        break;
    }
    const std::string text = codec.DecodeText();
    switch (VR) {
    case ValueRepresentation::AT:
        if (text.size() == 8) {
            const std::uint32_t tag = static_cast<std::uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
            return "(" + text.substr(0, 4) + "," + text.substr(4) + ") " + DicomDictionary::FindByTag(tag).Name;
        }
        return text;
    case ValueRepresentation::LO:
    case ValueRepresentation::LT:
    case ValueRepresentation::SH:
    case ValueRepresentation::ST:
    case ValueRepresentation::UT:
        return codec.DecodeWString().GetValue(encoding);
    case ValueRepresentation::PN:
        return codec.DecodePersonName().ToString("^", "=", encoding);
    default:
        return text;
    }
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
