/*
 * Compares two patients by patient ID alone.
 */
#include "DataSet/LoosyPatientDataSetComparer.h"

#include "DataSet/PatientDataRow.h"

namespace Orvane::DataModule {

bool LoosyPatientDataSetComparer::ComparePatients(const DataRow* a, const DataRow* b) const {
    // The cast gives null for a null row or one of another class, and such a pair is never equal.
    const auto* patientA = dynamic_cast<const PatientDataRow*>(a);
    const auto* patientB = dynamic_cast<const PatientDataRow*>(b);
    return patientA != nullptr && patientB != nullptr && SamePatientID(*patientA, *patientB);
}

} // namespace Orvane::DataModule
