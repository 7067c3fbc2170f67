// The real program on the test's own X server where its memory is bounded: a volume larger than what a
// control group of 3 GB or an address space of 4 GB leaves it is refused in the patient dialog with the
// megabytes it needs and those free, and the program ends with status 1 having written nothing; the phantom
// opens in its four views under an address space of 4 GB. The control group is one of the test's own
// under the test's (where the system lets it make one); the address-space limit is for the build without
// the sanitizers, whose shadow memory takes terabytes of addresses.
#include "EncapsulatedDicom.h"
#include "GuiTest.h"
#include "SpawnChild.h"
#include "ViewerScreen.h"
#include "ViewerTestSupport.h"

#include <charls/charls.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using OrvaneTest::PumpEvents;

namespace {

constexpr bool Sanitized = ViewerTest::ProgramSanitized;
constexpr int64_t GiB = int64_t(1) << 30;

bool WriteWhole(const std::string& path, const std::string& text) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(file) == 0 && written;
}

// A memory control group of the test's own below the test's, with a limit; removed once the processes
// put into it have ended. Not made where the system does not let this process make one (no superuser, a
// hierarchy without the memory controller): Why then says why.
class LimitedGroup {
public:
    explicit LimitedGroup(int64_t limit) {
        std::ifstream groups("/proc/self/cgroup");
        std::string line, v1, v2;
        bool unified = false;
        while (std::getline(groups, line)) {
            const std::size_t first = line.find(':'), second = line.find(':', first + 1);
            if (second == std::string::npos)
                continue;
            const std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
            if (controllers.find(",memory,") != std::string::npos)
                v1 = line.substr(second + 1);
            else if (line.rfind("0::", 0) == 0) {
                v2 = line.substr(second + 1);
                unified = true;
            }
        }
        std::string limitFile;
        if (!v1.empty()) {
            m_Folder = "/sys/fs/cgroup/memory" + (v1 == "/" ? std::string() : v1);
            limitFile = "memory.limit_in_bytes";
        } else if (unified) {
            m_Folder = "/sys/fs/cgroup" + (v2 == "/" ? std::string() : v2);
            limitFile = "memory.max";
        } else {
            m_Why = "this process is in no memory control group";
            return;
        }
        m_Folder += "/orvane-memory-test-" + std::to_string(::getpid());
        if (::mkdir(m_Folder.c_str(), 0755) != 0) {
            m_Why = "no control group can be made in " + m_Folder + ": " + std::strerror(errno);
            m_Folder.clear();
            return;
        }
        if (!WriteWhole(m_Folder + "/" + limitFile, std::to_string(limit))) {
            m_Why = "the control group " + m_Folder + " takes no memory limit: " + std::strerror(errno);
            ::rmdir(m_Folder.c_str());
            m_Folder.clear();
        }
    }
    ~LimitedGroup() {
        for (int i = 0; i < 100 && !m_Folder.empty() && ::rmdir(m_Folder.c_str()) != 0 && errno == EBUSY; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    LimitedGroup(const LimitedGroup&) = delete;
    LimitedGroup& operator=(const LimitedGroup&) = delete;

    bool IsMade() const { return !m_Folder.empty(); }
    const std::string& Why() const { return m_Why; }
    // The words before a program's command that run it in the group: a shell that moves itself into it,
    // then becomes the program.
    std::vector<std::string> Prefix() const {
        return {"/bin/sh", "-c", "echo $$ > \"$0\" && exec \"$@\"", m_Folder + "/cgroup.procs"};
    }

private:
    std::string m_Folder;
    std::string m_Why;
};

// The words before a program's command that run it with that address-space limit (KiB).
std::vector<std::string> AddressSpaceLimit(int64_t kibibytes) {
    return {"/bin/sh", "-c", "ulimit -v " + std::to_string(kibibytes) + " && exec \"$@\"", "sh"};
}

// A CT file of 2048 x 2048 x 512 12-bit samples (4 GB to hold) in 300 KB: each frame the same JPEG-LS
// stream of an even grey, which decodes. False when it cannot be written.
bool WriteFourGigabyteVolume(const std::string& path) {
    constexpr int Side = 2048;
    const std::vector<uint16_t> samples(static_cast<std::size_t>(Side) * Side, 1000);
    const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
    const std::vector<unsigned char> source(bytes, bytes + samples.size() * sizeof(uint16_t));
    const std::vector<unsigned char> stream =
        charls::jpegls_encoder::encode(source, charls::frame_info{Side, Side, 12, 1});
    OrvaneTest::EncapsulatedFrame frame;
    frame.width = frame.height = Side;
    frame.bitsAllocated = 16;
    frame.bitsStored = 12;
    return OrvaneTest::WriteEncapsulatedCtFrames(path, stream, frame, 512, EXS_JPEGLSLossless);
}

// The megabytes after `piece` in the text, up to the next space; nothing when it is not there.
std::optional<long> FigureAfter(const std::string& text, const std::string& piece) {
    const std::size_t at = text.find(piece);
    if (at == std::string::npos)
        return std::nullopt;
    std::istringstream figure(text.substr(at + piece.size()));
    long value = -1;
    if (!(figure >> value))
        return std::nullopt;
    return value;
}

class ProgramMemory : public ViewerTest::ProgramInstallation {
protected:
    void SetUp() override {
        ProgramInstallation::SetUp();
        if (IsSkipped())
            return;
        Put(true, "Tessaly/Advance/Unique Instance", "1");
        OfferReformat(false);
    }
};

// A volume of 4 GB in a control group of 3 GB, or in an address space of 4 GB: the patient dialog's
// warning tells the megabytes needed and those free (less than the bound), logged as shown, its OK ends
// the program with status 1, and the volume's folder is left as it was. In the group the frames had been
// decoded into a volume the group could not hold until the system killed the program (status 137), the
// frame flashing black; in the address space the program had ended on a thread it could not make.
TEST_F(ProgramMemory, AVolumeLargerThanTheMemoryTheProgramIsBoundToIsRefusedWithTheMegabytesNeededAndFree) {
    const std::string folder = File("large");
    std::filesystem::create_directories(folder);
    const std::string volume = folder + "/MF.dcm";
    ASSERT_TRUE(WriteFourGigabyteVolume(volume));
    const LimitedGroup group(3 * GiB);
    const struct {
        const char* name;
        std::string unavailable;
        std::vector<std::string> prefix;
        long bound;
    } cases[] = {
        {"a control group of 3 GB", group.IsMade() ? std::string() : group.Why(), group.Prefix(), 3072},
        {"an address space of 4 GB",
         Sanitized ? "the sanitized program cannot run in an address space of 4 GB" : std::string(),
         AddressSpaceLimit(4 * GiB / 1024), 4096},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.unavailable.empty()) {
            std::printf("[ SKIPPED  ] %s: %s\n", c.name, c.unavailable.c_str());
            continue;
        }
        ++run;
        std::error_code error;
        std::filesystem::remove_all(LogFolder(), error);
        ViewerTest::FolderWrites writes(folder);
        ASSERT_TRUE(writes.IsWatching());
        std::vector<std::string> command = c.prefix;
        command.insert(command.end(), {ORVANE_VIEWER_PROGRAM, "-v", volume});
        m_Child = OrvaneTest::SpawnChild(command, -1, -1);
        ASSERT_GT(m_Child, 0);
        const wxRect dialog = ViewerTest::WaitForWindow("^Patient$", 60, m_Child);
        ASSERT_FALSE(dialog.IsEmpty()) << "no patient dialog";
        wxImage shot;
        const wxRect whole(dialog.GetSize());
        for (int i = 0; i < 150 && ViewerTest::WarningRedPixels(shot = OrvaneTest::GrabScreen(dialog), whole) <= 100; ++i)
            PumpEvents(200);
        OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1280, 1024)),
                                   std::string("program-memory-refused-") + std::to_string(&c - cases));
        ASSERT_GT(ViewerTest::WarningRedPixels(shot, whole), 100) << "the patient dialog shows no warning";
        const std::string told =
            "PatientDialog: Invalid DICOM file : Can't load the volume.\nnot enough memory for this volume: ";
        const std::string log = LogOnceItHolds(told);
        EXPECT_NE(log.find(told + "4096 MB needed, "), std::string::npos) << log;
        const std::optional<long> free = FigureAfter(log, told + "4096 MB needed, ");
        ASSERT_TRUE(free.has_value()) << log;
        EXPECT_LT(*free, c.bound) << log;
        EXPECT_NE(log.find(told + "4096 MB needed, " + std::to_string(*free) + " MB free"), std::string::npos)
            << log;
        ViewerTest::ClickAt(dialog, wxPoint(dialog.width / 2, dialog.height - 27));
        int status = 0;
        ASSERT_TRUE(ViewerTest::WaitForProgramEnd(m_Child, status, 30)) << "the program still runs after OK";
        m_Child = -1;
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(writes.Seen(), std::vector<std::string>()) << "the volume's folder was written";
    }
    if (run == 0)
        GTEST_SKIP() << "no bound of the memory could be set here";
}

// The phantom of 400 x 400 x 300 voxels (96 MB) in an address space of 4 GB: it shows in the four views,
// and the close ends the program with status 0. Its threads' stacks and heaps had reserved 9.5 GB of
// addresses for a hundred and thirty threads, and the program had ended on a thread the toolkit could
// not make, or on an allocation a library had not checked.
TEST_F(ProgramMemory, ThePhantomOpensInAnAddressSpaceOfFourGigabytes) {
    if (Sanitized)
        GTEST_SKIP() << "the sanitized program cannot run in an address space of 4 GB";
    const std::string phantom = WritePhantom(File("patient"), 400, 400, 300);
    ASSERT_FALSE(phantom.empty());
    const ViewerTest::ShownVolume shown = ViewerTest::StartOnTheVolume(
        ORVANE_VIEWER_PROGRAM, phantom, m_Child, "program-memory-phantom-in-4-gb", AddressSpaceLimit(4 * GiB / 1024));
    ASSERT_FALSE(shown.frame.IsEmpty()) << "the program ended or showed no frame";
    ViewerTest::CloseAndExpectStatusZero(shown, m_Child);
}

} // namespace
