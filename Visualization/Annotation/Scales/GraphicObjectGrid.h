#pragma once

#include "Annotation/Scales/GraphicObjectGridBase.h"

namespace Annotation {

// A straight graduated axis (type 9) through the reference position, turned by an angle in degrees.
class GraphicObjectGrid : public GraphicObjectGridBase {
public:
    GraphicObjectGrid(const int& unit, const GraphicObjectColor& color, const int& spare, const int& tickStart,
                      const int& ticksPerUnit, const int& tickCount, const int& tickStep, const int& tickBranch,
                      const float& angle, const bool& showLabels, const bool& showSecondaryLabels);
    GraphicObjectGrid(const GraphicObjectGrid& other) = default;
    ~GraphicObjectGrid() override = default;

    // Distance between two ticks in the object's unit.
    virtual void SetTickStep(const int& step);
    virtual void SetAngle(const float& angle);
    virtual int GetTickStep() const;
    virtual float GetAngle() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    int m_TickStep;
    float m_Angle;
};

} // namespace Annotation
