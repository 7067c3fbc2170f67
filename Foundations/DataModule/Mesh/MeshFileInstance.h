#pragma once

#include "DataSet/DataAdapter.h"
#include "DataSet/PatientDataSet.h"
#include "DataTypes/SOPClass.h"

#include <memory>
#include <string>

namespace Orvane::ObjectsIO {

// Mesh and volume instances are kept in the system's own files: the adapter of one, null when that
// adapter type is not available.
std::unique_ptr<DataModule::DataAdapterModule::DataAdapter> MeshFileAdapter(const std::string& path);
// Reads the adapter's file into the data set; the first instance read, or null.
DataModule::InstanceDataRow* FillFromFile(DataModule::DataAdapterModule::DataAdapter& adapter,
                                          DataModule::PatientDataSet& dataSet,
                                          DataModule::SOPClass::Enum sopClass);

} // namespace Orvane::ObjectsIO
