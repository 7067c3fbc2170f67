/*
 * Defines the virtual destructor, which leaves clean-up to the members.
 */
#include "VisuCore/CutPlanes/CCurvePlane.h"

CCurvePlane::~CCurvePlane() = default;
