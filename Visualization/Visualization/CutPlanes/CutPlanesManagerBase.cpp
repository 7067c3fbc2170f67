/*
 * Supplies the state and default answers shared by the cut-plane managers, plus the arithmetic
 * that fits a cut's vertical span into the volume. A new extent is stored and then passed on
 * through the virtual ResetPlanes, so derived planes are rebuilt from m_Extent. The default span
 * is worked out around m_ReferenceHeight from the preferences, trimmed to that same extent.
 * Managers without a span inherit setters that refuse and bounds of -1.
 */
#include "Visualization/CutPlanes/CutPlanesManagerBase.h"

#include "Visualization/Preferences/PreferencesFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>

CutPlanesManagerBase::CutPlanesManagerBase() = default;

CutPlanesManagerBase::~CutPlanesManagerBase() = default;

bool CutPlanesManagerBase::IsEnabled() const {
    return m_Enabled;
}

void CutPlanesManagerBase::SetVisible(bool visible) {
    // An unchanged value emits nothing, so listeners that set the flag back do not start a loop.
    if (visible == m_Visible)
        return;
    m_Visible = visible;
    VisibilityChanged.Emit(this, visible);
}

bool CutPlanesManagerBase::IsVisible() const {
    return m_Visible;
}

void CutPlanesManagerBase::SetEnabled(bool enabled) {
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    EnabledChanged.Emit(this, enabled);
}

void CutPlanesManagerBase::OnContextVolume(ContextVolume* context) {
    SetContextVolume(context);
}

void CutPlanesManagerBase::OnContextVolumeReleased() {
    // Only the link is dropped; the planes keep their current state.
    m_Context = nullptr;
}

bool CutPlanesManagerBase::SetRange(double, double) {
    return false;
}

bool CutPlanesManagerBase::GetDefaultRange(double&, double&) const {
    return false;
}

double CutPlanesManagerBase::GetRangeMin() const {
    return -1.0;
}

double CutPlanesManagerBase::GetRangeMax() const {
    return -1.0;
}

bool CutPlanesManagerBase::IsRangeValid() const {
    return true;
}

bool CutPlanesManagerBase::SetRangeMin(double) {
    return false;
}

bool CutPlanesManagerBase::SetRangeMax(double) {
    return false;
}

double CutPlanesManagerBase::ClampToRange(double value) const {
    // The bounds come from virtual getters. With the base's -1 for both, every number ends up as
    // -1, so this is meaningful only in a manager that has a range.
    const double lower = GetRangeMin();
    const double upper = GetRangeMax();
    if (value < lower)
        return lower;
    if (value > upper)
        return upper;
    return value;
}

double CutPlanesManagerBase::ClampToRangeOrCentre(double value) const {
    const double lower = GetRangeMin();
    const double upper = GetRangeMax();
    // Both ends count as inside. For a range of 10 to 21, 21 is kept, while 30 gives the centre
    // 15.5, snapped to 16. NaN fails the test and also gives the centre.
    if (lower <= value && value <= upper)
        return value;
    return Snap((lower + upper) * 0.5);
}

void CutPlanesManagerBase::UpdatePlaneSizes() {}

bool CutPlanesManagerBase::SaveToContext() {
    return true;
}

bool CutPlanesManagerBase::SetVolumeExtent(const Extent& extent) {
    // Equal bounds pass, so a volume one voxel thick is accepted.
    if (extent[1] < extent[0] || extent[3] < extent[2] || extent[5] < extent[4])
        return false;
    // Must precede ResetPlanes, which would otherwise work from the previous extent.
    m_Extent = extent;
    ResetPlanes();
    return true;
}

const CutPlanesManagerBase::Extent& CutPlanesManagerBase::GetExtent() const {
    return m_Extent;
}

ContextVolume* CutPlanesManagerBase::GetContextVolume() const {
    return m_Context;
}

double CutPlanesManagerBase::GetReferenceHeight() const {
    return m_ReferenceHeight;
}

void CutPlanesManagerBase::ComputeDefaultExtent(int kind, double centre, double& width, double& above,
                                                double& below) const {
    const double x0 = m_Extent[0], x1 = m_Extent[1], y0 = m_Extent[2], y1 = m_Extent[3];
    const double z0 = m_Extent[4], z1 = m_Extent[5];
    // The preferences function fills above, below, width, an order different from this method's
    // own outputs.
    if (!Visualization::GetCutToolDefaultExtents(kind, above, below, width)) {
        width = (y1 - y0) * 0.5;
        above = z1 - centre;
        below = centre - z0;
        return;
    }
    double minimumHeight = 0.0;
    double unusedWidth = 0.0;
    double unusedMaximum = 0.0;
    double threshold = 0.0;
    if (Visualization::GetCutToolMinimumExtents(kind, minimumHeight, unusedWidth, unusedMaximum)) {
        if (Visualization::GetCutToolDefaultThickness(kind, threshold) && z1 - z0 <= threshold) {
            // A volume no higher than the threshold is cut over its whole height.
            above = z1 - centre;
            below = centre - z0;
        } else {
            // Both flags are taken from the untrimmed values, before either side is changed.
            const bool overTop = centre + above > z1;
            const bool underBottom = centre - below < z0;
            if (overTop && underBottom) {
                above = z1 - centre;
                below = centre - z0;
            } else if (overTop) {
                above = z1 - centre;
                // What is cut off at the top is added below until the minimum height is reached.
                // With z from 0 to 100, centre 90, above 30, below 20 and minimum 50, above
                // becomes 10 and below grows to 40, a span of 50 to 100.
                if (minimumHeight > above + below)
                    below = minimumHeight - above;
            } else if (underBottom) {
                below = centre - z0;
                // The mirror case: centre 10 with below 30, above 20 and minimum 50 gives below 10
                // and above 40, a span of 0 to 50.
                if (minimumHeight > above + below)
                    above = minimumHeight - below;
            }
        }
    }
    width = std::min({width, x1 - x0, y1 - y0});
}

bool CutPlanesManagerBase::ComputeDefaultRange(int kind, double& lower, double& upper) const {
    double above = 0.0, below = 0.0, width = 0.0;
    // Asked first into locals, so a failure leaves the caller's bounds untouched and
    // ComputeDefaultExtent's fallback is never taken from here.
    if (!Visualization::GetCutToolDefaultExtents(kind, above, below, width))
        return false;
    const double centre = m_ReferenceHeight;
    ComputeDefaultExtent(kind, centre, width, above, below);
    lower = centre - below;
    upper = centre + above;
    return true;
}

VisuSignal<std::int32_t>& CutPlanesManagerBase::GetAxialPositionChanged() {
    return AxialPositionChanged;
}

double CutPlanesManagerBase::Snap(double position) {
    // 2.5 gives 3 and -2.5 gives -2; std::round would give -3 and make the steps uneven around 0.
    return std::floor(position + 0.5);
}

std::int32_t CutPlanesManagerBase::SnapToInt(double position) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    const double snapped = Snap(position);
    // A position beyond the voxel indices (or no number) takes the nearer end of their range.
    if (!(snapped >= lowest))
        return std::numeric_limits<std::int32_t>::min();
    if (snapped > highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(snapped);
}
