/*
 * Holds the pipeline-type table and picks a type's variant for a given side.
 */
#include "VisuCore/PipelineType.h"

namespace {

constexpr EnumRow Table[] = {VISU_PIPELINE_TYPE_ROWS(VISU_ENUM_ROW)};

constexpr EnumRows TableRows(Table);

} // namespace

const EnumRows& PipelineType::Rows() {
    return TableRows;
}

// Side 1 turns PL_PATH1 into PL_PATH2 and PL_SEG1 into PL_SEG2; any other input returns the index
// unchanged, without a range check.
int PipelineType::GetSideVariant(int index, int side) {
    if (side != 1)
        return index;
    if (index == PL_PATH1)
        return PL_PATH2;
    if (index == PL_SEG1)
        return PL_SEG2;
    return index;
}
