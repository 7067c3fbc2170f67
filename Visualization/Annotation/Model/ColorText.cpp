#include "Annotation/Model/ColorText.h"

#include <algorithm>
#include <vector>

#include "Annotation/Model/AnnotationText.h"

namespace Annotation {

namespace {
uint8_t ToChannel(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
} // namespace

std::string ColorToString(const GraphicObjectColor& color) {
    std::string text = std::to_string(color.GetRed()) + "," + std::to_string(color.GetGreen()) + "," +
                       std::to_string(color.GetBlue());
    if (color.GetAlpha() < 255)
        text += "," + std::to_string(color.GetAlpha());
    return text;
}

GraphicObjectColor ColorFromString(const std::string& text, const GraphicObjectColor& defaultColor) {
    const std::string packed = RemoveSpaces(text);
    if (packed.empty())
        return defaultColor;

    if (packed[0] == '#') {
        if (packed.size() != 7 && packed.size() != 9)
            return defaultColor;
        const auto channel = [&packed](std::size_t position) { return ToChannel(HexToInt(packed.substr(position, 2))); };
        const uint8_t alpha = packed.size() == 9 ? channel(7) : 255;
        return GraphicObjectColor(channel(1), channel(3), channel(5), alpha);
    }

    // The numbers keep their blanks: each is read as its leading integer after leading white space.
    const std::vector<std::string> parts = SplitString(text, ",");
    if (parts.size() != 3 && parts.size() != 4)
        return defaultColor;
    const uint8_t alpha = parts.size() == 4 ? ToChannel(LeadingInteger(parts[3])) : 255;
    return GraphicObjectColor(ToChannel(LeadingInteger(parts[0])), ToChannel(LeadingInteger(parts[1])),
                              ToChannel(LeadingInteger(parts[2])), alpha);
}

} // namespace Annotation
