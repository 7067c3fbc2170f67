/*
 * Adds a size limit to the cache: after a store the total is compared with the capacity, and if it
 * has been reached, entries go in order of their modification time. Stopping at a lower limit than
 * the capacity leaves room, so that the next store need not evict again.
 */
#include "VisuCore/PolyData/PolyDataProxyScalable.h"

#include <vtkPolyData.h>

#include <algorithm>
#include <vector>

PolyDataProxyScalable::PolyDataProxyScalable() : PolyDataProxyScalable(10240) {}

PolyDataProxyScalable::PolyDataProxyScalable(std::uint32_t capacity) : m_Capacity(capacity) {}

PolyDataProxyScalable::~PolyDataProxyScalable() = default;

void PolyDataProxyScalable::Store(int objectId, int key, vtkPolyData* polyData) {
    PolyDataProxy::Store(objectId, key, polyData);
    if (static_cast<std::uint32_t>(GetTotalSize()) >= m_Capacity)
        Evict();
}

std::uint32_t PolyDataProxyScalable::GetCapacity() const {
    return m_Capacity;
}

std::uint32_t PolyDataProxyScalable::GetEvictionLimit() const {
    // For a capacity of 10240 this gives 8192.
    return static_cast<std::uint32_t>(static_cast<float>(m_Capacity) * 0.8f);
}

void PolyDataProxyScalable::Evict() {
    struct Record {
        int objectId;
        int key;
        vtkMTimeType time;
    };
    // Removal erases from the maps being walked, so the entries are listed first and removed
    // afterwards.
    std::vector<Record> records;
    for (const auto& object : GetEntries()) {
        for (const auto& entry : object.second)
            records.push_back({object.first, entry.first, entry.second->GetMTime()});
    }
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return a.time < b.time; });
    const std::uint32_t limit = GetEvictionLimit();
    for (const Record& record : records) {
        if (static_cast<std::uint32_t>(GetTotalSize()) < limit)
            break;
        RemoveEntry(record.objectId, record.key);
    }
}
