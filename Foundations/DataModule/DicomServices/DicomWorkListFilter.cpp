#include "DicomServices/DicomWorkListFilter.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

DicomWorkListFilter::DicomWorkListFilter(const WorkItemDataRow& workItem) {
    WorkItemDataRow::operator=(workItem);
}

DicomWorkListFilter::~DicomWorkListFilter() = default;

DicomWorkListFilter& DicomWorkListFilter::operator=(const WorkItemDataRow& workItem) {
    WorkItemDataRow::operator=(workItem);
    return *this;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
