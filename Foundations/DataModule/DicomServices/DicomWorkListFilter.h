#pragma once

#include "DataSet/WorkItemDataRow.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The filter of a worklist query: a work item whose set values are the matching keys.
class DicomWorkListFilter : public WorkItemDataRow {
public:
    DicomWorkListFilter() = default;
    // Every attribute of the work item.
    explicit DicomWorkListFilter(const WorkItemDataRow& workItem);
    ~DicomWorkListFilter() override;
    DicomWorkListFilter& operator=(const WorkItemDataRow& workItem);
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
