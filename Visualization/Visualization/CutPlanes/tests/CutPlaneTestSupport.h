#pragma once

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CurvedCut.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/CutPlanes/CutToolObjects.h"
#include "Visualization/CutPlanes/PanoramicCurveCache.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// What the tests of the cut-plane managers share.
namespace CutPlaneTestSupport {

// Writes down, in order, the names of the watched signals as they fire ("Name" or "Name(value)").
class SignalLog : public VisuObject {
public:
    // The name alone, whatever the signal carries.
    template <class... Arguments> void Watch(VisuSignal<Arguments...>& signal, const std::string& name) {
        m_Names[&signal] = name;
        signal.Connect(this, &SignalLog::On);
    }
    // The name with the signal's one value.
    template <class Value> void WatchValue(VisuSignal<Value>& signal, const std::string& name) {
        m_Names[&signal] = name;
        signal.Connect(this, &SignalLog::OnValue<Value>);
    }
    // What was written down since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(m_Events);
        return taken;
    }

private:
    void On() { m_Events.push_back(m_Names[GetCurrentSignal()]); }
    template <class Value> void OnValue(Value value) {
        m_Events.push_back(m_Names[GetCurrentSignal()] + "(" + std::to_string(value) + ")");
    }

    std::map<const VisuSignalBase*, std::string> m_Names;
    std::vector<std::string> m_Events;
};

// The voxel spacing of the preferences for the test's lifetime; none (-1) again afterwards.
class SpacingScope {
public:
    SpacingScope(double x, double y, double z) { CVisuPreferences::Instance().SetVoxelSpacing(x, y, z); }
    ~SpacingScope() { CVisuPreferences::Instance().SetVoxelSpacing(-1.0, -1.0, -1.0); }
    SpacingScope(const SpacingScope&) = delete;
    SpacingScope& operator=(const SpacingScope&) = delete;
};

// A volume that charges no 3D image, for the volume contexts of the tests.
class ContextOwner {
public:
    ContextOwner() {
        Visualization::SetVolumeChargingOff(true);
        volume = std::make_unique<CVisuVolume>();
    }
    ~ContextOwner() {
        volume.reset();
        Visualization::SetVolumeChargingOff(false);
    }
    ContextOwner(const ContextOwner&) = delete;
    ContextOwner& operator=(const ContextOwner&) = delete;

    std::unique_ptr<CVisuVolume> volume;
};

// The graphic objects a manager asks for, written down.
class RecordingCutToolObjects : public CutToolObjects {
public:
    bool CreateResampleObject(bool temporalBone) override {
        calls.push_back(temporalBone ? "resample(temporal bone)" : "resample(arch)");
        return true;
    }
    void CreateSegmentObject() override { calls.push_back("segment"); }
    void RemoveResampleObjects() override { calls.push_back("remove resamples"); }
    void RemoveSegmentObjects() override { calls.push_back("remove segments"); }
    std::vector<std::string> calls;
};

// The curves the panoramic manager hands on, and the clearings of its cache.
class RecordingCurveCache : public PanoramicCurveCache {
public:
    void TakeCurve(const Visualization::Core::CurvedCut& curve) override {
        curves.push_back(curve.GetNumberOfPoints());
    }
    void Clear() override { ++clears; }
    // The number of control points of each curve taken.
    std::vector<int> curves;
    int clears = 0;
};

inline Visualization::Core::CurvedCut Curve(const std::vector<Vector2d>& points) {
    Visualization::Core::CurvedCut curve;
    curve.SetPoints(points);
    return curve;
}

// The text of the CustomException the call throws; "" when it throws none.
template <class Call> std::string ThrownText(Call call) {
    try {
        call();
    } catch (const Visualization::CustomException& error) {
        return error.what();
    }
    return std::string();
}

inline void ExpectNear(const Vector3d& actual, const Vector3d& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace CutPlaneTestSupport
