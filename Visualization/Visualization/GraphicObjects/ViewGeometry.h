#pragma once

#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

#include <vector>

class vtkActor2D;
class vtkCoordinate;
class vtkMapper2D;
class vtkPolyData;
class vtkPolyDataMapper2D;
class vtkRenderer;
class vtkTextMapper;

namespace Visualization::Entities {
class Color;
}

// Conversions between the pixels of a 2D view and its world coordinates (image pixels), for the objects
// that draw labels and symbols of a fixed size on screen, and the props they draw with.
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
// A new 2D mapper that draws the world coordinates of the shape (given later when null).
vtkSmartPointer<vtkPolyDataMapper2D> NewWorldMapper(vtkPolyData* shape = nullptr);
// One cell through the points and back to the first one: a polyline, or a polygon (without the
// repeated point).
vtkSmartPointer<vtkPolyData> ClosedShape(const std::vector<Vector3d>& corners, bool polygon);
// A new 2D prop of the mapper in the colour, shown and pickable as asked.
vtkSmartPointer<vtkActor2D> NewActor(vtkMapper2D* mapper, const Entities::Color& color, bool visible,
                                     bool pickable);

} // namespace Visualization::GraphicObjects
