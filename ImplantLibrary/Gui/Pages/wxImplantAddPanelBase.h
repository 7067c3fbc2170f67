#pragma once

#include <string>

#include <wx/panel.h>

class wxBoxSizer;
class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class CheckBox;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace ImplantLibrary {

class ITabManager;

// The common frame of the implant dialog's part pages (abutment, sleeve): "Create: <part>" switching
// the part on or off, a status text, a grey separator, and the part's value fields with "Reset". The
// subclasses supply the fields, their checks, loading and clearing; each field edit is checked at once
// (except while the page itself writes into the fields) and reported to the dialog. GUI thread.
class wxImplantAddPanelBase : public wxPanel {
public:
    // The dialog is not owned and outlives the page.
    wxImplantAddPanelBase(ITabManager* tabManager, wxWindow* parent, wxWindowID id, const wxString& partName,
                          const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxTAB_TRAVERSAL);
    ~wxImplantAddPanelBase() override;

    // Checks the fields, showing their state unless quiet, and commits the result; whether valid.
    virtual bool CheckValues(bool quiet) = 0;
    virtual void LoadValues() = 0;
    // The create check box enabled or not, the text in the status line.
    virtual void SetStatus(const wxString& text, bool enable);
    // The part on or off: the check box, the field area, and the values loaded when on.
    virtual void Activate(bool on);
    virtual void ClearValues() = 0;
    // The value into the field ("%g"; 0 or less empties it), without a check.
    virtual void SetFieldValue(wxTextCtrl* field, double value);
    // Tells the dialog of the change and enables its "OK" with the validity.
    virtual void Commit(bool valid);

    bool IsActive() const;

    VantelGUIFramework::Basics::CheckBox* GetCreateCheckBox() const { return m_Create; }
    wxStaticText* GetStatusText() const { return m_Status; }
    wxPanel* GetFieldArea() const { return m_FieldArea; }
    VantelGUIFramework::Basics::ToggleButton* GetResetButton() const { return m_Reset; }

protected:
    // A labelled field with its unit, in the field area; the caller adds the row and binds the field.
    wxBoxSizer* AddFieldRow(const wxString& label, const std::string& unit, const wxString& initial,
                            wxTextCtrl*& field, wxStaticText*& labelText);
    void OnFieldText(wxCommandEvent& event);

    wxString m_PartName;
    ITabManager* m_TabManager;
    wxPanel* m_FieldArea = nullptr;
    wxBoxSizer* m_FieldColumn = nullptr;
    bool m_Loading = false;

private:
    void OnReset(wxCommandEvent& event);
    void OnCreateToggled(wxCommandEvent& event);

    VantelGUIFramework::Basics::CheckBox* m_Create = nullptr;
    wxStaticText* m_Status = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Reset = nullptr;
};

} // namespace ImplantLibrary
