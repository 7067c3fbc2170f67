#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// One entry as ZipArchiveReader::ReadEach found it: its name as the archive holds it (cut to
// MaxZipEntryNameLength bytes), its bytes when it read, and what kept it out otherwise: a name that is
// refused (IsSafeZipEntryName; its bytes are not read), a declared size larger than the reader may take
// (its bytes are not read), or bytes that do not read (damaged, enciphered, more than they declare).
struct ZipEntryRead {
    enum class Outcome { Read, RefusedName, Unreadable, TooLarge };
    std::string name;
    std::string content;
    Outcome outcome = Outcome::Read;
};

// Reads a zip archive held in memory through minizip. Archives come from outside: every entry name is
// checked (IsSafeZipEntryName) before it is handed on, an archive with a name that is not is refused
// whole (ReadEach alone takes its other entries, naming the refused one), and no entry is taken beyond
// MaxEntrySize bytes or beyond the size it declares.
class ZipArchiveReader {
public:
    // Entries above this size are refused: packages hold documents and small custom-data items.
    static constexpr uint64_t MaxEntrySize = uint64_t(256) << 20;

    explicit ZipArchiveReader(std::string bytes);
    ~ZipArchiveReader();
    ZipArchiveReader(const ZipArchiveReader&) = delete;
    ZipArchiveReader& operator=(const ZipArchiveReader&) = delete;

    // Whether the bytes hold an archive minizip can read.
    bool IsOpen() const;
    // The name of every entry in archive order (an empty archive gives none). False when an entry's
    // record cannot be read or its name is refused.
    bool ListNames(std::vector<std::string>& names);
    // Every entry's name and bytes, in archive order, each entry read where the listing stands.
    bool ReadAll(std::vector<std::pair<std::string, std::string>>& entries);
    // Every entry in archive order, each on its own: the entries before and after one whose name is
    // refused or whose bytes do not read are still read. False when the archive's directory cannot be
    // walked to its end (the entries before that point are kept).
    bool ReadEach(std::vector<ZipEntryRead>& entries);
    // The same one entry at a time, only those asked for: `wanted(name)` tells whether an entry of a safe
    // name is read (one that is not is left out, unread); each entry read, or of a refused name, or
    // declaring more than `limit` bytes (TooLarge, unread), is handed to `take` as it comes, its bytes
    // gone once `take` returns, so that no more than one entry within the limit is held at a time.
    bool ReadEach(const std::function<bool(const std::string& name)>& wanted, uint64_t limit,
                  const std::function<void(ZipEntryRead& entry)>& take);
    // The first entry of that name, compared without regard to letter case (ASCII), as the platform's
    // archives are read: its declared size, or its bytes.
    bool GetEntrySize(const std::string& name, uint64_t& size);
    // An enciphered entry (the zip format's traditional encryption, stored or deflated) reads only
    // with its password: ReadEntry without one refuses it; a wrong one fails the cipher's check byte or
    // the entry's checksum.
    bool ReadEntry(const std::string& name, std::string& content);
    bool ReadEntry(const std::string& name, const std::string& password, std::string& content);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
