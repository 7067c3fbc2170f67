#pragma once

#include "DiscBurner/CopyCommand.h"
#include "DiscBurner/DiscDrive.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::DiscBurner {

// The links and special files (pipes, sockets, devices) below the folder items' sources, at every depth:
// a copy onto a drive leaves them out, and so does the disc.
std::vector<std::string> LeftOut(const CopyCommand& command);

// xorriso's arguments for writing the items onto the drive in one session: ISO 9660 with Rock Ridge
// and Joliet names, so that the disc opens on other systems, its files readable by everyone (owner and
// group 0, as discs are made to be read anywhere); the names and paths taken as they are (UTF-8, no
// pattern, no option), the paths of `leftOut` not taken. `imageOutput` is the file a disc
// image is written into ("" for a drive, which is written in place); an appendable image is read from
// the drive's image and written anew with the items added. xorriso's messages and progress go to
// standard output.
std::vector<std::string> XorrisoArguments(const CopyCommand& command, const Drive& drive,
                                          const std::string& imageOutput, const std::vector<std::string>& leftOut);

// Writes the items onto the drive through xorriso, started with an argument vector. A disc image is
// written into a new file beside it that replaces it only once complete: until then, and after any
// failure, the image is as it was. `whileWaiting` is called about every 50 ms while xorriso runs.
// False, with the reason, when it did not complete.
bool WriteDisc(const CopyCommand& command, const Drive& drive, const std::function<void()>& whileWaiting,
               std::string& error);

} // namespace Platform::DiscBurner
