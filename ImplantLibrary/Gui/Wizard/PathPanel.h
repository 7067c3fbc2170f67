#pragma once

#include <string>

#include <wx/panel.h>

class wxPickerBase;
class wxStaticText;

namespace ImplantLibrary {

// What the import and export pages of the library wizard share: a title, a prompt, a picker and a red
// error line, which SetValid empties or fills with the page's error. GUI thread.
class PathPanel : public wxPanel {
public:
    void SetValid(bool valid);
    wxString GetError() const;
    // The picker's path (UTF-8); empty without a picker.
    std::string GetPath() const;
    wxPickerBase* GetPicker() const { return m_Picker; }

protected:
    PathPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
              const wxString& title, const wxString& prompt, const wxString& error);
    // Called once by the derived page's constructor.
    void SetPicker(wxPickerBase* picker);

private:
    wxStaticText* m_Title = nullptr;
    wxStaticText* m_Error = nullptr;
    wxStaticText* m_Prompt = nullptr;
    wxPickerBase* m_Picker = nullptr;
    wxString m_ErrorText;
};

} // namespace ImplantLibrary
