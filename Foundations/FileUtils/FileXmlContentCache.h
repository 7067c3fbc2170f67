#pragma once

#include "FileUtils/FileXmlContent.h"

#include <cstdint>
#include <list>

namespace FileSystemAccess {

// File texts kept up to a limit counted in characters, oldest first.
class FileXmlContentCache {
public:
    static constexpr uint64_t MinimumLimit = 1048576;
    static constexpr uint64_t MaximumLimit = 1073741824;
    static constexpr uint64_t DefaultLimit = 52428800;

    explicit FileXmlContentCache(uint64_t limit = DefaultLimit);

    // Bounds the limit to [MinimumLimit, MaximumLimit] and empties the cache.
    void SetLimit(uint64_t limit);
    uint64_t GetLimit() const { return m_Limit; }
    void Clear() { m_Entries.clear(); }

    // Drops the entries whose file changed or went.
    void Purge();
    // Puts the entry last (replacing one of the same file); past the limit, drops the oldest until at
    // most four fifths of the limit remain.
    void Store(const FileXmlContent& entry);
    const FileXmlContent* Find(const wxFileName& file) const;
    uint64_t GetCachedSize() const;
    const std::list<FileXmlContent>& GetEntries() const { return m_Entries; }

private:
    uint64_t m_Limit;
    std::list<FileXmlContent> m_Entries;
};

} // namespace FileSystemAccess
