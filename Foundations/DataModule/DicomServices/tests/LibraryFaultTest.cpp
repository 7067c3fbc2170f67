// The network library when DCMTK under it throws while it negotiates an association, sends a worklist
// query or sends a file: the export answers the library's fault code and writes the fault to its log,
// the connection reports it, the process lives, and the next call to the same peer works.
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

#include "DicomLibraryFault.h"
#include "DicomServices/EtiamStoreDataConnection.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"
#include "NetworkPeers.h"

using namespace Orvane::DataModule;
using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule;
using namespace DicomServicesTest;

namespace {

// Used twice, as the called title in the association block and as the name of the server's
// sub-folder; the two must agree, or the server finds no worklist for the query.
const char* const WorklistAeTitle = "WLSCP";

// The association block of a worklist query to the peer on 127.0.0.1.
std::vector<unsigned char> AssociationBlock(int port) {
    // The block starts as zeros and the texts are copied without their terminators, so the zeros
    // behind them end the strings.
    std::vector<unsigned char> block(ETDCM_ASSOCIATION_BLOCK_SIZE, 0);
    std::memcpy(&block[ETDCM_ASSOCIATION_HOST], "127.0.0.1", 9);
    std::memcpy(&block[ETDCM_ASSOCIATION_CALLED_AE], WorklistAeTitle, std::strlen(WorklistAeTitle));
    // The port is written as four bytes, lowest first, whatever the machine's own byte order:
    // 11112 is 0x2B68 and becomes 68 2B 00 00.
    for (int i = 0; i < 4; ++i)
        block[ETDCM_ASSOCIATION_PORT + i] = static_cast<unsigned char>(std::uint32_t(port) >> (8 * i));
    return block;
}

class LibraryFaultTest : public PeerTest {};

// Each service is called four times: with a standard exception armed, without a fault, with an
// exception of another type armed, and without a fault again. The peers must be fully usable,
// since each unarmed call has to succeed; a set-up mistake would otherwise look like a library
// that didn't recover.
TEST_F(LibraryFaultTest, EveryServiceAnswersTheLibrarysFaultWhenTheToolkitThrows) {
    std::string failure;
    auto storage = StartStorageServer(m_Received, {}, failure);
    ASSERT_TRUE(storage) << failure;
    const std::string worklist = m_Folder.File("worklist");
    mkdir(worklist.c_str(), 0755);
    mkdir((worklist + "/" + WorklistAeTitle).c_str(), 0755);
    // The worklist server locks this file while it reads the sub-folder and can't serve the title
    // without it, so it must exist before the query, even though it is empty.
    OrvaneTest::WriteFile(worklist + "/" + WorklistAeTitle + "/lockfile", "");
    auto worklistServer = StartWorklistServer(worklist, m_Folder.File("requests"), {}, failure);
    ASSERT_TRUE(worklistServer) << failure;
    const std::string images = m_Folder.File("images");
    mkdir(images.c_str(), 0755);
    const std::string image = images + "/image.dcm";
    ASSERT_TRUE(MakeDicomFile(SecondaryCaptureDump("1.2.826.0.1.3680043.9.7433.5.1", "PID-FAULT"), image));

    const DcmScu32Functions& library = DcmScu32();
    const std::vector<unsigned char> association = AssociationBlock(worklistServer->Port());
    const std::vector<unsigned char> keys(ETDCM_KEY_BLOCK_SIZE, 0);
    const struct {
        const char* what;
        const char* point;
        const char* exportName;
        std::function<int()> call;
    } cases[] = {
        {"echo", "association", "etDcmEchoEx",
         [&] { return library.etDcmEchoEx(CallingAeTitle, "STORESCP", "127.0.0.1", storage->Port()); }},
        {"worklist query", "find", "etDcmBwlmGetWorklistEx",
         [&] {
             // The library allocates the list, so it also frees it, and the result is kept aside
             // until that is done. The free runs after a failed query as well.
             EtDcmWorklistAnswer* answers = nullptr;
             const int result =
                 library.etDcmBwlmGetWorklistEx(CallingAeTitle, association.data(), &answers, keys.data(), 0, 0);
             library.etDcmBwlmFreeRspList(answers);
             return result;
         }},
        {"store", "store", "etDcmStoreFilesEx",
         [&] {
             const char* files[] = {image.c_str()};
             return library.etDcmStoreFilesEx(CallingAeTitle, "STORESCP", "127.0.0.1", storage->Port(), files, 1);
         }},
    };
    for (const auto& c : cases) {
        // The plain point name makes the toolkit throw an exception that carries a message; the
        // name with "/other" makes it throw one outside the standard types, which has no message
        // to log.
        for (const std::string& armed : {std::string(c.point), std::string(c.point) + "/other"}) {
            SCOPED_TRACE(std::string(c.what) + ", fault " + armed);
            {
                // Armed only inside this block, so that the call after it runs without a fault and
                // shows that the library still works with the same peer.
                OrvaneTest::ArmedLibraryFault fault(armed);
                EXPECT_EQ(c.call(), ETDCM_LIBRARY_FAULT);
            }
            EXPECT_EQ(c.call(), ETDCM_SUCCESS) << LibraryLog();
        }
        // The log gathers the lines of all services, so the export's name in front keeps the
        // counts apart. Each kind of fault was armed once per service, hence exactly one line of
        // each.
        const std::string logged = std::string(c.exportName) + ": failed inside the library: ";
        EXPECT_EQ(CountOf(LibraryLog(), logged + "fault armed at " + c.point), 1u) << LibraryLog();
        EXPECT_EQ(CountOf(LibraryLog(), logged + "an exception of no standard type"), 1u) << LibraryLog();
    }
    EXPECT_STREQ(library.etDcmGetErrorString(ETDCM_LIBRARY_FAULT), "Internal error of the DICOM network library");

    // The storage connection reports the fault as it reports a failed echo.
    EtiamStoreDataConnection connection;
    connection.SetServer(MakeServer(storage->Port(), "STORESCP"));
    {
        // The connection's test goes through the association step too, so the point armed for the
        // echo export also reaches it. The adapter's code stays that of a failed echo, and the
        // native code names the library's fault.
        OrvaneTest::ArmedLibraryFault fault("association");
        EXPECT_FALSE(connection.Test(false));
    }
    EXPECT_EQ(connection.GetError().GetCode(), DataAdapterErrorCode::DicomEchoFailed);
    EXPECT_EQ(connection.GetError().GetNativeCode(), ETDCM_LIBRARY_FAULT);
    EXPECT_EQ(connection.GetError().GetMessage(), library.etDcmGetErrorString(ETDCM_LIBRARY_FAULT));
}

} // namespace
