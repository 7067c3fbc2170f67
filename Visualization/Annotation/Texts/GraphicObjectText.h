#pragma once

#include "Annotation/Texts/GraphicObjectBaseText.h"

namespace Annotation {

// A text (type 5) at the box's x and y: the corner of its extent that the origin names (or its centre)
// lies there. Its box has no size: documents keep only the position.
class GraphicObjectText : public GraphicObjectBaseText {
public:
    // The background starts opaque white and not set.
    GraphicObjectText(const std::string& value, const int& x, const int& y, const float& angle, const int& unit,
                      const GraphicObjectColor& color, const int& fontSize, const int& fontFamily,
                      const int& fontStyle, const int& fontWeight, const bool& underlined,
                      const std::string& faceName, const int& encoding, const int& textOrigin);
    GraphicObjectText(const GraphicObjectText& other) = default;
    GraphicObjectText& operator=(const GraphicObjectText& other) = default;
    ~GraphicObjectText() override = default;

    virtual void SetAngle(const float& angle);
    virtual float GetAngle() const;
    // Unchecked.
    virtual void SetTextOrigin(const int& origin);
    virtual int GetTextOrigin() const;
    virtual GraphicObjectColor GetBackgroundColor() const;
    // Ignored for a colour that is not valid; otherwise stored, and the background is drawn from then on.
    virtual void SetBackgroundColor(const GraphicObjectColor& color);
    virtual bool HasBackgroundColor() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    float m_Angle;
    int m_TextOrigin;
    GraphicObjectColor m_BackgroundColor;
    bool m_HasBackground = false;
};

} // namespace Annotation
