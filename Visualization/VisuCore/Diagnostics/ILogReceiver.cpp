/*
 * Anchors the receiver interface's virtual destructor in one translation unit.
 */
#include "VisuCore/Diagnostics/ILogReceiver.h"

namespace Visualization::Core {

ILogReceiver::~ILogReceiver() = default;

} // namespace Visualization::Core
