#pragma once

#include "Annotation/Containers/ObjectContainerTemplate.h"
#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

#include <string>
#include <vector>

class vtkMatrix4x4;
class vtkPolyData;

namespace Visualization::Core {
class CutPlane;
}

// The small stateless geometry of the slicing tool: 2D vectors, planes met by lines and planes, the
// transforms from world to image, and the overlay's layers read from and written to XML text.
namespace Slicing {

// v / |v|; Visualization::CustomException "can not normalize vector 0" below 2^-52.
Vector2d Normalize(const Vector2d& v);
Vector2d Rotate2D(const Vector2d& v, double radians);
Vector2d FlipY2D(double x, double y);
// Brings the value into [lower, upper]; true when it moved.
bool ClampInPlace(double& value, double lower, double upper);
double DegreesToRadians(double degrees);

// Where the line through q's centre along q's second axis meets p; q's centre when that line runs
// (nearly) parallel to p.
Vector3d IntersectLineWithPlane(const Visualization::Core::CutPlane& p, const Visualization::Core::CutPlane& q);
// Whether s's plane separates p's origin from one of p's other three corners (touching counts).
bool PlaneCrossesPlane(const Visualization::Core::CutPlane& s, const Visualization::Core::CutPlane& p);

// output = source, then a move by (-x, -y), then, flipped, y mirrored about the image height.
void BuildImageTransform(const vtkMatrix4x4* source, double x, double y, double height, bool flip,
                         vtkMatrix4x4* output);
void BuildIdentityImageTransform(double x, double y, double height, bool flip, vtkMatrix4x4* output);
// The image position (x and y of M * (p, 1), no perspective division) of a world point.
Vector2d ProjectToImage(const vtkMatrix4x4* transform, const Vector3d& point);
void TransformPolyData(vtkPolyData* polyData, const vtkMatrix4x4* matrix);
// One polyline through the points, in order; an empty list leaves the poly data alone.
void MakePolyLine(const std::vector<Vector3d>& points, vtkPolyData* polyData);

// The annotation layers of an overlay text into the set (which then owns them); false for text that
// is not XML (or nests deeper than the XML codec takes) or that the annotation reader refuses.
bool ReadOverlayLayers(const std::string& text, Annotation::LayerSet& layers);
// The set as an overlay text: the declaration and the Layers element. VisuUnknownException when the
// annotation writer fails, VisuNullPointerException when it wrote no element; the text is then empty.
void WriteOverlayLayers(const Annotation::LayerSet& layers, std::string& text);

} // namespace Slicing
