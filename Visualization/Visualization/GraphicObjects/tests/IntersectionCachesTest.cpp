/*
 * Fills the two shared intersection caches with large entries and checks when they drop the old
 * ones and when they are emptied. One helper makes the entry, another stores it under rising keys
 * until key 0 is gone. The caches outlive a test, so both tests end by emptying them.
 */
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"

#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// About 4 MiB of points.
vtkSmartPointer<vtkPolyData> LargePolyData() {
    auto points = vtkSmartPointer<vtkPoints>::New();
    // Has to come before the point count: VTK points are float unless told otherwise. 175000
    // points of three 8-byte doubles are 4,200,000 bytes; the coordinates stay unset, as only the
    // size matters.
    points->SetDataTypeToDouble();
    points->SetNumberOfPoints(175000);
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(points);
    return polyData;
}

// Stores large entries under keys 0, 1, ... until the first eviction; answers the number stored.
int FillUntilEviction(PolyDataProxyScalable& cache, int objectId) {
    const auto polyData = LargePolyData();
    for (int key = 0; key < 100; ++key) {
        cache.Store(objectId, key, polyData);
        if (!cache.ContainsEntry(objectId, 0))
            return key + 1;
    }
    // 100 stores without an eviction; the caller's check for more than one store then fails.
    return -1;
}

TEST(IntersectionCaches, EachCacheEvictsTheOldestEntriesAtItsCapacity) {
    struct Case {
        PolyDataProxyScalable& cache;
        std::uint32_t capacity;
        std::uint32_t limit;
    };
    const Case cases[] = {{Visualization::GetPointSetIntersectionCache(), 40960, 32768},
                          {Visualization::GetPlaneIntersectionCache(), 20480, 16384}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        EXPECT_EQ(c.cache.GetCapacity(), c.capacity);
        EXPECT_EQ(c.cache.GetEvictionLimit(), c.limit);
        // A plain proxy gives the size of one entry in the unit the caches count in.
        PolyDataProxy probe;
        probe.Store(0, 0, LargePolyData());
        const std::uint32_t size = static_cast<std::uint32_t>(probe.GetTotalSize());
        const int stored = FillUntilEviction(c.cache, 5);
        ASSERT_GT(stored, 1);
        // Nothing went before a store reached the capacity; that store removed the oldest entries, just
        // enough to bring the total below the limit.
        EXPECT_LT((stored - 1) * size, c.capacity);
        // For entries of 4100 and a capacity of 40960, nine make 36900 and the tenth makes 41000,
        // which triggers the eviction; going below 32768 then leaves seven, 28700.
        EXPECT_GE(stored * size, c.capacity);
        const std::uint32_t total = static_cast<std::uint32_t>(c.cache.GetTotalSize());
        EXPECT_LT(total, c.limit);
        EXPECT_GE(total + size, c.limit);
        EXPECT_TRUE(c.cache.ContainsEntry(5, stored - 1));
        int kept = 0;
        for (int key = 0; key < stored; ++key) {
            if (c.cache.ContainsEntry(5, key)) {
                ++kept;
            } else {
                EXPECT_EQ(kept, 0) << "entry " << key << " went after a newer one stayed";
            }
        }
        c.cache.Clear();
    }
}

TEST(IntersectionCaches, TheLastVolumesCleanUpEmptiesBothCachesEveryTime) {
    const auto polyData = LargePolyData();
    // The second round shows that the clean-up still works after it has run once.
    for (int run = 0; run < 2; ++run) {
        Visualization::GetPointSetIntersectionCache().Store(1, 1, polyData);
        Visualization::GetPlaneIntersectionCache().Store(2, 2, polyData);
        Visualization::RemoveFromIntersectionCaches(1);
        // Removing object 1 drops its data, but the cache goes on listing the object until the
        // clean-up.
        EXPECT_TRUE(Visualization::GetPointSetIntersectionCache().Contains(1));
        EXPECT_EQ(Visualization::GetPointSetIntersectionCache().GetTotalSize(), 0);
        VtkExtensionsAPI::RunCleanupFunctions();
        EXPECT_FALSE(Visualization::GetPointSetIntersectionCache().Contains(1));
        EXPECT_FALSE(Visualization::GetPlaneIntersectionCache().Contains(2));
        EXPECT_EQ(Visualization::GetPlaneIntersectionCache().GetTotalSize(), 0);
    }
}

} // namespace
