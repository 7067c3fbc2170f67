#pragma once

#include <cstddef>
#include <string>

namespace FileUtilsUTF8 {

// A zip archive held in memory, as minizip's file functions see it: archives are put together or read
// whole in memory and reach the disk (or come from it) in one piece, so a failure half way leaves no
// half-written archive behind.
//
// A seek past the end of the bytes fails: an archive read from outside cannot make a writer that adds
// to it grow the bytes to an offset of its choosing.
class ZipMemoryFile {
public:
    ZipMemoryFile() = default;
    explicit ZipMemoryFile(std::string bytes) : m_Bytes(std::move(bytes)) {}
    ZipMemoryFile(const ZipMemoryFile&) = delete;
    ZipMemoryFile& operator=(const ZipMemoryFile&) = delete;

    // A minizip writing handle (zipFile) over the bytes: a new archive, or one that adds entries to the
    // archive the bytes hold. Null when minizip refuses. The object must outlive the handle.
    void* OpenZip(bool addToExisting);
    // A minizip reading handle (unzFile) over the bytes; null when they hold no archive minizip can
    // read. The object must outlive the handle.
    void* OpenUnzip();

    const std::string& Bytes() const { return m_Bytes; }
    std::string& Bytes() { return m_Bytes; }

private:
    struct Access;

    std::string m_Bytes;
    std::size_t m_Position = 0;
};

} // namespace FileUtilsUTF8
