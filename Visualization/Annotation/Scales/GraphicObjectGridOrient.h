#pragma once

#include "Annotation/Scales/GraphicObjectGridBase.h"

namespace Annotation {

// A graduated axis (type 11) laid along a free direction from the reference position, its ticks
// pointing along the orientation (both vectors are normalised when drawn; a zero vector draws nothing).
class GraphicObjectGridOrient : public GraphicObjectGridBase {
public:
    GraphicObjectGridOrient(const int& unit, const GraphicObjectColor& color, const int& spare, const int& tickStart,
                            const int& ticksPerUnit, const int& tickCount, const int& tickBranch,
                            const bool& showLabels, const bool& showSecondaryLabels, const int& tickLabelStep,
                            const float& tickSpacing, const float& orientationX, const float& orientationY,
                            const float& directionX, const float& directionY);
    GraphicObjectGridOrient(const GraphicObjectGridOrient& other) = default;
    ~GraphicObjectGridOrient() override = default;

    virtual void SetOrientation(const float& x, const float& y);
    virtual void SetDirection(const float& x, const float& y);
    // Added to the written number from one tick to the next.
    virtual void SetTickLabelStep(const int& step);
    // Distance between two ticks in the object's unit.
    virtual void SetTickSpacing(const float& spacing);
    virtual void GetOrientation(float& x, float& y) const;
    virtual void GetDirection(float& x, float& y) const;
    virtual int GetTickLabelStep() const;
    virtual float GetTickSpacing() const;

    bool Accept(GraphicProcessor* processor) const override;
    bool Accept(Dumper* dumper) const override;
    int GetType() const override;

private:
    float m_OrientationX;
    float m_OrientationY;
    float m_DirectionX;
    float m_DirectionY;
    int m_TickLabelStep;
    float m_TickSpacing;
};

} // namespace Annotation
