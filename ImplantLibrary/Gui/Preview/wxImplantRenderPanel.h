#pragma once

#include "Dialogs/ITabManager.h"

#include <wx/panel.h>

namespace ImplantLibrary {

class InterfaceManager;

// A 3D preview of the implant dialog's current implant: which item it shows, with which of its parts
// switched on, and the manager that builds the meshes. GUI thread.
class wxImplantRenderPanel : public wxPanel {
public:
    wxImplantRenderPanel() = default;

    virtual bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                        const wxString& name = "panel");
    // The dialog's item and part flags, not owned: they outlive the preview.
    virtual void SetImplant(const ImplantCatalogItem* item, const PartFlags* flags);
    virtual wxString GetModelName() const;
    virtual void UpdateView() = 0;
    virtual void ClearView() {}
    // Not owned; null too.
    virtual void SetManager(InterfaceManager* manager) { m_Manager = manager; }

protected:
    const ImplantCatalogItem* m_Item = nullptr;
    const PartFlags* m_Flags = nullptr;
    InterfaceManager* m_Manager = nullptr;
};

} // namespace ImplantLibrary
