#include "Annotation/Scales/GraphicObjectBaseAxis.h"

namespace Annotation {

GraphicObjectBaseAxis::GraphicObjectBaseAxis(const int& unit, const GraphicObjectColor& color, const bool& showLabels,
                                             const bool& showSecondaryLabels)
    : GraphicObjectBaseText("", unit, color, 12, FontFamilyDefault, FontStyleNormal, FontWeightNormal, false, "",
                            FontEncodingDefault),
      m_ShowLabels(showLabels), m_ShowSecondaryLabels(showSecondaryLabels) {}

void GraphicObjectBaseAxis::SetShowLabels(const bool& show) { m_ShowLabels = show; }

void GraphicObjectBaseAxis::SetShowLabelsBothSide(const bool& show) { m_ShowLabelsBothSide = show; }

void GraphicObjectBaseAxis::SetShowSecondaryLabels(const bool& show) { m_ShowSecondaryLabels = show; }

bool GraphicObjectBaseAxis::GetShowLabels() const { return m_ShowLabels; }

bool GraphicObjectBaseAxis::GetShowLabelsBothSide() const { return m_ShowLabelsBothSide; }

bool GraphicObjectBaseAxis::GetShowSecondaryLabels() const { return m_ShowSecondaryLabels; }

} // namespace Annotation
