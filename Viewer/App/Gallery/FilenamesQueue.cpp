/*
 * Keeps the list of files to load and the state of each, shared between threads under one lock. An
 * entry starts as waiting, TakeNext hands it out as loading, and the outcome is set by path;
 * adding or reloading a file can send it back to waiting. Entries are not removed here, so the
 * positions kept in the path map stay valid.
 */
#include "App/Gallery/FilenamesQueue.h"

namespace Gallery::Core {

using Lock = std::lock_guard<std::recursive_mutex>;

FilenamesQueue& FilenamesQueue::GetInstance() {
    static FilenamesQueue queue;
    return queue;
}

// The pointer leads into the list itself, so it may be used only while the caller holds the lock.
QueueEntry* FilenamesQueue::Find(const std::string& path) {
    const auto found = m_Places.find(path);
    return found != m_Places.end() ? &m_Entries[found->second] : nullptr;
}

const QueueEntry* FilenamesQueue::Find(const std::string& path) const {
    return const_cast<FilenamesQueue*>(this)->Find(path);
}

void FilenamesQueue::Add(const std::string& path, const std::string& overlayPath, FileKind kind) {
    Lock guard(m_Lock);
    if (QueueEntry* entry = Find(path)) {
        // A cancelled or failed file is queued again in its old place, with the same Thumbnail
        // object. In any other state the call changes nothing, and the new overlay path and kind
        // are ignored.
        if (entry->state == StateCancelled || entry->state == StateFailed) {
            entry->thumbnail->Reset();
            entry->thumbnail->Set(path, overlayPath, kind);
            entry->state = StateWaiting;
        }
        return;
    }
    // The size before the push is the position of the new entry: 0 for the first file.
    m_Places.emplace(path, m_Entries.size());
    m_Entries.push_back({std::make_shared<Thumbnail>(path, overlayPath, kind), StateWaiting});
}

void FilenamesQueue::Reload(const std::string& path, const std::string& overlayPath) {
    Lock guard(m_Lock);
    QueueEntry* entry = Find(path);
    if (entry == nullptr || entry->state != StateLoaded)
        return;
    // The kind is read before Reset and handed back to Set, so it does not depend on what Reset
    // keeps.
    const FileKind kind = entry->thumbnail->GetKind();
    entry->thumbnail->Reset();
    entry->thumbnail->Set(path, overlayPath, kind);
    entry->state = StateWaiting;
}

void FilenamesQueue::Cancel(const std::string& path) {
    Lock guard(m_Lock);
    if (QueueEntry* entry = Find(path))
        entry->state = StateCancelled;
}

void FilenamesQueue::CancelAll() {
    Lock guard(m_Lock);
    for (QueueEntry& entry : m_Entries)
        entry.state = StateCancelled;
}

bool FilenamesQueue::TakeNext(QueueEntry& entry) {
    Lock guard(m_Lock);
    for (QueueEntry& waiting : m_Entries) {
        if (waiting.state == StateWaiting) {
            // Finding and marking happen under one lock, so two threads cannot take the same
            // entry. The state changes before the copy, so the caller's copy reads as loading too;
            // it shares the Thumbnail with the queue.
            waiting.state = StateLoading;
            entry = waiting;
            return true;
        }
    }
    return false;
}

void FilenamesQueue::SetLoaded(const std::string& path) {
    Lock guard(m_Lock);
    if (QueueEntry* entry = Find(path))
        entry->state = StateLoaded;
}

void FilenamesQueue::SetFailed(const std::string& path) {
    Lock guard(m_Lock);
    QueueEntry* entry = Find(path);
    // Only an entry still loading can fail: one cancelled in the meantime stays cancelled, and one
    // queued again stays waiting.
    if (entry != nullptr && entry->state == StateLoading)
        entry->state = StateFailed;
}

bool FilenamesQueue::GetState(const std::string& path, LoadState& state) const {
    Lock guard(m_Lock);
    const QueueEntry* entry = Find(path);
    // An unknown path sets StateNotQueued as well as returning false, so IsCancelled can ignore
    // the result and still answer false for it.
    state = entry != nullptr ? entry->state : StateNotQueued;
    return entry != nullptr;
}

std::shared_ptr<Thumbnail> FilenamesQueue::GetThumbnail(const std::string& path) const {
    Lock guard(m_Lock);
    const QueueEntry* entry = Find(path);
    return entry != nullptr ? entry->thumbnail : nullptr;
}

bool FilenamesQueue::IsCancelled(const std::string& path) const {
    LoadState state = StateNotQueued;
    GetState(path, state);
    return state == StateCancelled;
}

std::size_t FilenamesQueue::GetCount() const {
    Lock guard(m_Lock);
    // Counts entries in every state, cancelled and failed ones included, so this is not the number
    // still to load.
    return m_Entries.size();
}

} // namespace Gallery::Core
