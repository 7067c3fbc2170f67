#pragma once

#include <string>

#include "Annotation/Model/GraphicObjectBaseRectangle.h"

namespace Annotation {

// The text and font of the text-bearing classes; the box gives the text's position. The limiting
// setters store the value brought into range and answer what they stored.
class GraphicObjectBaseText : public virtual GraphicObjectBaseRectangle {
public:
    virtual void SetValue(const std::string& value);
    // Limited to 1..500.
    virtual int SetFontSize(const int& size);
    // Limited to 0..5.
    virtual int SetFontFamily(const int& family);
    // Limited to 0..1.
    virtual int SetFontStyle(const int& style);
    // Limited to 0..2.
    virtual int SetFontWeight(const int& weight);
    virtual void SetUnderlined(const bool& underlined);
    // False for an empty name.
    virtual bool SetFaceName(const std::string& faceName);
    // False above 1.
    virtual bool SetEncoding(const int& encoding);
    virtual std::string GetValue() const;
    virtual int GetFontSize() const;
    virtual int GetFontFamily() const;
    virtual int GetFontStyle() const;
    virtual int GetFontWeight() const;
    virtual bool GetUnderlined() const;
    virtual std::string GetFaceName() const;
    virtual int GetEncoding() const;

protected:
    // Unit and colour go through the validating setters; the font is stored unchecked (an empty face
    // name means the family's default face).
    GraphicObjectBaseText(const std::string& value, const int& unit, const GraphicObjectColor& color,
                          const int& fontSize, const int& fontFamily, const int& fontStyle, const int& fontWeight,
                          const bool& underlined, const std::string& faceName, const int& encoding);
    GraphicObjectBaseText(const GraphicObjectBaseText& other) = default;
    GraphicObjectBaseText& operator=(const GraphicObjectBaseText& other) = default;

private:
    std::string m_Value;
    int m_FontSize;
    int m_FontFamily;
    int m_FontStyle;
    int m_FontWeight;
    bool m_Underlined;
    std::string m_FaceName;
    int m_Encoding;
};

} // namespace Annotation
