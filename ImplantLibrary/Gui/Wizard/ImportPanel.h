#pragma once

#include "Wizard/PathPanel.h"

namespace ImplantLibrary {

// The wizard's page that picks the folder a personal library is imported from. GUI thread.
class ImportPanel : public PathPanel {
public:
    ImportPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    std::string GetFolder() const { return GetPath(); }
};

} // namespace ImplantLibrary
