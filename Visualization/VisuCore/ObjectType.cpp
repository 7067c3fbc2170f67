/*
 * Builds the object-type table from its macro list and walks it in row order. The callback gets
 * the row index, not the code, and ends the walk by returning false.
 */
#include "VisuCore/ObjectType.h"

namespace {

constexpr EnumRow Table[] = {VISU_OBJECT_TYPE_ROWS(VISU_ENUM_ROW)};

constexpr EnumRows TableRows(Table);

} // namespace

const EnumRows& ObjectType::Rows() {
    return TableRows;
}

bool ObjectType::ForEach(const CallbackHandler& handler) {
    for (int index = 0; index < Count(); ++index)
        if (!handler(index))
            return false;
    return true;
}

bool ObjectType::ForEachKind(const CallbackHandler& handler) {
    for (int index = 0; index < Count(); ++index) {
        // A kind has a nonzero code with a zero low byte: 0x0300 would be passed on, 0x0301
        // skipped.
        const std::int32_t code = Rows().GetCode(index);
        if (code != 0 && (code & 0xff) == 0 && !handler(index))
            return false;
    }
    return true;
}
