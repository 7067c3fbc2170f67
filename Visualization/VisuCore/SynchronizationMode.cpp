/*
 * Builds the synchronization mode rows at compile time and hands them out by reference.
 */
#include "VisuCore/SynchronizationMode.h"

namespace {

constexpr EnumRow Table[] = {VISU_SYNCHRONIZATION_MODE_ROWS(VISU_ENUM_ROW)};

constexpr EnumRows TableRows(Table);

} // namespace

const EnumRows& SynchronizationMode::Rows() {
    return TableRows;
}
