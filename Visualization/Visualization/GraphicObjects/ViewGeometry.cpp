/*
 * Converts positions and sizes between a renderer's pixels and its world, and builds the VTK props
 * that draw at world points. A text's world size comes in two steps: its pixel size is measured
 * first, then two display points are converted and subtracted. The results hold for the camera and
 * window size of the moment, so they have to be computed again after a zoom or a resize.
 */
#include "Visualization/GraphicObjects/ViewGeometry.h"

#include "VisuCore/Entities/Color.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>
#include <vtkTextMapper.h>

#include <cmath>

namespace Visualization::GraphicObjects {

// Without a renderer the default point is returned, so both points of DisplaySizeToWorld are then
// equal and the size is zero.
Vector3d DisplayToWorld(vtkRenderer* renderer, double x, double y) {
    if (renderer == nullptr)
        return Vector3d();
    auto coordinate = vtkSmartPointer<vtkCoordinate>::New();
    coordinate->SetCoordinateSystemToDisplay();
    coordinate->SetValue(x, y, 0.0);
    // The returned pointer leads into the coordinate object, which dies with this function, so the
    // values are copied out.
    const double* world = coordinate->GetComputedWorldValue(renderer);
    return Vector3d(world[0], world[1], world[2]);
}

// Where 100 pixels span 25 world units, a width of 100 gives 25. The absolute value keeps the size
// positive in a view whose axis is flipped; z is ignored.
Vector2d DisplaySizeToWorld(vtkRenderer* renderer, double width, double height) {
    const Vector3d origin = DisplayToWorld(renderer, 0.0, 0.0);
    const Vector3d corner = DisplayToWorld(renderer, width, height);
    return Vector2d(std::fabs(corner.x - origin.x), std::fabs(corner.y - origin.y));
}

Vector2d TextPixelSize(vtkTextMapper* mapper, vtkRenderer* renderer) {
    // The mapper measures its text at the window's resolution; without a window it cannot.
    if (mapper == nullptr || renderer == nullptr || renderer->GetVTKWindow() == nullptr)
        return Vector2d();
    int size[2] = {0, 0};
    mapper->GetSize(renderer, size);
    return Vector2d(size[0], size[1]);
}

Vector2d TextWorldSize(vtkRenderer* renderer, vtkTextMapper* mapper) {
    const Vector2d pixels = TextPixelSize(mapper, renderer);
    return DisplaySizeToWorld(renderer, pixels.x, pixels.y);
}

vtkSmartPointer<vtkCoordinate> NewWorldCoordinate(double x, double y, double z) {
    auto coordinate = vtkSmartPointer<vtkCoordinate>::New();
    coordinate->SetCoordinateSystemToWorld();
    coordinate->SetValue(x, y, z);
    return coordinate;
}

vtkSmartPointer<vtkPolyData> ClosedShape(const std::vector<Vector3d>& corners, bool polygon) {
    auto shape = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    // The cell's point count is declared before its points: four corners make 4 for a polygon and
    // 5 for a polyline, whose last point is id 0 again.
    cells->InsertNextCell(static_cast<vtkIdType>(corners.size() + (polygon ? 0 : 1)));
    for (const Vector3d& corner : corners)
        cells->InsertCellPoint(points->InsertNextPoint(corner.x, corner.y, corner.z));
    if (!polygon)
        cells->InsertCellPoint(0);
    shape->SetPoints(points);
    if (polygon)
        shape->SetPolys(cells);
    else
        shape->SetLines(cells);
    return shape;
}

vtkSmartPointer<vtkPolyDataMapper2D> NewWorldMapper(vtkPolyData* shape) {
    auto mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
    // Without a transform coordinate a 2D mapper takes the points as viewport pixels.
    mapper->SetTransformCoordinate(NewWorldCoordinate());
    if (shape != nullptr)
        mapper->SetInputData(shape);
    return mapper;
}

vtkSmartPointer<vtkActor2D> NewActor(vtkMapper2D* mapper, const Entities::Color& color, bool visible,
                                     bool pickable) {
    auto actor = vtkSmartPointer<vtkActor2D>::New();
    // The actor holds its own reference to the mapper, so the caller may let go of its pointer.
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
    actor->SetVisibility(visible ? 1 : 0);
    actor->SetPickable(pickable ? 1 : 0);
    return actor;
}

} // namespace Visualization::GraphicObjects
