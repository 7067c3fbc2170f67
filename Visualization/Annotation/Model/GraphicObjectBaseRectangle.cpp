#include "Annotation/Model/GraphicObjectBaseRectangle.h"

namespace Annotation {

GraphicObjectBaseRectangle::GraphicObjectBaseRectangle(const int& x, const int& y, const int& width, const int& height)
    : m_X(x), m_Y(y), m_Width(width), m_Height(height) {}

void GraphicObjectBaseRectangle::SetX(const int& x) { m_X = x; }

void GraphicObjectBaseRectangle::SetY(const int& y) { m_Y = y; }

void GraphicObjectBaseRectangle::SetWidth(const int& width) { m_Width = width; }

void GraphicObjectBaseRectangle::SetHeight(const int& height) { m_Height = height; }

int GraphicObjectBaseRectangle::GetX() const { return m_X; }

int GraphicObjectBaseRectangle::GetY() const { return m_Y; }

int GraphicObjectBaseRectangle::GetWidth() const { return m_Width; }

int GraphicObjectBaseRectangle::GetHeight() const { return m_Height; }

} // namespace Annotation
