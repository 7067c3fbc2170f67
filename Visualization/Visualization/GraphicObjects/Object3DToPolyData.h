#pragma once

#include <string>

class vtkPolyData;

namespace Visualization::GraphicObjects {

// The surface of an Object3D text (root "object3D"): its poly data scaled by the diagonal of the
// document's matrix. False, the output untouched, for an empty or unreadable text, a surface without
// points, or a matrix whose diagonal holds a value that is not finite.
bool Object3DToPolyData(const std::string& text, vtkPolyData* output);

} // namespace Visualization::GraphicObjects
