/*
 * Gives the root actor its out-of-line destructor, used when deleting through a base pointer.
 */
#include "Visualization/Rendering/Actor.h"

namespace Visualization::Core {

Actor::~Actor() = default;

} // namespace Visualization::Core
