/*
 * Supplies the neutral answers of a manager that lacks a feature: null signals, false, and -1 for
 * the scout value. Callers therefore have to test a returned signal pointer before connecting to
 * it.
 */
#include "Visualization/ILayoutPlaneManager.h"

ILayoutPlaneManager::~ILayoutPlaneManager() = default;

VisuSignal<int>* ILayoutPlaneManager::GetPositionChanged() {
    return nullptr;
}

double ILayoutPlaneManager::GetScoutValue() const {
    return -1.0;
}

bool ILayoutPlaneManager::SetRange(double, double) {
    return false;
}

bool ILayoutPlaneManager::HasCurve() const {
    return false;
}

bool ILayoutPlaneManager::IsSegmentActive(int) const {
    return false;
}

VisuSignal<>* ILayoutPlaneManager::GetSegmentReset() {
    return nullptr;
}

VisuSignal<int>* ILayoutPlaneManager::GetSegmentChanged() {
    return nullptr;
}
