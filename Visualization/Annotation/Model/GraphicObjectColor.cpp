#include "Annotation/Model/GraphicObjectColor.h"

namespace Annotation {

GraphicObjectColor::GraphicObjectColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
    : m_Red(red), m_Green(green), m_Blue(blue), m_Alpha(alpha) {}

GraphicObjectColor::GraphicObjectColor(const GraphicObjectColor& other)
    : m_Red(other.GetRed()), m_Green(other.GetGreen()), m_Blue(other.GetBlue()), m_Alpha(other.GetAlpha()) {}

GraphicObjectColor& GraphicObjectColor::operator=(const GraphicObjectColor& other) {
    if (this != &other && *this != other)
        Set(other.GetRed(), other.GetGreen(), other.GetBlue(), other.GetAlpha());
    return *this;
}

bool GraphicObjectColor::operator==(const GraphicObjectColor& other) const {
    if (this == &other)
        return true;
    return m_Red == other.GetRed() && m_Green == other.GetGreen() && m_Blue == other.GetBlue() &&
           m_Alpha == other.GetAlpha();
}

bool GraphicObjectColor::IsValid() const { return m_Red >= 0 && m_Green >= 0 && m_Blue >= 0 && m_Alpha >= 0; }

void GraphicObjectColor::Set(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    m_Red = red;
    m_Green = green;
    m_Blue = blue;
    m_Alpha = alpha;
}

GraphicObjectColor OpaqueWhite() { return GraphicObjectColor(255, 255, 255, 255); }

} // namespace Annotation
