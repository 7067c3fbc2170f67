#pragma once

#include <array>

class vtkPolyData;
class vtkPolyDataMapper;

namespace Visualization::Core {
class CurvedCut;
}
namespace Visualization::Processing {
class IntersectorInfo;
}

// The one cutting algorithm of the objects with a surface (implants, root canals, meshes, guides): the
// cut of the surface by a 2D view's plane, bounded plane or panoramic curve, one slice or a slab of
// slices, into the mapper that draws it. Results go through the cached intersections per object and cut.
// GUI thread only.
namespace Visualization::GraphicObjects {

class ObjectIntersectorInfo;

// Nothing without a description or its surface, for an invalid request or for a kind that is not cut
// (a guide is cut by single slices only). A single slice is cut directly (a curve request at its offset
// from the panoramic arch, at the curved surface's lower height); a slab (depth 2 or more) cuts every
// period-th slice and the last one, the period being the whole part of 0.3 / x spacing + 0.5 (at least
// 1) times the request's step, and appends them with their fade; slices not cached yet report their
// progress (PROGRESS_GOTHICKCUT), and 1 at the end after any such report. In the background, a curved
// slab's slices that the cache lacks are cut by the panoramic worker (SlabCuts) and the mapper gets the
// cut at the slab's middle meanwhile; the slicing tool, which stores what it is given, waits for the
// whole slab.
void CutObjectSurface(ObjectIntersectorInfo* description, int objectId,
                      const Visualization::Processing::IntersectorInfo& request, vtkPolyDataMapper* mapper,
                      bool background = false);

// The number of slices between two cut slices of a slab.
int SlabSamplingPeriod(double xSpacing, int step);

// The first and last opacity and the first and last lightness offset of a slab's slices for the step.
std::array<double, 4> SliceFadeRecord(int step);

// Moves a cut along an offset curve (x its fractional sample position on that curve) onto the base
// curve, at the depth: x becomes the position on the base curve of the same point, z the depth.
void RealignOffsetCut(vtkPolyData* cut, const Visualization::Core::CurvedCut& offsetCurve,
                      const Visualization::Core::CurvedCut& baseCurve, double depth);

} // namespace Visualization::GraphicObjects
