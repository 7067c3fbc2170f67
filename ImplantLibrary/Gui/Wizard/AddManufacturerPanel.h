#pragma once

#include "Wizard/ManufacturerListPanel.h"

namespace ImplantLibrary {

// The wizard's page of the manufacturers that may be added: the data's candidates, one row per name
// regardless of letter case, all checked, each with its download size. GUI thread.
class AddManufacturerPanel : public ManufacturerListPanel {
public:
    AddManufacturerPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxTAB_TRAVERSAL);

    void UpdateList() override;
    // Each checked name into the folder selection when the local listing offers it, and into the
    // download selection when the server does.
    void CollectSelection() override;
};

} // namespace ImplantLibrary
