/*
 * Builds one chain of patient, study, series, equipment and instance in a data set, so that a test
 * gets an instance with its parents from one call.
 */
#include "LinkedRows.h"

#include "DataSet/EquipmentDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"

namespace DataSourceTest {

using namespace Orvane::DataModule;

InstanceDataRow* AddLinkedInstance(PatientDataSet& dataSet, SOPClass::Enum sopClass) {
    PatientDataRow* patient = dataSet.NewPatientRow();
    StudyDataRow* study = dataSet.NewStudyRow();
    SeriesDataRow* series = dataSet.NewSeriesRow(sopClass);
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(sopClass);
    InstanceDataRow* instance = dataSet.NewInstanceRow(sopClass);
    // The && chain stops at the first null row or refused link: no Add call gets a null row, and a
    // parent is added before the rows linked under it.
    const bool linked = patient && study && series && equipment && instance && dataSet.AddPatient(patient) &&
                        dataSet.AddStudy(patient, study) && dataSet.AddSeries(study, series) &&
                        dataSet.AddEquipment(series, equipment) && dataSet.AddInstance(series, instance);
    return linked ? instance : nullptr;
}

} // namespace DataSourceTest
