#pragma once

#include "Annotation/Model/GraphicObjectColor.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <memory>
#include <vector>

class VisuViewInfo;
class vtkMatrix4x4;
class vtkPolyData;

namespace Annotation {
class GraphicObjectContainerSorted;
class GraphicObjectGridOrient;
} // namespace Annotation

// The builders that draw on a sliced image's annotation layers what the view shows: grids, the slice
// number, the ruler, points and outlines. Each adds new objects (owned by the layer) and sets only
// what it names; everything else keeps the default of its annotation class.
namespace Visualization::GraphicObjects {
class Measure2D;
class Note;
} // namespace Visualization::GraphicObjects

namespace Slicing {

class SlicingInfo;
class SliceGridDescription;

Annotation::GraphicObjectColor ToAnnotationColor(const Visualization::Entities::Color& color);

// A white opaque grid in pixels with labels, no secondary labels, the default 8-point font and ten
// ticks per unit.
std::unique_ptr<Annotation::GraphicObjectGridOrient> CreateDefaultOrientedGrid();
// The default grid with the description's colour, numbers, spacing and tick length.
std::unique_ptr<Annotation::GraphicObjectGridOrient>
CreateOrientedGrid(const SliceGridDescription& description);
// Places the grid at the image position, except where the view pair lays the grid along an image edge
// (then half the tick length from it). A null grid is ignored.
void PlaceGridInView(Annotation::GraphicObjectGridOrient* grid, double x, double y,
                     const VisuViewInfo& slicedView, const VisuViewInfo& gridView);
void AddGridCopies(Annotation::GraphicObjectContainerSorted& layer,
                   const std::vector<Annotation::GraphicObjectGridOrient>& grids);

// The slice's label as a white text at the top left, in display units.
void AddSliceNumberText(const SlicingInfo& info, Annotation::GraphicObjectContainerSorted& layer);
// A white ruler along the bottom, labelled at its first unit only.
void AddRuler(Annotation::GraphicObjectContainerSorted& layer);
void AddPointAnnotations(const std::vector<Vector3d>& points, Annotation::GraphicObjectContainerSorted& layer,
                         const vtkMatrix4x4* transform, const Visualization::Entities::Color& color);
// One polygon (filled) or polyline per line cell of the poly data, projected onto the image and
// scaled by the zoom (at least 1); cells coloured through the poly data's lookup table when it has one.
void AddPolyDataOutline(Annotation::GraphicObjectContainerSorted& layer, vtkPolyData* polyData,
                        const Visualization::Entities::Color& color, const vtkMatrix4x4* transform,
                        bool filled, bool crossed, double zoom, int penWidth);

// A note between the note's arrow and caption points projected onto the image, with its label, text and
// colour, framed as its shape asks (0 a rectangle, 1 an ellipse, else none).
void AddNoteAnnotation(Annotation::GraphicObjectContainerSorted& layer,
                       const Visualization::GraphicObjects::Note& note, const vtkMatrix4x4* transform);
// For each point of the measure, a caption between the point before it and the point, labelled with the
// value the measure gives that point (an angle at its vertex only, a polyline its total first), and a
// positioner along it; a polyline adds its last segment's once more, backwards. In the measure's colour,
// labels too.
void AddMeasureAnnotations(Annotation::GraphicObjectContainerSorted& layer,
                           const Visualization::GraphicObjects::Measure2D& measure,
                           const vtkMatrix4x4* transform);

// Moves first.x and second.x onto the steps from first.x towards second.x (the range grown to whole
// steps) that lie in [lower, upper], then clamps both into it. Nothing for an empty range or step.
void SnapRangeToStep(double lower, double upper, double step, Vector3d& first, Vector3d& second);

} // namespace Slicing
