#pragma once

#include "Annotation/Model/GraphicObjectBase.h"

namespace Annotation {

// The pen and brush of the shapes.
class GraphicObjectBasePoint : public virtual GraphicObjectBase {
public:
    // False above 20.
    virtual bool SetPenWidth(const int& width);
    // False above 5 (dot-dash).
    virtual bool SetPenStyle(const int& style);
    // False above 7 (vertical hatch).
    virtual bool SetBrushStyle(const int& style);
    virtual bool SetCrossed(const bool& crossed);
    virtual int GetPenWidth() const;
    virtual int GetPenStyle() const;
    virtual int GetBrushStyle() const;
    virtual bool GetCrossed() const;

protected:
    // Pen width 1, solid pen, transparent brush, not crossed.
    GraphicObjectBasePoint() = default;
    // Stores every value unchecked (the colour through its assignment) and clears both links.
    GraphicObjectBasePoint(const int& unit, const GraphicObjectColor& color, const int& penWidth, const int& penStyle,
                           const int& brushStyle);
    GraphicObjectBasePoint(const GraphicObjectBasePoint& other) = default;
    GraphicObjectBasePoint& operator=(const GraphicObjectBasePoint& other) = default;

    int m_PenWidth = 1;
    int m_PenStyle = PenStyleSolid;
    int m_BrushStyle = BrushStyleTransparent;
    bool m_Crossed = false;
};

} // namespace Annotation
