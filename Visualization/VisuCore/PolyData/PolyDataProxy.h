#pragma once

#include <vtkSmartPointer.h>

#include <cstdint>
#include <map>

class vtkPolyData;

// A cache of computed poly data (the intersections of graphic-object meshes with slices), keyed by the
// object's identifier and a key of the cut geometry. Results are deep copies in both directions, so
// callers and the cache never share data. The total size (the toolkit's actual memory size, in KiB, of
// the stored poly data that have points) is kept as entries come and go. GUI thread only.
class PolyDataProxy {
public:
    PolyDataProxy();
    PolyDataProxy(const PolyDataProxy&) = delete;
    PolyDataProxy& operator=(const PolyDataProxy&) = delete;
    virtual ~PolyDataProxy();

    // Stores a deep copy under the pair, replacing what was stored there. Nothing while disabled.
    virtual void Store(int objectId, int key, vtkPolyData* polyData);

    bool IsEnabled() const;
    void SetEnabled(bool enabled);
    // Whether the object is known, even without entries.
    bool Contains(int objectId) const;
    bool ContainsEntry(int objectId, int key) const;
    // The sizes of the object's entries that have points; 0 for an unknown object.
    std::int32_t GetMemorySize(int objectId) const;
    std::int32_t GetTotalSize() const;
    // The output deep-copies the stored poly data, which then counts as the most recently used entry;
    // nothing when the pair is not stored.
    void Fetch(int objectId, int key, vtkPolyData* output);
    void RemoveEntry(int objectId, int key);
    // Drops the object's entries; the object stays known.
    void Remove(int objectId);
    void Clear();
    // Counts the clears (the cut geometry changed) and the removals of the object's entries (it
    // changed): poly data computed elsewhere for the object may be stored only while this has not moved
    // since. Another object's change leaves it as it is.
    std::uint64_t GetGeneration(int objectId) const;

protected:
    using Entries = std::map<int, std::map<int, vtkSmartPointer<vtkPolyData>>>;
    const Entries& GetEntries() const;

private:
    Entries m_Entries;
    std::int32_t m_TotalSize = 0;
    std::uint64_t m_Clears = 0;
    std::map<int, std::uint64_t> m_Removals;
    bool m_Enabled = true;
};
