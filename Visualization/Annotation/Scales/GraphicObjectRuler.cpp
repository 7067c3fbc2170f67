#include "Annotation/Scales/GraphicObjectRuler.h"

#include "Annotation/Model/Dumper.h"
#include "Annotation/Model/GraphicProcessor.h"

namespace Annotation {

GraphicObjectRuler::GraphicObjectRuler(const int& unit, const GraphicObjectColor& color, const int& placement,
                                       const bool& showLabels, const bool& showSecondaryLabels,
                                       const bool& showFirstUnitOnly, const bool& showBaseline, const bool& showZero,
                                       const std::string& units)
    : GraphicObjectBaseAxis(unit, color, showLabels, showSecondaryLabels), m_Placement(placement),
      m_ShowBaseline(showBaseline), m_ShowZero(showZero), m_ShowFirstUnitOnly(showFirstUnitOnly), m_Units(units) {}

bool GraphicObjectRuler::SetPlacement(const int& placement) {
    if (placement > PlacementBottom)
        return false;
    m_Placement = placement;
    return true;
}

void GraphicObjectRuler::SetUnits(const std::string& units) { m_Units = units; }

void GraphicObjectRuler::SetShowBaseline(const bool& show) { m_ShowBaseline = show; }

void GraphicObjectRuler::SetShowZero(const bool& show) { m_ShowZero = show; }

int GraphicObjectRuler::GetPlacement() const { return m_Placement; }

std::string GraphicObjectRuler::GetUnits() const { return m_Units; }

bool GraphicObjectRuler::GetShowBaseline() const { return m_ShowBaseline; }

bool GraphicObjectRuler::GetShowZero() const { return m_ShowZero; }

bool GraphicObjectRuler::GetShowFirstUnitOnly() const { return m_ShowFirstUnitOnly; }

void GraphicObjectRuler::SetShowFirstUnitOnly(const bool& show) { m_ShowFirstUnitOnly = show; }

bool GraphicObjectRuler::Accept(GraphicProcessor* processor) const {
    return processor != nullptr && processor->Process(this);
}

bool GraphicObjectRuler::Accept(Dumper* dumper) const { return dumper != nullptr && dumper->Dump(this); }

int GraphicObjectRuler::GetType() const { return GraphicObjectTypeRuler; }

} // namespace Annotation
