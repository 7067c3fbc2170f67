/*
 * Holds the out-of-line destructor of the 2D view interface.
 */
#include "Visualization/GraphicObjects/ObjectView2D.h"

namespace Visualization::GraphicObjects {

ObjectView2D::~ObjectView2D() = default;

} // namespace Visualization::GraphicObjects
