/*
 * Builds the styled controls of the adjustment panels and keeps their texts in step with their
 * values. A fraction passes through Percent to a whole number, which ShowPercent puts into both
 * the slider and its text. The star functions rewrite a combo entry in place and set the selection
 * again afterwards. Windows made here belong to their parent, and the section's sizers belong to
 * the panel.
 */
#include "Tools/Adjustment/AdjustmentControls.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>

namespace Velo::AdjustmentControls {

wxSizer* CreateSectionTop(wxWindow* panel, const wxString& title) {
    panel->SetBackgroundColour(*wxBLACK);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(VeloDesign::CreateSeparator(panel, wxHORIZONTAL), 0, wxEXPAND);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    auto* text = new VantelGUIFramework::Basics::StaticText(panel, wxID_ANY, title);
    VeloDesign::Arts::GetInstance().ApplyTextStyle(text);
    titleRow->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 3);
    titleRow->AddStretchSpacer();
    sizer->Add(titleRow, 0, wxEXPAND);
    // The panel now owns the sizer and, through it, the title row, so the caller adds to the
    // returned row but must not delete it.
    panel->SetSizer(sizer);
    return titleRow;
}

VantelGUIFramework::Basics::Button* CreateManagerButton(wxWindow* parent, const wxString& toolTip) {
    auto* button = new VantelGUIFramework::Basics::Button(parent, wxID_ANY, "Mng", wxDefaultPosition, wxSize(16, 16),
                                                          0, wxDefaultValidator, "Button");
    button->SetNormalBitmap(VeloDesign::OtherArt("wxART_INFORMATIONPLUS"));
    button->SetHoverBitmap(VeloDesign::OtherArt("wxART_INFORMATIONPLUS"));
    button->SetDisabledBitmap(VeloDesign::OtherArt("wxART_INFORMATIONPLUSD"));
    button->SetToolTip(toolTip);
    return button;
}

// The value should already lie within 0 to 100, since the text prints it as given.
SliderRow CreateSliderRow(wxWindow* parent, int value, const char* art, const wxString& toolTip) {
    SliderRow row;
    row.slider = new VantelGUIFramework::Basics::Slider(parent, wxID_ANY, value, 0, 100, wxDefaultPosition,
                                                        wxDefaultSize, wxSL_HORIZONTAL, wxDefaultValidator, "Slider");
    row.text = new VantelGUIFramework::Basics::StaticText(parent, wxID_ANY, wxString::Format("%d", value),
                                                          wxDefaultPosition, wxSize(20, 12),
                                                          wxALIGN_RIGHT | wxST_NO_AUTORESIZE, "staticText");
    row.row = VeloDesign::CreateStyledIconRow(row.slider, row.text, VeloDesign::OtherArt(art), toolTip);
    // The fit measures the text's current font, so it comes after the row has been styled.
    FitPercentText(row.text);
    return row;
}

void FitPercentText(wxWindow* text) {
    // Room for three digits in the text's font: the fixed 20 pixels show "100" as "1...".
    text->SetMinSize(wxSize(std::max(20, text->GetTextExtent("000").x + 2), 12));
}

int Percent(double fraction) {
    return static_cast<int>(std::floor(fraction * 100.0 + 0.5));
}

void ShowPercent(const SliderRow& row, int percent) {
    row.slider->SetValue(percent);
    row.text->SetLabel(wxString::Format("%d", percent));
}

VantelGUIFramework::Basics::BlackComboBox* CreatePresetCombo(wxWindow* parent) {
    auto* combo = new VantelGUIFramework::Basics::BlackComboBox(parent, wxID_ANY);
    combo->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    combo->SetCursor(wxCursor(wxCURSOR_HAND));
    return combo;
}

void StarSelected(VantelGUIFramework::Basics::BlackComboBox* combo) {
    const int selected = combo->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    const wxString text = combo->GetString(selected);
    // A second star must not be added, because UnstarFirst takes off a single character.
    if (!text.EndsWith("*"))
        combo->SetString(selected, text + "*");
    combo->SetSelection(selected);
    combo->Refresh();
}

// Stops after one entry, which fits a combo with one changed preset at a time. The starred entry
// need not be the selected one. A name that itself ends in "*" would lose that character.
void UnstarFirst(VantelGUIFramework::Basics::BlackComboBox* combo) {
    const int selected = combo->GetSelection();
    for (unsigned int i = 0; i < combo->GetCount(); ++i) {
        const wxString text = combo->GetString(i);
        if (text.EndsWith("*")) {
            combo->SetString(i, text.Left(text.length() - 1));
            break;
        }
    }
    if (selected != wxNOT_FOUND)
        combo->SetSelection(selected);
    combo->Refresh();
}

wxBitmap CreatePreviewBase(int width, int height) {
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(128, 128, 128), wxBRUSHSTYLE_SOLID));
    dc.Clear();
    // The bitmap must leave the device context before it is handed out, as a bitmap can be
    // selected into one context at a time.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace Velo::AdjustmentControls
