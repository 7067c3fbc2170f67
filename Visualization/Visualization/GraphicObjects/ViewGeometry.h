#pragma once

#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

class vtkCoordinate;
class vtkRenderer;
class vtkTextMapper;

// Conversions between the pixels of a 2D view and its world coordinates (image pixels), for the objects
// that draw labels and symbols of a fixed size on screen.
namespace Visualization::GraphicObjects {

// The world point of a display point (pixels from the lower left corner, depth 0) of the renderer.
Vector3d DisplayToWorld(vtkRenderer* renderer, double x, double y);
// A size in pixels as a world width and height: the absolute differences between the world points of
// the display points (0, 0) and (width, height).
Vector2d DisplaySizeToWorld(vtkRenderer* renderer, double width, double height);
// The size of the mapper's text in the renderer's pixels; (0, 0) without a renderer in a window.
Vector2d TextPixelSize(vtkTextMapper* mapper, vtkRenderer* renderer);
// The size of the mapper's text in world units (TextPixelSize through DisplaySizeToWorld).
Vector2d TextWorldSize(vtkRenderer* renderer, vtkTextMapper* mapper);
// A new coordinate in the world system: the transform coordinate of a 2D mapper that draws world
// coordinates, or the position of a prop placed at a world point.
vtkSmartPointer<vtkCoordinate> NewWorldCoordinate(double x = 0.0, double y = 0.0, double z = 0.0);

} // namespace Visualization::GraphicObjects
