#pragma once

#include <set>

#include "FcLib/Controls/CtrlButton.h"
#include "FcLib/Controls/IFunctor.h"

namespace FcLib {

class CtrlImage;
class CtrlZoomViewer;

// The zoom button, first of an image control's tool bar: shows the frame's zoom, keeps its zoom table
// for the wheel, and opens the magnifier on the frame's first image when released over. Highlighted
// it is expanded (a zoom scale under it, made by a host).
class CtrlZoom : public CtrlButton {
public:
    CtrlZoom(CtrlFrame* toolBox, CtrlImage* imageControl, const wxImage& image);
    ~CtrlZoom() override;

    void Dispatch(TreeProcessor& processor) override { processor.VisitZoom(*this); }
    // Collapses when the focus went to none of its children: the highlight goes and the scale hides.
    // A scale that is missing is logged: focus changes come from event handling.
    void OnFocusLost() override;

    void SetValue(double zoom) { m_Value = zoom; }
    double GetValue() const { return m_Value; }
    void SetZoomTable(const std::set<double>& table, double fitZoom, double storedZoom);
    std::set<double> GetZoomTable() const { return m_ZoomTable; }
    double GetFitZoom() const { return m_FitZoom; }
    double GetStoredZoom() const { return m_StoredZoom; }
    // The first child that is a zoom scale; FCException "No ctrlzoom found" without one.
    CtrlZoomViewer* FindZoomViewer() const;

private:
    std::set<double> m_ZoomTable;
    double m_Value = 1.0;
    double m_FitZoom = 1.0;
    double m_StoredZoom = 1.0;
};

// The zoom button's command: the magnifier on the frame's first image.
class ToggleZoom : public IFunctor {
public:
    explicit ToggleZoom(CtrlImage* control) : m_Control(control) {}
    void Execute() override;

private:
    CtrlImage* m_Control;
};

} // namespace FcLib
