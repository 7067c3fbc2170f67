#include "Annotation/Model/GraphicObjectEnumerations.h"

#include <algorithm>
#include <initializer_list>

#include "Annotation/Model/AnnotationText.h"

namespace Annotation {

namespace {
// The names of one enumeration, in code order from 0.
int CodeOfName(const std::string& name, std::initializer_list<const char*> names, int defaultCode) {
    const std::string lower = ToLowerCopy(name);
    int code = 0;
    for (const char* candidate : names) {
        if (lower == candidate)
            return code;
        ++code;
    }
    return defaultCode;
}
} // namespace

int GraphicObjectUnitFromName(const std::string& name) { return CodeOfName(name, {"pixel", "display"}, -1); }

int PenStyleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"transparent", "solid", "dot", "longdash", "shortdash", "dotdash"}, defaultCode);
}

int BrushStyleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name,
                      {"transparent", "solid", "bdiagonalhatch", "xdiagonalhatch", "fdiagonalhatch", "crosshatch",
                       "horizontalhatch", "verticalhatch"},
                      defaultCode);
}

int FillingRuleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"oddeven", "winding"}, defaultCode);
}

int PlacementFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"left", "top", "right", "bottom"}, defaultCode);
}

int TextOriginFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"topleft", "topright", "bottomleft", "bottomright", "centered"}, defaultCode);
}

int FontFamilyFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"default", "decorative", "roman", "script", "swiss", "modern"}, defaultCode);
}

int FontStyleFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"normal", "italic"}, defaultCode);
}

int FontWeightFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"normal", "light", "bold"}, defaultCode);
}

int FontEncodingFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"default", "system"}, defaultCode);
}

int LabelDecorationFromName(const std::string& name, int defaultCode) {
    return CodeOfName(name, {"none", "rectangle", "ellipse"}, defaultCode);
}

bool BoolFromName(const std::string& name, bool& value) {
    const std::string lower = ToLowerCopy(name);
    if (lower == "true" || lower == "1") {
        value = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        value = false;
        return true;
    }
    return false;
}

int PenWidthFromString(const std::string& text) {
    const int width = LeadingInteger(text);
    return width > 0 ? std::min(width, 20) : 1;
}

} // namespace Annotation
