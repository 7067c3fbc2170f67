#include "Annotation/Model/GraphicObjectBase.h"

namespace Annotation {

GraphicObjectBase::GraphicObjectBase() { m_Color = OpaqueWhite(); }

GraphicObjectBase::GraphicObjectBase(const int& unit, const GraphicObjectColor& color) : m_Unit(unit) {
    m_Color = color;
}

void GraphicObjectBase::SetParent(GraphicObjectBase* parent) { m_Parent = parent; }

void GraphicObjectBase::SetChild(GraphicObjectBase* child) { m_Child = child; }

bool GraphicObjectBase::SetVersion(const double& version) {
    m_Version = version;
    return true;
}

bool GraphicObjectBase::SetVisibility(const bool& visibility) {
    m_Visibility = visibility;
    return true;
}

bool GraphicObjectBase::SetColor(const GraphicObjectColor& color) {
    if (!color.IsValid())
        return false;
    m_Color = color;
    return true;
}

bool GraphicObjectBase::SetUnit(const int& unit) {
    if (unit != GraphicObjectUnitPixel && unit != GraphicObjectUnitDisplay)
        return false;
    m_Unit = unit;
    return true;
}

GraphicObjectBase* GraphicObjectBase::GetParent() const { return m_Parent; }

GraphicObjectBase* GraphicObjectBase::GetChild() const { return m_Child; }

std::string GraphicObjectBase::GetTypeName() const { return GraphicObjectTypeName(GetType()); }

double GraphicObjectBase::GetVersion() const { return m_Version; }

bool GraphicObjectBase::GetVisibility() const { return m_Visibility; }

const GraphicObjectColor& GraphicObjectBase::GetColor() const { return m_Color; }

int GraphicObjectBase::GetUnit() const { return m_Unit; }

} // namespace Annotation
