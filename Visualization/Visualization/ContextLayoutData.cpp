/*
 * Defines the ContextLayoutData destructor out of line, with default behaviour.
 */
#include "Visualization/ContextLayoutData.h"

ContextLayoutData::~ContextLayoutData() = default;
