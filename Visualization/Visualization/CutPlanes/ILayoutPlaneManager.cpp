/*
 * Supplies neutral answers for the operations that only some plane managers have, so a layout can
 * call them on whichever manager it follows without knowing its family. Setters do nothing,
 * queries answer false, null or a fixed value, and a manager overrides what it supports.
 * ReportPlanePosition stands apart: it reads a manager's range and passes the plane's relative
 * position to the observer.
 */
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"

#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/VisuObserver.h"

#include <cmath>

ILayoutPlaneManager::~ILayoutPlaneManager() = default;

// Null here means the manager has no such signal, so callers must check before connecting; the
// other signal getters with a body do the same.
VisuSignal<int>* ILayoutPlaneManager::GetPositionChanged() {
    return nullptr;
}

double ILayoutPlaneManager::GetScoutValue() const {
    return -1.0;
}

bool ILayoutPlaneManager::SetRange(double, double) {
    return false;
}

// Leaves both bounds untouched, so the caller may read them only after a true answer.
bool ILayoutPlaneManager::GetDefaultRange(double&, double&) const {
    return false;
}

bool ILayoutPlaneManager::GetViewPoint(int, std::array<double, 3>&) const {
    return false;
}

bool ILayoutPlaneManager::HasCurve() const {
    return false;
}

// Goes through the virtual SetCurveFromPoints, so a manager that overrides only that one gets its
// own version here; with neither overridden the answer is false.
bool ILayoutPlaneManager::ReplaceCurveFromPoints(const std::vector<CVisuPoint>& points) {
    return SetCurveFromPoints(points);
}

bool ILayoutPlaneManager::IsPreviewingCurve() const {
    return false;
}

bool ILayoutPlaneManager::SetCurveFromPoints(const std::vector<CVisuPoint>&) {
    return false;
}

void ILayoutPlaneManager::ReloadContextTools(ContextVolume&) {}

bool ILayoutPlaneManager::IsSegmentActive(int) const {
    return false;
}

VisuSignal<>* ILayoutPlaneManager::GetSegmentReset() {
    return nullptr;
}

VisuSignal<int>* ILayoutPlaneManager::GetSegmentChanged() {
    return nullptr;
}

VisuSignal<>* ILayoutPlaneManager::GetChangeSignal(int) {
    return nullptr;
}

void ILayoutPlaneManager::SetToolMode(int, int) {}

void ILayoutPlaneManager::Reset() {}

void ILayoutPlaneManager::ClearCurve() {}

void ILayoutPlaneManager::ResetSegments() {}

void ILayoutPlaneManager::SetVisible(bool) {}

// Stays true even after SetVisible(false), because the default setter stores nothing.
bool ILayoutPlaneManager::IsVisible() const {
    return true;
}

void ILayoutPlaneManager::SetPlanePositions(std::int32_t, std::int32_t, std::int32_t) {}

void ILayoutPlaneManager::SetCentre(const std::array<double, 3>&) {}

void ILayoutPlaneManager::Rotate(double, const std::array<double, 3>&) {}

int ILayoutPlaneManager::GetCurrentSample() const {
    return 0;
}

std::array<double, 2> ILayoutPlaneManager::GetCurvePoint(int) const {
    return {{0.0, 0.0}};
}

// The sample, point and normal are not written when the answer is false.
bool ILayoutPlaneManager::ProjectOnCurve(double, double, int&, std::array<double, 2>&,
                                         std::array<double, 2>&) const {
    return false;
}

double ILayoutPlaneManager::GetMiddleHeight() const {
    return 0.0;
}

double ILayoutPlaneManager::GetTilt() const {
    return 0.0;
}

bool ILayoutPlaneManager::SetTilt(double) {
    return false;
}

double ILayoutPlaneManager::GetMaxTilt() const {
    return 0.0;
}

// A unit vector along X, so callers get a usable direction and not a zero one.
std::array<double, 3> ILayoutPlaneManager::GetPlaneAxis1() const {
    return {{1.0, 0.0, 0.0}};
}

std::array<double, 3> ILayoutPlaneManager::GetPlaneCentre() const {
    return {{0.0, 0.0, 0.0}};
}

double ILayoutPlaneManager::GetSecondPlaneWidth() const {
    return 0.0;
}

void ILayoutPlaneManager::SetSecondPlaneWidth(double) {}

void ILayoutPlaneManager::SetOffset(int) {}

// Accepts the wanted height as it is: 12.5 comes back as 12.5.
double ILayoutPlaneManager::TakeHeight(double height) {
    return height;
}

void ILayoutPlaneManager::SetCrossSectionSample(int) {}

int ILayoutPlaneManager::GetPairedPipelineType(int) const {
    return -1;
}

// With a range of 20 to 120, position 45 is reported as (45 - 20) / 100 = 0.25. The fraction is
// not clamped, so position 130 gives 1.1.
void ReportPlanePosition(const ILayoutPlaneManager& manager, int position) {
    constexpr double Unset = -1.0;
    constexpr double Tolerance = 0.0001;
    const double lower = manager.GetRangeMin();
    const double upper = manager.GetRangeMax();
    // A bound within 0.0001 of -1 counts as unset, so a range from -1 to 50 reports nothing.
    // Requiring upper > lower also keeps the division from having a zero or negative divisor.
    if (std::fabs(lower - Unset) > Tolerance && std::fabs(upper - Unset) > Tolerance && upper > lower)
        VisuObserver::Instance().NotifyPlanePosition(PipelineType::PL_Z,
                                                     (position - lower) / (upper - lower));
}
