#pragma once

#include <vtkSmartPointer.h>

#include <vector>

class vtkPolyData;

// The contour operations the intersectors run on the cut of a surface by a slice: the short segments
// of the cut joined into polylines per label (cell scalars), and the closed contours, taken as
// polygons, simplified and freed of their holes so that a triangle filter can fill the sections. All
// contours lie in one plane. Every operation answers a new poly data, never null, and throws nothing.
namespace VtkExtensionsAPI {

// Joins each open end of a line to the nearest other open end closer than about 31.6 units (squared
// distance below 1000, in single precision), lowest id first on ties. A point is an open end when an
// odd number of line cells start with it (the first two ids of each line count). Adds the line cells
// to the poly data itself.
void CloseOpenEnds(vtkPolyData* polyData);

// Polylines (at most 10000 points each) per label, the labels in the order they first appear among the
// cells, each line's label in float cell scalars; ends joined by CloseOpenEnds first. Without cell
// scalars the input itself gains the joining lines and the result has none.
vtkSmartPointer<vtkPolyData> StripByLabel(vtkPolyData* input);

// The polygons and quads of at least four ids, each without a repeated closing id and reduced to its
// corners (straight runs, repeated points and spikes dropped) when that leaves at least three and
// fewer than it had; smaller cells are dropped. Shares the input's points; labels follow their cells.
vtkSmartPointer<vtkPolyData> SimplifyPolygons(vtkPolyData* input);

// Each outer contour with the holes of its label inside it spliced in through two parallel bridge
// edges, so that every polygon is simple: the outer polygon less the strip between the bridges, and
// the strip. A polygon inside a hole (an island) is dropped, as is a hole that cannot be bridged. Shares
// the input's points, to which the bridges' crossing points are added. Without a point at least 0.01
// from point 0 among the second half of the points there is no direction to bridge along: the polygons
// are then answered as they are.
vtkSmartPointer<vtkPolyData> MergeHoles(vtkPolyData* input);

// Cuts the hole into the outer polygon (point ids of polyData) along direction u from the hole's
// farthest vertex along u and a neighbour of it: `outer` gains the crossing points of the two rays on
// its edges (new points appended to polyData unless a crossing is a vertex), `merged` becomes the
// outer polygon with the hole spliced in, `strip` the part between the two bridges. False, with both
// results empty, when either ray meets no outer edge (the closing edge is not tried).
bool BridgeHole(std::vector<int>& outer, vtkPolyData* polyData, const std::vector<int>& hole,
                const double origin[3], const double u[3], std::vector<int>& merged, std::vector<int>& strip);

} // namespace VtkExtensionsAPI
