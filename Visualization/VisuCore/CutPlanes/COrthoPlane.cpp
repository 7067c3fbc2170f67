/*
 * Defines the virtual destructor, with no clean-up of its own.
 */
#include "VisuCore/CutPlanes/COrthoPlane.h"

COrthoPlane::~COrthoPlane() = default;
