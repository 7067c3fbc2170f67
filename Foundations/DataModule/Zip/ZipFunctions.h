#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace FileUtilsUTF8 {
class FileFilter;
} // namespace FileUtilsUTF8

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// The zip archive functions by path. Paths are UTF-8; entry names are byte strings. An archive is read
// whole into memory (at most MaxZipArchiveSize bytes) and, when changed, put together in memory and
// written whole through a temporary file beside it, so a failure leaves the archive as it was. Entry
// names are checked as ZipArchiveReader does: an archive holding a name that is absolute or climbs out
// of its folder is refused whole.

constexpr uint64_t MaxZipArchiveSize = uint64_t(1) << 30;

// The archive's bytes; false when the path names no readable file of at most MaxZipArchiveSize bytes.
bool ReadZipArchiveFile(const std::string& zipPath, std::string& bytes);

// The name of every entry in archive order (emptied first).
bool ListZipEntries(const std::string& zipPath, std::vector<std::string>& names);
// Entries are found by name without regard to letter case: the declared size, or the bytes into a
// buffer of the caller's (false when they do not fit).
bool GetZipEntrySize(const std::string& zipPath, const std::string& entryName, uint64_t& size);
bool ReadZipEntry(const std::string& zipPath, const std::string& entryName, void* buffer, uint64_t capacity);
// Adds one stored entry of the bytes to the archive, made when there is none.
bool AddZipEntry(const std::string& zipPath, const void* data, std::size_t length,
                 const std::string& entryName);
// The same with the bytes of a file.
bool AddFileToZip(const std::string& zipPath, const std::string& filePath, const std::string& entryName);
// One step of a folder walk: the file of that name in the folder is added under its name, unless the
// filter (null: take every name) refuses the name, which answers true with nothing done.
bool AddFolderFileToZip(const std::string& zipPath, const std::string& folder, const std::string& fileName,
                        FileUtilsUTF8::FileFilter* filter);
// Makes the folder (one level) when it is not there, then writes the entry found by name to a file in
// it named after the part of the entry's name behind its last separator, so that the file lands in
// that folder and nowhere else. A name that does not end in a file name is refused.
bool ExtractZipEntry(const std::string& zipPath, const std::string& folder, const std::string& entryName);
// Every entry of the archive into the folder as above, each taken by its exact name from one read of
// the archive; true when the listing and every extraction succeeded (once the listing succeeded, every
// entry up to the first whose bytes cannot be read is extracted).
bool ExtractZip(const std::string& zipPath, const std::string& folder);

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
