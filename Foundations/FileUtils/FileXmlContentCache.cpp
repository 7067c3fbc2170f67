/*
 * Keeps file texts in a list ordered by when they were stored, at most one per file. Storing drops
 * stale entries first and then, if the total is still over the limit, evicts from the front.
 * Lookup neither reorders entries nor checks them against the disk, so a caller needing fresh text
 * must purge first.
 */
#include "FileUtils/FileXmlContentCache.h"

#include <algorithm>

namespace FileSystemAccess {

FileXmlContentCache::FileXmlContentCache(uint64_t limit)
    : m_Limit(std::clamp(limit, MinimumLimit, MaximumLimit)) {}

void FileXmlContentCache::SetLimit(uint64_t limit) {
    m_Limit = std::clamp(limit, MinimumLimit, MaximumLimit);
    Clear();
}

void FileXmlContentCache::Purge() {
    m_Entries.remove_if([](const FileXmlContent& entry) { return entry.IsStale(); });
}

void FileXmlContentCache::Store(const FileXmlContent& entry) {
    m_Entries.remove_if([&](const FileXmlContent& stored) { return stored == entry.GetFile(); });
    m_Entries.push_back(entry);
    // This can also drop the entry just added, if its file is already gone or changed.
    Purge();
    if (GetCachedSize() <= m_Limit)
        return;
    // 64-bit: four fifths of the largest limit does not fit 32 bits on the way.
    const uint64_t target = m_Limit * 4 / 5;
    uint64_t cached = GetCachedSize();
    // With a limit of 1048576 the target is 838860. A new entry longer than the target is itself
    // evicted once the limit is passed, leaving the cache empty.
    while (!m_Entries.empty() && cached > target) {
        cached -= m_Entries.front().GetContent().length();
        m_Entries.pop_front();
    }
}

const FileXmlContent* FileXmlContentCache::Find(const wxFileName& file) const {
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                                    [&](const FileXmlContent& entry) { return entry == file; });
    // The pointer refers into the list and is good only until that entry is removed.
    return found == m_Entries.end() ? nullptr : &*found;
}

uint64_t FileXmlContentCache::GetCachedSize() const {
    uint64_t size = 0;
    for (const FileXmlContent& entry : m_Entries)
        size += entry.GetContent().length();
    return size;
}

} // namespace FileSystemAccess
