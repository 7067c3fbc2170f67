/*
 * Defines the defaulted destructor out of line, in this translation unit.
 */
#include "VisuCore/FilterProgress.h"

FilterProgress::~FilterProgress() = default;
