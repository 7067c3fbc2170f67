#pragma once

#include <cstdint>

#include "DataSet/DataRow.h"
#include "DataSet/PatientDataSetDataRow.h"

namespace Orvane::DataModule::Testing {

// A row of a given type, for the families whose own row classes do not matter to a test.
template <int32_t TypeV> class TypedRow : public PatientDataSetDataRow {
public:
    TypedRow() { SetRowType(TypeV); }
};

// Custom data that counts its deletions.
class CountedData : public DataRow::CustomData {
public:
    explicit CountedData(int& deletions) : m_Deletions(deletions) {}
    ~CountedData() override { ++m_Deletions; }

private:
    int& m_Deletions;
};

} // namespace Orvane::DataModule::Testing
