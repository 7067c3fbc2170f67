/*
 * Holds one element's header and value bytes and gives the simple typed reads a data set needs.
 * The kind is worked out once from the tag and VR at construction; later changes of the fields do
 * not update it. Length comes from the header while m_Value tells how many bytes are really in
 * memory, so the readers check both and give a zero or an empty text when the bytes were left in
 * the source.
 */
#include "DicomCodec/DicomDataSetElement.h"

#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueRepresentation.h"

#include <cstring>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {
constexpr std::uint32_t ItemTag = 0xFFFEE000u;
constexpr std::uint32_t ItemDelimitationTag = 0xFFFEE00Du;
constexpr std::uint32_t SequenceDelimitationTag = 0xFFFEE0DDu;

// Little-endian bytes of the value, as many as the element holds, zero beyond.
std::uint32_t Unsigned(const std::uint8_t* bytes, std::uint32_t available, std::uint32_t width) {
    std::uint32_t value = 0;
    // Stopping at `available` keeps a short value from being read past its end: bytes 34 12 with
    // width 4 and available 2 give 0x1234.
    for (std::uint32_t i = 0; i < width && i < available; ++i)
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}
} // namespace

DicomDataSetElement::DicomDataSetElement(std::uint32_t valueSize) : m_Value(valueSize) {}

DicomDataSetElement::DicomDataSetElement(const DicomAttribute& entry)
    : Group(entry.Group), Element(entry.Element), VR(entry.VR) {
    // The numbers are those of DataElementKind. The tag is tested before the VR, so an item or a
    // delimitation never counts as an ordinary element.
    switch (entry.Tag()) {
    case ItemTag:
        Kind = 2;
        break;
    case ItemDelimitationTag:
        Kind = 4;
        break;
    case SequenceDelimitationTag:
        Kind = 3;
        break;
    default:
        Kind = entry.VR == ValueRepresentation::SQ ? 1 : 0;
        break;
    }
}

DicomDataSetElement::DicomDataSetElement(const DicomDataSetElement& other)
    : Kind(other.Kind),
      Position(other.Position),
      Group(other.Group),
      Element(other.Element),
      VR(other.VR),
      ValuePosition(other.ValuePosition),
      Length(other.Length),
      Fragment(other.Fragment) {
    // The size comes from the bytes held, not from Length, which may be undefined or describe a
    // value left in the file. The item places are not copied; the copy starts with none.
    const std::uint32_t size = other.m_Value.Size();
    if (size != 0) {
        std::uint8_t* bytes = m_Value.Resize(size);
        if (bytes)
            std::memcpy(bytes, other.GetBytes(), size);
    }
}

DicomDataSetElement::~DicomDataSetElement() = default;

// Only the bytes and the item places leave the other element; its header fields stay as they were,
// so its Length may then speak of bytes it no longer holds.
void DicomDataSetElement::TakeFrom(DicomDataSetElement& other) {
    Kind = other.Kind;
    Position = other.Position;
    Group = other.Group;
    Element = other.Element;
    VR = other.VR;
    ValuePosition = other.ValuePosition;
    Length = other.Length;
    Fragment = other.Fragment;
    m_Value = std::move(other.m_Value);
    m_ItemPlaces = std::move(other.m_ItemPlaces);
    other.m_ItemPlaces.clear();
}

void DicomDataSetElement::Clear() {
    Kind = 0;
    Position = -1;
    Group = 0;
    Element = 0;
    VR = 0;
    ValuePosition = -1;
    Length = 0;
    Fragment = false;
    m_Value.Clear();
    m_ItemPlaces.clear();
}

std::uint8_t* DicomDataSetElement::GetBuffer(std::uint32_t size) {
    return m_Value.Resize(size);
}

std::uint64_t DicomDataSetElement::GetEncodedLength(bool implicit) const {
    // Twelve bytes are tag 4, VR 2, reserved 2 and length 4; eight are tag 4 and length 4, or tag
    // 4, VR 2 and length 2. A 2-byte US value thus takes 10 bytes in both encodings.
    const std::uint64_t header =
        (!implicit && ValueRepresentation::HasLongLength(ValueRepresentation::ToFileCode(VR))) ? 12 : 8;
    return Length + header;
}

bool DicomDataSetElement::HasNumericValue() const {
    return Length != 0 && ValueRepresentation::IsNumeric(VR);
}

std::int32_t DicomDataSetElement::GetIntegerValue() const {
    if (!HasNumericValue())
        return 0;
    const std::uint8_t* bytes = GetBytes();
    const std::uint32_t available = bytes ? m_Value.Size() : 0;
    switch (VR) {
    case ValueRepresentation::SL:
    case ValueRepresentation::UL:
        return static_cast<std::int32_t>(Unsigned(bytes, available, 4));
    case ValueRepresentation::SS:
        // The cast through 16 bits restores the sign: bytes FE FF are 0xFFFE and give -2, where US
        // gives 65534.
        return static_cast<std::int16_t>(Unsigned(bytes, available, 2));
    case ValueRepresentation::US:
        return static_cast<std::int32_t>(Unsigned(bytes, available, 2));
    default:
        return 0;
    }
}

bool DicomDataSetElement::HasTextValue() const {
    return Length != 0 && ValueRepresentation::IsString(VR);
}

std::string DicomDataSetElement::GetTextValue() const {
    if (!HasTextValue() || m_Value.Size() == 0)
        return std::string();
    const char* text = reinterpret_cast<const char*>(GetBytes());
    // The buffer keeps zero bytes behind the value, so the text always ends.
    return std::string(text, strnlen(text, m_Value.Size()));
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
