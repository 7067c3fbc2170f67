#pragma once

#include "VisuCore/FilterProgress.h"
#include "VisuCore/VisuObject.h"

#include <vector>

// Receivers the tests of the visualization base listen with.
namespace TestRecorders {

// Counts the emissions of the signals it is connected to.
class SignalCounter : public VisuObject {
public:
    void OnSignal() { ++count; }
    int count = 0;
};

// Keeps every fraction reported to it.
class RecordingProgress : public FilterProgress {
public:
    void OnProgress(double fraction, bool*) override { fractions.push_back(fraction); }
    std::vector<double> fractions;
};

} // namespace TestRecorders
