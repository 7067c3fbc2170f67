#pragma once

#include <string>

#include "Annotation/Model/GraphicObjectBasePoint.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Texts/GraphicObjectText.h"

namespace Annotation {

// A callout: a label (a short text, optionally framed) at the label point, joined by a line (the pen's)
// to the anchor on the image, optionally with an arrow head there, and a longer annotation text kept
// with it. One class for the types 13 "note" and 14 "notepositioner"; the type is a field.
class GraphicObjectNote : public GraphicObjectBasePoint {
public:
    // Pen and unit are stored unchecked; the label starts white, at (0, 0), with the label size as its
    // font size; the note is of type 13 and shows its label.
    GraphicObjectNote(const GraphicObjectPoint& anchor, const GraphicObjectPoint& labelPoint, const bool& showArrow,
                      const std::string& label, const int& labelSize, const int& labelDecoration,
                      const std::string& annotation, const int& unit, const GraphicObjectColor& color,
                      const int& penWidth, const int& penStyle, const int& brushStyle);
    GraphicObjectNote(const GraphicObjectNote& other) = default;
    ~GraphicObjectNote() override = default;

    // Copy the point whole into the anchor (the label point).
    virtual void SetAnchor(const GraphicObjectPoint& anchor);
    virtual void SetLabelPoint(const GraphicObjectPoint& labelPoint);
    virtual void SetShowArrow(const bool& showArrow);
    virtual void SetLabel(const std::string& label);
    // Limited to 1..500; answers the stored size.
    virtual int SetLabelSize(const int& size);
    // Unchecked.
    virtual void SetLabelDecoration(const int& decoration);
    // False for a colour that is not valid.
    virtual bool SetLabelColor(const GraphicObjectColor& color);
    virtual void SetAnnotation(const std::string& annotation);
    virtual GraphicObjectPoint GetAnchor() const;
    virtual GraphicObjectPoint GetLabelPoint() const;
    virtual bool GetShowArrow() const;
    virtual std::string GetLabel() const;
    virtual int GetLabelSize() const;
    virtual bool HasLabel() const;
    virtual int GetLabelDecoration() const;
    virtual const GraphicObjectColor& GetLabelColor() const;
    // True when the label's colour differs from the note's.
    virtual bool HasOwnLabelColor() const;
    virtual std::string GetAnnotation() const;
    virtual bool HasAnnotation() const;

    // Unchecked; 13 or 14.
    void SetType(const int& type) { m_Type = type; }
    void SetShowLabel(const bool& showLabel) { m_ShowLabel = showLabel; }
    bool GetShowLabel() const { return m_ShowLabel; }

    // A label in the note's colour follows it; a label of its own colour keeps it.
    bool SetColor(const GraphicObjectColor& color) override;
    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    GraphicObjectPoint m_Anchor;
    GraphicObjectPoint m_LabelPoint;
    bool m_ShowArrow;
    GraphicObjectText m_Label;
    int m_LabelDecoration;
    GraphicObjectColor m_LabelColor;
    std::string m_Annotation;
    int m_Type = GraphicObjectTypeNote;
    bool m_ShowLabel = true;
};

} // namespace Annotation
