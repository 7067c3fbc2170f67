#pragma once

#include "Annotation/Texts/GraphicObjectBaseText.h"

namespace Annotation {

// The label switches shared by the ruler and the grids: numbers at the unit ticks, at the ticks between
// units, and ticks and numbers on both sides of the axis.
class GraphicObjectBaseAxis : public GraphicObjectBaseText {
public:
    virtual void SetShowLabels(const bool& show);
    virtual void SetShowLabelsBothSide(const bool& show);
    virtual void SetShowSecondaryLabels(const bool& show);
    virtual bool GetShowLabels() const;
    virtual bool GetShowLabelsBothSide() const;
    virtual bool GetShowSecondaryLabels() const;

protected:
    // An empty text in a 12-point font of the default family; labels on one side.
    GraphicObjectBaseAxis(const int& unit, const GraphicObjectColor& color, const bool& showLabels,
                          const bool& showSecondaryLabels);
    GraphicObjectBaseAxis(const GraphicObjectBaseAxis& other) = default;

private:
    bool m_ShowLabels;
    bool m_ShowSecondaryLabels;
    bool m_ShowLabelsBothSide = false;
};

} // namespace Annotation
