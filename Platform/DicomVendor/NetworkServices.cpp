// The exports of the network library: verification, storage and modality worklist query as a
// service user, over the toolkit's network module.
#include <cstddef>
#include <list>
#include <string>
#include <utility>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmnet/scu.h>

#include "DicomVendor/DcmScu32.h"
#include "Export.h"
#include "ExportGuard.h"
#include "NetworkSettings.h"
#include "PeerAssociation.h"
#include "QuietToolkit.h"
#include "StoreSession.h"
#include "WorklistQuery.h"

using namespace DicomVendor;

// The status record keeps the byte positions the library reports at.
static_assert(offsetof(EtDcmStoreStatus, path) == 8 && offsetof(EtDcmStoreStatus, status) == 1228 &&
                  offsetof(EtDcmStoreStatus, context) == 1232,
              "status record layout");

namespace {

// Shared by the echo and the worklist query, which offer explicit little endian first.
const std::list<std::string> UncompressedSyntaxes = {UID_LittleEndianExplicitTransferSyntax,
                                                     UID_LittleEndianImplicitTransferSyntax};

// The texts answered when even the look-up of a text failed.
const char* const ServiceFaultText = "Service failed";
const char* const LibraryFaultText = "Internal error of the DICOM network library";

// The type of the member pointer picks the overload. All three answer 0, so a setter reports a
// failure only when something throws and Guarded answers ETDCM_LIBRARY_FAULT.
int Keep(int NetworkSettings::*field, int value) {
    ChangeNetworkSetting(field, value);
    return 0;
}

// Any number but 0 switches the setting on: 2 and -1 are both stored as true.
int Keep(bool NetworkSettings::*field, int value) {
    ChangeNetworkSetting(field, value != 0);
    return 0;
}

// The text is copied into a string, so the caller's buffer need not outlive the call; a null
// pointer is stored as an empty text.
int Keep(std::string NetworkSettings::*field, const char* value) {
    ChangeNetworkSetting(field, std::string(value != nullptr ? value : ""));
    return 0;
}

// The final status of a query: success, or a failure, refusal or cancel of the peer.
bool IsPending(Uint16 status) {
    // Both pending statuses come with a match and mean that more responses follow; the second adds
    // that the peer did not support some optional key. Everything else ends the query.
    return status == STATUS_Pending || status == STATUS_FIND_Pending_WarningUnsupportedOptionalKeys;
}

// The peer's responses to a query and the answers made of them, freed however the query ends: the
// answers stay only when they are handed to the caller.
struct QueryAnswers {
    QueryAnswers() = default;
    QueryAnswers(const QueryAnswers&) = delete;
    QueryAnswers& operator=(const QueryAnswers&) = delete;
    ~QueryAnswers() {
        // The list holds plain pointers and would not delete the responses itself.
        for (QRResponse* response : responses)
            delete response;
        // After a successful query `first` is null, because the list was handed over, so the
        // caller's answers are not freed here.
        FreeWorklistAnswers(first);
    }

    OFList<QRResponse*> responses;
    EtDcmWorklistAnswer* first = nullptr;
};

} // namespace

// A fault goes to the library's log, as its failed associations do.
void DicomVendor::RecordExportFault(const char* exportName, const char* what) noexcept {
    // Guarded calls this from its catch clauses, and it is noexcept itself: an exception from
    // building the text or writing the log would end the process if it left here.
    try {
        WriteNetworkLog(CurrentNetworkSettings(),
                        std::string(exportName) + ": failed inside the library: " + what);
    } catch (...) {
        // The log is the library's only record: without memory or a writable file the result says it.
    }
}

// The answers are string literals, valid as long as the library is loaded; the caller must not
// free them.
DICOM_VENDOR_EXPORT const char* etDcmGetSvcErrorString(int code) {
    return Guarded(__func__, ServiceFaultText,
                   [&]() -> const char* { return code == 0 ? "Success" : "Service failed"; });
}

DICOM_VENDOR_EXPORT const char* etDcmGetErrorString(int code) {
    // Like the service text, each answer is a literal the caller does not own. A new ETDCM code
    // needs its own case here, or it reads as "Unknown error".
    return Guarded(__func__, LibraryFaultText, [&]() -> const char* {
        switch (code) {
        case ETDCM_SUCCESS:
            return "Success";
        case ETDCM_INVALID_ARGUMENT:
            return "Invalid AE title, host, port or file list";
        case ETDCM_PEER_NOT_REACHABLE:
            return "Association could not be established: peer not reachable";
        case ETDCM_ASSOCIATION_REJECTED:
            return "Association rejected by the peer";
        case ETDCM_NO_PRESENTATION_CONTEXT:
            return "Service or transfer syntax not accepted by the peer";
        case ETDCM_ASSOCIATION_LOST:
            return "Association aborted or closed by the peer";
        case ETDCM_PEER_TIMEOUT:
            return "No answer from the peer in time";
        case ETDCM_PEER_FAILURE:
            return "The peer answered with a failure status";
        case ETDCM_SEND_STOPPED:
            return "Send stopped";
        case ETDCM_LIBRARY_FAULT:
            return LibraryFaultText;
        case ETDCM_FILE_UNREADABLE:
            return "File cannot be read";
        case ETDCM_FILE_NOT_DICOM:
            return "File is not a DICOM object that can be sent";
        default:
            return "Unknown error";
        }
    });
}

