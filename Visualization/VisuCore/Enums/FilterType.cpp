/*
 * Expands the filter row list into the table FilterType::Rows returns.
 */
#include "VisuCore/Enums/FilterType.h"

VISU_DEFINE_ENUM_ROWS(FilterType, VISU_FILTER_TYPE_ROWS)
