#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::DataModule {

// The first bytes of the files the file streams read (a DICOM file's header, read in small pieces
// ahead of its pixel data), kept while a Hold lives, so that the open of a volume reads each file's
// header off its drive once: the series' files are looked at when the volume's files are collected,
// then read again to be sorted, then for their pixel data, and every later look is served from memory,
// the file opened again only for what lies past its head. An entry serves only a file that is still the
// one it was read from: the same path, device and inode, size, and modification and change times to
// the nanosecond (a file written over, moved in place, made unreadable or cut short is read afresh).
// When the last Hold goes, the kept bytes go. Any thread.
class FileHeadCache {
public:
    // The most kept of one file, and of all of them.
    static constexpr std::size_t HeadBytes = 64 * 1024;
    static constexpr std::size_t TotalBytes = 64 * 1024 * 1024;

    // While one lives, streams keep what they read of a file's start.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Who a file is, as far as its entry goes.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = -1;
        std::int64_t modified = 0;
        std::int64_t changed = 0;
        bool operator==(const Identity& other) const;
        bool operator!=(const Identity& other) const { return !(*this == other); }
    };

    // The identity of the regular file at the path, or of the open descriptor; false for anything
    // else.
    static bool IdentityOf(const std::string& path, Identity& identity);
    static bool IdentityOf(int descriptor, Identity& identity);

    // Whether a Hold lives.
    static bool Holding();
    // The kept start of the file, when it is still the one it was read from.
    static std::shared_ptr<const std::vector<unsigned char>> Find(const std::string& path,
                                                                  const Identity& identity);
    // Keeps the start of a file read while a Hold lives (no more than HeadBytes of it), unless one is
    // kept for it already or the total would pass TotalBytes.
    static void Keep(const std::string& path, const Identity& identity, std::vector<unsigned char> head);
};

} // namespace Orvane::DataModule
