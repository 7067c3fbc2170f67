/*
 * Keeps deep copies of poly data in a map of maps, by object and then by key, together with a
 * running total of their sizes. Whatever adds, replaces or drops an entry must adjust that total
 * by the same CountedSize measure, or it drifts away from the contents. The modification time of a
 * stored copy doubles as its last-use stamp, which Store and Fetch renew.
 */
#include "VisuCore/PolyData/PolyDataProxy.h"

#include <vtkPolyData.h>

namespace {

// What an entry counts towards the total.
std::int32_t CountedSize(vtkPolyData* polyData) {
    if (polyData == nullptr || polyData->GetNumberOfPoints() <= 0)
        return 0;
    return static_cast<std::int32_t>(polyData->GetActualMemorySize());
}

} // namespace

PolyDataProxy::PolyDataProxy() = default;

PolyDataProxy::~PolyDataProxy() = default;

void PolyDataProxy::Store(int objectId, int key, vtkPolyData* polyData) {
    if (!m_Enabled || polyData == nullptr)
        return;
    // Creates the object and an empty slot if they are missing, so a null pointer here means a new
    // entry.
    vtkSmartPointer<vtkPolyData>& stored = m_Entries[objectId][key];
    if (stored != nullptr) {
        // The old size has to come off before the copy overwrites it: replacing 40 KiB by 60 KiB
        // raises the total by 20.
        m_TotalSize -= CountedSize(stored);
    } else {
        stored = vtkSmartPointer<vtkPolyData>::New();
    }
    stored->DeepCopy(polyData);
    // The newest entry is the last an eviction takes.
    stored->Modified();
    if (polyData->GetNumberOfPoints() > 0)
        m_TotalSize += static_cast<std::int32_t>(stored->GetActualMemorySize());
}

bool PolyDataProxy::IsEnabled() const {
    return m_Enabled;
}

void PolyDataProxy::SetEnabled(bool enabled) {
    m_Enabled = enabled;
}

bool PolyDataProxy::Contains(int objectId) const {
    return m_Entries.count(objectId) != 0;
}

bool PolyDataProxy::ContainsEntry(int objectId, int key) const {
    const auto object = m_Entries.find(objectId);
    return object != m_Entries.end() && object->second.count(key) != 0;
}

std::int32_t PolyDataProxy::GetMemorySize(int objectId) const {
    const auto object = m_Entries.find(objectId);
    if (object == m_Entries.end())
        return 0;
    std::int32_t size = 0;
    for (const auto& entry : object->second)
        size += CountedSize(entry.second);
    return size;
}

std::int32_t PolyDataProxy::GetTotalSize() const {
    return m_TotalSize;
}

void PolyDataProxy::Fetch(int objectId, int key, vtkPolyData* output) {
    const auto object = m_Entries.find(objectId);
    if (object == m_Entries.end() || output == nullptr)
        return;
    const auto entry = object->second.find(key);
    if (entry == object->second.end())
        return;
    output->DeepCopy(entry->second);
    // Marks the entry as just used; the contents stay the same.
    entry->second->Modified();
}

void PolyDataProxy::RemoveEntry(int objectId, int key) {
    const auto object = m_Entries.find(objectId);
    if (object == m_Entries.end())
        return;
    const auto entry = object->second.find(key);
    if (entry == object->second.end())
        return;
    m_TotalSize -= CountedSize(entry->second);
    // The object's inner map stays even when it becomes empty, so Contains still reports the
    // object.
    object->second.erase(entry);
}

void PolyDataProxy::Remove(int objectId) {
    // Counted even for an object without entries, since a result for it may be under computation
    // elsewhere.
    ++m_Removals[objectId];
    const auto object = m_Entries.find(objectId);
    if (object == m_Entries.end())
        return;
    // Needs the entries still in place, so it comes before the clear.
    m_TotalSize -= GetMemorySize(objectId);
    object->second.clear();
}

void PolyDataProxy::Clear() {
    // The removal counts are kept, so a generation does not fall back to an earlier value.
    ++m_Clears;
    m_Entries.clear();
    m_TotalSize = 0;
}

std::uint64_t PolyDataProxy::GetGeneration(int objectId) const {
    const auto removals = m_Removals.find(objectId);
    return m_Clears + (removals != m_Removals.end() ? removals->second : 0);
}

const PolyDataProxy::Entries& PolyDataProxy::GetEntries() const {
    return m_Entries;
}
