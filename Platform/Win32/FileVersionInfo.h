#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Win32 {

// What a version resource offers to a query: the fixed file information's file version (its most and
// least significant 32-bit words: major and minor, build and revision, 16 bits each), the translation
// list and the string values by their query path ("\StringFileInfo\040904b0\FileVersion").
struct VersionResource {
    uint32_t fileVersionMS = 0;
    uint32_t fileVersionLS = 0;
    std::vector<std::pair<uint16_t, uint16_t>> translations; // (language, code page)
    std::map<std::string, std::u16string> strings;
};

// Every program of ours carries its file version inside, as the version resource of a Windows binary
// does: an ELF note of owner "Orvane" and type 1 whose description holds the two words of the file
// version (linked in by orvane_embed_file_version, cmake/OrvaneTargets.cmake). The reader finds the note
// in the file's note sections; a copy of a program made by another build answers that build's version.
// The strings "FileVersion" and "ProductVersion" (US English, Unicode) are the version as
// "major.minor.build.revision".
//
// False, with errno set, when the file cannot be read (the open's error) or carries no such note
// (ENODATA): a text file, a library, another program. The resource is then untouched. Any thread.
bool GetFileVersionInfo(const std::string& path, VersionResource& resource);

// The reader over any bytes: `read(offset, into, size)` answers whether the `size` bytes at `offset` of
// a file of `fileSize` bytes could be read. Every offset and size found in the bytes is checked against
// the file's size before it is read.
using FileBytes = std::function<bool(uint64_t offset, void* into, size_t size)>;
bool ReadVersionNote(const FileBytes& read, uint64_t fileSize, uint32_t& fileVersionMS, uint32_t& fileVersionLS);

} // namespace Platform::Win32
