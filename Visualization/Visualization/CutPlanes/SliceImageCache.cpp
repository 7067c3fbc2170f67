/*
 * Keeps computed slices in a list ordered by last use, where a hit or an insertion moves to the
 * front and eviction takes from the back. The running total must equal the sum of the entries'
 * sizes, so each change to the list adjusts both.
 */
#include "Visualization/CutPlanes/SliceImageCache.h"

#include "Visualization/VolumeRendering/ImageArrayPool.h"

#include <vtkImageData.h>

SliceImageCache::SliceImageCache() = default;

SliceImageCache& SliceImageCache::Instance() {
    static SliceImageCache cache;
    return cache;
}

vtkSmartPointer<vtkImageData> SliceImageCache::Find(const SliceKey& key) {
    for (auto entry = m_Entries.begin(); entry != m_Entries.end();) {
        // The weak input pointer turns null when the volume is deleted. The search ends at a hit,
        // so such entries further back stay until a later search reaches them.
        if (entry->key.image == nullptr) {
            m_TotalKiB -= entry->kib;
            ImageArrayPool::GiveScalars(entry->image);
            entry = m_Entries.erase(entry);
            continue;
        }
        if (entry->key == key) {
            m_Entries.splice(m_Entries.begin(), m_Entries, entry);
            // The caller gets its own image object, so replacing that object's scalars leaves the
            // entry intact; the pixels themselves are shared.
            auto image = vtkSmartPointer<vtkImageData>::New();
            image->ShallowCopy(entry->image);
            return image;
        }
        ++entry;
    }
    return nullptr;
}

bool SliceImageCache::Insert(const SliceKey& key, vtkImageData* image) {
    if (image == nullptr)
        return false;
    const unsigned long kib = image->GetActualMemorySize();
    const bool kept = kib <= LimitKiB;
    if (kept) {
        Entry entry;
        entry.key = key;
        entry.image = vtkSmartPointer<vtkImageData>::New();
        entry.image->ShallowCopy(image);
        entry.kib = kib;
        m_Entries.push_front(std::move(entry));
        m_TotalKiB += kib;
    }
    // The new entry is in front and fits the limit alone, so it survives: 60000 KiB held plus
    // 50000 new exceeds 102400, the older goes and 50000 remain.
    while (m_TotalKiB > LimitKiB && !m_Entries.empty()) {
        m_TotalKiB -= m_Entries.back().kib;
        ImageArrayPool::GiveScalars(m_Entries.back().image);
        m_Entries.pop_back();
    }
    return kept;
}

unsigned long SliceImageCache::GetTotalKiB() const {
    return m_TotalKiB;
}

int SliceImageCache::GetCount() const {
    return static_cast<int>(m_Entries.size());
}

void SliceImageCache::Clear() {
    m_Entries.clear();
    m_TotalKiB = 0;
}
