/*
 * Edits how an implant kit is drawn, keeping the values in a section object the page owns.
 * Handlers write valid input to the section at once, while FireEvent posts it separately. The
 * length has a loop of its own: UpdateControls sets the text, the text's change event runs
 * OnLength, and OnLength both stores the length and colours the hint. Hint and warning keep their
 * place in the layout and are hidden by painting them in the page's background colour.
 */
#include "Tools/Settings/VeloSettingsPageKitImplant.h"

#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include "Controls/CheckBox.h"
#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"
#include "Support/wxNumericValidator.h"

#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using VantelGUIFramework::Basics::CheckBox;
using VantelGUIFramework::Basics::ColourPicker;
namespace Keys = VeloKeys::KitImplant;

namespace {

// The event table and OnColour tell the two pickers apart by these ids.
enum { AbutmentColourId = 0, RestorativeSpaceColourId = 2, LengthId = 3 };
// The boxes' ids and the parts they show.
const int PartIds[] = {4, 5, 7, 8};
// Read in step with PartIds: the box at index 2 has the id 7 and stands for part 3. The values
// index m_VisibleParts and are not consecutive, as part 2 has no box here, so a box's index must
// never be used as a part number.
const int Parts[] = {0, 1, 3, 4};

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageKitImplant, VeloSettingsPage);

// clang-format off
wxBEGIN_EVENT_TABLE(VeloSettingsPageKitImplant, VeloSettingsPage)
    EVT_COLOURPICKER_CHANGED(AbutmentColourId, VeloSettingsPageKitImplant::OnColour)
    EVT_COLOURPICKER_CHANGED(RestorativeSpaceColourId, VeloSettingsPageKitImplant::OnColour)
    EVT_CHECKBOX(4, VeloSettingsPageKitImplant::OnPart)
    EVT_CHECKBOX(5, VeloSettingsPageKitImplant::OnPart)
    EVT_CHECKBOX(7, VeloSettingsPageKitImplant::OnPart)
    EVT_CHECKBOX(8, VeloSettingsPageKitImplant::OnPart)
wxEND_EVENT_TABLE()
    // clang-format on

    VeloSettingsPageKitImplant::VeloSettingsPageKitImplant() = default;

