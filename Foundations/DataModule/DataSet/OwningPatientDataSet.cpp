/*
 * Walks from a row up to its relatives, or from a series down to its instances, by way of the data
 * set that holds the row. The single-row getters share Lookup, which finds the data set and calls
 * the matching member function on it. Null passes through: a null row, or one outside a patient or
 * transfer data set, gives null, so calls can be chained.
 */
#include "DataSet/OwningPatientDataSet.h"

namespace Orvane::DataModule {

namespace {
// The related row that the data set's lookup gives, or null.
template <typename RowT, typename ParentT>
ParentT* Lookup(RowT* row, bool (CorePatientDataSet::*lookup)(RowT*, ParentT*&) const) {
    ParentT* found = nullptr;
    // The lookup's bool is not needed: found starts as null and stays so unless the lookup sets
    // it.
    if (const CorePatientDataSet* dataSet = GetOwningPatientDataSet(row)) {
        (dataSet->*lookup)(row, found);
    }
    return found;
}
} // namespace

CorePatientDataSet* GetOwningPatientDataSet(const DataRow* row) {
    DataSet* dataSet = row != nullptr ? row->GetDataSet() : nullptr;
    // Transfer data sets are accepted too, since they hold patient data as well; the cast then
    // confirms the class.
    if (dataSet == nullptr || (dataSet->GetDataSetType() != DataSetType::Patient &&
                               dataSet->GetDataSetType() != DataSetType::Transfer)) {
        return nullptr;
    }
    return dynamic_cast<CorePatientDataSet*>(dataSet);
}

PatientDataRow* GetStudyPatient(StudyDataRow* study) {
    // The explicit types fix the signature of the member pointer. GetPatient is also used for
    // series and instance rows, and this selects the form that takes a study.
    return Lookup<StudyDataRow, PatientDataRow>(study, &CorePatientDataSet::GetPatient);
}

StudyDataRow* GetSeriesStudy(SeriesDataRow* series) {
    return Lookup<SeriesDataRow, StudyDataRow>(series, &CorePatientDataSet::GetStudy);
}

PatientDataRow* GetSeriesPatient(SeriesDataRow* series) {
    return Lookup<SeriesDataRow, PatientDataRow>(series, &CorePatientDataSet::GetPatient);
}

EquipmentDataRow* GetSeriesEquipment(SeriesDataRow* series) {
    return Lookup<SeriesDataRow, EquipmentDataRow>(series, &CorePatientDataSet::GetEquipment);
}

SeriesDataRow* GetInstanceSeries(InstanceDataRow* instance) {
    return Lookup<InstanceDataRow, SeriesDataRow>(instance, &CorePatientDataSet::GetSeries);
}

StudyDataRow* GetInstanceStudy(InstanceDataRow* instance) {
    return Lookup<InstanceDataRow, StudyDataRow>(instance, &CorePatientDataSet::GetStudy);
}

PatientDataRow* GetInstancePatient(InstanceDataRow* instance) {
    return Lookup<InstanceDataRow, PatientDataRow>(instance, &CorePatientDataSet::GetPatient);
}

EquipmentDataRow* GetInstanceEquipment(InstanceDataRow* instance) {
    return Lookup<InstanceDataRow, EquipmentDataRow>(instance, &CorePatientDataSet::GetEquipment);
}

bool GetSeriesHierarchy(SeriesDataRow* series, EquipmentDataRow*& equipment, StudyDataRow*& study,
                        PatientDataRow*& patient) {
    equipment = GetSeriesEquipment(series);
    study = GetSeriesStudy(series);
    // The study may be null here, in which case the patient comes back null as well.
    patient = GetStudyPatient(study);
    // All or nothing: a series with study and patient but no equipment yields false and three
    // nulls, so a caller never sees a partial hierarchy.
    if (equipment == nullptr || study == nullptr || patient == nullptr) {
        equipment = nullptr;
        study = nullptr;
        patient = nullptr;
        return false;
    }
    return true;
}

bool GetSeriesInstances(SeriesDataRow* series, DataCollection<InstanceDataRow*>& instances) {
    // Cleared before the data set is looked up, so a series outside a data set leaves an empty
    // collection, not the rows of an earlier call.
    instances.Clear();
    const CorePatientDataSet* dataSet = GetOwningPatientDataSet(series);
    return dataSet != nullptr && dataSet->GetChildInstances(series, instances);
}

} // namespace Orvane::DataModule
