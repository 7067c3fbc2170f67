/*
 * Fills a splitter's sash strip with the grey gradient, taking the strip's thickness from the
 * renderer's own splitter parameters, and gives the toolkit a new renderer on request.
 */
#include "App/Look/Renderer.h"

#include <wx/dc.h>
#include <wx/window.h>

namespace VeloDesign {

Renderer::Renderer() : wxDelegateRendererNative(wxRendererNative::GetDefault()) {}

void Renderer::DrawSplitterSash(wxWindow* window, wxDC& dc, const wxSize& size, wxCoord position,
                                wxOrientation orientation, int) {
    const int width = GetSplitterParams(window).widthSash;
    // Horizontal at position 80 in a 400 wide window: x 0, y 80, full width.
    const wxRect sash = orientation == wxHORIZONTAL ? wxRect(0, position, size.x, width)
                                                    : wxRect(position, 0, width, size.y);
    dc.GradientFillLinear(sash, wxColour(54, 54, 54), wxColour(168, 168, 168), wxEAST);
}

wxRendererNative* GUIAppTraits::CreateRenderer() {
    return new Renderer();
}

} // namespace VeloDesign
