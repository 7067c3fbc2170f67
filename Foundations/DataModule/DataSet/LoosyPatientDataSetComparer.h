#pragma once

#include "DataSet/BasicPatientDataSetComparer.h"

namespace Orvane::DataModule {

// The comparer of the system's patient data sets: patients are the same when their identifiers
// are, whatever their names (a name written differently by two devices does not split a patient).
class LoosyPatientDataSetComparer : public BasicPatientDataSetComparer {
public:
    using BasicPatientDataSetComparer::BasicPatientDataSetComparer;

    bool ComparePatients(const DataRow* a, const DataRow* b) const override;
};

} // namespace Orvane::DataModule
