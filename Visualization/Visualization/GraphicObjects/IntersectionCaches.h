#pragma once

class PolyDataProxyScalable;

// The two process-wide caches of the intersections of graphic objects with slices: one for
// intersections with point sets (curved cuts; 40960 KiB) and one for intersections with planes
// (20480 KiB). Made on first use, emptied with the last volume's extensions (the clean-up registry)
// and destroyed at exit. GUI thread only.
namespace Visualization {

PolyDataProxyScalable& GetPointSetIntersectionCache();
PolyDataProxyScalable& GetPlaneIntersectionCache();
// Drops every entry of the object from both caches (the object changed).
void RemoveFromIntersectionCaches(int objectId);

} // namespace Visualization
