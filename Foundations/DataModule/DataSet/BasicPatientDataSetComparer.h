#pragma once

#include "DataSet/PatientDataSetComparer.h"

namespace Orvane::DataModule {

class PatientDataRow;

// Patients are the same when their identifiers and the family and given names of their names
// are equal and set; studies by their study UID; series by their class and series UID; instances
// by their class and SOP instance UID, unless instances are kept distinct. Texts and UIDs compare
// exactly (case included); a value that is not set equals nothing.
class BasicPatientDataSetComparer : public PatientDataSetComparer {
public:
    using PatientDataSetComparer::PatientDataSetComparer;

    bool CompareInstances(const DataRow* a, const DataRow* b) const override;
    bool CompareSeries(const DataRow* a, const DataRow* b) const override;
    bool CompareStudies(const DataRow* a, const DataRow* b) const override;
    bool ComparePatients(const DataRow* a, const DataRow* b) const override;

protected:
    // Both set and the same; the identifier of a must hold more than blanks, so that patients
    // without identifier are never merged.
    static bool SamePatientID(const PatientDataRow& a, const PatientDataRow& b);
};

} // namespace Orvane::DataModule
