/*
 * Binds a view to a stored element or to a sequence item and keeps the view's codec pointed at it.
 * The constructors that take an element and AttachItem all go through Attach, which resets item
 * and stream before binding. An input stream must therefore be set after attaching, and again
 * after each new attachment.
 */
#include "DicomCodec/VantelDataElement.h"

#include "DicomCodec/DicomDataSetElement.h"
#include "Dictionary/DicomDictionary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

VantelDataElement::VantelDataElement() {
    // Attach is not called here, so the codec has to be bound separately.
    m_Codec.SetElement(this);
}

VantelDataElement::VantelDataElement(const DicomAttribute& entry, DicomDataSetElement* element,
                                     const MultiCharSetDataType& charSets)
    : DicomDataElement(entry) {
    SpecificCharacterSet = charSets;
    Attach(element, false);
}

VantelDataElement::VantelDataElement(DicomDataSetElement* element, const MultiCharSetDataType& charSets) {
    SpecificCharacterSet = charSets;
    Attach(element, true);
}

VantelDataElement::~VantelDataElement() = default;

void VantelDataElement::Attach(DicomDataSetElement* element, bool copyHeader) {
    m_Element = element;
    m_Item = nullptr;
    m_InputStream = nullptr;
    m_ItemReaders = nullptr;
    m_InputBigEndian = false;
    if (copyHeader && element) {
        Kind = element->Kind;
        Group = element->Group;
        Element = element->Element;
        ValueLength = element->Length;
        Position = element->Position;
        VR = element->VR;
        const DicomAttribute& entry = DicomDictionary::FindByTag(element->Tag());
        Id = entry.Id;
        Name = entry.Name;
        VM = entry.VM;
        Retired = entry.Retired;
        // A stored UN element whose tag the dictionary lists as DS is viewed as DS; the stored
        // element's own VR stays UN.
        if (VR == ValueRepresentation::Unknown || VR == ValueRepresentation::UN)
            VR = entry.VR;
    }
    m_Codec.SetElement(this);
}

void VantelDataElement::AttachItem(DicomDataSet* item) {
    // Attach clears m_Item, so the item can only be set afterwards.
    Attach(nullptr, false);
    m_Item = item;
}

void VantelDataElement::SetInputStream(IDataStream* stream, DicomItemReaderFactory itemReaders, bool bigEndian) {
    m_InputStream = stream;
    m_ItemReaders = itemReaders;
    m_InputBigEndian = bigEndian;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
