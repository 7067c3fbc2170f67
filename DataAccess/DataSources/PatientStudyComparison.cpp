/*
 * Reduces each data set to its row counts and its first patient and study rows, then compares the
 * two summaries. A null set or one whose rows cannot be fetched makes the answer false, so two
 * null sets do not match. Rows after the first matter only through their number.
 */
#include "DataSources/PatientStudyComparison.h"

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/StudyDataRow.h"

namespace VeloCore {

using namespace Orvane::DataModule;

namespace {

struct FirstRows {
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    std::size_t patients = 0;
    std::size_t studies = 0;
};

bool ReadFirstRows(const CorePatientDataSet* dataSet, FirstRows& rows) {
    DataCollection<PatientDataRow*> patients;
    DataCollection<StudyDataRow*> studies;
    if (dataSet == nullptr || !dataSet->GetPatientRows(patients) || !dataSet->GetStudyRows(studies)) {
        return false;
    }
    rows.patients = patients.GetCount();
    rows.studies = studies.GetCount();
    rows.patient = patients.GetFirst();
    rows.study = studies.GetFirst();
    return true;
}

} // namespace

bool SamePatientAndStudy(const CorePatientDataSet* a, const CorePatientDataSet* b) {
    FirstRows first;
    FirstRows second;
    // Counts are compared before any row is dereferenced. Testing only the first set for zero is
    // enough, because the counts are equal by then.
    if (!ReadFirstRows(a, first) || !ReadFirstRows(b, second) || first.patients != second.patients ||
        first.studies != second.studies || first.patients == 0 || first.studies == 0) {
        return false;
    }
    return first.patient->m_PatientName.ToString() == second.patient->m_PatientName.ToString() &&
           first.patient->m_PatientID.ToDisplayString() == second.patient->m_PatientID.ToDisplayString() &&
           first.study->m_StudyID.ToDisplayString() == second.study->m_StudyID.ToDisplayString();
}

} // namespace VeloCore
