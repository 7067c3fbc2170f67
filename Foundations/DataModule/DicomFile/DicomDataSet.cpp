/*
 * Keeps the elements of one data set in a map ordered by tag, which owns them, with a cursor for
 * walking them in that order. Typed reads find an element and decode it through a temporary
 * VantelDataElement view that carries the character sets and the input source. Typed writes go
 * through Replace, which puts a fresh element in place before the value is encoded into it.
 * SetSource must come before reads of values that still lie in the stream, and ReadCharacterSets
 * before texts that depend on the set's own character set.
 */
#include "DicomFile/DicomDataSet.h"

#include "DicomCodec/DicomDataSetFrameContainerElement.h"
#include "DicomCodec/VantelDataElement.h"
#include "Dictionary/DicomDictionary.h"

#include <new>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {
std::uint32_t TagOf(DicomAttributeId id) {
    return DicomDictionary::Find(id).Tag();
}
} // namespace

// The cursor starts at the end, so Current gives null until First is called. Its initialiser uses
// m_Elements, which must therefore be declared before it.
DicomDataSet::DicomDataSet() : m_Cursor(m_Elements.end()), m_CharSets(CharSet::DefaultRepertoire) {}

DicomDataSet::~DicomDataSet() = default;

DicomDataSetElement* DicomDataSet::First() {
    m_Cursor = m_Elements.begin();
    return Current();
}

// At the end the cursor stays put, so further calls keep returning null; stepping past the end
// would be undefined.
DicomDataSetElement* DicomDataSet::Next() {
    if (m_Cursor != m_Elements.end())
        ++m_Cursor;
    return Current();
}

DicomDataSetElement* DicomDataSet::Current() {
    return m_Cursor == m_Elements.end() ? nullptr : m_Cursor->second.get();
}

// The pointer stays the set's own and is valid until the element is removed, replaced or cleared.
DicomDataSetElement* DicomDataSet::Find(std::uint32_t tag) const {
    const auto found = m_Elements.find(tag);
    return found == m_Elements.end() ? nullptr : found->second.get();
}

// The dictionary answers an unknown identifier with an entry too, so it is stopped here before
// that entry's tag could be looked up.
DicomDataSetElement* DicomDataSet::Find(DicomAttributeId id) const {
    return id == DicomAttributeId::Unknown ? nullptr : Find(TagOf(id));
}

// Takes ownership only when it returns true. A null element or a tag already present is refused
// and stays with the caller.
bool DicomDataSet::Insert(DicomDataSetElement* element) {
    if (!element || m_Elements.count(element->Tag()) != 0)
        return false;
    // The map's entry is made before the element is moved in: when it cannot be had, the caller still
    // owns the element, as after any failed insert (a temporary owner would delete it under the caller).
    std::unique_ptr<DicomDataSetElement> owner(element);
    try {
        m_Elements.emplace(element->Tag(), std::move(owner));
    } catch (...) {
        owner.release();
        throw;
    }
    return true;
}

bool DicomDataSet::Insert(std::unique_ptr<DicomDataSetElement>& element) {
    if (!Insert(element.get()))
        return false;
    // Released only after the map has taken the element; if the insert fails or throws, the
    // caller's pointer still owns it.
    element.release();
    return true;
}

bool DicomDataSet::Remove(std::uint32_t tag) {
    const auto found = m_Elements.find(tag);
    if (found == m_Elements.end())
        return false;
    // Erasing invalidates iterators to the erased entry, so a cursor on it is parked at the end
    // first. A walk whose current element is removed thus ends there.
    if (m_Cursor == found)
        m_Cursor = m_Elements.end();
    m_Elements.erase(found);
    return true;
}

bool DicomDataSet::Remove(DicomAttributeId id) {
    return id != DicomAttributeId::Unknown && Remove(TagOf(id));
}

// The character sets and the input source stay as they were.
void DicomDataSet::Clear() {
    m_Elements.clear();
    m_Cursor = m_Elements.end();
    m_Sequences.clear();
    m_Items.clear();
}

std::uint64_t DicomDataSet::GetLength(bool implicit) const {
    std::uint64_t length = 0;
    for (const auto& entry : m_Elements)
        length += entry.second->GetEncodedLength(implicit);
    return length;
}

// Sums the elements of one group without its element 0000, since a group length counts only what
// follows it. Tag order keeps a group together: for group 0x0002 the search starts at 0x00020000
// and stops at the first tag of another group. A group with no elements gives 0.
std::uint64_t DicomDataSet::GetGroupLength(bool implicit, std::uint16_t group) const {
    std::uint64_t length = 0;
    for (auto it = m_Elements.lower_bound(std::uint32_t(group) << 16); it != m_Elements.end(); ++it) {
        if (it->second->Group != group)
            break;
        if (it->second->Element != 0)
            length += it->second->GetEncodedLength(implicit);
    }
    return length;
}

