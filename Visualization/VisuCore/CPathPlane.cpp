/*
 * Gives the class's destructor its single, out-of-line definition.
 */
#include "VisuCore/CPathPlane.h"

CPathPlane::~CPathPlane() = default;
