/*
 * Builds the progress type rows at compile time and returns them by reference.
 */
#include "VisuCore/ProgressType.h"

namespace {

constexpr EnumRow Table[] = {VISU_PROGRESS_TYPE_ROWS(VISU_ENUM_ROW)};

constexpr EnumRows TableRows(Table);

} // namespace

const EnumRows& ProgressType::Rows() {
    return TableRows;
}
