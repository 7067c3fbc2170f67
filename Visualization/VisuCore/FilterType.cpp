/*
 * Expands the row macro into a constant table, returned by reference.
 */
#include "VisuCore/FilterType.h"

namespace {

constexpr EnumRow Table[] = {VISU_FILTER_TYPE_ROWS(VISU_ENUM_ROW)};

constexpr EnumRows TableRows(Table);

} // namespace

const EnumRows& FilterType::Rows() {
    return TableRows;
}
