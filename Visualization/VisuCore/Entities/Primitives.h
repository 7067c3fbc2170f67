#pragma once

class vtkPolyData;

// The point symbols of the graphic objects, centred at the origin.
namespace Visualization::Entities {

// Fills the target with a flat symbol of the given size: 1 filled circle, 2 circle, 3 cross ("+"),
// 4 cross turned 45 degrees ("x"), 5 filled triangle, 6 filled triangle turned -90 degrees, 9 filled
// diamond. False, the target unchanged, for a null target, another kind or an empty shape.
bool CreatePrimitive(vtkPolyData* target, int kind, double size);
// Fills the target with a solid symbol: 7 a 3D cursor (its three axes), 8 a sphere. False, the target
// unchanged, for a null target or another kind.
bool CreateSolidPrimitive(vtkPolyData* target, int kind);

} // namespace Visualization::Entities
