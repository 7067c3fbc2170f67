#pragma once

#include "VisuCore/Events/MultiTicker.h"
#include "VisuCore/Events/VisuObject.h"

// The zoom steps the wheel walks through in a 2D view: 0.05 from 0.2 to 2, 0.1 up to 3, 0.2 up to 4,
// with one more stop on the view's fit zoom, which the wheel never jumps over. GUI thread only.
class ZoomTicker : public VisuObject {
public:
    ZoomTicker();
    ~ZoomTicker() override;

    void SetStopValue(double value);
    double GetStopValue() const;
    // The next step above (below) the zoom; an error of the grids leaves the zoom as it is.
    double NextZoom(double zoom) const;
    double PreviousZoom(double zoom) const;

private:
    double Step(double zoom, bool up) const;

    double m_Stop = 1.0;
    Visualization::MultiTicker m_Ticks;
};
