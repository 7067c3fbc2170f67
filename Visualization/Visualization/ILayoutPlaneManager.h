#pragma once

#include "VisuCore/VisuSignal.h"

#include <cstdint>

// What a layout and the facade use of one cut-plane manager (orthogonal, oblique, panoramic or
// segment): the axial plane the layout's views follow, its range, and what the panoramic and segment
// managers add. The cut-plane managers implement it; the operations with a body are those a manager
// of another family does not have. GUI thread only.
class ILayoutPlaneManager {
public:
    virtual ~ILayoutPlaneManager();

    // The slice index of the axial plane.
    virtual std::int32_t GetAxialPosition() const = 0;
    virtual void SetAxialPosition(std::int32_t position) = 0;
    // The lower and upper bound of the axial range; -1 when not set.
    virtual double GetRangeMin() const = 0;
    virtual double GetRangeMax() const = 0;
    // Emitted with the new axial position.
    virtual VisuSignal<int>& GetAxialPositionChanged() = 0;

    // Panoramic and segment managers: the signal of a new slice index; none for the others.
    virtual VisuSignal<int>* GetPositionChanged();
    // The value of the scout tool; -1 for a manager without one.
    virtual double GetScoutValue() const;
    // Takes the range (lower, upper) of the scout tool as the axial range; false when refused or when
    // the manager has no such range.
    virtual bool SetRange(double lower, double upper);
    // Panoramic manager: the curve has more than one point.
    virtual bool HasCurve() const;
    // Segment manager: whether segment 0 or 1 is active (false for any other index), and the signals of
    // a reset of the segments and of a change of a segment (with its side, 0 or 1); none elsewhere.
    virtual bool IsSegmentActive(int index) const;
    virtual VisuSignal<>* GetSegmentReset();
    virtual VisuSignal<int>* GetSegmentChanged();
};