VeloSettingsPageKitImplant::VeloSettingsPageKitImplant(wxWindow* parent, wxWindowID id,
                                                       const wxPoint& position, const wxSize& size,
                                                       long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

// The text control is a child window and outlives this body, being destroyed by the base.
// Unbinding first means that no late text event can call OnLength on a page whose section is gone.
// The pointer is null when Build never ran.
VeloSettingsPageKitImplant::~VeloSettingsPageKitImplant() {
    if (m_LengthText != nullptr)
        m_LengthText->Unbind(wxEVT_TEXT, &VeloSettingsPageKitImplant::OnLength, this);
    // Cleared before the delete because the base destructor runs later and must find null here.
    m_Parameter = nullptr;
    delete m_Section;
}

// The section has to exist before Build and UpdateControls: setting the length text there already
// runs OnLength, which writes to it.
void VeloSettingsPageKitImplant::InitialisePage() {
    m_Section = new VeloParamKitImplant();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    UpdateControls();
}

void VeloSettingsPageKitImplant::Build() {
    auto* colours = new wxBoxSizer(wxVERTICAL);
    colours->Add(MakeText(_("Colors")), 0, wxALIGN_CENTER_HORIZONTAL);
    colours->Add(20, 20);
    // The picker members are handed over here and set nowhere else in Build, yet UpdateControls
    // uses them without a null check.
    colours->Add(MakeColourRow(AbutmentColourId, Keys::ColorAbutment.GetLabel(), m_AbutmentPicker), 0, 0, 0);
    colours->Add(MakeColourRow(RestorativeSpaceColourId, Keys::ColorRestorativeSpace.GetLabel(),
                               m_RestorativeSpacePicker),
                 0, wxTOP, ControlSpacing);

    const wxString lengthLabel = Keys::RestorativeSpaceLength.GetLabel();
    const wxString millimetre = Keys::Millimetre.GetLabel();
    auto* length = new wxBoxSizer(wxVERTICAL);
    length->Add(MakeText(lengthLabel), 0, wxALIGN_CENTER_HORIZONTAL);
    auto* lengthRow = new wxBoxSizer(wxHORIZONTAL);
    // The validator lets only number characters be typed and holds the range; it is bound to no value:
    // the dialog's transfers would otherwise write a refused text into the section, or complain when
    // shown over a stored length outside the range. The text's change handler reads the length.
    m_LengthText = new wxTextCtrl(this, LengthId, wxEmptyString, wxDefaultPosition, wxSize(50, 20), 0,
                                  wxNumericValidator(nullptr, MinimumLength, MaximumLength), "text");
    lengthRow->Add(m_LengthText, 0, wxALL, 5);
    lengthRow->Add(MakeText(millimetre), 0, wxALL, 5);
    length->Add(lengthRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // %g drops trailing zeros, so the limits read 5 and 30. They come from the same constants as
    // the validator and OnLength, which keeps the hint true if the range changes.
    m_LengthHint =
        new wxStaticText(this, wxID_ANY,
                         wxString::Format(_("%s must be comprised between %g %s and %g %s\n"), lengthLabel,
                                          MinimumLength, millimetre, MaximumLength, millimetre),
                         wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, "staticText");
    m_LengthHint->SetForegroundColour(GetForegroundColour());
    length->Add(m_LengthHint, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 5);
    // Bound only now because OnLength colours the hint as well as the text, so both must exist
    // before the first event.
    m_LengthText->Bind(wxEVT_TEXT, &VeloSettingsPageKitImplant::OnLength, this);

    auto* parts = new wxBoxSizer(wxVERTICAL);
    parts->Add(MakeText(_("Displayed parts")), 0, wxALIGN_CENTER_HORIZONTAL);
    parts->Add(20, 20);
    auto* boxes = new wxBoxSizer(wxVERTICAL);
    // The labels follow the order of PartIds and Parts; all three arrays are read with the same
    // index below.
    const wxString labels[] = {Keys::PartImplant.GetLabel(), Keys::PartAbutment.GetLabel(),
                               Keys::PartAxis.GetLabel(), Keys::PartRestorativeSpace.GetLabel()};
    for (int index = 0; index < 4; ++index) {
        m_PartBoxes[index] = new CheckBox(this, PartIds[index], labels[index], wxDefaultPosition,
                                          wxDefaultSize, 0, wxDefaultValidator, "CheckBox");
        boxes->Add(m_PartBoxes[index], 0, index == 0 ? 0 : wxTOP, index == 0 ? 0 : ControlSpacing);
    }
    parts->Add(boxes, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, ControlSpacing);
    m_PartsWarning =
        new wxStaticText(this, wxID_ANY, _("At least one part should be selected"), wxDefaultPosition,
                         wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, "staticText");
    // Starts out invisible, in the page's own background colour, until OnPart paints it red.
    m_PartsWarning->SetForegroundColour(GetBackgroundColour());
    parts->Add(m_PartsWarning, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, ControlSpacing);

    auto* column = new wxBoxSizer(wxVERTICAL);
    // The stretching spacers at the top and bottom of the column centre the groups vertically.
    column->Add(0, 0, 1, wxEXPAND, 5);
    column->Add(colours, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    column->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);
    column->Add(length, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    column->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);
    column->Add(parts, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    column->Add(0, 0, 1, wxEXPAND, 5);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 1, wxEXPAND | wxALL, 0);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxALL, 0);
    SetSizer(sizer, true);
    Layout();
}

// OnLength calls this on every keystroke, so skipping an unchanged colour avoids needless
// repainting.
void VeloSettingsPageKitImplant::Colour(wxWindow* window, const wxColour& colour) {
    if (window->GetForegroundColour() == colour)
        return;
    window->SetForegroundColour(colour);
    window->Refresh();
}

// The length is written with one decimal and always a point, whatever the locale: 12 appears as
// "12.0". The boxes are set through Parts, so the third one shows part 3.
void VeloSettingsPageKitImplant::UpdateControls() {
    m_AbutmentPicker->SetColour(m_Section->m_AbutmentColour);
    m_RestorativeSpacePicker->SetColour(m_Section->m_RestorativeSpaceColour);
    // Sends the text's change, which checks it.
    m_LengthText->SetValue(wxString::FromCDouble(m_Section->m_RestorativeSpaceLength, 1));
    if (m_Section->m_Visibility != 0)
        Colour(m_PartsWarning, GetBackgroundColour());
    for (int index = 0; index < 4; ++index)
        m_PartBoxes[index]->SetValue(m_Section->m_VisibleParts[Parts[index]]);
}

// The handlers change the section silently; this is the one place in the page that posts it.
void VeloSettingsPageKitImplant::FireEvent() {
    PostSection("VeloSettingsPageKitImplant", 33);
}

// Every id but the abutment's falls to the restorative space. That holds because the event table
// sends only two ids here; a third picker would need its own branch.
void VeloSettingsPageKitImplant::OnColour(wxColourPickerEvent& event) {
    if (event.GetId() == AbutmentColourId)
        m_Section->m_AbutmentColour = event.GetColour();
    else
        m_Section->m_RestorativeSpaceColour = event.GetColour();
}

void VeloSettingsPageKitImplant::OnPart(wxCommandEvent& event) {
    // -1 marks an id without a part, since 0 is a valid part.
    int part = -1;
    for (int index = 0; index < 4; ++index)
        if (PartIds[index] == event.GetId())
            part = Parts[index];
    if (part < 0)
        return;
    // The flag must be written before UpdateVisibilityBits, because m_Visibility is tested right
    // after it.
    m_Section->m_VisibleParts[part] = event.IsChecked();
    m_Section->UpdateVisibilityBits();
    if (m_Section->m_Visibility != 0) {
        m_PartsWarning->SetLabel(wxEmptyString);
        return;
    }
    // No part left: the one just cleared shows again.
    m_PartsWarning->SetLabel(_("At least one part should be selected"));
    Colour(m_PartsWarning, *wxRED);
    // Suppose only part 1 is shown and its box, id 5, is cleared. The visibility becomes 0, part 1
    // is set back to true, the bits are brought up to date again, and the loop ticks the box once
    // more.
    m_Section->m_VisibleParts[part] = true;
    m_Section->UpdateVisibilityBits();
    for (int index = 0; index < 4; ++index)
        m_PartBoxes[index]->SetValue(m_Section->m_VisibleParts[Parts[index]]);
}

// Runs for typing and for the text set by UpdateControls. It must not call UpdateControls itself,
// whose SetValue would send this event again.
void VeloSettingsPageKitImplant::OnLength(wxCommandEvent&) {
    double length = 0.0;
    const bool number = wxNumericValidator::ParseNumber(m_LengthText->GetValue(), length);
    // Both limits are accepted. While "12" is typed, the "1" alone is below 5, so the text turns
    // red and the section keeps its old length; with the "2" the value 12 is stored and the red
    // goes.
    const bool accepted = number && length >= MinimumLength && length <= MaximumLength;
    if (accepted)
        m_Section->m_RestorativeSpaceLength = length;
    const wxColour colour = accepted ? GetBackgroundColour() : *wxRED;
    Colour(m_LengthHint, colour);
    Colour(m_LengthText, colour);
}
