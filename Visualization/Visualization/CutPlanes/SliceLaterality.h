#pragma once

#include "VisuCore/Layouts/VisuViewInfo.h"

class CVisuVolume;
class CutPlaneSlicer;

namespace Visualization::Core {
class CurvedSurface;
class CutPlane;
} // namespace Visualization::Core

// On which side of the patient a slicing image lies: 16 on the patient's left (the side of positive
// patient x), 1 on the right, 0 across the middle or when it cannot be told. The middle is the sagittal
// plane x = 0 of the patient's coordinates, which the volume's image position and image orientation
// place in the volume; an image counts as on one side when its part there is larger than the other part
// by the library's laterality parameter. GUI thread only.
namespace Slicing {

// The region (x, y, width, height) of the plane, in steps of its axes from its origin, on the volume (its
// spacing, image position and orientation); 0 for a volume without image position or orientation.
int ComputeRegionLaterality(const Visualization::Core::CutPlane& plane, double x, double y, double width,
                            double height, const CVisuVolume* volume);
// The same on the loaded volume; 0 without one.
int ComputeRegionLaterality(const Visualization::Core::CutPlane& plane, double x, double y, double width,
                            double height);

// The view's cut plane as a whole (a 3D view of the segment layout standing for its segment's plane;
// any other 3D view answers 0), on the loaded volume. 0 too when the layout has no such plane.
int GetViewLaterality(const VisuViewInfo& view);

// The plane of the slicer's current slice: its origin and axes, as large as its image.
void GetSlicerPlane(CutPlaneSlicer& slicer, Visualization::Core::CutPlane& plane);

// A panoramic slice's columns x .. x + width along the surface's curve, unrolled into the flat upright
// plane from the curve's point at x to its point at x + width (both kept on the curve), from the
// height `bottom` up as high as the surface.
int ComputeCurvedSliceLaterality(const Visualization::Core::CurvedSurface& surface, double bottom, double x,
                                 double width, const CVisuVolume* volume);

} // namespace Slicing
