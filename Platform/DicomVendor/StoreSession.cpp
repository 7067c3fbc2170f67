/*
 * Sends a batch of files to one peer over a single association and gives one status per file and
 * one result for the whole send. The work runs in passes over one vector that keeps the order of
 * the caller's records: examine, propose contexts, open, send and report, sum up. A file stays
 * pending until something settles its status, and the later passes act only on pending files. All
 * files are examined first because contexts can be proposed only before the association opens.
 */
#include "StoreSession.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmdata/dcxfer.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ExportGuard.h"
#include "PeerAssociation.h"

namespace DicomVendor {

namespace {

// Must differ from every status a file can end with, since the passes use it to pick the files
// still to be sent.
constexpr int Pending = -1;

struct FileToSend {
    std::string path;
    std::string sopClass;
    std::string sopInstance;
    std::string transferSyntax;
    int status = Pending;
};

// A field filled to its last byte has no terminating zero, so the length is bounded by the size of
// the field.
std::string RecordText(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}

// What the file says it is; the record's own UIDs are only what the caller believed.
int Examine(FileToSend& file) {
    struct stat info;
    // The path must name a readable regular file; a folder or a pipe is turned away before the
    // toolkit opens it.
    if (file.path.empty() || stat(file.path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        access(file.path.c_str(), R_OK) != 0)
        return ETDCM_FILE_UNREADABLE;
    // Read as a file only: a bare data set without meta information counts as not DICOM.
    DcmFileFormat format;
    // Long values stay in the file: only the identifiers are wanted here.
    if (format.loadFile(file.path.c_str(), EXS_Unknown, EGL_noChange, 256, ERM_fileOnly).bad())
        return ETDCM_FILE_NOT_DICOM;
    // The data set's own UIDs come first, and those of the meta information stand in when they are
    // absent or empty. The transfer syntax is found in the meta information alone.
    OFString sopClass, sopInstance, syntax;
    DcmDataset* data = format.getDataset();
    if (data->findAndGetOFString(DCM_SOPClassUID, sopClass).bad() || sopClass.empty())
        format.getMetaInfo()->findAndGetOFString(DCM_MediaStorageSOPClassUID, sopClass);
    if (data->findAndGetOFString(DCM_SOPInstanceUID, sopInstance).bad() || sopInstance.empty())
        format.getMetaInfo()->findAndGetOFString(DCM_MediaStorageSOPInstanceUID, sopInstance);
    format.getMetaInfo()->findAndGetOFString(DCM_TransferSyntaxUID, syntax);
    // All three are needed later: class and syntax to propose and find a context, the instance to
    // name the file in the audit.
    if (sopClass.empty() || sopInstance.empty() || syntax.empty())
        return ETDCM_FILE_NOT_DICOM;
    file.sopClass = sopClass.c_str();
    file.sopInstance = sopInstance.c_str();
    file.transferSyntax = syntax.c_str();
    return Pending;
}

// These three differ only in byte order and in whether the VR is written, so converting between
// them needs no codec. Any other syntax is proposed only as it is.
bool IsUncompressed(const std::string& syntax) {
    return syntax == UID_LittleEndianImplicitTransferSyntax || syntax == UID_LittleEndianExplicitTransferSyntax ||
           syntax == UID_BigEndianExplicitTransferSyntax;
}

// A peer's C-STORE status: success and the warnings (stored, with coercion or doubts) count as stored.
int ResultOfStoreStatus(Uint16 status) {
    // The mask keeps the top four bits: 0xB007 gives 0xB000 and counts as stored, while 0xA700
    // gives 0xA000 and is a failure.
    if (status == 0x0000 || (status & 0xF000) == 0xB000)
        return ETDCM_SUCCESS;
    return ETDCM_PEER_FAILURE;
}

// Writes the audit line and calls the caller's function for one event. It holds references to the
// settings and the association, so it must not outlive either.
class Reporter {
public:
    Reporter(const NetworkSettings& settings, const PeerAssociation& association, EtDcmStoreCallback callback,
             void* context, std::string peer)
        : m_Settings(settings), m_Association(association), m_Callback(callback), m_Context(context),
          m_Peer(std::move(peer)) {}

    // The callback's answer: 0 to go on.
    int Report(const FileToSend* file, int status) {
        // A null file reports the association itself: it writes no audit line and hands the
        // callback a record with an empty path.
        if (file != nullptr) {
            WriteNetworkAudit(m_Settings, "C-STORE " + m_Peer + " " + file->sopClass + " " + file->sopInstance +
                                              " status " + std::to_string(status) + " " + file->path);
            m_Association.Log("file " + file->path + ": status " + std::to_string(status), true);
        }
        if (m_Callback == nullptr)
            return 0;
        // The record lives on the stack for the length of the call, so a callback has to copy what
        // it wants to keep. Zeroing it first ends the path with a zero, because at most one byte
        // less than the field is copied; a longer path is cut.
        EtDcmStoreStatus record;
        std::memset(&record, 0, sizeof record);
        if (file != nullptr) {
            const std::size_t length = std::min(file->path.size(), sizeof record.path - 1);
            std::memcpy(record.path, file->path.data(), length);
        }
        record.status = status;
        record.context = m_Context;
        return m_Callback(&record);
    }

private:
    const NetworkSettings& m_Settings;
    const PeerAssociation& m_Association;
    EtDcmStoreCallback m_Callback;
    void* m_Context;
    std::string m_Peer;
};

} // namespace

int SendFiles(const NetworkSettings& settings, const char* callingAeTitle, const char* calledAeTitle,
              const char* host, int port, const EtDcmStoreFile* files, int count, EtDcmStoreCallback callback,
              void* context) {
    // Declared before the other locals, so every return below ends the association through its
    // destructor.
    PeerAssociation association(settings, settings.verbose, "C-STORE", callingAeTitle, calledAeTitle, host, port);
    if (int result = association.CheckPeer(); result != ETDCM_SUCCESS)
        return result;
    if (files == nullptr || count <= 0) {
        association.Log("refused: no files");
        return ETDCM_INVALID_ARGUMENT;
    }

    std::vector<FileToSend> toSend(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        FileToSend& file = toSend[std::size_t(i)];
        // A null path stays empty, which Examine answers as unreadable.
        if (files[i].path != nullptr)
            file.path = files[i].path;
        file.status = Examine(file);
        if (file.status == ETDCM_FILE_UNREADABLE || file.status == ETDCM_FILE_NOT_DICOM) {
            // The record's identifiers still name the file in the audit.
            file.sopClass = RecordText(files[i].sopClassUid, sizeof files[i].sopClassUid);
            file.sopInstance = RecordText(files[i].sopInstanceUid, sizeof files[i].sopInstanceUid);
        }
    }

    // One context per class and syntax, the file's own syntax alone first so that the peer gets the
    // data set as it is; uncompressed files may also go in another uncompressed syntax.
    std::map<std::pair<std::string, std::string>, bool> proposed;
    bool anyToSend = false;
    for (FileToSend& file : toSend) {
        if (file.status != Pending)
            continue;
        // Files that share class and syntax share one entry, so ten alike cause one round of
        // proposals. A refusal is remembered too, and all files with that key get the same status
        // without another try.
        auto key = std::make_pair(file.sopClass, file.transferSyntax);
        if (proposed.count(key) == 0) {
            bool ok = association.Propose(file.sopClass, {file.transferSyntax});
            // The answer to this second proposal is ignored, because the context for the file's
            // own syntax already stands. Such a pair can take two of the 128 contexts.
            if (ok && IsUncompressed(file.transferSyntax))
                association.Propose(file.sopClass,
                                    {UID_LittleEndianExplicitTransferSyntax, UID_LittleEndianImplicitTransferSyntax});
            proposed[key] = ok;
        }
        if (!proposed[key])
            file.status = ETDCM_NO_PRESENTATION_CONTEXT;
        else
            anyToSend = true;
    }

    // The raw pointers can be joined here because CheckPeer has refused null titles and a null
    // host.
    const std::string peer = std::string("'") + callingAeTitle + "' -> '" + calledAeTitle + "' at " + host + ":" +
                             std::to_string(port);
    Reporter reporter(settings, association, callback, context, peer);
    // Once set, this is given to every file still pending. If the second of five pending files
    // times out, files two to five all end with ETDCM_PEER_TIMEOUT, and each is still audited and
    // reported.
    int lost = ETDCM_SUCCESS;
    // When no file can be sent no connection is made, yet the loop below still reports every file.
    if (anyToSend) {
        // A peer that goes silent or away while the association is negotiated fails every file in a
        // way that may pass on a second try; one that cannot be reached or refuses fails the send.
        const int opened = association.Open();
        if (opened == ETDCM_NO_PRESENTATION_CONTEXT || opened == ETDCM_PEER_TIMEOUT ||
            opened == ETDCM_ASSOCIATION_LOST)
            lost = opened;
        else if (opened != ETDCM_SUCCESS)
            return opened;
        else if (reporter.Report(nullptr, ETDCM_NO_FILE) != 0)
            return ETDCM_SEND_STOPPED;
    }

    // Lets the toolkit convert the data set when the context found has another syntax than the
    // file.
    association.Scu().setDatasetConversionMode(OFTrue);
    bool stopped = false;
    for (FileToSend& file : toSend) {
        if (file.status == Pending && lost != ETDCM_SUCCESS)
            file.status = lost;
        if (file.status == Pending) {
            // The file's own syntax is looked up first, so conversion is the fallback. Zero means
            // that no context fits, as real identifiers are odd.
            T_ASC_PresentationContextID id =
                association.Scu().findPresentationContextID(file.sopClass.c_str(), file.transferSyntax.c_str());
            if (id == 0)
                id = association.Scu().findAnyPresentationContextID(file.sopClass.c_str(),
                                                                    file.transferSyntax.c_str());
            if (id == 0) {
                file.status = ETDCM_NO_PRESENTATION_CONTEXT;
            } else {
                Uint16 response = 0;
                FaultPoint("store");
                // With a path and a null data set the toolkit loads the file anew; Examine kept
                // only the identifiers.
                const OFCondition condition =
                    association.Scu().sendSTORERequest(id, file.path.c_str(), nullptr, response);
                if (condition.good()) {
                    file.status = ResultOfStoreStatus(response);
                } else if (!association.Scu().isConnected() || PeerAssociation::IsNetworkFailure(condition)) {
                    // The association is gone (or given up after a time-out): so are the files after it.
                    file.status = lost = association.FailedExchange(condition);
                } else {
                    // The association still stands and the failure is not a network one, so it is
                    // put down to this file and the next one is tried.
                    file.status = ETDCM_FILE_NOT_DICOM;
                }
            }
        }
        // Files settled before the sending are reported here too, which keeps the order of the
        // records. After a non-zero answer the remaining files get neither an audit line nor a
        // callback.
        if (reporter.Report(&file, file.status) != 0) {
            stopped = true;
            break;
        }
    }
    if (stopped)
        return ETDCM_SEND_STOPPED;

    // The worst status wins: lost association, then time-out, then any other failure. The statuses
    // stored, no context, time-out take the result from success to ETDCM_PEER_FAILURE to
    // ETDCM_PEER_TIMEOUT; a single unreadable file gives ETDCM_PEER_FAILURE.
    int result = ETDCM_SUCCESS;
    for (const FileToSend& file : toSend) {
        if (file.status == ETDCM_SUCCESS)
            continue;
        if (file.status == ETDCM_ASSOCIATION_LOST || result == ETDCM_ASSOCIATION_LOST)
            result = ETDCM_ASSOCIATION_LOST;
        else if (file.status == ETDCM_PEER_TIMEOUT || result == ETDCM_PEER_TIMEOUT)
            result = ETDCM_PEER_TIMEOUT;
        else
            result = ETDCM_PEER_FAILURE;
    }
    return result;
}

} // namespace DicomVendor
