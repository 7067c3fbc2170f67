// What the disc burner reads off xorriso's answers about the machine's drives: the media state of a
// table of contents, and the drives of a device list, as xorriso writes them with its packet output.
#include "DiscBurner/DiscDrive.h"

#include <gtest/gtest.h>

using Platform::DiscBurner::MediaState;
using Platform::DiscBurner::ReadDeviceList;
using Platform::DiscBurner::ReadMediaStatus;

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

} // namespace
