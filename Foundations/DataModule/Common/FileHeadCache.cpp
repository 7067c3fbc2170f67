/*
 * Keeps the read starts of files in one process-wide map by path, with a count of holds and a byte
 * total, all under one mutex. A reader gets a file's identity, asks Find, and on a miss reads the
 * file and passes the bytes to Keep. Entries are shared and const, so a reader can go on using one
 * that has left the map.
 */
#include "Common/FileHeadCache.h"

#include <iterator>
#include <map>
#include <mutex>

#include <sys/stat.h>

namespace Orvane::DataModule {

namespace {

struct Entry {
    FileHeadCache::Identity identity;
    std::shared_ptr<const FileHeadCache::Kept> kept;
};

struct Cache {
    std::mutex lock;
    int holds = 0;
    // Equals the sum of Bytes() over the entries, so it must change together with the map, under
    // the lock.
    std::size_t bytes = 0;
    std::map<std::string, Entry> entries;
};

Cache& TheCache() {
    // Made at the first call; the language makes that initialization happen once even with several
    // threads.
    static Cache cache;
    return cache;
}

bool FromStatus(const struct stat& status, FileHeadCache::Identity& identity) {
    if (!S_ISREG(status.st_mode))
        return false;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::int64_t>(status.st_size);
    // One number in nanoseconds: 2 s and 5 ns give 2000000005.
    identity.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.changed = static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return true;
}

} // namespace

std::size_t FileHeadCache::Kept::Bytes() const {
    std::size_t bytes = head.size();
    for (const auto& [offset, piece] : pieces)
        bytes += piece.size();
    return bytes;
}

bool FileHeadCache::Identity::operator==(const Identity& other) const {
    return device == other.device && inode == other.inode && size == other.size && modified == other.modified &&
           changed == other.changed;
}

FileHeadCache::Hold::Hold() {
    Cache& cache = TheCache();
    const std::lock_guard<std::mutex> guard(cache.lock);
    ++cache.holds;
}

FileHeadCache::Hold::~Hold() {
    Cache& cache = TheCache();
    // Declared outside the locked block, so that the entries are freed after the lock is released.
    std::map<std::string, Entry> gone;
    {
        const std::lock_guard<std::mutex> guard(cache.lock);
        if (--cache.holds > 0)
            return;
        gone.swap(cache.entries);
        cache.bytes = 0;
    }
}

bool FileHeadCache::IdentityOf(const std::string& path, Identity& identity) {
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && FromStatus(status, identity);
}

bool FileHeadCache::IdentityOf(int descriptor, Identity& identity) {
    struct stat status {};
    return descriptor >= 0 && ::fstat(descriptor, &status) == 0 && FromStatus(status, identity);
}

bool FileHeadCache::Holding() {
    Cache& cache = TheCache();
    const std::lock_guard<std::mutex> guard(cache.lock);
    return cache.holds > 0;
}

std::shared_ptr<const FileHeadCache::Kept> FileHeadCache::Find(const std::string& path,
                                                               const Identity& identity) {
    Cache& cache = TheCache();
    const std::lock_guard<std::mutex> guard(cache.lock);
    const auto found = cache.entries.find(path);
    // An outdated entry is not served but stays until Keep replaces it or the last hold goes.
    if (found == cache.entries.end() || found->second.identity != identity)
        return nullptr;
    return found->second.kept;
}

void FileHeadCache::Keep(const std::string& path, const Identity& identity, Kept kept) {
    if (kept.head.empty() || path.empty())
        return;
    if (kept.head.size() > HeadBytes)
        kept.head.resize(HeadBytes);
    std::size_t pieces = 0;
    for (auto piece = kept.pieces.begin(); piece != kept.pieces.end();) {
        if (piece->second.size() > PieceBytes)
            piece->second.resize(PieceBytes);
        pieces += piece->second.size();
        // The running sum counts dropped pieces too, so once it passes the limit all later pieces
        // go. Of full 64-byte pieces the first 1024 stay, as 1024 * 64 is exactly the limit.
        piece = piece->second.empty() || pieces > PiecesBytes ? kept.pieces.erase(piece) : std::next(piece);
    }
    // Counted after the trimming and before kept is moved from.
    const std::size_t bytes = kept.Bytes();
    Cache& cache = TheCache();
    // Declared before the guard and so destroyed after it: the old bytes are freed outside the
    // lock.
    std::shared_ptr<const Kept> replaced;
    const std::lock_guard<std::mutex> guard(cache.lock);
    // The last hold may have ended while the file was read; an entry added now would outlive it.
    if (cache.holds == 0)
        return;
    const auto found = cache.entries.find(path);
    // A file read again since it changed takes the place of what was kept of it.
    if (found != cache.entries.end()) {
        if (found->second.identity == identity)
            return;
        cache.bytes -= found->second.kept->Bytes();
        replaced = std::move(found->second.kept);
        cache.entries.erase(found);
    }
    // Nothing is evicted to make room. The outdated entry is already subtracted, so its bytes
    // count as free here.
    if (cache.bytes + bytes > TotalBytes)
        return;
    cache.bytes += bytes;
    cache.entries[path] = Entry{identity, std::make_shared<const Kept>(std::move(kept))};
}

} // namespace Orvane::DataModule
