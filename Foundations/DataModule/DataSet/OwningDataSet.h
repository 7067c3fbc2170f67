#pragma once

#include "DataSet/DataRow.h"
#include "DataSet/DataSet.h"

namespace Orvane::DataModule {

// The data set of the row's table when it is of the given kind and class; null for a null row, a
// row outside a table, or a data set of another kind.
template <typename DataSetT> DataSetT* GetOwningDataSet(const DataRow* row, DataSetType::Enum type) {
    DataSet* dataSet = row != nullptr ? row->GetDataSet() : nullptr;
    if (dataSet == nullptr || dataSet->GetDataSetType() != type) {
        return nullptr;
    }
    return dynamic_cast<DataSetT*>(dataSet);
}

} // namespace Orvane::DataModule
