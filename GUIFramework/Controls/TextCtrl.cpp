#include "Controls/TextCtrl.h"

#include "Controls/ControlDrawing.h"

#include <wx/brush.h>
#include <wx/dc.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(TextCtrl, wxTextCtrl);

TextCtrl::TextCtrl() = default;

TextCtrl::TextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                   const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, value, position, size, style, validator, name, false);
}

TextCtrl::TextCtrl(wxWindow* parent, wxWindowID id, bool labelLook, const wxString& value,
                   const wxPoint& position, const wxSize& size, long style, const wxValidator& validator,
                   const wxString& name) {
    Create(parent, id, value, position, size, style, validator, name, labelLook);
}

TextCtrl::~TextCtrl() {
    if (m_LabelLook)
        Disconnect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(TextCtrl::OnSetFocus));
    m_DrawHook.reset();
}

bool TextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& position,
                      const wxSize& size, long style, const wxValidator& validator, const wxString& name,
                      bool labelLook) {
    m_LabelLook = labelLook;
    const bool created = wxTextCtrl::Create(parent, id, value, position, size, style, validator, name);
    if (m_LabelLook) {
        m_DrawHook = std::make_unique<Utils::NativeDrawHook>(*this, [this](wxDC& dc) { Render(dc); });
        Connect(wxID_ANY, wxEVT_SET_FOCUS, wxFocusEventHandler(TextCtrl::OnSetFocus));
    }
    return created;
}

wxPoint TextCtrl::LabelPosition(int textWidth) const {
    const int W = GetClientSize().x;
    if (HasFlag(wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL))
        return wxPoint((W - textWidth) / 2, 0);
    if (HasFlag(wxTE_RIGHT))
        return wxPoint(W - textWidth - 3, 0);
    return wxPoint(3, 0);
}

void TextCtrl::Render(wxDC& dc) {
    const wxColour background = GetBackgroundColour();
    const wxString value = GetValue();
    // The control's own colour under everything (an outline drawn with the fill would leave blended
    // corners on an anti-aliasing device context), then the parent's skin when it has one.
    dc.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    DrawParentBackground(*this, dc);
    if (value.empty())
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEditable() && IsEnabled() ? GetForegroundColour() : *wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxCoord textW = 0, textH = 0;
    dc.GetTextExtent(value, &textW, &textH);
    dc.DrawText(value, LabelPosition(textW));
}

void TextCtrl::OnSetFocus(wxFocusEvent&) {
    Update();
}

} // namespace VantelGUIFramework::Basics