DICOM_VENDOR_EXPORT int etDcmSetTimeout(int seconds) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::timeout, seconds); });
}

DICOM_VENDOR_EXPORT int etDcmSetConnectionTimeout(int seconds) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::connectionTimeout, seconds); });
}

DICOM_VENDOR_EXPORT int etDcmSetLogPath(const char* folder) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::logFolder, folder); });
}

// Answers success without touching a file; the argument is ignored.
DICOM_VENDOR_EXPORT int etDcmCleanupLogFiles(int) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int etDcmStoreSetAuditFilename(const char* path) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::auditFile, path); });
}

DICOM_VENDOR_EXPORT int etDcmSetVerbose(int enable) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::verbose, enable); });
}

DICOM_VENDOR_EXPORT int etDcmSetDebug(int enable) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::debug, enable); });
}

// Kept apart from the general flag: the worklist query passes worklistVerbose to its association,
// the echo passes verbose.
DICOM_VENDOR_EXPORT int etDcmBwlmSetVerbose(int enable) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::worklistVerbose, enable); });
}

DICOM_VENDOR_EXPORT int etDcmBwlmSetDebug(int enable) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT,
                   [&]() -> int { return Keep(&NetworkSettings::worklistDebug, enable); });
}

DICOM_VENDOR_EXPORT int etDcmEchoEx(const char* callingAeTitle, const char* calledAeTitle, const char* host,
                                    int port) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT, [&]() -> int {
        QuietToolkit();
        // A copy taken at the start: a setter called while the echo runs changes later calls, not
        // this one.
        const NetworkSettings settings = CurrentNetworkSettings();
        PeerAssociation association(settings, settings.verbose, "C-ECHO", callingAeTitle, calledAeTitle, host,
                                    port);
        // The order matters: the peer's data is checked first, the service is proposed before Open
        // because presentation contexts are negotiated while the association is set up, and the
        // request needs the open association. Each step's own code is returned as the result.
        if (int result = association.CheckPeer(); result != ETDCM_SUCCESS)
            return result;
        association.Propose(UID_VerificationSOPClass,
                            {UncompressedSyntaxes.begin(), UncompressedSyntaxes.end()});
        if (int result = association.Open(); result != ETDCM_SUCCESS)
            return result;
        // With 0 as context the toolkit looks up the accepted verification context itself.
        const OFCondition condition = association.Scu().sendECHORequest(0);
        if (condition.bad())
            return association.FailedExchange(condition);
        association.Log("verified", true);
        return ETDCM_SUCCESS;
    });
}

DICOM_VENDOR_EXPORT int etDcmStoreFilesEx(const char* callingAeTitle, const char* calledAeTitle,
                                          const char* host, int port, const char** files, int count) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT, [&]() -> int {
        // Tested before the vector is sized: a count of -1 would turn into the largest size_t, and
        // the exception from the vector would come back as ETDCM_LIBRARY_FAULT instead of an
        // invalid argument.
        if (files == nullptr || count <= 0)
            return ETDCM_INVALID_ARGUMENT;
        std::vector<EtDcmStoreFile> records(static_cast<std::size_t>(count));
        // The records borrow the caller's path pointers and live only for this call. No callback
        // is passed either, so the caller learns the overall result and nothing about single
        // files.
        for (int i = 0; i < count; ++i)
            records[std::size_t(i)] =
                EtDcmStoreFile{const_cast<char*>(files[i]), {}, {}, {}, {}, {}, {}, 0, 0};
        QuietToolkit();
        return SendFiles(CurrentNetworkSettings(), callingAeTitle, calledAeTitle, host, port, records.data(),
                         count, nullptr, nullptr);
    });
}

DICOM_VENDOR_EXPORT int etDcmEnhancedStoreFiles(const char* callingAeTitle, const char* calledAeTitle,
                                                const char* host, int port, EtDcmStoreFile* files, int count,
                                                int, int, EtDcmStoreCallback callback, void* context) {
    // The caller's own records go to SendFiles, with the callback and its context; the two unnamed
    // numbers are ignored.
    return Guarded(__func__, ETDCM_LIBRARY_FAULT, [&]() -> int {
        QuietToolkit();
        return SendFiles(CurrentNetworkSettings(), callingAeTitle, calledAeTitle, host, port, files, count,
                         callback, context);
    });
}

