/*
 * Hands out two process-wide caches, each a function-local static, and registers their common
 * clean-up on access, because a clean-up run ends the registration.
 */
#include "Visualization/GraphicObjects/IntersectionCaches.h"

#include "VisuCore/PolyData/PolyDataProxyScalable.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"

namespace Visualization {
namespace {

bool g_CleanupRegistered = false;

PolyDataProxyScalable& PointSetCache() {
    static PolyDataProxyScalable cache(40960);
    return cache;
}

PolyDataProxyScalable& PlaneCache() {
    static PolyDataProxyScalable cache(20480);
    return cache;
}

// A run of the clean-up registry empties it, so the next use of a cache registers again.
void CleanUp() {
    g_CleanupRegistered = false;
    PointSetCache().Clear();
    PlaneCache().Clear();
}

void RegisterCleanUp() {
    if (g_CleanupRegistered)
        return;
    // Keeps CleanUp from being registered again on each fetch until it has run.
    g_CleanupRegistered = true;
    VtkExtensionsAPI::RegisterCleanupFunction(&CleanUp);
}

} // namespace

PolyDataProxyScalable& GetPointSetIntersectionCache() {
    RegisterCleanUp();
    return PointSetCache();
}

PolyDataProxyScalable& GetPlaneIntersectionCache() {
    RegisterCleanUp();
    return PlaneCache();
}

void RemoveFromIntersectionCaches(int objectId) {
    // Going through the getters means that even a removal creates the caches and registers the
    // clean-up.
    GetPointSetIntersectionCache().Remove(objectId);
    GetPlaneIntersectionCache().Remove(objectId);
}

} // namespace Visualization
