/*
 * Builds the view-kind table and swaps a numbered path or segment row for its side-1 partner.
 */
#include "VisuCore/Enums/PipelineType.h"

VISU_DEFINE_ENUM_ROWS(PipelineType, VISU_PIPELINE_TYPE_ROWS)

int PipelineType::GetSideVariant(int index, int side) {
    if (side != 1)
        return index;
    if (index == PL_PATH1)
        return PL_PATH2;
    if (index == PL_SEG1)
        return PL_SEG2;
    return index;
}
