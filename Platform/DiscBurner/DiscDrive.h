#pragma once

#include <string>
#include <vector>

namespace Platform::DiscBurner {

// Names a disc image file that stands for a blank disc in a writer, for the tests and for whoever
// wants an image to burn elsewhere: with it set, no drive of the machine counts. The file may be
// missing (its folder must be there) or empty, which is a blank disc, or hold an image written
// before, which is a disc with room for a further session.
constexpr const char* EnvDiscImage = "ORVANE_DISC_IMAGE";

// What a medium can take.
enum class MediaState { Blank, Appendable, Unwritable };

// The state of the "Media status" line of xorriso's table of contents (-toc); unwritable without one.
MediaState ReadMediaStatus(const std::string& toc);
// The drives of xorriso's device list (-devices), the paths it quotes after "-dev".
std::vector<std::string> ReadDeviceList(const std::string& devices);

// A writer holding a disc that can be written.
struct Drive {
    // The device path of an optical drive, or the image file.
    std::string device;
    bool image = false;
    MediaState state = MediaState::Unwritable;
};

// The writer that holds a blank or appendable disc: the image named by ORVANE_DISC_IMAGE when it is
// set, else the first optical drive xorriso finds with such a disc. False, with the reason, when there
// is none.
bool FindWritableDrive(Drive& drive, std::string& reason);

// The arguments that make xorriso quiet but for its answers, all of them on standard output.
std::vector<std::string> QuietXorriso();

// The names in xorriso's listing of a folder (-ls, its names quoted for a shell and their unprintable
// bytes in back-slash codes), as they are on the disc.
std::vector<std::string> ReadFolderListing(const std::string& listing);
// The names of what a folder of the disc in the drive holds (its path on the disc: "/" and the names),
// none when the disc is blank or has no such folder. False, with the reason, when the disc cannot be
// read.
bool ListDiscFolder(const Drive& drive, const std::string& folder, std::vector<std::string>& names,
                    std::string& reason);

} // namespace Platform::DiscBurner
