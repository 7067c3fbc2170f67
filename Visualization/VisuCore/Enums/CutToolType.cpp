/*
 * Expands the cut-tool row list into the table CutToolType::Rows returns.
 */
#include "VisuCore/Enums/CutToolType.h"

VISU_DEFINE_ENUM_ROWS(CutToolType, VISU_CUT_TOOL_TYPE_ROWS)
