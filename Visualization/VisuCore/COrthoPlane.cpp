/*
 * Gives the class's destructor its single, out-of-line definition.
 */
#include "VisuCore/COrthoPlane.h"

COrthoPlane::~COrthoPlane() = default;
