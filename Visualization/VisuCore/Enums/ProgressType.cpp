/*
 * Expands the progress row list into the table ProgressType::Rows returns.
 */
#include "VisuCore/Enums/ProgressType.h"

VISU_DEFINE_ENUM_ROWS(ProgressType, VISU_PROGRESS_TYPE_ROWS)
