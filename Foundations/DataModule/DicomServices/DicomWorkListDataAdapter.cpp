#include "DicomServices/DicomWorkListDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

DicomWorkListDataAdapter::DicomWorkListDataAdapter(const DicomServerDataType& server) : m_Server(server) {}

DicomWorkListDataAdapter::~DicomWorkListDataAdapter() = default;

void DicomWorkListDataAdapter::SetFilter(const WorkItemDataRow& workItem) {
    m_Filter = workItem;
}

bool DicomWorkListDataAdapter::Echo() {
    return false;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
