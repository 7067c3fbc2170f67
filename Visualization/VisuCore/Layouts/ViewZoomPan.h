#pragma once

// The relative zoom and pan of a 2D view: the zoom as a multiple of the view's fit zoom, the pans in
// widths and heights of the view. A 2D view gives it with itself to its description (VisuViewInfo),
// which forwards its zoom and pan there.
class ViewZoomPan {
public:
    virtual ~ViewZoomPan();

    virtual double GetZoom() const = 0;
    virtual void SetZoom(double zoom) = 0;
    virtual double GetPanX() const = 0;
    virtual void SetPanX(double pan) = 0;
    virtual double GetPanY() const = 0;
    virtual void SetPanY(double pan) = 0;
};
