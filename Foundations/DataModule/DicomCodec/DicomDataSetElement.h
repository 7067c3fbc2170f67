#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/SmartBuffer.h"
#include "Dictionary/DicomAttribute.h"

namespace Orvane {
namespace DataModule {
class FrameContainerDataType;
namespace DataAdapterModule {
namespace DicomCodecModule {

// One stored element of the own DICOM data set: its header as read from or to be written to a
// stream, and its raw value bytes in the machine's byte order. The own element codec reads and
// writes the value here. Pixel data and overlay data read from a file keep no bytes: only where
// their value starts in the file (ValuePosition) and its length.
class DicomDataSetElement {
public:
    static constexpr std::uint32_t UndefinedLength = 0xFFFFFFFFu;

    // Room for `valueSize` value bytes, every field cleared.
    explicit DicomDataSetElement(std::uint32_t valueSize = 0);
    // Group, element and VR of the dictionary entry; the kind follows from the tag and the VR.
    explicit DicomDataSetElement(const DicomAttribute& entry);
    // A copy with its own value bytes.
    DicomDataSetElement(const DicomDataSetElement& other);
    DicomDataSetElement& operator=(const DicomDataSetElement&) = delete;
    virtual ~DicomDataSetElement();

    // Every header field of the other element, and its value bytes, which the other gives up.
    void TakeFrom(DicomDataSetElement& other);
    // Kind 0, no position, tag (0000,0000), VR 0, length 0, no fragment flag, no value bytes (the
    // block is kept for the next value).
    void Clear();

    std::uint32_t Tag() const { return (static_cast<std::uint32_t>(Group) << 16) | Element; }
    // The value bytes, made room for `size` bytes first unless `size` is 0; null when that fails.
    std::uint8_t* GetBuffer(std::uint32_t size);
    // The value bytes the element holds (Value.Size() of them).
    const std::uint8_t* GetBytes() const { return m_Value.Size() ? m_Value.Resize(0) : nullptr; }
    SmartBuffer& Value() { return m_Value; }
    const SmartBuffer& Value() const { return m_Value; }

    // The bytes the element takes in a stream: the value and its header in implicit or explicit VR.
    virtual std::uint64_t GetEncodedLength(bool implicit) const;
    // The pixel frames of an element built for writing; null for every other element.
    virtual FrameContainerDataType* GetFrameContainer() { return nullptr; }

    bool HasValue() const { return Length != 0; }
    bool IsUndefinedLength() const { return Length == UndefinedLength; }
    bool HasNumericValue() const;
    // The first value of an SL, SS, UL or US element; 0 for no value or another VR.
    std::int32_t GetIntegerValue() const;
    bool HasTextValue() const;
    // The value up to its first NUL for a text VR, else "".
    std::string GetTextValue() const;

    std::int32_t Kind = 0;
    // Stream offset of the element's first tag byte; -1 when it was not read from a stream.
    std::int64_t Position = -1;
    std::uint16_t Group = 0;
    std::uint16_t Element = 0;
    std::int32_t VR = 0;
    // Stream offset of the first value byte; -1 when unknown.
    std::int64_t ValuePosition = -1;
    std::uint32_t Length = 0;
    // An item that is a fragment of encapsulated pixel data, the delimitation that closes such
    // data, or a Pixel Data element whose frames are written as fragments.
    bool Fragment = false;

    // Where the items of encapsulated pixel data read from the source so far lie (the basic offset
    // table first), so that frame after frame is found without walking the items from the start.
    struct ItemPlace {
        std::int64_t valueOffset;
        std::uint32_t length;
    };
    std::vector<ItemPlace>& ItemPlaces() const { return m_ItemPlaces; }

private:
    mutable SmartBuffer m_Value;
    mutable std::vector<ItemPlace> m_ItemPlaces;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
