/*
 * Counts builds in one atomic slot per table; relaxed order is enough because the counts publish
 * no other data.
 */
#include "DataTypes/TableBuildCount.h"

#include <atomic>

namespace Orvane::DataModule::TableBuildCount {

namespace {
std::atomic<int> g_Builds[TableCount];
} // namespace

void Record(Table table) {
    g_Builds[table].fetch_add(1, std::memory_order_relaxed);
}

int Get(Table table) {
    return g_Builds[table].load(std::memory_order_relaxed);
}

} // namespace Orvane::DataModule::TableBuildCount
