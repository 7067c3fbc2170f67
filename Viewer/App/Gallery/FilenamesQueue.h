#pragma once

#include "App/Gallery/Thumbnail.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Gallery::Core {

// 0 Waiting, 1 Loaded, 2 Loading, 3 Cancelled; 4 answers a path not queued; 5 Failed (the loader
// failed: a later add queues the file again).
using LoadState = std::int32_t;
constexpr LoadState StateWaiting = 0;
constexpr LoadState StateLoaded = 1;
constexpr LoadState StateLoading = 2;
constexpr LoadState StateCancelled = 3;
constexpr LoadState StateNotQueued = 4;
constexpr LoadState StateFailed = 5;

struct QueueEntry {
    std::shared_ptr<Thumbnail> thumbnail;
    LoadState state = StateWaiting;
};

// The process-wide list of the gallery's files in the order they were first added; entries are never
// removed and a path (compared byte for byte) occurs once. Every call holds the queue's lock for its
// whole duration, never while a file loads. Any thread.
class FilenamesQueue {
public:
    static FilenamesQueue& GetInstance();

    // A new path gets a Waiting entry at the end; a Cancelled or Failed one is reset, given the new
    // overlay path and kind and waits again; any other is left alone.
    void Add(const std::string& path, const std::string& overlayPath, FileKind kind);
    void Add(const std::string& path, FileKind kind) { Add(path, std::string(), kind); }
    // A Loaded path is reset with the new overlay path and waits again; any other is left alone.
    void Reload(const std::string& path, const std::string& overlayPath);
    void Cancel(const std::string& path);
    void CancelAll();
    // The first Waiting entry, which becomes Loading.
    bool TakeNext(QueueEntry& entry);
    void SetLoaded(const std::string& path);
    // A Loading path whose loader failed; a path cancelled meanwhile stays Cancelled.
    void SetFailed(const std::string& path);
    bool GetState(const std::string& path, LoadState& state) const;
    // The thumbnail queued for the path; null for a path not queued.
    std::shared_ptr<Thumbnail> GetThumbnail(const std::string& path) const;
    bool IsCancelled(const std::string& path) const;
    std::size_t GetCount() const;

private:
    FilenamesQueue() = default;
    QueueEntry* Find(const std::string& path);
    const QueueEntry* Find(const std::string& path) const;

    mutable std::recursive_mutex m_Lock;
    std::vector<QueueEntry> m_Entries;
    // Each entry's place by its path (an entry keeps its path): the loading threads and the gallery
    // ask about one path at a time, many times per file.
    std::unordered_map<std::string, std::size_t> m_Places;
};

} // namespace Gallery::Core
