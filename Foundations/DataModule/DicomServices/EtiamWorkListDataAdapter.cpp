#include "DicomServices/EtiamWorkListDataAdapter.h"

#include "DataSet/WorkItemDataSet.h"
#include "DicomServices/DicomDataConnection.h"
#include "DicomServices/NetworkServicesCalls.h"
#include "DicomServices/WorkListBlocks.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"
#include "FileUtils/ExternalLibrary.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

EtiamWorkListDataAdapter::EtiamWorkListDataAdapter(const DicomServerDataType& server)
    : DicomWorkListDataAdapter(server) {}

EtiamWorkListDataAdapter::~EtiamWorkListDataAdapter() {
    FreeAnswers();
}

bool EtiamWorkListDataAdapter::Initialize() {
    return CanLoadLibrary(EtiamDcmScu32Wrapper::LibraryName);
}

void EtiamWorkListDataAdapter::FreeAnswers() {
    if (m_Answers != nullptr && EnsureDcmScu32Loaded())
        DcmScu32().etDcmBwlmFreeRspList(m_Answers);
    m_Answers = nullptr;
}

void EtiamWorkListDataAdapter::SetUpLibrary() const {
    const DcmScu32Functions& library = DcmScu32();
    const int verbose = GetServer().VerboseTracing.GetValue() ? 1 : 0;
    const int debug = GetServer().DebugTracing.GetValue() ? 1 : 0;
    library.etDcmBwlmSetVerbose(verbose);
    library.etDcmSetVerbose(verbose);
    library.etDcmBwlmSetDebug(debug);
    library.etDcmSetDebug(debug);
    // The library's waits are bounded for this peer too: the server record's time-outs, or the
    // defaults of a connection.
    SetLibraryTimeouts(GetServer().ConnectionTimeout.GetValue(), GetServer().ResponseTimeout.GetValue());
}

bool EtiamWorkListDataAdapter::Verify() const {
    return GetServer().VerificationSupported.GetValue() && CallEcho(GetServer()) == 0;
}

bool EtiamWorkListDataAdapter::Echo() {
    if (!EnsureDcmScu32Loaded() || GetServer().IsIncomplete(false))
        return false;
    SetUpLibrary();
    return Verify();
}

bool EtiamWorkListDataAdapter::Fill(DataSet& dataSet) {
    if (!EnsureDcmScu32Loaded() || GetServer().IsIncomplete(false))
        return false;
    dataSet.Clear();
    auto* workItems = dynamic_cast<WorkItemDataSet*>(&dataSet);
    if (workItems == nullptr || dataSet.GetDataSetType() != DataSetType::WorkItem)
        return false;
    SetUpLibrary();
    if (GetServer().VerificationRequired.GetValue() && !Verify())
        return false;

    FreeAnswers();
    const PeerTexts peer = GetPeerTexts(GetServer());
    const std::vector<unsigned char> association = MakeAssociationBlock(peer);
    const std::vector<unsigned char> keys = MakeKeyBlock(GetFilter());
    EtDcmWorklistAnswer* answers = nullptr;
    if (DcmScu32().etDcmBwlmGetWorklistEx(peer.callingAeTitle.c_str(), association.data(), &answers,
                                          keys.data(), 0, 0) != 0) {
        // Whatever the library left there is not kept.
        if (answers != nullptr)
            DcmScu32().etDcmBwlmFreeRspList(answers);
        return false;
    }
    m_Answers = answers;
    for (const EtDcmWorklistAnswer* answer = m_Answers; answer != nullptr; answer = answer->next) {
        WorkItemDataRow* row = workItems->NewWorkItemRow();
        if (row == nullptr)
            return false;
        ReadWorkItemAnswer(*answer, *row);
        if (!workItems->AddWorkItem(row))
            return false;
    }
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
