// The toolkit side of a 2D clip surface: in an oblique slice view, the contour drawn there, a handle on
// each of its points and, while it is drawn, the rubber band from its last point to the pointer.
#include "Visualization/GraphicObjects/ClipSurfacePimpl.h"

#include "VisuCore/Entities/Color.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/ViewGeometry.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkCoordinate.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper2D.h>
#include <vtkProperty2D.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

using Visualization::Entities::Color;

constexpr int LineItem = 0;
constexpr int HandleItem = 1;
constexpr int NoItem = -1;

struct BuiltProp {
    vtkSmartPointer<vtkActor2D> actor;
    int itemId;
    int itemType;
};

// One polyline cell through the points in order, in the plane of the view (z 0).
vtkSmartPointer<vtkPolyData> Polyline(const std::vector<Vector3d>& points) {
    auto shape = vtkSmartPointer<vtkPolyData>::New();
    auto vertices = vtkSmartPointer<vtkPoints>::New();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    cells->InsertNextCell(static_cast<vtkIdType>(points.size()));
    for (const Vector3d& point : points)
        cells->InsertCellPoint(vertices->InsertNextPoint(point.x, point.y, 0.0));
    shape->SetPoints(vertices);
    shape->SetLines(cells);
    return shape;
}

} // namespace

void ClipSurface::Pimpl::BuildActors(const ObjectViewDescription& view) {
    vtkRenderer* renderer = view.layer1;
    if (kind != 0 || view.viewIndex != 0 || renderer == nullptr)
        return;

    std::vector<BuiltProp> made;
    if (const ClipOutline* contour = ContourOf(view.pipelineType)) {
        const std::vector<Vector3d>& points = contour->planeLine.GetPoints();
        const bool closed = contour->planeLine.IsClosed();
        const VisuPreferencesColor colors = CVisuPreferences::Instance().GetColors();
        const Color color = contour->inside ? colors.GetClipInsideColor() : colors.GetClipOutsideColor();
        if (points.size() >= 2) {
            made.push_back(
                {NewActor(NewWorldMapper(Polyline(points)), color, true, closed), LineItem, LineItem});
            const ObjectState& state = GetState();
            const bool dragHere = state.IsManipulated() && dragPipeline == view.pipelineType;
            // The last point repeats the first one in a closed contour, whose handle moves both.
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const int item = static_cast<int>(i) + 1;
                const bool dragged = dragHere && (state.GetItemId() == item || state.GetItemId() == 0);
                auto mapper = vtkSmartPointer<vtkPolyDataMapper2D>::New();
                mapper->SetInputData(handleGlyph);
                auto handle = NewActor(mapper, color, closed && !dragged, closed);
                vtkCoordinate* position = handle->GetPositionCoordinate();
                position->SetCoordinateSystemToWorld();
                position->SetValue(points[i].x, points[i].y, 0.0);
                made.push_back({handle, item, HandleItem});
            }
        }
        if (rubberBandVisible && currentContour == view.pipelineType && !points.empty()) {
            const Color white = Visualization::GetDefaultColor();
            auto band =
                NewActor(NewWorldMapper(Polyline({points.back(), rubberBandPoint})), white, true, false);
            made.push_back({band, NoItem, NoItem});
        }
    }
    for (const BuiltProp& prop : made)
        TagProp(prop.actor, prop.itemId, prop.itemType);

    // The props already in the view keep their identity and take the new state; the others go.
    for (vtkProp* existing : CollectOwnProps(renderer)) {
        const int itemId = GetPropItemId(existing);
        const int itemType = GetPropItemType(existing);
        auto match = std::find_if(made.begin(), made.end(), [&](const BuiltProp& prop) {
            return prop.itemId == itemId && prop.itemType == itemType;
        });
        if (match == made.end()) {
            renderer->RemoveViewProp(existing);
            continue;
        }
        existing->ShallowCopy(match->actor);
        made.erase(match);
    }
    for (const BuiltProp& prop : made)
        renderer->AddViewProp(prop.actor);
}

} // namespace Visualization::GraphicObjects
