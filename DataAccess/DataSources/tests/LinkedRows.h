#pragma once

#include "DataSet/PatientDataSet.h"

namespace DataSourceTest {

// A new instance of the SOP class in the data set with its own patient, study, series and equipment,
// all linked; null when a row is refused.
Orvane::DataModule::InstanceDataRow* AddLinkedInstance(Orvane::DataModule::PatientDataSet& dataSet,
                                                       Orvane::DataModule::SOPClass::Enum sopClass);

} // namespace DataSourceTest
