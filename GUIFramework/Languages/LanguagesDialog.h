#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxBitmapComboBox;
class wxCommandEvent;

namespace VantelGUIFramework {

// The small national flag (16 x 11) shown beside a language of the display table; a null bitmap for
// any other code.
wxBitmap GetLanguageFlag(const wxString& code);

// Lets the user pick the interface language among the available ones (Translations.h), each with its
// display name and flag, and switches the locale to the choice when OK is pressed. Nothing in the
// viewer opens it (the language comes from the settings): a facility of the framework. GUI thread.
class wxLanguagesDialog : public wxDialog {
public:
    wxLanguagesDialog(wxWindow* parent, wxWindowID id, const wxString& title);

    // The code chosen when OK was pressed; empty before.
    const wxString& GetChosenCode() const { return m_Chosen; }
    wxBitmapComboBox* GetComboBox() const { return m_Combo; }

private:
    void OnOk(wxCommandEvent& event);

    wxBitmapComboBox* m_Combo = nullptr;
    wxString m_Chosen;
};

// Shows the dialog modally, centred, when at least two languages are available; true only when OK was
// pressed and the chosen language was selected.
bool ShowLanguagesDialog(wxWindow* parent, const wxString& title);

} // namespace VantelGUIFramework
