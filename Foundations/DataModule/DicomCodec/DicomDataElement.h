#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "CharSet/StringEncoding.h"
#include "DataTypes/MultiCharSetDataType.h"
#include "Dictionary/DicomAttribute.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataElementCodec;

// What an element is as a data set is walked: an ordinary element, a sequence, or the marks of a
// sequence's structure.
namespace DataElementKind {
enum Enum : std::int32_t { Element = 0, Sequence = 1, Item = 2, SequenceEnd = 3, ItemEnd = 4 };
} // namespace DataElementKind

// One element of a DICOM data set as a file adapter walks it: the dictionary record of its
// attribute, what the reader found about this occurrence, and the codec (of the element's back
// end) that converts its value. Each back end's element owns its codec and binds it on building.
class DicomDataElement : public DicomAttribute {
public:
    // The "Unknown" attribute.
    DicomDataElement();
    // The dictionary entry of the identifier ("Unknown" when the dictionary lacks it).
    explicit DicomDataElement(const std::int32_t& id);
    explicit DicomDataElement(const DicomAttribute& attribute);
    DicomDataElement(const DicomDataElement& other);
    DicomDataElement& operator=(const DicomDataElement& other);
    ~DicomDataElement() override;

    // With the flag set, clears the attribute's name; with it clear, nothing.
    void Clear(bool all) override;

    virtual DicomDataElementCodec& GetCodec() = 0;
    virtual const DicomDataElementCodec& GetCodec() const = 0;

    // What the reader found: nothing yet.
    void Reset();

    // The codec's DecodeText.
    std::string GetValueText() const;
    // For logs: the first `maximum` bytes of the value text as "\xNN" escapes, " => '", the same
    // bytes as characters (non-printable ones as "."), "'"; "..." after both when the text is longer.
    std::string DumpValue(std::size_t maximum) const;
    // For people: enumerations by their descriptions, tags by their names, texts and person names
    // converted to the encoding.
    std::string GetDisplayText(StringEncoding encoding) const;

    // Byte length of the value as read; 0 for none, 0xFFFFFFFF for undefined.
    std::uint32_t ValueLength = 0;
    // Where the reader found the element in its source; -1 when unset.
    std::int64_t Position = -1;
    // Items of a sequence element.
    std::int32_t ItemCount = 0;
    // The frame a Pixel Data read gives, and its byte count for native pixel data.
    std::int32_t FrameIndex = 0;
    std::int32_t FrameLength = 0;
    // The character sets of the element's text values.
    MultiCharSetDataType SpecificCharacterSet;
    DataElementKind::Enum ElementKind = DataElementKind::Element;

private:
    void CopyOccurrence(const DicomDataElement& other);
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
