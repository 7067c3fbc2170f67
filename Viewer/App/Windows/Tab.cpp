#include "App/Windows/Tab.h"

namespace Velo {

Tab::Tab(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "VeloTab") {
    SetBackgroundColour(parent->GetBackgroundColour());
}

} // namespace Velo
