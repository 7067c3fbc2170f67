/*
 * Lays out the selection and edition pages on a panel the caller supplies, and keeps the small
 * rules their controls follow. The builders return structs of plain pointers: the panel owns the
 * windows as their parent, and the struct just gives access to them. The edition helpers take that
 * struct back to link Default with Favorite, to enable OK by the name and to take down the
 * preview. ShowStatus writes the message line of either page.
 */
#include "Tools/Dialogs/PresetManagerParts.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Views/VeloCanvas3D.h"
#include "App/Views/VeloView3D.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/StaticText.h"
#include "Windows/PanelList.h"

#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace Velo::PresetManagerParts {

using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::StaticText;

namespace {

wxFont StatusFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, "Verdana");
}

StaticText* CreateStatus(wxWindow* parent) {
    auto* status = new StaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    status->SetFont(StatusFont());
    status->SetForegroundColour(*wxRED);
    status->SetBackgroundColour(*wxBLACK);
    // The minimum size holds the line's place while it has no text.
    status->SetMinSize(wxSize(300, 14));
    return status;
}

wxSizer* ButtonRow(std::initializer_list<Button2*> buttons) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (Button2* button : buttons)
        row->Add(button, 0, wxALL, 5);
    return row;
}

CheckBox* Check(wxWindow* parent, const wxString& label) {
    auto* box = new CheckBox(parent, wxID_ANY, label);
    VeloDesign::Arts::GetInstance().ApplyTextStyle(box);
    return box;
}

} // namespace

// Looked up at the call rather than held in a constant, so the text follows the translation loaded
// by then.
wxString PermissionDeniedText() {
    return _("Cannot save the new configuration : Permission denied.");
}

SelectionPage BuildSelectionPage(wxPanel* panel, const wxString& defaultLabel, const wxString& saveLabel) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    panel->SetBackgroundColour(*wxBLACK);
    SelectionPage page;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(VeloDesign::CreateSeparator(panel, wxHORIZONTAL), 0, wxEXPAND);
    page.list = new VantelGUIFramework::Advanced::PanelList(panel, wxID_ANY, wxVERTICAL);
    page.list->SetBackgroundColour(*wxBLACK);
    // The list has the column's one non-zero proportion, so it takes the spare height while the
    // rows below keep theirs.
    sizer->Add(page.list, 1, wxEXPAND | wxALL, 5);
    page.status = CreateStatus(panel);
    sizer->Add(page.status, 0, wxALL, 5);
    auto* defaultRow = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new StaticText(panel, wxID_ANY, defaultLabel);
    arts.ApplyTextStyle(label);
    defaultRow->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    page.combo = new VantelGUIFramework::Basics::BlackComboBox(panel, wxID_ANY);
    page.combo->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    page.combo->SetCursor(wxCursor(wxCURSOR_HAND));
    defaultRow->Add(page.combo, 1, wxEXPAND | wxALL, 5);
    sizer->Add(defaultRow, 0, wxEXPAND | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(panel, wxHORIZONTAL), 0, wxEXPAND);
    page.save = new Button2(panel, wxID_ANY, saveLabel);
    // With the standard ids, a click that no handler consumes travels up to the dialog and acts as
    // its OK or Cancel.
    page.ok = new Button2(panel, wxID_OK, wxEmptyString);
    page.cancel = new Button2(panel, wxID_CANCEL, wxEmptyString);
    sizer->Add(ButtonRow({page.save, page.ok, page.cancel}), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    panel->SetSizer(sizer);
    return page;
}

EditionPage BuildEditionPage(wxPanel* panel, VeloGraphicalObject* object, int viewOption) {
    panel->SetBackgroundColour(*wxBLACK);
    EditionPage page;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(VeloDesign::CreateSeparator(panel, wxHORIZONTAL), 0, wxEXPAND | wxALL, 5);

    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticBitmap(panel, wxID_ANY, VeloDesign::OtherArt("wxART_PALETTE")), 0,
                 wxALL | wxALIGN_CENTER_VERTICAL, 5);
    page.name = new wxTextCtrl(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    page.name->SetFont(StatusFont());
    page.name->SetForegroundColour(*wxWHITE);
    page.name->SetBackgroundColour(wxColour(63, 63, 63));
    nameRow->Add(page.name, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    left->Add(nameRow, 0, wxEXPAND);
    // Left empty here and returned in the struct: controls added to it later appear between the
    // name and Favorite, and it takes the column's spare height.
    page.middle = new wxBoxSizer(wxVERTICAL);
    left->Add(page.middle, 1, wxEXPAND);
    page.favorite = Check(panel, _("Favorite"));
    left->Add(page.favorite, 0, wxALL, 5);
    page.isDefault = Check(panel, _("Default"));
    left->Add(page.isDefault, 0, wxALL, 5);

    // The view's constructor needs the canvas, so the canvas is made first with the panel as its
    // parent and moved under the view afterwards. From then on it is destroyed together with the
    // view.
    auto* canvas = new VeloCanvas3D(panel);
    page.preview = new VeloView3D(panel, object, canvas, viewOption, wxID_ANY, "panel");
    canvas->Reparent(page.preview);
    // Relies on the view having set its own sizer during construction; there is no null test.
    page.preview->GetSizer()->Add(canvas, 1, wxEXPAND);
    page.preview->SetMinSize(wxSize(200, 200));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Proportions 1 and 2: a row 600 pixels wide gives 200 to the controls and 400 to the preview
    // with its border, unless a minimum size asks for more.
    row->Add(left, 1);
    row->Add(page.preview, 2, wxEXPAND | wxALL, 5);
    sizer->Add(row, 1, wxEXPAND);
    page.status = CreateStatus(panel);
    sizer->Add(page.status, 0, wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(panel, wxHORIZONTAL), 0, wxEXPAND);
    page.ok = new Button2(panel, wxID_OK, wxEmptyString);
    page.cancel = new Button2(panel, wxID_CANCEL, wxEmptyString);
    sizer->Add(ButtonRow({page.ok, page.cancel}), 0, wxALIGN_CENTER_HORIZONTAL);
    panel->SetSizer(sizer);
    return page;
}

// Ticking Default ticks Favorite and locks it, so a default that is not a favourite cannot be
// entered. Clearing Default unlocks Favorite but leaves it ticked, even if it was clear before.
void FollowDefault(const EditionPage& page) {
    if (page.isDefault->GetValue()) {
        page.favorite->SetValue(true);
        page.favorite->Enable(false);
    } else {
        page.favorite->Enable(true);
    }
}

// Tests for an empty text and nothing more: a single space enables OK, and whether the name is
// valid is left to Save.
void EnableOkForName(const EditionPage& page) {
    page.ok->Enable(!page.name->GetValue().empty());
}

// Uninitialize has to come while the view still exists, so it precedes Destroy. Clearing the
// pointer makes a repeated call return at once.
void ReleasePreview(EditionPage& page) {
    if (page.preview == nullptr)
        return;
    page.preview->Uninitialize();
    page.preview->Destroy();
    page.preview = nullptr;
}

void ShowStatus(StaticText* status, const wxString& text) {
    // Pages clear the message at each edit of the name; the comparison spares them a new layout
    // when the line is already empty.
    if (status == nullptr || status->GetLabel() == text)
        return;
    status->SetLabel(text);
    // The label's size changes with its text, so the parent places its controls again.
    if (wxWindow* parent = status->GetParent())
        parent->Layout();
}

} // namespace Velo::PresetManagerParts
