#pragma once

#include "Annotation/Model/GraphicObjectBasePoint.h"

namespace Annotation {

// An integer box in the object's unit: the top-left corner of a box shape, the centre of an arc, the
// anchor of a text or a grid.
class GraphicObjectBaseRectangle : public virtual GraphicObjectBasePoint {
public:
    virtual void SetX(const int& x);
    virtual void SetY(const int& y);
    virtual void SetWidth(const int& width);
    virtual void SetHeight(const int& height);
    virtual int GetX() const;
    virtual int GetY() const;
    virtual int GetWidth() const;
    virtual int GetHeight() const;

protected:
    GraphicObjectBaseRectangle() = default;
    GraphicObjectBaseRectangle(const int& x, const int& y, const int& width, const int& height);
    GraphicObjectBaseRectangle(const GraphicObjectBaseRectangle& other) = default;
    GraphicObjectBaseRectangle& operator=(const GraphicObjectBaseRectangle& other) = default;

    int m_X = 0;
    int m_Y = 0;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace Annotation
