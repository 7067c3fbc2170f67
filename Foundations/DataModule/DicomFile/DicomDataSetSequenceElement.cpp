/*
 * Keeps the items of a sequence in order, walks them with one cursor and adds up the bytes they
 * take when written. DicomDataStream writes the sum ahead of the items as a defined length, so it
 * must agree with the bytes that follow.
 */
#include "DicomFile/DicomDataSetSequenceElement.h"

#include "DicomFile/DicomDataSet.h"
#include "Dictionary/ValueRepresentation.h"

#include <new>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomDataSetSequenceElement::DicomDataSetSequenceElement() {
    Kind = 1;
    VR = ValueRepresentation::SQ;
}

DicomDataSetSequenceElement::DicomDataSetSequenceElement(const DicomAttribute& entry) : DicomDataSetElement(entry) {
    Kind = 1;
}

DicomDataSetSequenceElement::~DicomDataSetSequenceElement() {
    ClearItems();
}

DicomDataSet* DicomDataSetSequenceElement::AddItem() {
    std::unique_ptr<DicomDataSet> item(new (std::nothrow) DicomDataSet());
    if (!item)
        return nullptr;
    // Items are held by pointer, so the address returned stays valid while more items are added.
    m_Items.push_back(std::move(item));
    return m_Items.back().get();
}

DicomDataSet* DicomDataSetSequenceElement::FirstItem() {
    m_Cursor = 0;
    return NextItem();
}

DicomDataSet* DicomDataSetSequenceElement::NextItem() {
    if (m_Cursor >= m_Items.size())
        return nullptr;
    return m_Items[m_Cursor++].get();
}

std::uint64_t DicomDataSetSequenceElement::GetItemsLength(bool implicit) const {
    std::uint64_t length = 0;
    // The 8 bytes are the item's tag and 32-bit length: items of 10 and 20 bytes give 46.
    for (const auto& item : m_Items)
        length += item->GetLength(implicit) + 8;
    return length;
}

std::uint64_t DicomDataSetSequenceElement::GetEncodedLength(bool implicit) const {
    // Explicit VR adds the VR and two reserved bytes to tag and length: 46 bytes of items make 58,
    // against 54 in implicit.
    return GetItemsLength(implicit) + (implicit ? 8 : 12);
}

void DicomDataSetSequenceElement::ClearItems() {
    m_Items.clear();
    m_Cursor = 0;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
