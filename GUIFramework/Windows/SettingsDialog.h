#pragma once

#include "Controls/ToggleGroup.h"
#include "Windows/ModalDialog.h"

#include <wx/artprov.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace VantelGUIFramework::Advanced {

// The frame of the preferences dialog: a title, a row of icon toggles (one per page, behaving as radio
// buttons), the page area showing one page at a time, and Apply, Cancel and OK. The dialog takes the
// size of its largest page and keeps it when the user switches pages. It knows nothing of settings: a
// derived dialog adds its pages and overrides the hooks, which are called when the user switches pages
// or presses a button. OK then ends the dialog with its id unless its hook refused, Cancel always does;
// Apply leaves it open.
// GUI thread only.
class SettingsDialog : public ModalDialog {
public:
    SettingsDialog() = default;
    SettingsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxString& name = "SettingsDialog");
    ~SettingsDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxString& name = "SettingsDialog");

    // Adds the page with its button (the art's picture, the label as tool tip); the first page is
    // always shown, later ones when `select` asks. The page's index, -1 for null or before creation.
    int AddPage(wxWindow* page, const wxArtID& artId, const wxString& label, bool select = false);
    // Shows the page and presses its button; false, with nothing changed, for an index that names no
    // page.
    bool ShowPage(int index);
    wxPanel* GetPage(int index) const;
    int GetPageCount() const;
    int GetCurrentPage() const { return m_CurrentPage; }
    wxPanel* GetPageButtonPanel() const { return m_PageButtonPanel; }
    const Managers::ToggleGroup& GetPageButtons() const { return m_PageButtons; }

protected:
    // The user switched to a page: the current page and the clicked button's page (equal).
    virtual void OnPageChanged(const int& current, const int& clicked);
    // False keeps the dialog open (what OK was to store could not be).
    virtual bool OnOk();
    virtual void OnApply();
    virtual void OnCancel();

private:
    void OnOkButton(wxCommandEvent& event);
    void OnApplyButton(wxCommandEvent& event);
    void OnCancelButton(wxCommandEvent& event);
    void OnPageButton(wxCommandEvent& event);

    wxBoxSizer* m_PageSizer = nullptr;
    wxBoxSizer* m_PageButtonSizer = nullptr;
    wxPanel* m_PageButtonPanel = nullptr;
    int m_CurrentPage = -1;
    Managers::ToggleGroup m_PageButtons;
    // The largest page so far, which every page is given as its least size.
    wxSize m_LargestPage{-1, -1};

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SettingsDialog);
};

} // namespace VantelGUIFramework::Advanced
