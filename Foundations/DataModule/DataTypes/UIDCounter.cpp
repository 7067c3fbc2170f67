#include "DataTypes/UIDCounter.h"

#include <atomic>

namespace Orvane::DataModule {

namespace {
std::atomic<uint32_t> g_Counter{1};
} // namespace

int32_t NextUIDCounter() {
    return static_cast<int32_t>(g_Counter.fetch_add(1, std::memory_order_relaxed));
}

void SetNextUIDCounterForTesting(int32_t next) {
    g_Counter.store(static_cast<uint32_t>(next), std::memory_order_relaxed);
}

} // namespace Orvane::DataModule
