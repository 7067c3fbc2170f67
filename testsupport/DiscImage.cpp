/*
 * Reads disc images through xorriso. ImageSessions parses the table of contents into start
 * sectors, and ExtractImageSession takes one of them, as the same text, to load that session and
 * copy out its tree.
 */
#include "DiscImage.h"

#include "ExternalTool.h"

#include <filesystem>
#include <sstream>

namespace OrvaneTest {

std::vector<std::string> ImageSessions(const std::string& image) {
    std::istringstream lines(ToolOutput({"xorriso", "-indev", "stdio:" + image, "-toc"}));
    std::vector<std::string> sectors;
    // "ISO session  :   1 ,        32 ,        26s , ISOIMAGE"
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ISO session", 0) != 0)
            continue;
        // The blanks around the commas make each one a field of its own: the line above yields
        // "1", "," and "32".
        std::istringstream fields(line.substr(line.find(':') + 1));
        std::string index, comma, sector;
        if (fields >> index >> comma >> sector)
            sectors.push_back(sector);
    }
    return sectors;
}

bool ExtractImageSession(const std::string& image, const std::string& sector, const std::string& folder) {
    namespace fs = std::filesystem;
    const bool extracted = RunTool({"xorriso", "-osirrox", "on", "-indev", "stdio:" + image, "-load",
                                    "sbsector", sector, "-extract", "/", folder},
                                   ToolErrors::Capture)
                               .Succeeded();
    // This runs after a failed extraction too, as part of the tree may be there. Entries of a
    // folder without write permission could not be deleted. A missing folder gives an empty walk,
    // not an exception.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, error);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add, error);
    return extracted;
}

} // namespace OrvaneTest
