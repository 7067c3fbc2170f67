#pragma once

#include <cstdint>

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataCollection.h"

namespace Orvane::DataModule::DataAdapterModule {

// What a store that reads one instance at a time does with the five rows it made: it adds them to
// the caller's patient data set, reusing at each level a row the data set's comparer finds equal
// (the patient, the study under it, the series under the study; the series' equipment as it is
// when the series has one), and records the instance used in the collection.
//
// When the series already holds an equal instance, that one must be an image, and the load options
// say what it takes from the new row: 0x2 its pixel buffer (refused when the image has one
// already), 0x1 or 0x10 its icon (refused when the image's icon holds frames or a buffer). Without
// either option the merge fails.
//
// False at the first step that fails; what was added before stays. The rows must have been made
// by this data set (New...Row); the ones not used wait among the new rows of their tables.
bool MergeInstanceHierarchy(CorePatientDataSet& dataSet, DataCollection<InstanceDataRow*>& instances,
                            PatientDataRow* patient, StudyDataRow* study, SeriesDataRow* series,
                            EquipmentDataRow* equipment, InstanceDataRow* instance, int32_t loadOptions);

} // namespace Orvane::DataModule::DataAdapterModule
