#pragma once

#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

#include <string>

class vtkImageData;
class vtkImageStencilData;
class vtkImageStencilDataEx;
class vtkPolyData;

namespace Visualization {

namespace Entities {
class Line;
}

// What the volume clipper makes of clip contours: the region a contour cuts through the volume, and
// voxel masks.

// The contour as a polyline moved back by half the length along the vector, extruded (capped) along
// the vector by the length: a band centred on the contour's plane, empty for a contour without points.
vtkSmartPointer<vtkPolyData> ExtrudeContour(const Entities::Line& contour, const Vector3d& vector,
                                            double length);
// A stencil with the image's spacing, origin and extent whose runs are allocated and empty; none
// without an image.
vtkSmartPointer<vtkImageStencilDataEx> MakeEmptyStencil(vtkImageData* image);
// The voxels inside the stencil's runs over its whole extent; 0 without a stencil.
int CountStencilVoxels(vtkImageStencilData* stencil);
// Whether a graphic-objects document holds more than one object of a kind: some child collection of
// its "GraphicObjects" element has more than one element. False for empty or malformed text.
bool HasMultiObjectCollection(const std::string& text);

} // namespace Visualization
