#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DicomCodec/DicomDataSetElement.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataSet;

// A sequence element (VR SQ) of the own data set: its items, each a data set of its own, owned.
class DicomDataSetSequenceElement : public DicomDataSetElement {
public:
    DicomDataSetSequenceElement();
    explicit DicomDataSetSequenceElement(const DicomAttribute& entry);
    ~DicomDataSetSequenceElement() override;

    // A new empty item at the end; null when it cannot be made.
    DicomDataSet* AddItem();
    // The first item, the cursor then on the second; NextItem walks on. Null at the end.
    DicomDataSet* FirstItem();
    DicomDataSet* NextItem();
    std::uint32_t GetItemCount() const { return static_cast<std::uint32_t>(m_Items.size()); }
    const std::vector<std::unique_ptr<DicomDataSet>>& GetItems() const { return m_Items; }
    // Every item with its 8-byte item header; computed anew on each call.
    std::uint64_t GetItemsLength(bool implicit) const;
    std::uint64_t GetEncodedLength(bool implicit) const override;
    void ClearItems();

private:
    std::vector<std::unique_ptr<DicomDataSet>> m_Items;
    std::size_t m_Cursor = 0;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
