/*
 * Supplies the DICOM peers and the fixture that the network tests share. The fixture skips a test
 * when a needed program is missing, binds the network library and points its log into the test's
 * own folder; the test body then starts its peers there and makes its files with the toolkit's
 * programs. The storage and worklist servers run as separate programs, while the aborting peer
 * listens on a thread of this process and shares its record of requests with the test under a
 * mutex. Library settings and the time source outlive a test, so the fixture resets them at the
 * end.
 */
#include "NetworkPeers.h"

#include <atomic>
#include <future>
#include <mutex>
#include <sys/stat.h>
#include <thread>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcuid.h>
#include <dcmtk/dcmnet/scp.h>

#include "ExternalTool.h"
#include "ScopedTempDir.h"

namespace DicomServicesTest {

const char* const CallingAeTitle = "ORVANE_SCU";

// Goes through all four programs rather than stopping at the first gap, so the skip message names
// everything to install, for example "storescp, dcmdump". The text is cleared first, so a caller's
// old content never counts as a missing tool.
bool HavePeerPrograms(std::string& missing) {
    missing.clear();
    for (const char* tool : {"storescp", "wlmscpfs", "dump2dcm", "dcmdump"})
        if (!OrvaneTest::HaveTool(tool))
            missing += std::string(missing.empty() ? "" : ", ") + tool;
    return missing.empty();
}

// The record is complete enough for a connection to accept it, so a test can null or change a
// single field and know that this field made the difference.
Orvane::DataModule::DicomServerDataType MakeServer(int port, const std::string& calledAeTitle) {
    using namespace Orvane::DataModule;
    DicomServerDataType server;
    server.CallingAeTitle.SetValue(CallingAeTitle);
    server.CalledAeTitle.SetValue(calledAeTitle);
    server.CalledHostName.SetValue("127.0.0.1");
    server.CalledPortNumber.SetValue(port);
    server.VerificationSupported.SetValue(true);
    server.VerificationRequired.SetValue(false);
    server.StorageSupported.SetValue(true);
    server.ModalityWorklistSupported.SetValue(true);
    return server;
}

std::unique_ptr<OrvaneTest::BackgroundTool> StartStorageServer(const std::string& folder,
                                                               const std::vector<std::string>& options,
                                                               std::string& failure) {
    // Its own waits are bounded too, so that a test never waits on it for ever.
    std::vector<std::string> arguments = {"storescp", "--aetitle", "STORESCP", "--output-directory", folder,
                                          "--acse-timeout", "10", "--dimse-timeout", "10", "--verbose"};
    // Extra options go in before the port, which the program expects as its last argument.
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back("{port}");
    // The output path climbs out of the folder again, so the folder must exist for it to resolve.
    // On failure the pointer is empty and the reason is in the failure text.
    return OrvaneTest::BackgroundTool::Start(arguments, folder + "/../storescp.out", failure);
}

std::unique_ptr<OrvaneTest::BackgroundTool> StartWorklistServer(const std::string& folder,
                                                                const std::string& requests,
                                                                const std::vector<std::string>& options,
                                                                std::string& failure) {
    // Only the requests folder is made here; the worklist folder must already exist, as the output
    // path below runs through it. An existing requests folder does no harm, since the result of
    // mkdir isn't looked at.
    mkdir(requests.c_str(), 0755);
    std::vector<std::string> arguments = {"wlmscpfs", "--single-process", "--data-files-path", folder,
                                          "--disable-file-reject", "--request-file-path", requests,
                                          "--acse-timeout", "10", "--dimse-timeout", "10", "--verbose"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back("{port}");
    return OrvaneTest::BackgroundTool::Start(arguments, folder + "/../wlmscpfs.out", failure);
}

// The path must contain a slash and its folder must exist. For "/t/images/image.dcm" the dump text
// goes to "/t/images/../image.dcm.dump", that is, into "/t".
bool MakeDicomFile(const std::string& dump, const std::string& path) {
    // The dump text stays out of the folder the file goes to: peers read every file there.
    const std::string text = path.substr(0, path.rfind('/')) + "/../" + path.substr(path.rfind('/') + 1) + ".dump";
    OrvaneTest::WriteFile(text, dump);
    return OrvaneTest::RunTool({"dump2dcm", "--quiet", "--write-xfer-little", text, path}).Succeeded();
}

// Only the instance UID and the patient ID vary; study and series are the same in every dump. The
// pixel data must fit the header: 2 rows by 2 columns of 16 bits make 8 bytes, the four words at
// the end, and each word stays within the 12 stored bits.
std::string SecondaryCaptureDump(const std::string& sopInstanceUid, const std::string& patientId) {
    return "(0002,0010) UI =LittleEndianExplicit\n"
           "(0008,0016) UI =SecondaryCaptureImageStorage\n"
           "(0008,0018) UI [" + sopInstanceUid + "]\n"
           "(0008,0060) CS [OT]\n"
           "(0010,0010) PN [Store^Test]\n"
           "(0010,0020) LO [" + patientId + "]\n"
           "(0020,000d) UI [1.2.826.0.1.3680043.9.7433.1.1]\n"
           "(0020,000e) UI [1.2.826.0.1.3680043.9.7433.1.2]\n"
           "(0028,0002) US 1\n"
           "(0028,0004) CS [MONOCHROME2]\n"
           "(0028,0010) US 2\n"
           "(0028,0011) US 2\n"
           "(0028,0100) US 16\n"
           "(0028,0101) US 12\n"
           "(0028,0102) US 11\n"
           "(0028,0103) US 0\n"
           "(7fe0,0010) OW 0001\\0203\\0405\\0607\n";
}

// Its overrides are called on the listening thread, while the owning object reads the port and the
// record from the test's thread.
struct AbortingStoragePeer::Impl : public DcmSCP {
    explicit Impl(int keep) : kept(keep) {}

    OFCondition handleIncomingCommand(T_DIMSE_Message* message,
                                      const DcmPresentationContextInfo& context) override {
        // Other commands, such as an echo, are left to the base class and don't count towards the
        // abort.
        if (message->CommandField != DIMSE_C_STORE_RQ)
            return DcmSCP::handleIncomingCommand(message, context);
        T_DIMSE_C_StoreRQ& request = message->msg.CStoreRQ;
        DcmDataset* dataSet = nullptr;
        // The data set has to be read off the association even though it is thrown away: it
        // follows the request, and no further command could be read before it.
        const OFCondition received = receiveSTORERequest(request, context.presentationContextID, dataSet);
        delete dataSet;
        bool abort = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (associations.empty())
                associations.emplace_back();
            associations.back().push_back(request.AffectedSOPInstanceUID);
            // With two files to keep, the third request of the first association makes its list 2
            // + 1 long and triggers the abort. Later associations fail the first condition, so
            // they store everything. The request is recorded before the decision, so the aborted
            // file is in the list too.
            abort = associations.size() == 1 && int(associations.back().size()) == kept + 1;
        }
        if (received.bad())
            return received;
        if (abort) {
            // No response is sent, so the sender can't take this file as stored. The bad condition
            // returned next tells the base class that the association is over.
            abortAssociation();
            return DUL_PEERABORTEDASSOCIATION;
        }
        return sendSTOREResponse(context.presentationContextID, request, STATUS_Success);
    }
    // Starts a new list for each accepted association, so one that brings no store request still
    // shows up, as an empty list.
    void notifyAssociationAcknowledge() override {
        std::lock_guard<std::mutex> lock(mutex);
        associations.emplace_back();
    }
    // Asked when a wait for a connection runs out; true ends the accept loop, and with it the
    // thread.
    OFBool stopAfterConnectionTimeout() override { return stop.load(); }

    const int kept;
    int port = 0;
    // Set by the thread that destroys the peer and read by the listening thread, hence atomic.
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    // One list per association, in order of arrival; read and written under the mutex.
    std::vector<std::vector<std::string>> associations;
    std::thread thread;
};

AbortingStoragePeer::AbortingStoragePeer(int kept) : m_Impl(std::make_unique<Impl>(kept)) {
    Impl& peer = *m_Impl;
    peer.port = OrvaneTest::FreeLoopbackPort();
    peer.setPort(Uint16(peer.port));
    peer.setAETitle("STORESCP");
    // Non-blocking, so that the listening loop looks at the stop flag every second.
    peer.setConnectionBlockingMode(DUL_NOBLOCK);
    peer.setConnectionTimeout(1);
    peer.setACSETimeout(10);
    peer.setDIMSETimeout(10);
    OFList<OFString> syntaxes;
    syntaxes.push_back(UID_LittleEndianExplicitTransferSyntax);
    syntaxes.push_back(UID_LittleEndianImplicitTransferSyntax);
    // The port is opened here and not on the thread, so a client can connect as soon as the
    // constructor returns. If a step fails, the port goes back to 0 and no thread is started.
    if (peer.addPresentationContext(UID_SecondaryCaptureImageStorage, syntaxes).bad() ||
        peer.addPresentationContext(UID_VerificationSOPClass, syntaxes).bad() ||
        peer.openListenPort().bad()) {
        peer.port = 0;
        return;
    }
    // Started last, as the thread uses the settings made above without a lock.
    peer.thread = std::thread([&peer] { peer.acceptAssociations(); });
}

AbortingStoragePeer::~AbortingStoragePeer() {
    // The flag must be set before the join, or the accept loop would never end. The join must come
    // before the members go, since the thread works on them. It can take about a second, one
    // connection time-out. A peer that failed to listen has no thread to join.
    m_Impl->stop = true;
    if (m_Impl->thread.joinable())
        m_Impl->thread.join();
}

int AbortingStoragePeer::Port() const {
    return m_Impl->port;
}

std::vector<std::vector<std::string>> AbortingStoragePeer::Associations() const {
    // The copy is made while the lock is held, so the caller can go through it while the peer goes
    // on recording.
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->associations;
}

std::string DumpDataSet(const std::string& path) {
    const std::string dump = OrvaneTest::ToolOutput({"dcmdump", "--print-all", path});
    // The tool prints the meta information first, and that part is rewritten by whoever stores the
    // file; starting at the data set's heading makes a sent and a received file comparable.
    const std::size_t start = dump.find("# Dicom-Data-Set");
    if (start == std::string::npos)
        return std::string();
    // The first line names the transfer syntax the file was written in; the elements follow.
    return dump.substr(start);
}

} // namespace DicomServicesTest

