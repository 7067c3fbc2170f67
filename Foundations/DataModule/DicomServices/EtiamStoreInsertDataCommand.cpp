#include "DicomServices/EtiamStoreInsertDataCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/TransferDataSet.h"
#include "DicomServices/DicomDataConnection.h"
#include "DicomServices/NetworkCodePage.h"
#include "DicomServices/NetworkServicesCalls.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

namespace {

constexpr int MaxRetries = 10;
constexpr int ResultOfMissingCode = 16;

// What the library's callback gets back with each report.
struct StoreContext {
    TransferDataRow* transfer;
    const DicomServerDataType* server;
};

bool IsSomeFilesFailed(int result) {
    return result >= ETDCM_SOME_FILES_FAILED_FIRST && result <= ETDCM_SOME_FILES_FAILED_LAST;
}

void CopyUid(char (&field)[65], const std::string& uid) {
    // A UID too long for its field is left out rather than cut: the library then reads the file's own.
    std::memset(field, 0, sizeof field);
    if (uid.size() < sizeof field)
        std::memcpy(field, uid.data(), uid.size());
}

std::string UidText(const UIDDataType& uid) {
    return uid.IsNull() ? std::string() : uid.GetValue();
}

// The records of one send; every path text and the array go with the object.
class FileRecords {
public:
    explicit FileRecords(const std::vector<InstanceDataRow*>& instances) : m_Records(instances.size()) {
        for (std::size_t i = 0; i < instances.size(); ++i) {
            InstanceDataRow* instance = instances[i];
            EtDcmStoreFile& record = m_Records[i];
            std::memset(&record, 0, sizeof record);
            const std::string path = Utf8ToAnsi(instance->m_SourceFile.GetValue());
            record.path = static_cast<char*>(std::malloc(path.size() + 1));
            if (record.path != nullptr)
                std::memcpy(record.path, path.c_str(), path.size() + 1);
            CopyUid(record.sopClassUid, instance->m_SOPClassUID.IsNull() ? "" : instance->m_SOPClassUID.ToString());
            CopyUid(record.transferSyntaxUid, instance->m_FileMetaInformation.TransferSyntaxUID.IsNull()
                                                  ? ""
                                                  : instance->m_FileMetaInformation.TransferSyntaxUID.ToString());
            CopyUid(record.sopInstanceUid, UidText(instance->m_SOPInstanceUID));
            if (SeriesDataRow* series = GetInstanceSeries(instance)) {
                CopyUid(record.seriesInstanceUid, UidText(series->m_SeriesInstanceUID));
                if (StudyDataRow* study = GetSeriesStudy(series))
                    CopyUid(record.studyInstanceUid, UidText(study->m_StudyInstanceUID));
            }
        }
    }
    ~FileRecords() {
        for (EtDcmStoreFile& record : m_Records)
            std::free(record.path);
    }
    FileRecords(const FileRecords&) = delete;
    FileRecords& operator=(const FileRecords&) = delete;

    EtDcmStoreFile* Data() { return m_Records.data(); }
    int Count() const { return static_cast<int>(m_Records.size()); }

private:
    std::vector<EtDcmStoreFile> m_Records;
};

void SetInstanceOutcome(InstanceDataRow* instance, int status) {
    if (status == ETDCM_SUCCESS) {
        instance->m_TransferStatus.SetValue(TransferStatus::Success);
        instance->m_TransferErrorCode.SetNull();
        instance->m_TransferErrorText.SetNull();
        return;
    }
    instance->m_TransferStatus.SetValue(TransferStatus::Error);
    instance->m_TransferErrorCode.SetValue(status);
    instance->m_TransferErrorText.SetValue(AnsiToUtf8(GetLibraryErrorText(status)));
}

bool IsFailed(const InstanceDataRow* instance) {
    return instance->m_TransferStatus.IsNull() || instance->m_TransferStatus.GetValue() == TransferStatus::Error ||
           instance->m_TransferStatus.GetValue() == TransferStatus::Unknown;
}

} // namespace

EtiamStoreInsertDataCommand::~EtiamStoreInsertDataCommand() = default;

bool EtiamStoreInsertDataCommand::Fail(int code, int detail, const std::string& message) {
    GetError().Set(code, detail, message);
    return false;
}

int EtiamStoreInsertDataCommand::StoreProgress(EtDcmStoreStatus* status) {
    if (status == nullptr)
        return 3;
    if (status->status == ETDCM_NO_FILE)
        return 0;
    const auto* context = static_cast<const StoreContext*>(status->context);
    if (context == nullptr || context->transfer == nullptr)
        return 3;
    InstanceDataRow* instance = nullptr;
    if (HasTransferSeries(context->transfer)) {
        const std::string reported =
            AnsiToUtf8(std::string(status->path, strnlen(status->path, sizeof status->path)));
        DataCollection<InstanceDataRow*> instances;
        GetSeriesInstances(GetTransferSeries(context->transfer), instances);
        for (InstanceDataRow* candidate : instances)
            if (candidate->m_SourceFile.GetValue() == reported)
                instance = candidate;
    } else {
        instance = GetTransferInstance(context->transfer);
    }
    if (instance == nullptr)
        return 3;
    SetInstanceOutcome(instance, status->status);
    switch (status->status) {
    case ETDCM_SUCCESS:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 16:
    case 161:
        return 0;
    default:
        return 16;
    }
}

