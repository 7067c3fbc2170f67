#pragma once

#include "Controls/NativeDrawHook.h"

#include <memory>

#include <wx/textctrl.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {

// The suite's text field. Created normally it is the toolkit's text control. Created with the label
// look, the program draws it: the parent's skinned background (or the control's own background
// colour) with the value written on it like a label, at the top, 3 pixels in from the left, ending 3
// pixels before the right edge with wxTE_RIGHT, or centred with wxTE_CENTRE; black when read-only or
// disabled, otherwise in the foreground colour. Keys, the value and the text events stay the toolkit's.
// GUI thread only.
class TextCtrl : public wxTextCtrl {
public:
    TextCtrl();
    TextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
             const wxValidator& validator = wxDefaultValidator, const wxString& name = "TextCtrl");
    // A string literal as the value takes this form (the language would rather turn it into the
    // label-look switch of the next one).
    TextCtrl(wxWindow* parent, wxWindowID id, const char* value, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0,
             const wxValidator& validator = wxDefaultValidator, const wxString& name = "TextCtrl")
        : TextCtrl(parent, id, wxString(value), position, size, style, validator, name) {}
    TextCtrl(wxWindow* parent, wxWindowID id, const wchar_t* value,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
             const wxValidator& validator = wxDefaultValidator, const wxString& name = "TextCtrl")
        : TextCtrl(parent, id, wxString(value), position, size, style, validator, name) {}
    TextCtrl(wxWindow* parent, wxWindowID id, bool labelLook, const wxString& value = wxEmptyString,
             const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
             const wxValidator& validator = wxDefaultValidator, const wxString& name = "TextCtrl");
    ~TextCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "TextCtrl", bool labelLook = false);

    bool HasLabelLook() const { return m_LabelLook; }
    // Where the value starts in the label look, for a text of that width in the client area.
    wxPoint LabelPosition(int textWidth) const;
    // Draws the label look onto a device context of the client size.
    void Render(wxDC& dc);

protected:
    virtual void OnSetFocus(wxFocusEvent& event);

private:
    bool m_LabelLook = false;
    std::unique_ptr<Utils::NativeDrawHook> m_DrawHook;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TextCtrl);
};

} // namespace VantelGUIFramework::Basics
