/*
 * Adds angle, origin and an optional background to the font and value handling of the base text.
 * Plain setters store what they are given, while the background goes through a validity check and
 * carries a flag telling whether one was ever set. Processors and dumpers receive the object
 * through Accept.
 */
#include "Annotation/Texts/GraphicObjectText.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

// The rectangle is a virtual base, which the most derived class initialises: this call sets the
// position, and a class derived from this one would have to make it again.
GraphicObjectText::GraphicObjectText(const std::string& value, const int& x, const int& y, const float& angle,
                                     const int& unit, const GraphicObjectColor& color, const int& fontSize,
                                     const int& fontFamily, const int& fontStyle, const int& fontWeight,
                                     const bool& underlined, const std::string& faceName, const int& encoding,
                                     const int& textOrigin)
    : GraphicObjectBaseRectangle(x, y, 0, 0),
      GraphicObjectBaseText(value, unit, color, fontSize, fontFamily, fontStyle, fontWeight, underlined, faceName,
                            encoding),
      m_Angle(angle), m_TextOrigin(textOrigin), m_BackgroundColor(OpaqueWhite()) {}

void GraphicObjectText::SetAngle(const float& angle) { m_Angle = angle; }

float GraphicObjectText::GetAngle() const { return m_Angle; }

void GraphicObjectText::SetTextOrigin(const int& origin) { m_TextOrigin = origin; }

int GraphicObjectText::GetTextOrigin() const { return m_TextOrigin; }

GraphicObjectColor GraphicObjectText::GetBackgroundColor() const { return m_BackgroundColor; }

void GraphicObjectText::SetBackgroundColor(const GraphicObjectColor& color) {
    if (!color.IsValid())
        return;
    m_BackgroundColor = color;
    // Raised here and never lowered, so a text once given a background keeps having one.
    m_HasBackground = true;
}

bool GraphicObjectText::HasBackgroundColor() const { return m_HasBackground; }

bool GraphicObjectText::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectText::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectText::GetType() const { return GraphicObjectTypeText; }

} // namespace Annotation
