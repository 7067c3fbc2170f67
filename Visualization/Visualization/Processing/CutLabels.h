#pragma once

#include <vtkSmartPointer.h>

class vtkPolyData;

// The steps the intersectors share after the raw cut of a surface.
namespace Visualization::Processing {

// The cut's segments joined into polylines per label: the labels are the cut's cell scalars, or, when
// it has none, the point scalars of each segment's first point (a surface labelled per point carries
// one label on each of its parts). The result carries each line's label both as float cell scalars and
// as float point scalars; without labels it has neither.
vtkSmartPointer<vtkPolyData> JoinPolylinesByLabel(vtkPolyData* cut);

// The closed polylines taken as polygons (their labels kept per cell), simplified, freed of their
// holes and triangulated: the filled sections.
vtkSmartPointer<vtkPolyData> FillSections(vtkPolyData* polylines);

} // namespace Visualization::Processing
