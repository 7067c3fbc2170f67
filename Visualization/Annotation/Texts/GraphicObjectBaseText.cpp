/*
 * Holds a text with its font settings and guards them in two ways. Size, family, style and weight
 * are clamped and the stored value is returned, while face name and encoding are either taken or
 * refused with the old value kept. The constructor skips these font checks and validates only unit
 * and colour. The position lives in the virtual base box, which the most derived class constructs.
 */
#include "Annotation/Texts/GraphicObjectBaseText.h"

#include <algorithm>

namespace Annotation {

GraphicObjectBaseText::GraphicObjectBaseText(const std::string& value, const int& unit,
                                             const GraphicObjectColor& color, const int& fontSize,
                                             const int& fontFamily, const int& fontStyle, const int& fontWeight,
                                             const bool& underlined, const std::string& faceName,
                                             const int& encoding)
    : m_Value(value), m_FontSize(fontSize), m_FontFamily(fontFamily), m_FontStyle(fontStyle),
      m_FontWeight(fontWeight), m_Underlined(underlined), m_FaceName(faceName), m_Encoding(encoding) {
    // The qualified calls bypass virtual dispatch and act on this object's own unit and colour
    // alone.
    GraphicObjectBase::SetUnit(unit);
    GraphicObjectBase::SetColor(color);
}

void GraphicObjectBaseText::SetValue(const std::string& value) { m_Value = value; }

// Returns what was stored, so a caller can detect a change: 0 gives 1, 600 gives 500 and 12 stays
// 12.
int GraphicObjectBaseText::SetFontSize(const int& size) { return m_FontSize = std::clamp(size, 1, 500); }

int GraphicObjectBaseText::SetFontFamily(const int& family) {
    // std::clamp needs one type for all three arguments, hence the casts of the enumerators to
    // int. A family of 9 is stored as 5.
    return m_FontFamily = std::clamp(family, static_cast<int>(FontFamilyDefault), static_cast<int>(FontFamilyModern));
}

int GraphicObjectBaseText::SetFontStyle(const int& style) {
    return m_FontStyle = std::clamp(style, static_cast<int>(FontStyleNormal), static_cast<int>(FontStyleItalic));
}

int GraphicObjectBaseText::SetFontWeight(const int& weight) {
    // A weight of 7 becomes 2, the bold end of the range.
    return m_FontWeight = std::clamp(weight, static_cast<int>(FontWeightNormal), static_cast<int>(FontWeightBold));
}

void GraphicObjectBaseText::SetUnderlined(const bool& underlined) { m_Underlined = underlined; }

bool GraphicObjectBaseText::SetFaceName(const std::string& faceName) {
    // The earlier name stays, so a face name once set cannot be emptied through this setter.
    if (faceName.empty())
        return false;
    m_FaceName = faceName;
    return true;
}

bool GraphicObjectBaseText::SetEncoding(const int& encoding) {
    // An encoding of 2 is refused rather than clamped to 1, and the stored one is kept.
    if (encoding > FontEncodingSystem)
        return false;
    m_Encoding = encoding;
    return true;
}

// Returns a copy, so the text changes only through SetValue or assignment of the whole object.
std::string GraphicObjectBaseText::GetValue() const { return m_Value; }

int GraphicObjectBaseText::GetFontSize() const { return m_FontSize; }

int GraphicObjectBaseText::GetFontFamily() const { return m_FontFamily; }

int GraphicObjectBaseText::GetFontStyle() const { return m_FontStyle; }

int GraphicObjectBaseText::GetFontWeight() const { return m_FontWeight; }

bool GraphicObjectBaseText::GetUnderlined() const { return m_Underlined; }

std::string GraphicObjectBaseText::GetFaceName() const { return m_FaceName; }

int GraphicObjectBaseText::GetEncoding() const { return m_Encoding; }

} // namespace Annotation
