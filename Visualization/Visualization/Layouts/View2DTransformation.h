#pragma once

#include "Visualization/Layouts/Manipulator2D.h"

class View2DList;
class View2DListItem;
class ZoomTicker;

// The zoom, pan and window/level tool of a 2D view list: the wheel zooms in steps (or steps the slices
// when the library sets the wheel to slices), the right button pans, the left button changes brightness
// and contrast when the library sets it to; zoom and pan are kept inside their limits whatever changes
// them. It registers itself with the list's dispatcher at priority -100, below every other handler, and
// reports wheel zooms to the application. As its update it mirrors or turns the list and gives its
// items their orientation letters by the library's display orientation conventions. GUI thread only.
class View2DTransformation : public Manipulator2D {
public:
    // Without a list, every operation does nothing.
    explicit View2DTransformation(View2DList* list);
    ~View2DTransformation() override;

    // The limits of zoom and pan applied to the values given; true when they changed.
    bool ClampZoom(double& zoom) const;
    bool ClampPan(double& x, double& y) const;
    void ReapplyZoomLimits();
    void ReapplyPanLimits();
    void ResetZoomAndPan();
    void SetMinimumZoom(double zoom);
    void SetMaximumZoom(double zoom);
    void SetPanMargin(double margin);
    double GetMinimumZoom() const;
    double GetMaximumZoom() const;
    double GetPanMargin() const;
    const ZoomTicker& GetZoomTicker() const;

    bool OnPointerMove(int x, int y) override;
    bool OnButtonDown(int button, int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;
    bool OnWheel(int x, int y, int delta) override;
    bool OnKeyDown(signed char key) override;

protected:
    // The display orientation: the flips of the list and the side codes of its items.
    void DoUpdate() override;

    // A key of the view: the key (120 for the letter x, else 0) and which single modifier was held.
    VisuSignal<int, bool, bool, bool> KeyPressed;

private:
    class Pimpl;
    Pimpl& P() const;
};
