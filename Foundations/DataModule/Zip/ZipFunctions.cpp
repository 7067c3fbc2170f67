/*
 * Lists, reads, adds and extracts zip entries by file path. Every call loads the archive afresh
 * and keeps nothing between calls. Reading goes through WithArchive, which hands an opened reader
 * to a callback; adding builds the new archive in memory and replaces the file only after the
 * writer has finished. Extraction checks each name before it becomes a path.
 */
#include "Zip/ZipFunctions.h"

#include <cstring>

#include "Common/PathFunctions.h"
#include "FileUtils/FileFilter.h"
#include "Win32/FileReplace.h"
#include "Zip/ZipArchiveReader.h"
#include "Zip/ZipArchiveWriter.h"
#include "Zip/ZipEntryName.h"

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// The size limit holds for all that read through here. Saving a package reads the old one this way
// for its backup, so an old file above the limit makes that save fail.
bool ReadZipArchiveFile(const std::string& zipPath, std::string& bytes) {
    return Platform::Win32::ReadFileContents(zipPath, bytes, MaxZipArchiveSize);
}

namespace {
// Runs read(reader) on the archive at the path.
template <typename Read> bool WithArchive(const std::string& zipPath, Read read) {
    std::string bytes;
    if (!ReadZipArchiveFile(zipPath, bytes)) {
        return false;
    }
    ZipArchiveReader reader(std::move(bytes));
    return reader.IsOpen() && read(reader);
}
} // namespace

bool ListZipEntries(const std::string& zipPath, std::vector<std::string>& names) {
    names.clear();
    return WithArchive(zipPath, [&names](ZipArchiveReader& reader) { return reader.ListNames(names); });
}

bool GetZipEntrySize(const std::string& zipPath, const std::string& entryName, uint64_t& size) {
    size = 0;
    return WithArchive(zipPath,
                       [&](ZipArchiveReader& reader) { return reader.GetEntrySize(entryName, size); });
}

bool ReadZipEntry(const std::string& zipPath, const std::string& entryName, void* buffer, uint64_t capacity) {
    return buffer != nullptr && WithArchive(zipPath, [&](ZipArchiveReader& reader) {
               std::string content;
               // An entry of exactly the capacity fits; one byte more fails with the buffer
               // untouched. The caller is not told the length, which GetZipEntrySize gives.
               if (!reader.ReadEntry(entryName, content) || content.size() > capacity) {
                   return false;
               }
               std::memcpy(buffer, content.data(), content.size());
               return true;
           });
}

bool AddZipEntry(const std::string& zipPath, const void* data, std::size_t length,
                 const std::string& entryName) {
    if (data == nullptr && length != 0) {
        return false;
    }
    std::string existing;
    const bool adding = PathIsFile(zipPath);
    // A file that is there but cannot be read ends the call; going on would replace it with an
    // archive holding only the new entry.
    if (adding && !ReadZipArchiveFile(zipPath, existing)) {
        return false;
    }
    // The writer can be neither copied nor moved; this compiles because both branches are
    // temporaries built directly in place.
    ZipArchiveWriter writer = adding ? ZipArchiveWriter(std::move(existing)) : ZipArchiveWriter();
    std::string bytes;
    return writer.IsOpen() && writer.Add(entryName, data, length) && writer.Finish(bytes) &&
           Platform::Win32::ReplaceFileContents(zipPath, bytes);
}

bool AddFileToZip(const std::string& zipPath, const std::string& filePath, const std::string& entryName) {
    std::string content;
    return Platform::Win32::ReadFileContents(filePath, content, ZipArchiveReader::MaxEntrySize) &&
           AddZipEntry(zipPath, content.data(), content.size(), entryName);
}

bool AddFolderFileToZip(const std::string& zipPath, const std::string& folder, const std::string& fileName,
                        FileUtilsUTF8::FileFilter* filter) {
    FileUtilsUTF8::FileFilter& accept = filter != nullptr ? *filter : FileUtilsUTF8::FileFilter::Default();
    if (!accept.Accept(folder, fileName)) {
        return true;
    }
    // The entry gets the bare file name without the folder, so files of the same name from two
    // folders end up under one entry name.
    return AddFileToZip(zipPath, PathJoin(folder, fileName), fileName);
}

namespace {
// The file an entry is extracted to, with its folder made: false for a name that is refused or does
// not end in a file name, or a folder that cannot be made.
bool PrepareEntryFile(const std::string& folder, const std::string& entryName, std::string& filePath) {
    const std::string fileName = ZipEntryFileName(entryName);
    // The ".." test is needed besides the name check: "a/.." ends at depth 0 and passes that
    // check, yet its file name would mean the parent folder. The folder is made last, so a refused
    // name creates nothing.
    if (!IsSafeZipEntryName(entryName) || fileName.empty() || fileName == "." || fileName == ".." ||
        !PathCreateDirectory(folder)) {
        return false;
    }
    filePath = PathJoin(folder, fileName);
    return true;
}
} // namespace

bool ExtractZipEntry(const std::string& zipPath, const std::string& folder, const std::string& entryName) {
    std::string filePath;
    // The folder is made before the archive is read, so an entry that is not found can leave an
    // empty folder behind.
    if (!PrepareEntryFile(folder, entryName, filePath)) {
        return false;
    }
    std::string content;
    return WithArchive(zipPath,
                       [&](ZipArchiveReader& reader) { return reader.ReadEntry(entryName, content); }) &&
           Platform::Win32::ReplaceFileContents(filePath, content);
}

bool ExtractZip(const std::string& zipPath, const std::string& folder) {
    // Entries are taken as the archive lists them, not looked up by name: a lookup ignores letter
    // case and would give two entries whose names differ only in case the same bytes.
    std::vector<std::pair<std::string, std::string>> entries;
    bool read = false;
    const bool listed = WithArchive(zipPath, [&](ZipArchiveReader& reader) {
        // Every name is checked before anything is made.
        std::vector<std::string> names;
        if (!reader.ListNames(names)) {
            return false;
        }
        // Kept apart from the callback's answer, so that entries read before a failure are still
        // written below while the result becomes false.
        read = reader.ReadAll(entries);
        return true;
    });
    if (!listed) {
        return false;
    }
    bool extracted = read;
    for (const auto& [name, content] : entries) {
        std::string filePath;
        // The earlier result stands last, so extraction goes on after a failure and a later
        // success cannot hide it. Folders are flattened: "a/x.txt" and "b/x.txt" both go to
        // "x.txt", and the later one stays. An entry such as "a/" has no file name and turns the
        // result false.
        extracted = PrepareEntryFile(folder, name, filePath) &&
                    Platform::Win32::ReplaceFileContents(filePath, content) && extracted;
    }
    return extracted;
}

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
