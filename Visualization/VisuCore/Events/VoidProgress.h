#pragma once

#include "VisuCore/Events/FilterProgress.h"

// Takes every report and never asks to stop.
class VoidProgress : public FilterProgress {
public:
    ~VoidProgress() override;
    void OnProgress(double fraction, bool* cancel) override;
};
