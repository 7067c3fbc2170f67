/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "Visualization/CutPlanes/PanoramicCurveCache.h"

PanoramicCurveCache::~PanoramicCurveCache() = default;
