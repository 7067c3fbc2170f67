#pragma once

#include "DicomServices/DicomWorkListDataAdapter.h"
#include "DicomVendor/DcmScu32.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// The worklist query over the DICOM network library "dcmscu32.dll". The answers of the last query
// stay with the adapter until the next query or its end.
class EtiamWorkListDataAdapter : public DicomWorkListDataAdapter {
public:
    explicit EtiamWorkListDataAdapter(const DicomServerDataType& server);
    ~EtiamWorkListDataAdapter() override;

    // Whether the library can be loaded.
    bool Initialize() override;
    // Fills a work-item data set with one row per answer of the server.
    bool Fill(DataSet& dataSet) override;
    using DicomWorkListDataAdapter::Fill;
    bool Echo() override;

private:
    // Tracing, then the time-outs of the server record.
    void SetUpLibrary() const;
    // A C-ECHO, without any traffic when the server does not offer verification.
    bool Verify() const;
    void FreeAnswers();

    EtDcmWorklistAnswer* m_Answers = nullptr;
};

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
