// The fuzz entry of the text readers of annotation attributes (colours, pen widths, enumeration names,
// booleans): the texts come from annotation documents beside the patient's data or from other programs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Annotation/Model/AnnotationText.h"
#include "Annotation/Model/ColorText.h"
#include "Annotation/Model/GraphicObjectEnumerations.h"
#include "Annotation/Model/GraphicObjectType.h"

using namespace Annotation;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Never fails and never gives an unset colour; what it gives reads back unchanged.
    const GraphicObjectColor color = ColorFromString(text, OpaqueWhite());
    if (!color.IsValid() || ColorFromString(ColorToString(color), GraphicObjectColor()) != color)
        std::abort();
    const int width = PenWidthFromString(text);
    if (width < 1 || width > 20)
        std::abort();

    SplitString(text, ",");
    SplitString(text, text.substr(0, 3));
    HexToInt(text);
    LeadingInteger(text);
    GraphicObjectTypeFromName(text);
    GraphicObjectUnitFromName(text);
    for (auto reader : {PenStyleFromName, BrushStyleFromName, FillingRuleFromName, PlacementFromName,
                        TextOriginFromName, FontFamilyFromName, FontStyleFromName, FontWeightFromName,
                        FontEncodingFromName, LabelDecorationFromName})
        reader(text, 0);
    bool flag = false;
    BoolFromName(text, flag);
    return 0;
}
