/*
 * Holds the out-of-line definition of the data class's virtual destructor.
 */
#include "Visualization/Documents/ContextLayoutData.h"

ContextLayoutData::~ContextLayoutData() = default;