DICOM_VENDOR_EXPORT int etDcmBwlmGetWorklistEx(const char* callingAeTitle, const void* association,
                                               EtDcmWorklistAnswer** answers, const void* keys, int, int) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT, [&]() -> int {
        // Checked alone and first, because the next step clears the caller's pointer. From then on
        // every failure leaves it null, never a stale list.
        if (answers == nullptr)
            return ETDCM_INVALID_ARGUMENT;
        *answers = nullptr;
        if (association == nullptr || keys == nullptr)
            return ETDCM_INVALID_ARGUMENT;
        QuietToolkit();
        const NetworkSettings settings = CurrentNetworkSettings();
        // Declared before the association, so the texts whose pointers the association receives
        // outlive it.
        const WorklistPeer peer = ReadAssociationBlock(static_cast<const unsigned char*>(association));
        PeerAssociation link(settings, settings.worklistVerbose, "C-FIND", callingAeTitle,
                             peer.calledAeTitle.c_str(), peer.host.c_str(), peer.port);
        if (int result = link.CheckPeer(); result != ETDCM_SUCCESS)
            return result;
        // Built before Open, so keys that make no query are refused without a connection to the
        // peer.
        std::unique_ptr<DcmDataset> query = MakeWorklistQuery(static_cast<const unsigned char*>(keys));
        if (query == nullptr)
            return ETDCM_INVALID_ARGUMENT;
        link.Propose(UID_FINDModalityWorklistInformationModel,
                     {UncompressedSyntaxes.begin(), UncompressedSyntaxes.end()});
        if (int result = link.Open(); result != ETDCM_SUCCESS)
            return result;

        // Owns everything from here on: when the request, a conversion or the log throws, its
        // destructor runs before Guarded returns the failure.
        QueryAnswers received;
        const T_ASC_PresentationContextID context =
            link.Scu().findAnyPresentationContextID(UID_FINDModalityWorklistInformationModel, "");
        FaultPoint("find");
        // Returns after the final response, so all matches are in the list before the first is
        // converted. Responses that arrived before an error are in it too, and are freed with it.
        const OFCondition condition = link.Scu().sendFINDRequest(context, query.get(), &received.responses);
        int result = ETDCM_SUCCESS;
        if (condition.bad())
            result = link.FailedExchange(condition);
        // Points to the place where the next answer is hooked in. With two matches it is first
        // `&received.first`, then the `next` of answer one, then the `next` of answer two, so the
        // order of the peer is kept and the first needs no special case.
        EtDcmWorklistAnswer** last = &received.first;
        Uint16 final = STATUS_Success;
        for (QRResponse* response : received.responses) {
            // After a failure no further answers are made, but the loop goes on. A pending
            // response without a data set is skipped: it is neither a match nor the end.
            if (result == ETDCM_SUCCESS && IsPending(response->m_status) && response->m_dataset != nullptr) {
                EtDcmWorklistAnswer* answer = MakeWorklistAnswer(*response->m_dataset);
                if (answer == nullptr)
                    result = ETDCM_PEER_FAILURE;
                *last = answer;
                if (answer != nullptr)
                    last = &answer->next;
            } else if (!IsPending(response->m_status)) {
                final = response->m_status;
            }
        }
        // A bad final status fails the whole query: after three matches and a final 0xA700 the
        // caller gets ETDCM_PEER_FAILURE and no answers, and the three already made are freed. A
        // failure found earlier keeps its own code.
        if (result == ETDCM_SUCCESS && final != STATUS_Success)
            result = ETDCM_PEER_FAILURE;
        if (result != ETDCM_SUCCESS) {
            link.Log("query failed: result " + std::to_string(result));
            return result;
        }
        // Logged before the hand-over: if the log threw afterwards, the caller would hold a list
        // along with a failure code. A query without matches also ends here, as a success with a
        // null list.
        link.Log("query answered", true);
        *answers = std::exchange(received.first, nullptr);
        return ETDCM_SUCCESS;
    });
}

// Releases the list etDcmBwlmGetWorklistEx handed out. The pointer comes by value, so the caller's
// own copy is not cleared and must not be used or passed again.
DICOM_VENDOR_EXPORT int etDcmBwlmFreeRspList(EtDcmWorklistAnswer* answers) {
    return Guarded(__func__, ETDCM_LIBRARY_FAULT, [&]() -> int {
        FreeWorklistAnswers(answers);
        return 0;
    });
}
