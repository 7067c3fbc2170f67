/*
 * Passes parent, geometry and style on to wxPanel and names the window "panel".
 */
#include "Panels/wxPanelFilterFactory.h"

namespace ImplantLibrary {

wxPanelFilterFactory::wxPanelFilterFactory(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                           const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel") {}

} // namespace ImplantLibrary
