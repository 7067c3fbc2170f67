#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomCodec/DicomDataElementCodec.h"
#include "DicomCodec/DicomDataSetElement.h"
#include "DicomCodec/DicomItemReader.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataSetSequenceElement;

// The own in-memory DICOM data set: elements keyed by tag, walked in ascending tag order (group
// 0002 first, private groups by number), sequences holding item data sets, raw value bytes that
// the own element codec converts to typed values. A data set owns its elements and, through its
// sequences, the whole tree below it.
class DicomDataSet {
public:
    DicomDataSet();
    virtual ~DicomDataSet();
    DicomDataSet(const DicomDataSet&) = delete;
    DicomDataSet& operator=(const DicomDataSet&) = delete;

    // A walk in tag order with the data set's one cursor: two walks at once interfere.
    DicomDataSetElement* First();
    DicomDataSetElement* Next();
    DicomDataSetElement* Current();

    DicomDataSetElement* Find(std::uint32_t tag) const;
    DicomDataSetElement* Find(DicomAttributeId id) const;
    // Takes the element under its own tag; false (the caller keeps it) for null or a tag present. Memory
    // the set cannot have for it throws std::bad_alloc, the caller still keeping it.
    bool Insert(DicomDataSetElement* element);
    bool Insert(std::unique_ptr<DicomDataSetElement>& element);
    bool Remove(std::uint32_t tag);
    bool Remove(DicomAttributeId id);
    // Every element deleted, the fill state emptied.
    void Clear();
    bool IsEmpty() const { return m_Elements.empty(); }
    std::size_t Count() const { return m_Elements.size(); }

    // The bytes the data set takes when written in implicit or explicit VR.
    std::uint64_t GetLength(bool implicit) const;
    // The same over the elements of one group, its group length element left out.
    std::uint64_t GetGroupLength(bool implicit, std::uint16_t group) const;

    // The character sets its texts are read and written in; taken from its Specific Character
    // Set when that is set through this data set or read with ReadCharacterSets.
    const MultiCharSetDataType& GetCharacterSets() const { return m_CharSets; }
    void SetCharacterSets(const MultiCharSetDataType& charSets) { m_CharSets = charSets; }
    void ReadCharacterSets();

    // Where the data set was read from, so that pixel frames can be read later, and whether it
    // holds big-endian words; borrowed, and needed only as long as frames are read.
    void SetSource(IDataStream* stream, DicomItemReaderFactory itemReaders, bool bigEndian = false);

    // Typed values. A getter leaves the value as it was, and answers false, when the attribute is
    // absent or has no value. A setter replaces the element of the attribute with a new one
    // holding the encoded value.
#define ORVANE_DECLARE_DATA_SET_ACCESS(type, name)                                                 \
    bool Get(DicomAttributeId id, CodecValue::type& value) const;                                  \
    bool Set(DicomAttributeId id, const CodecValue::type& value);
    ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DECLARE_DATA_SET_ACCESS)
#undef ORVANE_DECLARE_DATA_SET_ACCESS
    // The element's value as text ("" when absent).
    std::string GetText(DicomAttributeId id) const;
    // One pixel frame read from the source: frame `index` of `length` bytes for native pixel data,
    // fragment `index` for encapsulated data. Null without a source.
    PointerDataType ReadFrame(std::int32_t index, std::int32_t length) const;
    // Adds a frame to the Pixel Data element to be written (made when absent).
    bool AddFrame(const CodecValue::Frame& frame);

    // Fill state (the reader's): sequences and items being filled, innermost last; not owned.
    std::vector<DicomDataSetSequenceElement*>& SequenceStack() { return m_Sequences; }
    std::vector<DicomDataSet*>& ItemStack() { return m_Items; }

    // For an item of a sequence read from a stream: the stream offset of its item tag; -1 otherwise.
    std::int64_t ItemOffset = -1;

private:
    template <typename Value> bool GetValue(DicomAttributeId id, Value& value, Value (DicomDataElementCodec::*decode)() const) const;
    DicomDataSetElement* Replace(DicomAttributeId id);

    std::map<std::uint32_t, std::unique_ptr<DicomDataSetElement>> m_Elements;
    std::map<std::uint32_t, std::unique_ptr<DicomDataSetElement>>::iterator m_Cursor;
    std::vector<DicomDataSetSequenceElement*> m_Sequences;
    std::vector<DicomDataSet*> m_Items;
    MultiCharSetDataType m_CharSets;
    IDataStream* m_Source = nullptr;
    DicomItemReaderFactory m_ItemReaders = nullptr;
    bool m_SourceBigEndian = false;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
