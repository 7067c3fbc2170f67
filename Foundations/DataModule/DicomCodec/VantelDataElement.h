#pragma once

#include "Common/IDataStream.h"
#include "DicomCodec/DicomDataElement.h"
#include "DicomCodec/DicomItemReader.h"
#include "DicomCodec/VantelDataElementCodec.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataSet;
class DicomDataSetElement;

// The own back end's view of one stored element of the own data set: the attribute of its tag,
// the data set's character sets, and the codec bound to this view. The view borrows the stored
// element; deleting the view leaves the element in its data set.
class VantelDataElement : public DicomDataElement {
public:
    // Bound to no element.
    VantelDataElement();
    // The attribute from the entry; the element is bound without copying its header.
    VantelDataElement(const DicomAttribute& entry, DicomDataSetElement* element,
                      const MultiCharSetDataType& charSets);
    // The element bound and its header copied.
    VantelDataElement(DicomDataSetElement* element, const MultiCharSetDataType& charSets);
    ~VantelDataElement() override;
    // The codec is bound to this very view: a copy would share nothing sensible.
    VantelDataElement(const VantelDataElement&) = delete;
    VantelDataElement& operator=(const VantelDataElement&) = delete;

    // Binds the element and forgets the input stream. With copyHeader: kind, tag, length, position
    // and VR come from the element; identifier, name, VM and retired flag from the dictionary entry
    // of its tag ("Unknown" for a tag it lacks), which also gives the VR when the element's is
    // unknown or UN.
    void Attach(DicomDataSetElement* element, bool copyHeader);
    DicomDataSetElement* GetElement() const { return m_Element; }
    // Binds the view to an item of a sequence instead of an element, so that it can stand as the
    // parent of the item's elements; the element binding and the input stream are dropped.
    void AttachItem(DicomDataSet* item);
    DicomDataSet* GetItem() const { return m_Item; }

    DicomDataElementCodec& GetCodec() override { return m_Codec; }
    const DicomDataElementCodec& GetCodec() const override { return m_Codec; }
    VantelDataElementCodec& GetVantelCodec() { return m_Codec; }

    // The stream the data set was read from, through which pixel frames are read later, how the
    // items of encapsulated pixel data are walked on it, and whether its words are big endian.
    // Borrowed; null for elements built in memory.
    void SetInputStream(IDataStream* stream, DicomItemReaderFactory itemReaders, bool bigEndian = false);
    IDataStream* GetInputStream() const { return m_InputStream; }
    DicomItemReaderFactory GetItemReaderFactory() const { return m_ItemReaders; }
    bool IsInputBigEndian() const { return m_InputBigEndian; }

    std::int32_t Kind = 0;

private:
    IDataStream* m_InputStream = nullptr;
    DicomItemReaderFactory m_ItemReaders = nullptr;
    bool m_InputBigEndian = false;
    DicomDataSetElement* m_Element = nullptr;
    DicomDataSet* m_Item = nullptr;
    VantelDataElementCodec m_Codec;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
