#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Win32 {

// What a version resource offers to a query: the translation list and the string values by their
// query path ("\StringFileInfo\040904b0\FileVersion").
struct VersionResource {
    std::vector<std::pair<uint16_t, uint16_t>> translations; // (language, code page)
    std::map<std::string, std::u16string> strings;
};

// Our own binaries carry their version in a table made when they are built; they are recognised by
// their file name. Any other file answers false, as a file without a version resource.
bool GetFileVersionInfo(const std::string& path, VersionResource& resource);

// Names of the binaries in the table and the version text they carry.
std::vector<std::string> VersionedBinaryNames();
std::string BuildFileVersion();

} // namespace Platform::Win32
