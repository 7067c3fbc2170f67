#include "VisuCore/PolyData/PolyDataProxy.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "VisuCore/PolyData/ProxyDisable.h"

#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A poly data of `count` points whose first coordinate is `mark`.
vtkSmartPointer<vtkPolyData> MakePolyData(int count, double mark = 0.0) {
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetNumberOfPoints(count);
    for (int i = 0; i < count; ++i)
        points->SetPoint(i, i == 0 ? mark : i, 0.0, 0.0);
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(points);
    return polyData;
}

// The size one entry of MakePolyData(count) counts for.
std::int32_t EntrySize(int count) {
    PolyDataProxy probe;
    probe.Store(0, 0, MakePolyData(count));
    return probe.GetTotalSize();
}

TEST(PolyDataCache, StoresCopiesAndCountsOnlyEntriesWithPoints) {
    PolyDataProxy proxy;
    proxy.Store(1, 10, vtkSmartPointer<vtkPolyData>::New());
    EXPECT_TRUE(proxy.ContainsEntry(1, 10));
    EXPECT_EQ(proxy.GetTotalSize(), 0);

    auto large = MakePolyData(20000, 5.0);
    proxy.Store(1, 11, large);
    const std::int32_t largeSize = proxy.GetMemorySize(1);
    EXPECT_GT(largeSize, 0);
    EXPECT_EQ(proxy.GetTotalSize(), largeSize);
    // The caller's data and the cache's copy stay apart.
    large->GetPoints()->SetPoint(0, 99.0, 0.0, 0.0);
    auto fetched = vtkSmartPointer<vtkPolyData>::New();
    proxy.Fetch(1, 11, fetched);
    EXPECT_DOUBLE_EQ(fetched->GetPoint(0)[0], 5.0);
    fetched->GetPoints()->SetPoint(0, 77.0, 0.0, 0.0);
    proxy.Fetch(1, 11, fetched);
    EXPECT_DOUBLE_EQ(fetched->GetPoint(0)[0], 5.0);

    // A second store under the pair replaces the content and its size.
    proxy.Store(1, 11, MakePolyData(10));
    EXPECT_EQ(proxy.GetTotalSize(), proxy.GetMemorySize(1));
    EXPECT_LT(proxy.GetTotalSize(), largeSize);
    proxy.Store(1, 11, vtkSmartPointer<vtkPolyData>::New());
    EXPECT_EQ(proxy.GetTotalSize(), 0);

    // Fetching what is not cached leaves the output alone.
    auto untouched = MakePolyData(3, 8.0);
    proxy.Fetch(1, 12, untouched);
    proxy.Fetch(2, 11, untouched);
    EXPECT_EQ(untouched->GetNumberOfPoints(), 3);
    EXPECT_DOUBLE_EQ(untouched->GetPoint(0)[0], 8.0);
}

TEST(PolyDataCache, RemovingAnObjectKeepsItKnownWithoutEntries) {
    PolyDataProxy proxy;
    proxy.Store(3, 1, MakePolyData(1000));
    proxy.Store(3, 2, MakePolyData(1000));
    proxy.Store(4, 1, MakePolyData(1000));
    const std::int32_t kept = proxy.GetMemorySize(4);
    proxy.Remove(3);
    EXPECT_TRUE(proxy.Contains(3));
    EXPECT_FALSE(proxy.ContainsEntry(3, 1));
    EXPECT_EQ(proxy.GetMemorySize(3), 0);
    EXPECT_EQ(proxy.GetTotalSize(), kept);
    proxy.RemoveEntry(4, 1);
    EXPECT_EQ(proxy.GetTotalSize(), 0);
    EXPECT_FALSE(proxy.Contains(5));
    EXPECT_EQ(proxy.GetMemorySize(5), 0);
    proxy.Clear();
    EXPECT_FALSE(proxy.Contains(3));
}

TEST(PolyDataCache, NothingIsStoredWhileDisabled) {
    PolyDataProxy proxy;
    {
        ProxyDisable guard(proxy);
        EXPECT_FALSE(proxy.IsEnabled());
        proxy.Store(1, 1, MakePolyData(100));
        EXPECT_FALSE(proxy.Contains(1));
        {
            ProxyDisable nested(proxy, true);
            proxy.Store(2, 1, MakePolyData(100));
        }
        EXPECT_FALSE(proxy.IsEnabled());
    }
    EXPECT_TRUE(proxy.IsEnabled());
    EXPECT_TRUE(proxy.ContainsEntry(2, 1));
    EXPECT_EQ(proxy.GetTotalSize(), proxy.GetMemorySize(2));
}

TEST(PolyDataCache, AFullCacheDropsTheLeastRecentlyUsedEntriesBelowEightyPercent) {
    const std::int32_t size = EntrySize(5000);
    // Four entries stay below a capacity of four entries and one KiB; a fifth reaches five.
    PolyDataProxyScalable roomy(static_cast<std::uint32_t>(4 * size + 1));
    for (int key = 0; key < 4; ++key)
        roomy.Store(0, key, MakePolyData(5000));
    EXPECT_EQ(roomy.GetTotalSize(), 4 * size);

    PolyDataProxyScalable cache(static_cast<std::uint32_t>(5 * size));
    ASSERT_EQ(cache.GetEvictionLimit(), static_cast<std::uint32_t>(4 * size));
    for (int key = 0; key < 4; ++key)
        cache.Store(1, key, MakePolyData(5000));
    // A read counts as a use: the oldest entry survives the eviction that the fifth store starts.
    auto output = vtkSmartPointer<vtkPolyData>::New();
    cache.Fetch(1, 0, output);
    cache.Store(2, 0, MakePolyData(5000));
    EXPECT_LT(static_cast<std::uint32_t>(cache.GetTotalSize()), cache.GetEvictionLimit());
    EXPECT_TRUE(cache.ContainsEntry(1, 0));
    EXPECT_FALSE(cache.ContainsEntry(1, 1));
    EXPECT_FALSE(cache.ContainsEntry(1, 2));
    EXPECT_TRUE(cache.ContainsEntry(1, 3));
    EXPECT_TRUE(cache.ContainsEntry(2, 0));
    // The object whose entries went stays known.
    EXPECT_TRUE(cache.Contains(1));
}

TEST(PolyDataCache, EvictionLimitsAndAnEmptyCapacity) {
    EXPECT_EQ(PolyDataProxyScalable(40960).GetEvictionLimit(), 32768u);
    EXPECT_EQ(PolyDataProxyScalable(20480).GetEvictionLimit(), 16384u);
    EXPECT_EQ(PolyDataProxyScalable().GetCapacity(), 10240u);
    EXPECT_EQ(PolyDataProxyScalable().GetEvictionLimit(), 8192u);
    EXPECT_EQ(PolyDataProxyScalable(100).GetEvictionLimit(), 80u);

    PolyDataProxyScalable none(0);
    none.Store(1, 1, MakePolyData(10));
    EXPECT_FALSE(none.ContainsEntry(1, 1));
    // Entries without points count nothing, but go with the others.
    none.Store(1, 2, vtkSmartPointer<vtkPolyData>::New());
    EXPECT_FALSE(none.ContainsEntry(1, 2));
}

} // namespace
