#pragma once

#include "VisuCore/Events/VisuSignal.h"

#include <array>
#include <cstdint>
#include <vector>

class CVisuPoint;
class ContextVolume;

// What a layout and the facade use of one cut-plane manager (orthogonal, oblique, panoramic or
// segment): the axial plane the layout's views follow, its range, and what the panoramic and segment
// managers add. The cut-plane managers implement it; the operations with a body are those a manager
// of another family does not have. GUI thread only.
class ILayoutPlaneManager {
public:
    virtual ~ILayoutPlaneManager();

    // The slice index of the axial plane; the setter answers whether it took the position.
    virtual std::int32_t GetAxialPosition() const = 0;
    virtual bool SetAxialPosition(std::int32_t position) = 0;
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
    // The default axial range of the manager's current cut tool; false when it has none.
    virtual bool GetDefaultRange(double& lower, double& upper) const;
    // The point (voxel coordinates) the views of that pipeline type look at: the orthogonal planes'
    // common corner, the oblique centre, the panoramic curve's point at the cross-section, a segment's
    // cross point; false for a type the manager does not serve or while it has no such point.
    virtual bool GetViewPoint(int pipelineType, std::array<double, 3>& point) const;
    // Panoramic manager: the curve has more than one point; a new arch curve through the points (x, y;
    // the z of the last one is the curve's height), answering whether it was taken.
    virtual bool HasCurve() const;
    virtual bool SetCurveFromPoints(const std::vector<CVisuPoint>& points);
    // Panoramic manager: the same curve in place of the arch (or temporal bone) there is: the old one's
    // objects go, their views' measures with them, only once the new curve is taken; false, nothing
    // changed, when it is not. SetCurveFromPoints for the others.
    virtual bool ReplaceCurveFromPoints(const std::vector<CVisuPoint>& points);
    // Panoramic manager: a curve is being drawn and shown as it grows (the arch before it still the
    // one the views' measures stand on); false for the others.
    virtual bool IsPreviewingCurve() const;
    // Panoramic manager: takes the context's resample tools again, the curve restored from them kept
    // through the next new volume extent (a curve just converted from an older document); nothing for
    // the others.
    virtual void ReloadContextTools(ContextVolume& context);
    // Segment manager: whether segment 0 or 1 is active (false for any other index), and the signals of
    // a reset of the segments and of a change of a segment (with its side, 0 or 1); none elsewhere.
    virtual bool IsSegmentActive(int index) const;
    virtual VisuSignal<>* GetSegmentReset();
    virtual VisuSignal<int>* GetSegmentChanged();
    // Segment manager: the pipeline type shown with a segment view's (PipelineType rows); -1 for none.
    virtual int GetPairedPipelineType(int pipelineType) const;

    // Signals without argument that announce a change of the panoramic curve or surface (indices 0 to 2
    // of the panoramic manager) or of the segments (0 and 1 the first two of the segment manager, 2 its
    // fourth; its third is GetSegmentChanged); none for another index or manager.
    virtual VisuSignal<>* GetChangeSignal(int index);
    // Resample and segment tools: the tool mode (0 none, 1 create, 2 edit) and variant (ObjectType row,
    // 0 none).
    virtual void SetToolMode(int mode, int variant);
    virtual void Reset();
    // Panoramic manager: the curve emptied, as when its resample object is deleted (the planes set back
    // around no curve, the axial plane left where it is); nothing for the others.
    virtual void ClearCurve();
    // Segment manager: its segments made anew, none drawn, and their crop boxes set back to the whole
    // volume, as when their segment object is deleted; nothing for the others.
    virtual void ResetSegments();
    // Whether the manager's cut is shown: the panoramic and segment managers follow the visibility of
    // the graphic objects that stand for their cuts. Shown, and nothing stored, for the others.
    virtual void SetVisible(bool visible);
    virtual bool IsVisible() const;

    // Orthogonal manager: the slice indices of its three planes.
    virtual void SetPlanePositions(std::int32_t x, std::int32_t y, std::int32_t z);

    // Oblique manager: the centre of its three planes, and their rotation by an angle (radians) about an
    // axis.
    virtual void SetCentre(const std::array<double, 3>& centre);
    virtual void Rotate(double angle, const std::array<double, 3>& axis);

    // Panoramic manager. The sample index of the cross-section on the curve and the curve's point at an
    // index; the projection of a point (x, y) on the sampled curve (sample index, point and in-plane
    // normal there; false without a curve); the middle height (lower bound plus half the surface's
    // height); the tilt (radians) of the cross-section, refused (false) when it cannot be taken, and its
    // limit; axis 1 and the centre of its cut plane; the width of its second cut plane; the panoramic
    // offset; the height it takes for a wanted one (answered); the cross-section's sample index
    // (clamped to the samples).
    virtual int GetCurrentSample() const;
    virtual std::array<double, 2> GetCurvePoint(int sample) const;
    virtual bool ProjectOnCurve(double x, double y, int& sample, std::array<double, 2>& point,
                                std::array<double, 2>& normal) const;
    virtual double GetMiddleHeight() const;
    virtual double GetTilt() const;
    virtual bool SetTilt(double tilt);
    virtual double GetMaxTilt() const;
    virtual std::array<double, 3> GetPlaneAxis1() const;
    virtual std::array<double, 3> GetPlaneCentre() const;
    virtual double GetSecondPlaneWidth() const;
    virtual void SetSecondPlaneWidth(double width);
    virtual void SetOffset(int offset);
    virtual double TakeHeight(double height);
    virtual void SetCrossSectionSample(int sample);
};

// Tells the application where the manager's axial plane lies: the position as the fraction of its range,
// on PL_Z; nothing while the range is not set (a bound at -1, or the upper not above the lower).
void ReportPlanePosition(const ILayoutPlaneManager& manager, int position);
