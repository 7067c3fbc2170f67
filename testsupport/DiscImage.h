#pragma once

#include <string>
#include <vector>

// A disc image as xorriso, an independent reader, sees it.
namespace OrvaneTest {

// The sessions of the image in xorriso's table of contents: the sector of each one's volume descriptor,
// oldest first.
std::vector<std::string> ImageSessions(const std::string& image);
// The tree of one session (by the sector of its volume descriptor) extracted by xorriso into a new
// folder, made writable again for the test's folder to go; false when xorriso failed.
bool ExtractImageSession(const std::string& image, const std::string& sector, const std::string& folder);

} // namespace OrvaneTest
