#pragma once

#include "Catalogue/ImplantCatalogItem.h"
#include "Windows/ModalDialog.h"

class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace ImplantLibrary {

class ITabManager;
class ImplantInfoPanel;
class InterfaceManager;

// Asks for the missing reference of the implant dialog's current implant: shows the implant and takes
// a new reference, which must not be empty and must not be used by another implant of the same
// manufacturer and brand. An unusable text is red with a tool tip that says why, and OK stays
// disabled until the text is usable; OK stores the reference through the manager. GUI thread.
class ImplantRefDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    // The dialog whose current implant is repaired is not owned and outlives this one.
    ImplantRefDialog(ITabManager* tabManager, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = 0);
    ~ImplantRefDialog() override;

    // Not owned; null is ignored.
    void SetManager(InterfaceManager* manager);
    // Shows the implant, which the caller made the tab manager's current implant.
    void SetImplant(const ImplantCatalogItem& item);

    wxTextCtrl* GetReferenceText() const { return m_Reference; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_Ok; }
    ImplantInfoPanel* GetInfoPanel() const { return m_Info; }

private:
    void CreateLayout();
    bool IsReferenceUnique() const;
    void ApplyReference();
    void OnText(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    InterfaceManager* m_Manager = nullptr;
    ITabManager* m_TabManager;
    ImplantInfoPanel* m_Info = nullptr;
    wxTextCtrl* m_Reference = nullptr;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
};

} // namespace ImplantLibrary
