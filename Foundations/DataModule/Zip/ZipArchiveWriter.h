#pragma once

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// Puts a zip archive together in memory through minizip. An entry is stored, not compressed, from an
// all-zero file record (no time of its own, no attributes), or deflated at the default level with the
// time it is stamped with; neither has an extra field or a comment, nor has the archive.
class ZipArchiveWriter {
public:
    // A new archive, or, given the bytes of one, an archive that adds entries to it.
    ZipArchiveWriter();
    explicit ZipArchiveWriter(std::string existing);
    ~ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter&) = delete;
    ZipArchiveWriter& operator=(const ZipArchiveWriter&) = delete;

    bool IsOpen() const;
    // One entry of the bytes (zero bytes included). A name IsSafeZipEntryName refuses is not written.
    bool Add(const std::string& name, const void* data, std::size_t size);
    // The same entry deflated, stamped with the time (the local time of day, as archives keep it).
    bool AddCompressed(const std::string& name, const void* data, std::size_t size, std::time_t modified);
    // Ends the archive and gives its bytes; false when an entry or the end could not be written, and
    // for an archive already finished.
    bool Finish(std::string& bytes);

private:
    bool AddEntry(const std::string& name, const void* data, std::size_t size, const void* record, int method,
                  int level);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
