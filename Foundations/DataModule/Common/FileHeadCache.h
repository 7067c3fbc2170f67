#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::DataModule {

// The first bytes of the files the file streams read (a DICOM file's header, read in small pieces
// ahead of its pixel data), kept while a Hold lives, so that the open of a volume reads each file's
// header off its drive once: the series' files are looked at when the volume's files are collected,
// then read again to be sorted, then for their pixel data, and every later look is served from memory,
// the file opened again only for what lies past its head. With the head go the few bytes at each place
// further on that the header's read looked at before it skipped on (the items of compressed pixel data,
// whose walk ends at the last bytes of the file): a header read again looks at them in memory too. An
// entry serves only a file that is still the one it was read from: the same path, device and inode,
// size, and modification and change times to the nanosecond (a file written over, moved in place, made
// unreadable or cut short is read afresh).
// When the last Hold goes, the kept bytes go. Any thread.
class FileHeadCache {
public:
    // The most kept of one file's start, of one place further on and of all of them, and of all files.
    static constexpr std::size_t HeadBytes = 64 * 1024;
    static constexpr std::size_t PieceBytes = 64;
    static constexpr std::size_t PiecesBytes = 64 * 1024;
    static constexpr std::size_t TotalBytes = 64 * 1024 * 1024;

    // What is kept of one file: its first bytes, and the pieces further on by their offsets.
    struct Kept {
        std::vector<unsigned char> head;
        std::map<std::int64_t, std::vector<unsigned char>> pieces;
        std::size_t Bytes() const;
    };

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
    // What is kept of the file, when it is still the one it was read from.
    static std::shared_ptr<const Kept> Find(const std::string& path, const Identity& identity);
    // Keeps the start of a file read while a Hold lives (no more than HeadBytes of it) with its pieces
    // (no more than PieceBytes each and PiecesBytes in all), unless one is kept for it already or the
    // total would pass TotalBytes.
    static void Keep(const std::string& path, const Identity& identity, Kept kept);
};

} // namespace Orvane::DataModule
