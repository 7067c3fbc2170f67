/*
 * Sizes the zoom scale and answers for its values by asking the parent button at each call, so
 * nothing is stored here that could fall behind the button. Hiding changes the height alone.
 */
#include "FcLib/Controls/CtrlZoomViewer.h"

#include "FcLib/Controls/ControlArt.h"
#include "FcLib/Controls/CtrlZoom.h"

namespace FcLib {

namespace {

constexpr int ScaleWidth = 10;
constexpr int ScaleHeight = 130;

} // namespace

CtrlZoomViewer::CtrlZoomViewer(CtrlFrame* parent)
    : CtrlControl(parent), m_Palette(ControlArt("wxART_PALETTE")),
      m_Identifier(ControlArt("wxART_IDENTIFIER")), m_Cursor(ControlArt("wxART_ZOOM_CURSOR")) {
    m_Rect.SetSize(wxSize(ScaleWidth, ScaleHeight));
}

CtrlZoomViewer::~CtrlZoomViewer() = default;

void CtrlZoomViewer::Show(bool shown) {
    m_Shown = shown;
    m_Rect.height = shown ? ScaleHeight : 0;
}

const CtrlZoom* CtrlZoomViewer::Button() const {
    // The cast gives null both for a missing parent and for one of another class; the getters
    // below turn that into 0 or an empty table.
    return dynamic_cast<const CtrlZoom*>(m_Parent);
}

double CtrlZoomViewer::GetValue() const {
    return Button() != nullptr ? Button()->GetValue() : 0.0;
}

double CtrlZoomViewer::GetFitZoom() const {
    return Button() != nullptr ? Button()->GetFitZoom() : 0.0;
}

double CtrlZoomViewer::GetStoredZoom() const {
    return Button() != nullptr ? Button()->GetStoredZoom() : 0.0;
}

std::set<double> CtrlZoomViewer::GetZoomTable() const {
    return Button() != nullptr ? Button()->GetZoomTable() : std::set<double>();
}

} // namespace FcLib
