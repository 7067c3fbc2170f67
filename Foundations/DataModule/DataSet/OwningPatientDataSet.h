#pragma once

#include "DataSet/CorePatientDataSet.h"

namespace Orvane::DataModule {

// The patient (or transfer) data set that owns the row's table; null for a row outside a table
// or in a data set of another kind.
CorePatientDataSet* GetOwningPatientDataSet(const DataRow* row);

// The related row through the row's own patient data set; null for a null row, a row outside a
// patient data set, or a missing link.
PatientDataRow* GetStudyPatient(StudyDataRow* study);
StudyDataRow* GetSeriesStudy(SeriesDataRow* series);
PatientDataRow* GetSeriesPatient(SeriesDataRow* series);
EquipmentDataRow* GetSeriesEquipment(SeriesDataRow* series);
SeriesDataRow* GetInstanceSeries(InstanceDataRow* instance);
StudyDataRow* GetInstanceStudy(InstanceDataRow* instance);
PatientDataRow* GetInstancePatient(InstanceDataRow* instance);
EquipmentDataRow* GetInstanceEquipment(InstanceDataRow* instance);
// The series' equipment and study and the study's patient, the rows written along with a series;
// false, with all three null, when one of them is missing.
bool GetSeriesHierarchy(SeriesDataRow* series, EquipmentDataRow*& equipment, StudyDataRow*& study,
                        PatientDataRow*& patient);
// The series' instances, into a collection emptied first; false outside a patient data set.
bool GetSeriesInstances(SeriesDataRow* series, DataCollection<InstanceDataRow*>& instances);

} // namespace Orvane::DataModule
