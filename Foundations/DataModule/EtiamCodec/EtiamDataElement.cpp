/*
 * Builds a data element around a node of the external codec library. One constructor reads the
 * tag, representation and length from the node and fills in the rest from the dictionary; the
 * other starts from a known attribute and asks the node for its length alone. Both end in SetNode,
 * which ties the codec to the element.
 */
#include "EtiamCodec/EtiamDataElement.h"

#include "Dictionary/DicomDictionary.h"
#include "Dictionary/ValueRepresentation.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

EtiamDataElement::EtiamDataElement() : m_Codec(this) {}

EtiamDataElement::EtiamDataElement(DcAccNode node) : m_Codec(this) {
    const DcmAcc32Functions& library = DcmAcc32();
    const std::uint32_t tag =
        (std::uint32_t(library.dcAccGetGroup(node)) << 16) | library.dcAccGetElement(node);
    const DicomAttribute& entry = DicomDictionary::FindByTag(tag);
    DicomAttribute::operator=(entry);
    // Set after the assignment, which copied the entry's own tag: for an unlisted tag such as
    // (0019,1010) that would be FFFF,FFFF.
    Group = static_cast<std::uint16_t>(tag >> 16);
    Element = static_cast<std::uint16_t>(tag & 0xFFFFu);
    const std::int32_t stored = FromEtiamValueRepresentation(library.dcAccGetValueRep(node));
    // The node's representation wins unless it says nothing useful: Patient's Name stored as UN
    // becomes PN.
    VR = stored == ValueRepresentation::Unknown || stored == ValueRepresentation::UN ? entry.VR : stored;
    ValueLength = library.dcAccGetLength(node);
    ElementKind = VR == ValueRepresentation::SQ ? DataElementKind::Sequence : DataElementKind::Element;
    SetNode(node);
}

EtiamDataElement::EtiamDataElement(const DicomAttribute& attribute, DcAccNode node,
                                   const MultiCharSetDataType& charSets)
    : DicomDataElement(attribute), m_Codec(this) {
    SpecificCharacterSet = charSets;
    // What the value holds now, for the codec's rules that depend on it.
    ValueLength =
        node != nullptr && EtiamDcmAcc32Wrapper::Instance().IsBound() ? DcmAcc32().dcAccGetLength(node) : 0;
    SetNode(node);
}

EtiamDataElement::~EtiamDataElement() = default;

// With all false, nothing changes.
void EtiamDataElement::Clear(bool all) {
    if (all) {
        DicomDataElement::Clear(all);
    }
}

void EtiamDataElement::SetNode(DcAccNode node) {
    m_Node = node;
    m_Codec.SetElement(this);
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
