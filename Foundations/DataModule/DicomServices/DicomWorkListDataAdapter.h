#pragma once

#include "DataSet/DataAdapter.h"
#include "DataTypes/DicomServerDataType.h"
#include "DicomServices/DicomWorkListFilter.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// Asks a modality worklist server for the scheduled work items that match the filter. The server
// record and the filter are set when the adapter is made (the filter also by SetFilter); Fill does
// not change them.
class DicomWorkListDataAdapter : public DataAdapter {
public:
    explicit DicomWorkListDataAdapter(const DicomServerDataType& server);
    ~DicomWorkListDataAdapter() override;

    const DicomWorkListFilter& GetFilter() const { return m_Filter; }
    DicomWorkListFilter& GetFilter() { return m_Filter; }
    // Copies every attribute of the work item into the filter.
    void SetFilter(const WorkItemDataRow& workItem);
    const DicomServerDataType& GetServer() const { return m_Server; }

    // A C-ECHO to the server; false here.
    virtual bool Echo();

private:
    DicomServerDataType m_Server;
    DicomWorkListFilter m_Filter;
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
