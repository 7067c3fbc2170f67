#pragma once

#include "Wizard/PathPanel.h"

namespace ImplantLibrary {

// The wizard's page that picks the zip file the personal implants are exported into. GUI thread.
class ExportPanel : public PathPanel {
public:
    ExportPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    std::string GetFileName() const { return GetPath(); }
};

} // namespace ImplantLibrary
