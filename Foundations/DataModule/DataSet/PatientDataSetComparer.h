#pragma once

#include "DataSet/DataSetComparer.h"

namespace Orvane::DataModule {

// Compares the rows of patient data sets family by family: patients, studies, series and
// instances (general instances and images). Rows of other families (equipments, presentation
// states, raw data, documents, reports) are never the same.
class PatientDataSetComparer : public DataSetComparer {
public:
    using DataSetComparer::DataSetComparer;

    // False for rows of different families and for a null row.
    bool Equals(const DataRow* a, const DataRow* b) const override;

    virtual bool CompareInstances(const DataRow* a, const DataRow* b) const = 0;
    virtual bool CompareSeries(const DataRow* a, const DataRow* b) const = 0;
    virtual bool CompareStudies(const DataRow* a, const DataRow* b) const = 0;
    virtual bool ComparePatients(const DataRow* a, const DataRow* b) const = 0;
};

} // namespace Orvane::DataModule