void DicomDataSet::ReadCharacterSets() {
    // Get leaves its argument untouched when the element is absent or has no value, so the default
    // repertoire set here becomes the result.
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    Get(DicomAttributeId::SpecificCharacterSet, sets);
    m_CharSets = sets;
}

// Nothing is read here; GetValue and ReadFrame pass these three to each view they make.
void DicomDataSet::SetSource(IDataStream* stream, DicomItemReaderFactory itemReaders, bool bigEndian) {
    m_Source = stream;
    m_ItemReaders = itemReaders;
    m_SourceBigEndian = bigEndian;
}

// The shared body of the typed reads, with the codec's decoding method as a member pointer. On
// false, `value` keeps what it held.
template <typename Value>
bool DicomDataSet::GetValue(DicomAttributeId id, Value& value, Value (DicomDataElementCodec::*decode)() const) const {
    DicomDataSetElement* element = Find(id);
    if (!element || !element->HasValue())
        return false;
    VantelDataElement view(element, m_CharSets);
    view.SetInputStream(m_Source, m_ItemReaders, m_SourceBigEndian);
    value = (view.GetCodec().*decode)();
    return true;
}

// Puts a new, empty element in the place of any old one and returns it, still owned by the set. An
// identifier the dictionary does not know gives null before anything is removed.
DicomDataSetElement* DicomDataSet::Replace(DicomAttributeId id) {
    const DicomAttribute& entry = DicomDictionary::Find(id);
    if (entry.Id == DicomAttributeId::Unknown)
        return nullptr;
    Remove(entry.Tag());
    std::unique_ptr<DicomDataSetElement> element(
        id == DicomAttributeId::PixelData ? new (std::nothrow) DicomDataSetFrameContainerElement(entry)
                                          : new (std::nothrow) DicomDataSetElement(entry));
    // Noted beforehand because a successful Insert empties `element`. A failed allocation leaves
    // null, which Insert refuses.
    DicomDataSetElement* placed = element.get();
    return Insert(element) ? placed : nullptr;
}

// Defines one Get and Set pair for a value type. Setting Specific Character Set rereads the sets
// at once, so values handled afterwards use the new ones.
#define ORVANE_DEFINE_DATA_SET_ACCESS(type, name)                                                  \
    bool DicomDataSet::Get(DicomAttributeId id, CodecValue::type& value) const {                   \
        return GetValue<CodecValue::type>(id, value, &DicomDataElementCodec::Decode##name);        \
    }                                                                                              \
    bool DicomDataSet::Set(DicomAttributeId id, const CodecValue::type& value) {                   \
        DicomDataSetElement* element = Replace(id);                                                \
        if (!element)                                                                              \
            return false;                                                                          \
        VantelDataElement view(DicomDictionary::Find(id), element, m_CharSets);                    \
        view.GetCodec().Encode(value);                                                             \
        if (id == DicomAttributeId::SpecificCharacterSet)                                          \
            ReadCharacterSets();                                                                   \
        return true;                                                                               \
    }
ORVANE_DICOM_CODEC_VALUE_TYPES(ORVANE_DEFINE_DATA_SET_ACCESS)
#undef ORVANE_DEFINE_DATA_SET_ACCESS

std::string DicomDataSet::GetText(DicomAttributeId id) const {
    // Stays empty when the element is missing or has no value, so callers cannot tell that from an
    // empty text.
    std::string text;
    GetValue<std::string>(id, text, &DicomDataElementCodec::DecodeText);
    return text;
}

PointerDataType DicomDataSet::ReadFrame(std::int32_t index, std::int32_t length) const {
    DicomDataSetElement* element = Find(DicomAttributeId::PixelData);
    if (!element)
        return PointerDataType();
    VantelDataElement view(element, m_CharSets);
    view.SetInputStream(m_Source, m_ItemReaders, m_SourceBigEndian);
    // The codec finds the wanted frame through these two fields, so they must be set before
    // decoding.
    view.FrameIndex = index;
    view.FrameLength = length;
    return view.GetCodec().DecodePointer();
}

bool DicomDataSet::AddFrame(const CodecValue::Frame& frame) {
    DicomDataSetElement* element = Find(DicomAttributeId::PixelData);
    // The first frame, or Pixel Data held without a frame container, starts a new element; later
    // frames join the container already there.
    if (!element || !element->GetFrameContainer())
        element = Replace(DicomAttributeId::PixelData);
    if (!element)
        return false;
    VantelDataElement view(DicomDictionary::Find(DicomAttributeId::PixelData), element, m_CharSets);
    view.ValueLength = element->Length;
    view.GetCodec().Encode(frame);
    // Success is judged by whether the container now holds the frame's number.
    return element->GetFrameContainer()->HasFrame(frame.GetNumber());
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
