/*
 * Gives the class's destructor its single, out-of-line definition.
 */
#include "VisuCore/CCurvePlane.h"

CCurvePlane::~CCurvePlane() = default;