#include <sys/stat.h>

#include "EtiamCodec/EtiamDcmScu32Wrapper.h"
#include "Win32/LocalTime.h"

namespace DicomServicesTest {

// The skip and the assertion leave only this function, so a derived SetUp has to check for both
// before it goes on.
void PeerTest::SetUp() {
    std::string missing;
    if (!HavePeerPrograms(missing))
        GTEST_SKIP() << "the DICOM peer programs are not installed: " << missing;
    using namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule;
    ASSERT_TRUE(EnsureDcmScu32Loaded());
    m_LogFolder = m_Folder.File("log");
    m_Received = m_Folder.File("received");
    mkdir(m_LogFolder.c_str(), 0755);
    mkdir(m_Received.c_str(), 0755);
    DcmScu32().etDcmSetLogPath(m_LogFolder.c_str());
}

void PeerTest::TearDown() {
    using namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule;
    // GoogleTest calls TearDown after a skipped or failed SetUp too, when the library may not be
    // bound, so that is checked again before its functions are used.
    if (EnsureDcmScu32Loaded()) {
        const DcmScu32Functions& library = DcmScu32();
        library.etDcmSetLogPath("");
        library.etDcmStoreSetAuditFilename("");
        library.etDcmSetTimeout(10);
        library.etDcmSetConnectionTimeout(1);
    }
    Platform::Win32::SetTimeSource(nullptr);
}

std::string PeerTest::LibraryLog() const {
    // The log file may not exist yet when the library has written nothing; that reads as an empty
    // log and not as a failed read.
    return OrvaneTest::FileExists(m_LogFolder + "/DcmScu32.log") ? OrvaneTest::ReadFile(m_LogFolder + "/DcmScu32.log")
                                                                 : std::string();
}

std::size_t CountOf(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    // Moves on by one character after a match, so overlapping matches count: "aa" is found twice
    // in "aaa".
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool StillWaitingAfter(double seconds, const std::function<void()>& wait, const std::function<void()>& end) {
    // The async policy forces a thread; a deferred task would not start until the get below, and
    // nothing would be measured.
    std::future<void> waiting = std::async(std::launch::async, wait);
    const bool still = waiting.wait_for(std::chrono::duration<double>(seconds)) != std::future_status::ready;
    // Must come before the get, which blocks until the wait has returned and also passes on an
    // exception thrown there.
    end();
    waiting.get();
    return still;
}

} // namespace DicomServicesTest
