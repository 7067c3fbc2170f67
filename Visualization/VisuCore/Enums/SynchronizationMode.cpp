/*
 * Expands the synchronization row list into the table SynchronizationMode::Rows returns.
 */
#include "VisuCore/Enums/SynchronizationMode.h"

VISU_DEFINE_ENUM_ROWS(SynchronizationMode, VISU_SYNCHRONIZATION_MODE_ROWS)
