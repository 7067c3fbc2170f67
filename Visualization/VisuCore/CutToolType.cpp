/*
 * Serves a fixed table of cut tool types as enum rows.
 */
#include "VisuCore/CutToolType.h"

namespace {

constexpr EnumRow Table[] = {VISU_CUT_TOOL_TYPE_ROWS(VISU_ENUM_ROW)};

constexpr EnumRows TableRows(Table);

} // namespace

const EnumRows& CutToolType::Rows() {
    return TableRows;
}
