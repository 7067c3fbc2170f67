#pragma once

#include <string>

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

class vtkTransform;

#include "Catalogue/ImplantCatalogItem.h"

namespace ImplantLibrary {

// The shapes of an implant's parts, in millimetres and degrees, as the toolkit's poly data. The implant's
// axis is the z axis; the parts besides it stand on the implant mesh's top, centred on its bounding box
// in x and y. Every builder answers an empty handle when an input is missing, a dimension it needs is
// not above 0, or what it would answer holds a point that is not a number.
namespace PartShapes {

using Mesh = vtkSmartPointer<vtkPolyData>;

// The segments around every circular shape.
constexpr int Segments = 128;

// Whether every point of the mesh is finite (true for a mesh without points, false for none).
bool HasFinitePoints(vtkPolyData* mesh);
// The mesh moved by the transform, into a mesh of its own.
Mesh Transformed(vtkPolyData* mesh, vtkTransform* transform);

// A cylinder along z (turned about y by the tilt, then moved to the centre when one is given).
Mesh Cylinder(double height, double diameter, bool capped, const double* centre, double tilt);
// The mesh's points where normal . (p - origin) > 0, or <= 0 when keepBelow, with normals anew.
Mesh ClipByPlane(vtkPolyData* mesh, const double origin[3], const double normal[3], bool keepBelow);
// The template text's mesh (a capped cylinder of the bottom diameter without one) tapered linearly
// along z from the bottom diameter to the top one and stretched to the height, centred on the origin.
Mesh TaperedShape(const std::string& templateText, double bottomDiameter, double topDiameter, double height);
// The implant's axis: a line from z = -40 to 40.
Mesh AxisLine(vtkPolyData* implant);
// The abutment on the implant's top: straight, or angled with a narrowing or widening output.
Mesh Abutment(const AbutmentData& abutment, vtkPolyData* implant);
// The sleeve at its offset above the implant's top.
Mesh Sleeve(const SleeveData& sleeve, vtkPolyData* implant);
// The restorative space above the implant (and its abutment when given) of the kit's length.
Mesh RestorativeSpace(bool withAbutment, const AbutmentData* abutment, vtkPolyData* implant);

} // namespace PartShapes

} // namespace ImplantLibrary
