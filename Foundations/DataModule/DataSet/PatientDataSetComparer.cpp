#include "DataSet/PatientDataSetComparer.h"

#include "DataSet/DataRow.h"

namespace Orvane::DataModule {

bool PatientDataSetComparer::Equals(const DataRow* a, const DataRow* b) const {
    if (a == nullptr || b == nullptr || a->GetCategory() != b->GetCategory()) {
        return false;
    }
    switch (a->GetCategory()) {
    case DataRowCategory::Patient:
        return ComparePatients(a, b);
    case DataRowCategory::Study:
        return CompareStudies(a, b);
    case DataRowCategory::Series:
        return CompareSeries(a, b);
    case DataRowCategory::Instance:
    case DataRowCategory::Image:
        return CompareInstances(a, b);
    default:
        return false;
    }
}

} // namespace Orvane::DataModule
