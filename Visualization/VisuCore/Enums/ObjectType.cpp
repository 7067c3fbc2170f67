/*
 * Builds the object-type table and walks its rows in order for a predicate that can end the walk.
 */
#include "VisuCore/Enums/ObjectType.h"

VISU_DEFINE_ENUM_ROWS(ObjectType, VISU_OBJECT_TYPE_ROWS)

bool ObjectType::ForEach(const CallbackHandler& handler) {
    for (int index = 0; index < Count(); ++index)
        if (!handler(index))
            return false;
    return true;
}

bool ObjectType::ForEachKind(const CallbackHandler& handler) {
    for (int index = 0; index < Count(); ++index) {
        const std::int32_t code = Rows().GetCode(index);
        // Code 0 also has its low 8 bits clear, so row 0 needs its own test.
        if (code != 0 && (code & 0xff) == 0 && !handler(index))
            return false;
    }
    return true;
}
