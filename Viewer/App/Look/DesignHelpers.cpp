#include "App/Look/DesignHelpers.h"

#include "App/Look/Arts.h"

#include "Background/IBackgoundProvider.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace VeloDesign {
namespace {

const wxColour SeparatorGrey(114, 114, 114);

} // namespace

wxPanel* CreateSeparator(wxWindow* parent, wxOrientation orientation) {
    const wxSize size = orientation == wxHORIZONTAL ? wxSize(-1, 1) : wxSize(1, -1);
    auto* line = new wxPanel(parent, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL, "panel");
    line->SetMinSize(size);
    line->SetBackgroundColour(SeparatorGrey);
    return line;
}

wxBoxSizer* CreateIconRow(wxWindow* window, const wxBitmap& image, const wxString& toolTip) {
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
    auto* provider = dynamic_cast<VantelGUIFramework::Interfaces::IBackgoundProvider*>(window->GetParent());
    if (provider == nullptr || event.GetDC() == nullptr) {
        event.Skip();
        return;
    }
    provider->DrawBackground(*event.GetDC(), window->GetScreenRect());
}

} // namespace VeloDesign
