/*
 * Builds the controls of the 3D section and keeps them in step with the rendering adjustment that
 * travels through VeloMediator. Edits leave through Request on behalf of m_Requester: slider and
 * class edits go by PostAdjustment, which gathers the state of the controls, while choosing or
 * resetting a palette sends the listed one unchanged. OnAdjustment3D is the way back in: it
 * records the adjustment in m_Current and updates sliders, combo, star and class rows. Each combo
 * entry holds its own copy of a palette, the reference for both the star and the reset, and
 * SetPalettes replaces those entries.
 */
#include "Tools/Adjustment/ToolAdjustment3D.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Manager/AppManager.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/ColorSetEntry.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Tools/Adjustment/ClassesPanel.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include <wx/artprov.h>
#include <wx/clntdata.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>


namespace Velo {
namespace {

namespace Id = VeloNotificationId;

constexpr int CellWidth = 4;
constexpr int CellHeight = 8;
constexpr int Margin = 1;

// A palette as a combo entry's data.
using wxComboClientData = AdjustmentControls::EntryData<VeloParam3DAdjustment>;
using AdjustmentControls::Percent;

} // namespace

ToolAdjustment3D::ToolAdjustment3D(wxWindow* parent, VeloNotificationHandler* requester, wxWindowID id,
                                   const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel"), m_Requester(requester) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    // CreateSectionTop has to come first: GetSizer below returns the sizer it gave this panel, and
    // the later rows are added to that one.
    wxSizer* titleRow = AdjustmentControls::CreateSectionTop(this, _("3D :"));
    wxSizer* sizer = GetSizer();
    m_PaletteControls = arts.CreateVisibilityToggle(this, wxID_ANY);
    m_PaletteControls->SetValue(false);
    m_PaletteControls->SetToolTip(_("Displays palettes Controls in 3D view"));
    titleRow->Add(m_PaletteControls, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    m_Manager = AdjustmentControls::CreateManagerButton(this, _("Displays palettes manager dialog"));
    titleRow->Add(m_Manager, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    m_Gradient = AdjustmentControls::CreateSliderRow(this, 100, "wxART_GRADIENTS", _("Adjust gradients thresold"));
    m_GradientRow = m_Gradient.row;
    sizer->Add(m_GradientRow, 0, wxEXPAND);
    m_Opacity = AdjustmentControls::CreateSliderRow(this, 100, "wxART_OPACITY", _("Adjust opacity"));
    sizer->Add(m_Opacity.row, 0, wxEXPAND);

    auto* paletteBack = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
    paletteBack->SetBackgroundColour(wxColour(32, 32, 32));
    auto* paletteInner = new wxPanel(paletteBack, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    paletteInner->SetBackgroundColour(*wxBLACK);
    m_Combo = AdjustmentControls::CreatePresetCombo(paletteInner);
    auto* innerSizer = VeloDesign::CreateIconRow(m_Combo, wxArtProvider::GetBitmap("wxART_PALETTE", "wxART_OTHER_C"),
                                                 _("Select the rendering palette"));
    paletteInner->SetSizer(innerSizer);
    auto* backSizer = new wxBoxSizer(wxVERTICAL);
    backSizer->Add(paletteInner, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 3);
    paletteBack->SetSizer(backSizer);
    sizer->Add(paletteBack, 0, wxEXPAND);

    m_Classes = new ClassesPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ClassesPanel");
    m_Classes->SetBackgroundColour(wxColour(32, 32, 32));
    // Six rows also fix which adjustments the panel can show: SetClasses ignores a list of any
    // other length, so the rows then keep their previous classes.
    m_Classes->SetItemCount(6);
    m_Classes->SetHandler(this);
    sizer->Add(m_Classes, 0, wxEXPAND);

    m_Reset = arts.CreateResetButton(this, wxID_ANY);
    sizer->Add(m_Reset, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The manager button needs a rendering manager that can save. Without any manager it is
    // disabled silently; with one that cannot save, the reason is logged as well.
    const bool writable = VeloRenderingManager::HasInstance() && VeloRenderingManager::GetInstance().CanSave();
    if (VeloRenderingManager::HasInstance() && !writable)
        AppManager::GetInstance().Log(
            1, "ToolAdjustment3D::ToolAdjustment3D: No write permission on the rendering configuration file.");
    m_Manager->Enable(writable);

    for (auto* slider : {m_Gradient.slider, m_Opacity.slider}) {
        slider->Bind(wxEVT_SCROLL_THUMBTRACK, &ToolAdjustment3D::OnThumbTrack, this);
        slider->Bind(wxEVT_SCROLL_CHANGED, &ToolAdjustment3D::OnScrollChanged, this);
    }
    m_Reset->Bind(wxEVT_BUTTON, &ToolAdjustment3D::OnReset, this);
    m_Manager->Bind(wxEVT_BUTTON, &ToolAdjustment3D::OnManager, this);
    m_PaletteControls->Bind(wxEVT_TOGGLEBUTTON, &ToolAdjustment3D::OnPaletteControls, this);
    m_Combo->Bind(wxEVT_COMBOBOX, &ToolAdjustment3D::OnPaletteChosen, this);
    Layout();
}

ToolAdjustment3D::~ToolAdjustment3D() {
    // The child controls are destroyed later, by the base class, so their pointers are still valid
    // here. Unbinding first keeps a late event from reaching a half-destroyed panel.
    for (auto* slider : {m_Gradient.slider, m_Opacity.slider}) {
        slider->Unbind(wxEVT_SCROLL_THUMBTRACK, &ToolAdjustment3D::OnThumbTrack, this);
        slider->Unbind(wxEVT_SCROLL_CHANGED, &ToolAdjustment3D::OnScrollChanged, this);
    }
    m_Reset->Unbind(wxEVT_BUTTON, &ToolAdjustment3D::OnReset, this);
    m_Manager->Unbind(wxEVT_BUTTON, &ToolAdjustment3D::OnManager, this);
    m_PaletteControls->Unbind(wxEVT_TOGGLEBUTTON, &ToolAdjustment3D::OnPaletteControls, this);
    m_Combo->Unbind(wxEVT_COMBOBOX, &ToolAdjustment3D::OnPaletteChosen, this);
}

void ToolAdjustment3D::Request(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(m_Requester, id, parameter);
}

void ToolAdjustment3D::SetAdvanced(bool advanced) {
    // m_Advanced starts as true, matching controls that are created visible, so a first call with
    // true costs no layout.
    if (advanced == m_Advanced)
        return;
    m_Advanced = advanced;
    m_PaletteControls->Show(advanced);
    m_Manager->Show(advanced);
    // The gradient row is a sizer and not a window, so it is hidden through the sizer that
    // contains it. The opacity row and the palette combo are left visible in both modes.
    GetSizer()->Show(m_GradientRow, advanced, true);
    m_Classes->Show(advanced);
    Layout();
}

void ToolAdjustment3D::EnableManagerButton(bool enable) {
    m_Manager->Enable(enable);
}

void ToolAdjustment3D::SetPaletteControls(bool shown) {
    m_PaletteControls->SetValue(shown);
}

int ToolAdjustment3D::AppendPalette(const VeloParam3DAdjustment& palette) {
    const int index = m_Combo->Append(palette.m_Label, BuildPalettePreview(palette.m_Classes));
    // The combo takes ownership of the client object and deletes it with the entry. The index
    // returned by Append ties name, preview and data to the same entry.
    m_Combo->SetClientObject(index, new wxComboClientData(palette));
    return index;
}

// The pointer refers to data inside the combo's entry and is valid only while that entry exists.
// It is null when nothing is selected or the entry carries no palette.
const VeloParam3DAdjustment* ToolAdjustment3D::SelectedPalette() const {
    const int selected = m_Combo->GetSelection();
    if (selected == wxNOT_FOUND)
        return nullptr;
    const auto* data = dynamic_cast<const wxComboClientData*>(m_Combo->GetClientObject(selected));
    return data != nullptr ? &data->preset : nullptr;
}

void ToolAdjustment3D::SetPalettes(const std::vector<VeloParam3DAdjustment>& palettes) {
    // The old entries and the selection stay in place here, so SelectedPalette can still return a
    // palette while the combo is disabled.
    if (palettes.empty()) {
        m_Combo->Enable(false);
        return;
    }
    m_Combo->Clear();
    for (const VeloParam3DAdjustment& palette : palettes)
        AppendPalette(palette);
    // The first palette is selected without requesting it, so the view's adjustment is not changed
    // by filling the list.
    m_Combo->SetSelection(0);
    m_Combo->Enable(true);
}

void ToolAdjustment3D::OnAdjustment3D(const VeloParam3DAdjustment& adjustment) {
    m_Current = adjustment;
    // A value of -1 means that the adjustment says nothing about this slider. Comparing in whole
    // percent leaves a slider alone when it already stands at the right position, for instance
    // while the user drags it.
    if (adjustment.m_Opacity != -1.0 && m_Opacity.slider->GetValue() != Percent(adjustment.m_Opacity))
        AdjustmentControls::ShowPercent(m_Opacity, Percent(adjustment.m_Opacity));
    if (adjustment.m_Gradient != -1.0 && m_Gradient.slider->GetValue() != Percent(adjustment.m_Gradient))
        AdjustmentControls::ShowPercent(m_Gradient, Percent(adjustment.m_Gradient));
    // A palette is identified by its uid alone, but one lacking a label or uid is not looked up or
    // listed; selection and star then stay as they are.
    if (!adjustment.m_Label.empty() && !adjustment.m_Uid.empty()) {
        int found = wxNOT_FOUND;
        for (unsigned int i = 0; i < m_Combo->GetCount() && found == wxNOT_FOUND; ++i) {
            const auto* data = dynamic_cast<const wxComboClientData*>(m_Combo->GetClientObject(i));
            if (data != nullptr && data->preset.m_Uid == adjustment.m_Uid)
                found = static_cast<int>(i);
        }
        if (found == wxNOT_FOUND) {
            found = AppendPalette(adjustment);
            m_Combo->Enable(true);
        }
        // The selection must be set before the comparison and the star, since SelectedPalette and
        // StarSelected both work on the selected entry. SelectedPalette cannot be null here: the
        // entry was either found through its data or just appended with it.
        m_Combo->SetSelection(found);
        ColorSetEntry shown;
        ColorSetEntry listed;
        // Both sides pass through the same conversion, so only what a ColorSetEntry holds can
        // count as a modification.
        CopyAdjustmentToColorSetEntry(adjustment, shown);
        CopyAdjustmentToColorSetEntry(*SelectedPalette(), listed);
        SetModifiedStar(!shown.IsSameColorSet(listed));
    }
    m_Classes->SetClasses(adjustment.m_Classes);
}

void ToolAdjustment3D::PostAdjustment() {
    const VeloParam3DAdjustment* selected = SelectedPalette();
    // The copy of the listed palette supplies whatever the controls do not show, such as label and
    // uid. The listed one itself stays untouched, so OnReset can return to it.
    VeloParam3DAdjustment adjustment = selected != nullptr ? *selected : VeloParam3DAdjustment();
    // Sliders count in whole percent and the adjustment in fractions: position 37 is sent as 0.37.
    adjustment.m_Gradient = m_Gradient.slider->GetValue() / 100.0;
    adjustment.m_Opacity = m_Opacity.slider->GetValue() / 100.0;
    m_Classes->GetClasses(adjustment.m_Classes);
    Request(Id::Adjustment3D, adjustment);
}

void ToolAdjustment3D::PostInteraction(bool starts) {
    Request(starts ? Id::StartInteraction : Id::EndInteraction, VeloEmptyParameter);
}

void ToolAdjustment3D::SetModifiedStar(bool modified) {
    if (modified)
        AdjustmentControls::StarSelected(m_Combo);
    else
        AdjustmentControls::UnstarFirst(m_Combo);
}

wxBitmap ToolAdjustment3D::BuildPalettePreview(const std::vector<AnatomicClassSetting>& classes) {
    if (classes.empty())
        return wxNullBitmap;
    // Six classes give 4 * 6 + 2 = 26 by 8 + 2 = 10 pixels; the cell of index 2 starts at x = 1 +
    // 4 * 2 = 9.
    wxBitmap bitmap = AdjustmentControls::CreatePreviewBase(
        CellWidth * static_cast<int>(classes.size()) + 2 * Margin, CellHeight + 2 * Margin);
    wxMemoryDC dc(bitmap);
    for (size_t i = 0; i < classes.size(); ++i) {
        const wxColour colour = classes[i].m_Colour.IsOk() ? classes[i].m_Colour : *wxBLACK;
        dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        // The pen draws the rectangle's outline, so it takes the cell's colour too; otherwise a
        // border would fill much of a cell 4 pixels wide.
        dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(Margin + CellWidth * static_cast<int>(i), Margin, CellWidth, CellHeight);
    }
    // The bitmap has to be released from the device context before it is used elsewhere, as in the
    // combo entry.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void ToolAdjustment3D::OnClassesChanged(bool final) {
    // An unfinished edit announces the start of an interaction and a final one its end, in both
    // cases ahead of the adjustment. The star is set without comparing, so moving a class back to
    // its listed value still shows it until the next comparison in OnAdjustment3D.
    PostInteraction(!final);
    PostAdjustment();
    SetModifiedStar(true);
}

void ToolAdjustment3D::OnThumbTrack(wxScrollEvent& event) {
    PostInteraction(true);
    PostAdjustment();
    // Only the opacity and gradient sliders are bound to this handler, so a slider that is not the
    // opacity one must be the gradient one.
    if (auto* slider = dynamic_cast<VantelGUIFramework::Basics::Slider*>(event.GetEventObject()))
        (slider == m_Opacity.slider ? m_Opacity : m_Gradient).text->SetLabel(wxString::Format("%d", slider->GetValue()));
}

void ToolAdjustment3D::OnScrollChanged(wxScrollEvent& event) {
    PostInteraction(false);
    PostAdjustment();
    if (auto* slider = dynamic_cast<VantelGUIFramework::Basics::Slider*>(event.GetEventObject()))
        (slider == m_Opacity.slider ? m_Opacity : m_Gradient).text->SetLabel(wxString::Format("%d", slider->GetValue()));
}

void ToolAdjustment3D::OnPaletteChosen(wxCommandEvent&) {
    // The selection has already moved when this event arrives, so a star set earlier may sit on
    // the entry just left.
    SetModifiedStar(false);
    // A copy is sent, so the parameter does not depend on the entry's data, which a refill of the
    // combo would delete.
    if (const VeloParam3DAdjustment* selected = SelectedPalette())
        Request(Id::Adjustment3D, VeloParam3DAdjustment(*selected));
}

void ToolAdjustment3D::OnReset(wxCommandEvent&) {
    // The sliders and class rows are not moved here; they follow when the adjustment comes back
    // through OnAdjustment3D.
    if (const VeloParam3DAdjustment* selected = SelectedPalette())
        Request(Id::Adjustment3D, VeloParam3DAdjustment(*selected));
    SetModifiedStar(false);
}

void ToolAdjustment3D::OnManager(wxCommandEvent&) {
    // m_Current is the last adjustment received through OnAdjustment3D, not a fresh reading of the
    // controls as in PostAdjustment.
    Request(Id::Query3dAdjustementManager, m_Current);
}

void ToolAdjustment3D::OnPaletteControls(wxCommandEvent&) {
    Request(Id::Tools3D, VeloParam3DTools(m_PaletteControls->GetValue()));
}

} // namespace Velo
