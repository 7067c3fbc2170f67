#include "Annotation/Scales/GraphicObjectGridBase.h"

namespace Annotation {

GraphicObjectGridBase::GraphicObjectGridBase(const int& unit, const GraphicObjectColor& color, const int& spare,
                                             const int& tickStart, const int& ticksPerUnit, const int& tickCount,
                                             const int& tickBranch, const bool& showLabels,
                                             const bool& showSecondaryLabels)
    : GraphicObjectBaseAxis(unit, color, showLabels, showSecondaryLabels), m_Spare(spare), m_TickCount(tickCount),
      m_TickBranch(tickBranch), m_TickStart(tickStart), m_TicksPerUnit(ticksPerUnit) {
    SetShowLabelsBothSide(true);
}

void GraphicObjectGridBase::SetSpare(const int& spare) { m_Spare = spare; }

void GraphicObjectGridBase::SetTickCount(const int& count) { m_TickCount = count; }

void GraphicObjectGridBase::SetTickBranch(const int& branch) { m_TickBranch = branch; }

void GraphicObjectGridBase::SetTickStart(const int& start) { m_TickStart = start; }

void GraphicObjectGridBase::SetTicksPerUnit(const int& ticks) { m_TicksPerUnit = ticks; }

int GraphicObjectGridBase::GetSpare() const { return m_Spare; }

int GraphicObjectGridBase::GetTickCount() const { return m_TickCount; }

int GraphicObjectGridBase::GetTickStart() const { return m_TickStart; }

int GraphicObjectGridBase::GetTicksPerUnit() const { return m_TicksPerUnit; }

int GraphicObjectGridBase::GetTickBranch() const { return m_TickBranch; }

} // namespace Annotation
