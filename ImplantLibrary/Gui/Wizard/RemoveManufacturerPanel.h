#pragma once

#include "Wizard/ManufacturerListPanel.h"

namespace ImplantLibrary {

// The wizard's page of the installed manufacturers that may be removed, none checked at first. GUI
// thread.
class RemoveManufacturerPanel : public ManufacturerListPanel {
public:
    RemoveManufacturerPanel(LibraryWizardData* data, wxWindow* parent, wxWindowID id = wxID_ANY,
                            const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = wxTAB_TRAVERSAL);

    void UpdateList() override;
    // The checked names, in row order, appended to the remove selection.
    void CollectSelection() override;
};

} // namespace ImplantLibrary
