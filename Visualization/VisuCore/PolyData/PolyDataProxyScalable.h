#pragma once

#include "VisuCore/PolyData/PolyDataProxy.h"

#include <cstdint>

// A poly-data cache bounded in size: a store that brings the total size to the capacity (KiB) or
// above removes the entries stored or fetched longest ago until the total is below 80 % of the
// capacity. The entry just stored is the newest, so it goes last.
class PolyDataProxyScalable : public PolyDataProxy {
public:
    // Capacity 10240 KiB.
    PolyDataProxyScalable();
    explicit PolyDataProxyScalable(std::uint32_t capacity);
    ~PolyDataProxyScalable() override;

    void Store(int objectId, int key, vtkPolyData* polyData) override;

    std::uint32_t GetCapacity() const;
    // The total an eviction brings the cache below: the capacity times the single-precision 0.8,
    // truncated.
    std::uint32_t GetEvictionLimit() const;

private:
    void Evict();

    std::uint32_t m_Capacity;
};
