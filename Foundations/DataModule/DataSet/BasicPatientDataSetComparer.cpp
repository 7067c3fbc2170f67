/*
 * Decides whether two rows stand for the same patient, study, series or instance by comparing
 * their identifying values. Each comparison first brings both rows to its own row class through
 * Rows, so that a null or foreign row gives false before any field is read. Patients must in
 * addition have an identifier and names that hold more than blanks.
 */
#include "DataSet/BasicPatientDataSetComparer.h"

#include "Common/TextHelpers.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"

namespace Orvane::DataModule {

namespace {
const std::string kBlanks = " \t\r\n";

bool HasText(const WStringDataType& value) {
    return !Trim(value.ToString(), kBlanks).empty();
}

const WStringDataType& NameComponent(const PatientDataRow& row, PersonNameComponent::Enum component) {
    // Only the alphabetic form of the name is consulted; differences in other representations do
    // not keep patients apart.
    return row.m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic).GetValue(component);
}

template <typename RowT> bool Rows(const DataRow* a, const DataRow* b, const RowT*& rowA, const RowT*& rowB) {
    // dynamic_cast turns null into null, so callers need no check of their own. The outputs may be
    // used only after a true result.
    rowA = dynamic_cast<const RowT*>(a);
    rowB = dynamic_cast<const RowT*>(b);
    return rowA != nullptr && rowB != nullptr;
}
} // namespace

bool BasicPatientDataSetComparer::SamePatientID(const PatientDataRow& a, const PatientDataRow& b) {
    // Looking at one side is enough, because the two are already known to be equal.
    return a.m_PatientID == b.m_PatientID && HasText(a.m_PatientID);
}

bool BasicPatientDataSetComparer::ComparePatients(const DataRow* a, const DataRow* b) const {
    const PatientDataRow* patientA = nullptr;
    const PatientDataRow* patientB = nullptr;
    if (!Rows(a, b, patientA, patientB) || !SamePatientID(*patientA, *patientB)) {
        return false;
    }
    const WStringDataType& familyA = NameComponent(*patientA, PersonNameComponent::FamilyName);
    const WStringDataType& givenA = NameComponent(*patientA, PersonNameComponent::GivenName);
    // Two patients with the same identifier and family name but no given name on either side are
    // still different.
    return familyA == NameComponent(*patientB, PersonNameComponent::FamilyName) &&
           givenA == NameComponent(*patientB, PersonNameComponent::GivenName) && HasText(familyA) &&
           HasText(givenA);
}

bool BasicPatientDataSetComparer::CompareStudies(const DataRow* a, const DataRow* b) const {
    const StudyDataRow* studyA = nullptr;
    const StudyDataRow* studyB = nullptr;
    return Rows(a, b, studyA, studyB) && studyA->m_StudyInstanceUID == studyB->m_StudyInstanceUID;
}

bool BasicPatientDataSetComparer::CompareSeries(const DataRow* a, const DataRow* b) const {
    const SeriesDataRow* seriesA = nullptr;
    const SeriesDataRow* seriesB = nullptr;
    // Rows of different classes derived from SeriesDataRow would both pass the cast, so the row
    // type is compared too.
    return Rows(a, b, seriesA, seriesB) && a->GetRowType() == b->GetRowType() &&
           seriesA->m_SeriesInstanceUID == seriesB->m_SeriesInstanceUID;
}

bool BasicPatientDataSetComparer::CompareInstances(const DataRow* a, const DataRow* b) const {
    const InstanceDataRow* instanceA = nullptr;
    const InstanceDataRow* instanceB = nullptr;
    // When instances are kept distinct, even a row compared with itself gives false.
    return !HasDistinctInstances() && Rows(a, b, instanceA, instanceB) &&
           a->GetRowType() == b->GetRowType() && instanceA->m_SOPInstanceUID == instanceB->m_SOPInstanceUID;
}

} // namespace Orvane::DataModule
