#pragma once

#include <cstdint>

namespace Visualization::Processing {

// The cut a surface object is to be intersected with, and how: the base of the request family that
// the graphic objects hand to the intersectors (a curve of the panoramic arch, a plane, a rectangle of
// a plane, a point set). Requests are plain values, read-only once built; a request of the base itself
// is never valid.
class IntersectorInfo {
public:
    IntersectorInfo() = default;
    IntersectorInfo(const IntersectorInfo&) = default;
    IntersectorInfo& operator=(const IntersectorInfo&) = default;
    virtual ~IntersectorInfo();

    virtual bool IsValid() const;

    // The number of slices of a thick cut. A bounded plane of depth below 2 is tested against an
    // object's bounds with a half thickness of 0.01, a larger depth is the half thickness itself.
    std::uint32_t Depth = 1;
    // Which intersector cuts, and so the form of the cut: 0 polylines, 1 polylines per label, 2 filled
    // sections. Part of the cache key of the result.
    std::int32_t Method = 0;
    // A thick cut computes only every n-th slice, n being a base period times this (and the last).
    std::int32_t Step = 1;
};

} // namespace Visualization::Processing
