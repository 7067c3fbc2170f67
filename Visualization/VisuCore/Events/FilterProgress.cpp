/*
 * Gives the abstract progress sink its one out-of-line definition, the virtual destructor.
 */
#include "VisuCore/Events/FilterProgress.h"

FilterProgress::~FilterProgress() = default;
