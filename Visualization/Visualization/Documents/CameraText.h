#pragma once

#include "Visualization/Layouts/View3D.h"

#include <string>

// The camera of a 3D view as the application stores it: eleven numbers separated by single blanks,
// position x y z, focal point x y z, view-up x y z, parallel scale (six significant digits, "." and an
// exponent of at least three digits: 1e+006) and the parallel projection as 0 or 1.
namespace CameraText {

std::string Write(const View3D::Camera& camera);
// Values are read in that order up to the first one missing or unreadable (a flag other than 0 or 1);
// that value and every later one are 0 (the flag off).
View3D::Camera Read(const std::string& text);

} // namespace CameraText
