#pragma once

#include "Annotation/Scales/GraphicObjectBaseAxis.h"

namespace Annotation {

// The tick model of the grids. The box's x and y are the grid's reference position. Every setter
// stores unchecked.
class GraphicObjectGridBase : public GraphicObjectBaseAxis {
public:
    virtual void SetSpare(const int& spare);
    virtual void SetTickCount(const int& count);
    virtual void SetTickBranch(const int& branch);
    virtual void SetTickStart(const int& start);
    virtual void SetTicksPerUnit(const int& ticks);
    virtual int GetSpare() const;
    // A straight grid is drawn only with an odd count, its middle tick on the reference position.
    virtual int GetTickCount() const;
    // The number written at the first tick.
    virtual int GetTickStart() const;
    // Every such tick is a unit tick; with an even value the half-unit ticks are medium ones; 0 draws nothing.
    virtual int GetTicksPerUnit() const;
    // Length of the unit ticks in the object's unit.
    virtual int GetTickBranch() const;

protected:
    // Labels on both sides of the axis.
    GraphicObjectGridBase(const int& unit, const GraphicObjectColor& color, const int& spare, const int& tickStart,
                          const int& ticksPerUnit, const int& tickCount, const int& tickBranch,
                          const bool& showLabels, const bool& showSecondaryLabels);
    GraphicObjectGridBase(const GraphicObjectGridBase& other) = default;

private:
    int m_Spare;
    int m_TickCount;
    int m_TickBranch;
    int m_TickStart;
    int m_TicksPerUnit;
};

} // namespace Annotation
