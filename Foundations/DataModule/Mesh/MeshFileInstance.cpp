#include "Mesh/MeshFileInstance.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/PatientDataSet.h"

namespace Orvane::ObjectsIO {

using namespace Orvane::DataModule;
using DataAdapterModule::DataAdapter;

std::unique_ptr<DataAdapter> MeshFileAdapter(const std::string& path) {
    return DataAdapterModule::CreateDataAdapter(DataAdapterModule::DataAdapterType::VantelFile, path);
}

InstanceDataRow* FillFromFile(DataAdapter& adapter, PatientDataSet& dataSet, SOPClass::Enum sopClass) {
    const std::int32_t readFlags = 0;
    const std::int32_t frame = 0;
    const std::int32_t option1 = 1;
    const std::int32_t option2 = 0;
    DataCollection<InstanceDataRow*> rows;
    if (!adapter.Fill(dataSet, rows, &readFlags, &frame, &option1, &option2, &sopClass)) {
        return nullptr;
    }
    return rows.First();
}

} // namespace Orvane::ObjectsIO
