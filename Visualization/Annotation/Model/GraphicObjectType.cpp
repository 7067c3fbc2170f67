/*
 * Maps annotation type codes to names and back through one table whose positions are the codes,
 * handing names out in upper case and accepting them in any case.
 */
#include "Annotation/Model/GraphicObjectType.h"

#include "Annotation/Model/AnnotationText.h"

namespace Annotation {

namespace {
// In code order: the lower-case names, as documents store them.
const char* const TypeNames[] = {"point",   "line",      "polyline", "polygon", "spline",
                                 "text",    "rectangle", "ellipse",  "arc",     "grid",
                                 "ruler",   "gridorient", "gridcurved", "note", "notepositioner"};
// Taken from the table itself, so range check and search follow its length: fifteen names make 0
// to 14 valid.
constexpr int TypeCount = static_cast<int>(sizeof(TypeNames) / sizeof(TypeNames[0]));
} // namespace

bool IsValidGraphicObjectType(int code) { return code >= 0 && code < TypeCount; }

std::string GraphicObjectTypeName(int code) {
    if (!IsValidGraphicObjectType(code))
        return "UNKNOWN";
    return ToUpperCopy(TypeNames[code]);
}

int GraphicObjectTypeFromName(const std::string& name) {
    const std::string lower = ToLowerCopy(name);
    for (int code = 0; code < TypeCount; ++code)
        if (lower == TypeNames[code])
            return code;
    return -1;
}

} // namespace Annotation
