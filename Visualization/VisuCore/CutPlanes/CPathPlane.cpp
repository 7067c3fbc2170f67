/*
 * Defines the virtual destructor of a class holding plain numbers.
 */
#include "VisuCore/CutPlanes/CPathPlane.h"

CPathPlane::~CPathPlane() = default;
