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

// xorriso's arguments for writing the items onto the drive in one further session: ISO 9660 with Rock
// Ridge and Joliet names, so that the disc opens on other systems, its files readable by everyone (owner
// and group 0, as discs are made to be read anywhere); the names and paths taken as they are (UTF-8, no
// pattern, no option), the paths of `leftOut` not taken. `imageOutput` is the file a disc image is
// written into ("" for a drive, which is written in place): for an appendable image, a copy of it, to
// which the session is added as a drive adds one to a disc, so that every earlier session stays on it.
// xorriso's messages and progress go to standard output.
std::vector<std::string> XorrisoArguments(const CopyCommand& command, const Drive& drive,
                                          const std::string& imageOutput, const std::vector<std::string>& leftOut);

// The share of the session written that a line of xorriso's output reports ("Writing: ... 30.4% ..."),
// in whole percent; -1 for another line.
int ReadProgress(const std::string& line);
// xorriso's own words in a line of its output that reports why it fails (a FAILURE, SORRY or FATAL
// event); empty for another line.
std::string ReadProblem(const std::string& line);
// Such words said as the user reads them, where xorriso's own would not tell them: a disc too small
// ("Image size 25696s exceeds free space on media 5088s") gives what the export needs and what the disc
// has room for in megabytes ("the export needs 50.2 MB and the disc has room for 9.9 MB"); empty for
// words that need no other.
std::string ProblemInWords(const std::string& problem);

// Writes the items onto the drive through xorriso, started with an argument vector, each line of its
// output handed to `onLine` as it comes. A disc image is written into a new file beside it that
// replaces it only once complete: until then, and after any failure, the image is as it was.
// `whileWaiting` is called about every 50 ms while xorriso runs. False, with the reason (xorriso's
// own words among it), when it did not complete.
bool WriteDisc(const CopyCommand& command, const Drive& drive, const std::function<void()>& whileWaiting,
               const std::function<void(const std::string& line)>& onLine, std::string& error);

} // namespace Platform::DiscBurner
