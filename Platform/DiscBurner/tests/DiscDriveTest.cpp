// What the disc burner reads off xorriso's answers about the machine's drives: the media state of a
// table of contents, the drives of a device list and the names of a folder's listing, as xorriso writes
// them with its packet output; and off its messages while it writes: the progress and why it fails.
#include "DiscBurner/DiscDrive.h"
#include "DiscBurner/BurnJob.h"

#include <gtest/gtest.h>

using Platform::DiscBurner::MediaState;
using Platform::DiscBurner::ReadDeviceList;
using Platform::DiscBurner::ReadFolderListing;
using Platform::DiscBurner::ReadMediaStatus;
using Platform::DiscBurner::ReadProblem;
using Platform::DiscBurner::ReadProgress;

namespace {

TEST(DiscDrive, TakesBlankAndAppendableMediaOnlyAndNoneWithADamagedTrack) {
    const std::string before = "R:1: Drive current: -outdev '/dev/sr0'\nR:1: Media current: CD-R\n";
    const struct {
        const char* status;
        MediaState state;
    } cases[] = {
        {"R:1: Media status : is blank\n", MediaState::Blank},
        {"R:1: Media status : is written , is appendable\n", MediaState::Appendable},
        {"R:1: Media status : is written , is closed\n", MediaState::Unwritable},
        {"R:1: Media status : is written , is appendable , but next track is damaged\n", MediaState::Unwritable},
        {"R:1: Media status : is not present\n", MediaState::Unwritable},
        {"", MediaState::Unwritable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadMediaStatus(before + c.status + "R:1: Media summary: 0 sessions\n"), c.state) << c.status;
}

TEST(DiscDrive, ListsTheDrivesOfTheDeviceList) {
    const std::string devices = "I:1: Beginning to scan for devices ...\n"
                                "R:1: 0  -dev '/dev/sr0' rwrw-- :  'TSSTcorp' 'CDDVDW SH-S223B'\n"
                                "R:1: 1  -dev '/dev/sr1'   rwrw-- :  'HL-DT-ST' 'BDDVDRW_GGC-H20L'\n"
                                "R:1: -------------------------------------------------------------------\n";
    EXPECT_EQ(ReadDeviceList(devices), (std::vector<std::string>{"/dev/sr0", "/dev/sr1"}));
    EXPECT_TRUE(ReadDeviceList("I:1: xorriso : SORRY : No drives found\n").empty());
}

// The names as xorriso's listing quotes them for a shell, with the back-slash codes of its encoded
// output: a quote, a back-slash, a line break, a tab, a letter outside ASCII (its UTF-8 bytes in octal).
TEST(DiscDrive, ReadsTheNamesOfAFoldersListingAsTheyAreOnTheDisc) {
    const std::string listing = "I:1: Volume id    : 'ISOIMAGE'\n"
                                "R:1: 'back\\\\slash'\n"
                                "R:1: 'ct'\n"
                                "R:1: 'ct#1'\n"
                                "R:1: 'dq\"x'\n"
                                "R:1: 'it'\"'\"'s ct'\n"
                                "R:1: 'new\\nline'\n"
                                "R:1: 'tab\\tx'\n"
                                "R:1: 'M\\303\\274ller & S\\303\\266hne'\n";
    EXPECT_EQ(ReadFolderListing(listing),
              (std::vector<std::string>{"back\\slash", "ct", "ct#1", "dq\"x", "it's ct", "new\nline",
                                        "tab\tx", "M\xc3\xbcller & S\xc3\xb6hne"}));
    EXPECT_TRUE(ReadFolderListing("I:1: xorriso : NOTE : Loading ISO image tree\n").empty());
}

TEST(DiscDrive, ReadsTheProgressAndTheReasonOfAFailureOffXorrisosMessages) {
    const struct {
        const char* line;
        int progress;
        const char* problem;
    } cases[] = {
        {"I:1: xorriso : UPDATE : Writing:      23380s   30.4%   fifo  53%  buf  50%", 30, ""},
        {"I:1: xorriso : UPDATE : Writing:      76823s  100.0%   fifo  12%  buf  50%", 100, ""},
        {"I:1: xorriso : UPDATE :       1 files added in 1 seconds", -1, ""},
        {"I:1: xorriso : FAILURE : Cannot open data source 'stdio:/x.iso'", -1,
         "Cannot open data source 'stdio:/x.iso'"},
        {"I:1: libburn : SORRY : Failed to open device (a pseudo-drive) : No space left on device", -1,
         "Failed to open device (a pseudo-drive) : No space left on device"},
        {"I:1: Writing to 'stdio:/x.iso' completed successfully.", -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadProgress(c.line), c.progress) << c.line;
        EXPECT_EQ(ReadProblem(c.line), c.problem) << c.line;
    }
}

} // namespace
