/*
 * Builds small pieces of panel layout and adds behaviour to windows that already exist. The row
 * functions make the icon beside the control and return a sizer that the caller still has to
 * place. The text functions take path characters out of names, either from a plain string or from
 * a field while it is edited. LightWhileActive needs one call per field; its event handlers do the
 * rest.
 */
#include "App/Look/DesignHelpers.h"

#include "App/Look/Arts.h"

#include "Background/IBackgoundProvider.h"
#include "Support/HeldText.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace VeloDesign {
namespace {

const wxColour SeparatorGrey(114, 114, 114);
const wxColour LitField(35, 35, 35);

void Light(wxWindow& field, bool lit) {
    field.SetBackgroundColour(lit ? LitField : *wxBLACK);
    // A new background colour shows only after a repaint.
    field.Refresh();
}

} // namespace

wxPanel* CreateSeparator(wxWindow* parent, wxOrientation orientation) {
    const wxSize size = orientation == wxHORIZONTAL ? wxSize(-1, 1) : wxSize(1, -1);
    auto* line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL, "panel");
    // Sizers work from the minimum size, so this holds the thickness at one pixel; -1 leaves the
    // length free.
    line->SetMinSize(size);
    line->SetBackgroundColour(SeparatorGrey);
    return line;
}

wxBoxSizer* CreateIconRow(wxWindow* window, const wxBitmap& image, const wxString& toolTip) {
    // The picture is a sibling of the window, not its child, because a sizer lays out windows that
    // share one parent.
    auto* picture =
        new wxStaticBitmap(window->GetParent(), wxID_ANY, image, wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
    picture->SetToolTip(toolTip);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(picture, 0, wxLEFT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);
    row->Add(window, 1, wxTOP | wxBOTTOM, 4);
    return row;
}

wxBoxSizer* CreateStyledIconRow(wxWindow* control, wxWindow* label, const wxBitmap& image, const wxString& toolTip) {
    wxBoxSizer* row = CreateIconRow(control, image, toolTip);
    label->SetFont(Arts::GetInstance().GetFont());
    label->SetForegroundColour(SeparatorGrey);
    row->Add(label, 0, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL | wxFIXED_MINSIZE, 5);
    return row;
}

void DrawParentBackground(wxWindow* window, wxEraseEvent& event) {
    // The cast finds out at run time whether the parent can paint; a window without a parent gives
    // null as well and takes the default path.
    auto* provider = dynamic_cast<VantelGUIFramework::Interfaces::IBackgoundProvider*>(window->GetParent());
    if (provider == nullptr || event.GetDC() == nullptr) {
        event.Skip();
        return;
    }
    // GetRect is measured in the parent's coordinates, so it tells the provider which part of its
    // area the window covers.
    provider->DrawBackground(*event.GetDC(), window->GetRect());
}

wxString WithoutPathCharacters(const wxString& text) {
    wxString cleaned;
    // Characters are dropped, not replaced: "L4/L5: left" becomes "L4L5 left". A text made only of
    // such characters comes back empty.
    for (const wxUniChar c : text)
        if (wxString("\\/:*?\"<>|").Find(c) == wxNOT_FOUND)
            cleaned += c;
    return cleaned;
}

wxString KeepWithoutPathCharacters(wxTextCtrl& field) {
    using VantelGUIFramework::Basics::HeldText;
    // Line breaks become spaces first, so words pasted on two lines stay apart; the path
    // characters go afterwards.
    return HeldText::CleanAfterChange(
        field, [](const wxString& text) { return WithoutPathCharacters(HeldText::OnOneLine(text)); });
}

void LightWhileActive(wxWindow& field) {
    wxWindow* window = &field;
    // Bound on the field itself, the handlers go with it.
    field.Bind(wxEVT_ENTER_WINDOW, [window](wxMouseEvent& event) {
        Light(*window, true);
        // Skip passes the event on. Without it the field would miss its own handling, which
        // matters most for the focus events below, where the native control manages its caret.
        event.Skip();
    });
    field.Bind(wxEVT_LEAVE_WINDOW, [window](wxMouseEvent& event) {
        // A field that holds the focus stays lit when the pointer leaves it.
        Light(*window, window->HasFocus());
        event.Skip();
    });
    field.Bind(wxEVT_SET_FOCUS, [window](wxFocusEvent& event) {
        Light(*window, true);
        event.Skip();
    });
    field.Bind(wxEVT_KILL_FOCUS, [window](wxFocusEvent& event) {
        Light(*window, false);
        event.Skip();
    });
}

} // namespace VeloDesign