int EtiamStoreInsertDataCommand::Send(const DicomDataConnection& connection, TransferDataRow* transfer,
                                      const std::vector<InstanceDataRow*>& instances) {
    FileRecords records(instances);
    StoreContext context{transfer, &connection.GetServer()};
    const PeerTexts peer = GetPeerTexts(connection.GetServer());
    return DcmScu32().etDcmEnhancedStoreFiles(peer.callingAeTitle.c_str(), peer.calledAeTitle.c_str(),
                                              peer.host.c_str(), peer.port, records.Data(), records.Count(), 0, 0,
                                              &EtiamStoreInsertDataCommand::StoreProgress, &context);
}

int EtiamStoreInsertDataCommand::Summarise(TransferDataRow* transfer, const std::vector<InstanceDataRow*>& instances,
                                           bool& failed) {
    transfer->SetStatus(TransferStatus::Success);
    transfer->Code.SetValue(0);
    transfer->Success.SetValue(0);
    transfer->Warning.SetValue(0);
    transfer->Error.SetValue(0);
    transfer->Message.SetNull();
    int success = 0;
    int errors = 0;
    int result = instances.empty() ? ResultOfMissingCode : 0;
    for (InstanceDataRow* instance : instances) {
        if (!instance->m_TransferStatus.IsNull() && instance->m_TransferStatus.GetValue() == TransferStatus::Success)
            ++success;
        if (!IsFailed(instance))
            continue;
        ++errors;
        if (result == 0)
            result = instance->m_TransferErrorCode.IsNull() ? ResultOfMissingCode
                                                            : instance->m_TransferErrorCode.GetValue();
    }
    transfer->Success.SetValue(success);
    transfer->Error.SetValue(errors);
    if (errors != 0) {
        transfer->SetStatus(success == 0 ? TransferStatus::Error : TransferStatus::Warning);
        transfer->Code.SetValue(result);
        transfer->Message.SetValue(AnsiToUtf8(GetLibraryErrorText(result)));
    }
    failed = errors != 0;
    return result;
}

bool EtiamStoreInsertDataCommand::Execute(DataConnection* connection) {
    auto* dicom = dynamic_cast<DicomDataConnection*>(connection);
    TransferDataRow* transfer = GetTransfer();
    if (!IsValid() || dicom == nullptr || connection->GetAdapterType() != GetAdapterType() || !connection->IsValid() ||
        !EnsureDcmScu32Loaded())
        return Fail(DataAdapterErrorCode::InsertCommandNotInitialized, 0,
                    DataAdapterError::GetCodeText(DataAdapterErrorCode::InsertCommandNotInitialized));
    const int retries = std::clamp(connection->GetRetryCount(), 0, MaxRetries);

    DataCollection<InstanceDataRow*> collection;
    GetTransferInstances(transfer, collection);
    const std::vector<InstanceDataRow*> instances(collection.begin(), collection.end());
    if (instances.empty())
        return Fail(DataAdapterErrorCode::InsertCommandNotInitialized, 0,
                    DataAdapterError::GetCodeText(DataAdapterErrorCode::InsertCommandNotInitialized));
    for (InstanceDataRow* instance : instances) {
        instance->m_TransferStatus.SetValue(TransferStatus::Unknown);
        instance->m_TransferErrorCode.SetValue(0);
        instance->m_TransferErrorText.SetNull();
        instance->m_TransferAttempts.SetValue(1);
    }

    std::vector<InstanceDataRow*> toSend = instances;
    while (!toSend.empty()) {
        const int result = Send(*dicom, transfer, toSend);
        if (result != ETDCM_SUCCESS && !IsSomeFilesFailed(result))
            return Fail(DataAdapterErrorCode::InsertCommandFailed, result, AnsiToUtf8(GetLibraryErrorText(result)));
        toSend.clear();
        for (InstanceDataRow* instance : instances) {
            const bool retryable = !instance->m_TransferStatus.IsNull() &&
                                   instance->m_TransferStatus.GetValue() == TransferStatus::Error &&
                                   !instance->m_TransferErrorCode.IsNull() &&
                                   IsSomeFilesFailed(instance->m_TransferErrorCode.GetValue());
            if (retryable && instance->m_TransferAttempts.GetValue() <= retries) {
                instance->m_TransferAttempts.SetValue(instance->m_TransferAttempts.GetValue() + 1);
                toSend.push_back(instance);
            }
        }
        // The peer gets a moment before the files that failed are offered again.
        if (!toSend.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    bool failed = false;
    const int result = Summarise(transfer, instances, failed);
    if (result != 0)
        return Fail(DataAdapterErrorCode::InsertCommandFailed, result, AnsiToUtf8(GetLibraryErrorText(result)));
    if (failed)
        return Fail(DataAdapterErrorCode::InsertCommandFailed, transfer->Code.GetValue(),
                    transfer->Message.ToDisplayString());
    return true;
}

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
