/*
 * Keeps a note as two positions, some flags and an inner GraphicObjectText, to which label text
 * and label size are forwarded. The label's colour and decoration are fields of the note itself,
 * outside that inner text, so they are read through the note's own getters. Note colour and label
 * colour meet in SetColor, which compares them to decide whether the label is recoloured too. The
 * Accept overloads hand the finished note to a processor or a dumper.
 */
#include "Annotation/Texts/GraphicObjectNote.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

// The inner text is built at (0, 0) in pixels whatever unit the note has; the label's place is
// m_LabelPoint, not the inner text's x and y.
GraphicObjectNote::GraphicObjectNote(const GraphicObjectPoint& anchor, const GraphicObjectPoint& labelPoint,
                                     const bool& showArrow, const std::string& label, const int& labelSize,
                                     const int& labelDecoration, const std::string& annotation, const int& unit,
                                     const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                                     const int& brushStyle)
    : GraphicObjectBasePoint(unit, color, penWidth, penStyle, brushStyle), m_Anchor(anchor),
      m_LabelPoint(labelPoint), m_ShowArrow(showArrow),
      m_Label(label, 0, 0, 0.0f, GraphicObjectUnitPixel, OpaqueWhite(), labelSize, FontFamilyDefault,
              FontStyleNormal, FontWeightNormal, false, "", FontEncodingDefault, TextOriginTopLeft),
      m_LabelDecoration(labelDecoration), m_LabelColor(OpaqueWhite()), m_Annotation(annotation) {}

void GraphicObjectNote::SetAnchor(const GraphicObjectPoint& anchor) {
    m_Anchor = anchor;
    SetUnit(GetUnit());
}

void GraphicObjectNote::SetLabelPoint(const GraphicObjectPoint& labelPoint) {
    m_LabelPoint = labelPoint;
    SetUnit(GetUnit());
}

void GraphicObjectNote::SetShowArrow(const bool& showArrow) { m_ShowArrow = showArrow; }

void GraphicObjectNote::SetLabel(const std::string& label) { m_Label.SetValue(label); }

int GraphicObjectNote::SetLabelSize(const int& size) { return m_Label.SetFontSize(size); }

void GraphicObjectNote::SetLabelDecoration(const int& decoration) { m_LabelDecoration = decoration; }

bool GraphicObjectNote::SetLabelColor(const GraphicObjectColor& color) {
    if (!color.IsValid())
        return false;
    // Only the note's field changes; the colour inside m_Label stays the white given at
    // construction.
    m_LabelColor = color;
    return true;
}

void GraphicObjectNote::SetAnnotation(const std::string& annotation) { m_Annotation = annotation; }

GraphicObjectPoint GraphicObjectNote::GetAnchor() const { return m_Anchor; }

GraphicObjectPoint GraphicObjectNote::GetLabelPoint() const { return m_LabelPoint; }

bool GraphicObjectNote::GetShowArrow() const { return m_ShowArrow; }

std::string GraphicObjectNote::GetLabel() const { return m_Label.GetValue(); }

int GraphicObjectNote::GetLabelSize() const { return m_Label.GetFontSize(); }

bool GraphicObjectNote::HasLabel() const { return !m_Label.GetValue().empty(); }

int GraphicObjectNote::GetLabelDecoration() const { return m_LabelDecoration; }

const GraphicObjectColor& GraphicObjectNote::GetLabelColor() const { return m_LabelColor; }

// Ownership of a colour is not stored but derived by comparison, so a label explicitly set to the
// note's present colour counts as following it.
bool GraphicObjectNote::HasOwnLabelColor() const { return m_LabelColor != GetColor(); }

std::string GraphicObjectNote::GetAnnotation() const { return m_Annotation; }

bool GraphicObjectNote::HasAnnotation() const { return !m_Annotation.empty(); }

bool GraphicObjectNote::SetColor(const GraphicObjectColor& color) {
    // Must run before the base changes the note's colour, as the comparison needs the old one. A
    // white note with its white label, set to blue, turns both blue; a red note keeps its white
    // label.
    if (!HasOwnLabelColor())
        SetLabelColor(color);
    return GraphicObjectBase::SetColor(color);
}

bool GraphicObjectNote::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectNote::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectNote::GetType() const { return m_Type; }

} // namespace Annotation
