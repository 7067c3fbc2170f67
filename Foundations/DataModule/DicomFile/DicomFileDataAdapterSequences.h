#pragma once

// The sequence readers and writers of the file adapter, for the sources that read or write sequences
// of items: one entry of a multi-valued value per item, through the item reader or writer of the
// entry's type (the adapter's ReadSequenceItem and WriteSequenceItem).
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataAdapter.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// A matrix goes through the codec as the list of its values, row by row (the codec knows the list
// type, not the matrix).
template <int R, int C> CodecValue::DoubleList& AsList(MatrixDataType<NumberDataType<double>, R, C>& matrix) {
    return matrix;
}
template <int R, int C>
const CodecValue::DoubleList& AsList(const MatrixDataType<NumberDataType<double>, R, C>& matrix) {
    return matrix;
}

template <typename T>
bool DicomFileDataAdapter::ReadSequence(const std::int32_t& id, CoreMultiDataType<T, unsigned int>& value,
                                        DicomDataElement* parent) {
    // Entries left from before (null ones too) must not become items of this file.
    value.Clear();
    value.SetModified(false);
    std::unique_ptr<DicomDataElement> sequence = FindElement(id, parent, 0);
    if (!sequence) {
        return true;
    }
    value.SetModified(true);
    for (std::uint32_t index = 0;; ++index) {
        std::unique_ptr<DicomDataElement> item = GetItem(sequence.get(), index);
        if (!item) {
            return true;
        }
        // A partly read sequence never reaches the row.
        if (!ReadSequenceItem(value[index], item.get())) {
            value.Clear();
            value.SetModified(false);
            return false;
        }
    }
}

template <typename T>
bool DicomFileDataAdapter::WriteSequence(const std::int32_t& id, const CoreMultiDataType<T, unsigned int>& value,
                                         DicomDataElement* parent) {
    if (value.IsNull() && !value.IsModified()) {
        return true;
    }
    // The items replace those of the file being rewritten. Inside an item just added there is
    // nothing to replace, and a top-level attribute of the same tag must stay.
    if (parent == nullptr) {
        RemoveElement(id);
    }
    const bool allNull = value.IsNull();
    for (const auto& entry : value.GetValues()) {
        std::unique_ptr<DicomDataElement> item = AddElement(id, parent, false, 0);
        if (!item) {
            return false;
        }
        if (!allNull && !WriteSequenceItem(entry.second, item.get())) {
            return false;
        }
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
