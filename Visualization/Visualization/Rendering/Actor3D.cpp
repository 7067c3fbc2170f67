/*
 * Gives the abstract 3D actor its out-of-line destructor; its other methods are pure virtual.
 */
#include "Visualization/Rendering/Actor3D.h"

namespace Visualization::Core {

Actor3D::~Actor3D() = default;

} // namespace Visualization::Core
