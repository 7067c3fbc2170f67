#include "FcLib/Controls/CtrlZoomViewer.h"

#include "FcLib/Controls/ControlArt.h"
#include "FcLib/Controls/CtrlZoom.h"

namespace FcLib {

namespace {

constexpr int ScaleWidth = 10;
constexpr int ScaleHeight = 130;

} // namespace

CtrlZoomViewer::CtrlZoomViewer(CtrlFrame* parent)
    : CtrlControl(parent), m_Palette(ControlArt("wxART_PALETTE")), m_Identifier(ControlArt("wxART_IDENTIFIER")),
      m_Cursor(ControlArt("wxART_ZOOM_CURSOR")) {
    m_Rect.SetSize(wxSize(ScaleWidth, ScaleHeight));
}

CtrlZoomViewer::~CtrlZoomViewer() = default;

void CtrlZoomViewer::Show(bool shown) {
    m_Shown = shown;
    m_Rect.height = shown ? ScaleHeight : 0;
}

double CtrlZoomViewer::GetValue() const {
    const auto* zoom = dynamic_cast<const CtrlZoom*>(m_Parent);
    return zoom != nullptr ? zoom->GetValue() : 0.0;
}

double CtrlZoomViewer::GetFitZoom() const {
    const auto* zoom = dynamic_cast<const CtrlZoom*>(m_Parent);
    return zoom != nullptr ? zoom->GetFitZoom() : 0.0;
}

double CtrlZoomViewer::GetStoredZoom() const {
    const auto* zoom = dynamic_cast<const CtrlZoom*>(m_Parent);
    return zoom != nullptr ? zoom->GetStoredZoom() : 0.0;
}

std::set<double> CtrlZoomViewer::GetZoomTable() const {
    const auto* zoom = dynamic_cast<const CtrlZoom*>(m_Parent);
    return zoom != nullptr ? zoom->GetZoomTable() : std::set<double>();
}

} // namespace FcLib
