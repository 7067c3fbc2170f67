/*
 * Builds the controls of the MPR section and links them to the image adjustment and filter that
 * travel through VeloMediator. An adjustment takes one of two forms: a window centre and width
 * from a preset, or brightness and contrast from the sliders. FillPresets lists the presets of
 * VeloWindowingPresetsController, and OnImageAdjustment brings combo, sliders and star in line
 * with an incoming adjustment. m_CurrentLabel and m_Modified are shared by both directions:
 * incoming adjustments and user actions set them, and outgoing slider adjustments carry them. The
 * combo's entries own the preset copies that PresetAt points into.
 */
#include "Tools/Adjustment/ToolAdjustmentMPR.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Manager/AppManager.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include <wx/artprov.h>
#include <wx/clntdata.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace Velo {
namespace {

namespace Id = VeloNotificationId;

constexpr int Margin = 1;
constexpr int Columns = 32;
constexpr int ColumnHeight = 8;

// A windowing preset as a combo entry's data.
using wxComboClientDataMPR = AdjustmentControls::EntryData<VeloParamImageAdjustment>;
using AdjustmentControls::Percent;

// Turns a preset into the window form of an adjustment: brightness and contrast stay at the
// middle, 0.5, and the two flags are the reverse of those in SliderAdjustment.
VeloParamImageAdjustment PresetAdjustment(const WindowingPreset& preset, int origin) {
    return VeloParamImageAdjustment(0.5, 0.5, false, preset.windowCentre, preset.windowWidth, true, origin,
                                    preset.label, false);
}

// The DICOM linear VOI function onto 0 to 255.
int VoiLinear(double x, double centre, double width) {
    // With centre 2048 and width 4096, low is 2047.5 - 2047.5 = 0 and high is 2047.5 + 2047.5 =
    // 4095.
    const double low = centre - 0.5 - (width - 1.0) / 2.0;
    const double high = centre - 0.5 + (width - 1.0) / 2.0;
    // A width of 1 makes low and high equal, so these two tests catch every x and the division by
    // width - 1 is not reached. Smaller widths put low above high and also end in a plain step
    // from 0 to 255.
    if (x <= low)
        return 0;
    if (x > high)
        return 255;
    // The cast cuts off the fraction. With centre 2048 and width 4096, x = 64 gives (64 - 2047.5)
    // / 4095 + 0.5 = 0.0156, times 255 = 3.98, so 3.
    return static_cast<int>(((x - (centre - 0.5)) / (width - 1.0) + 0.5) * 255.0);
}

// A black row panel holding one slider row, 3 pixels in on the left, right and bottom.
wxPanel* SliderPanel(wxWindow* parent, AdjustmentControls::SliderRow& row, int value, const char* art,
                     const wxString& toolTip) {
    // The row's controls are children of the returned panel, so hiding that panel hides the whole
    // row, as ShowFilterRow does. Their pointers go back to the caller through row.
    auto* panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    panel->SetBackgroundColour(*wxBLACK);
    row = AdjustmentControls::CreateSliderRow(panel, value, art, toolTip);
    row.text->SetLabel("000");
    panel->SetSizer(row.row);
    return panel;
}

} // namespace

ToolAdjustmentMPR::ToolAdjustmentMPR(wxWindow* parent, VeloNotificationHandler* requester, wxWindowID id,
                                     const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel"), m_Requester(requester) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    wxSizer* titleRow = AdjustmentControls::CreateSectionTop(this, _("MPR :"));
    wxSizer* sizer = GetSizer();
    m_Manager = AdjustmentControls::CreateManagerButton(this, _("Displays windowing presets manager dialog"));
    titleRow->Add(m_Manager, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    auto* rows = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    rows->SetBackgroundColour(wxColour(32, 32, 32));
    auto* rowsSizer = new wxBoxSizer(wxVERTICAL);
    m_PresetPanel = new wxPanel(rows, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_PresetPanel->SetBackgroundColour(*wxBLACK);
    m_Combo = AdjustmentControls::CreatePresetCombo(m_PresetPanel);
    m_PresetPanel->SetSizer(VeloDesign::CreateIconRow(
        m_Combo, wxArtProvider::GetBitmap("wxART_PALETTE", "wxART_OTHER_C"), _("Select the windowing preset")));
    rowsSizer->Add(m_PresetPanel, 0, wxEXPAND | wxALL, 3);
    rowsSizer->Add(SliderPanel(rows, m_Brightness, 50, "wxART_BRIGHTNESS", _("Adjust Brightness")), 0,
                   wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 3);
    rowsSizer->Add(SliderPanel(rows, m_Contrast, 50, "wxART_CONTRAST", _("Adjust Contrast")), 0,
                   wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 3);
    m_FilterPanel = SliderPanel(rows, m_Filter, 0, "wxART_FILTER", _("Adjust enhancement filter"));
    rowsSizer->Add(m_FilterPanel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 3);
    rows->SetSizer(rowsSizer);
    sizer->Add(rows, 1, wxEXPAND);

    m_Reset = arts.CreateResetButton(this, wxID_ANY);
    sizer->Add(m_Reset, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The manager button is usable only when the controller exists, knows the application mode and
    // can write its configuration file. The checks run in that order, so at most one reason is
    // logged.
    bool managerUsable = false;
    if (VeloWindowingPresetsController::HasInstance()) {
        VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
        if (!presets.IsApplicationModeKnown())
            AppManager::GetInstance().Log(2, "ToolAdjustmentMPR::ToolAdjustmentMPR: Unknown application mode : %s.",
                                          presets.GetApplicationMode().c_str());
        else if (!presets.IsConfigFileWritable())
            AppManager::GetInstance().Log(
                2, "ToolAdjustmentMPR::ToolAdjustmentMPR: No write permission on the voilut configuration file.");
        else
            managerUsable = true;
        // The panel registers whether or not the manager is usable; the destructor takes the
        // registration back.
        presets.AddObserver(this);
    }
    m_Manager->Enable(managerUsable);

    // Tracking, release and the final change share one handler, which tells them apart by event
    // type: only wxEVT_SCROLL_CHANGED counts as final.
    for (auto* slider : {m_Brightness.slider, m_Contrast.slider}) {
        slider->Bind(wxEVT_SCROLL_THUMBTRACK, &ToolAdjustmentMPR::OnBrightnessContrast, this);
        slider->Bind(wxEVT_SCROLL_THUMBRELEASE, &ToolAdjustmentMPR::OnBrightnessContrast, this);
        slider->Bind(wxEVT_SCROLL_CHANGED, &ToolAdjustmentMPR::OnBrightnessContrast, this);
    }
    m_Filter.slider->Bind(wxEVT_SCROLL_THUMBTRACK, &ToolAdjustmentMPR::OnFilterSlider, this);
    m_Filter.slider->Bind(wxEVT_SCROLL_THUMBRELEASE, &ToolAdjustmentMPR::OnFilterSlider, this);
    m_Filter.slider->Bind(wxEVT_SCROLL_CHANGED, &ToolAdjustmentMPR::OnFilterSlider, this);
    m_Combo->Bind(wxEVT_COMBOBOX, &ToolAdjustmentMPR::OnPresetChosen, this);
    m_Reset->Bind(wxEVT_BUTTON, &ToolAdjustmentMPR::OnReset, this);
    m_Manager->Bind(wxEVT_BUTTON, &ToolAdjustmentMPR::OnManager, this);
    Layout();
}

ToolAdjustmentMPR::~ToolAdjustmentMPR() {
    for (auto* slider : {m_Brightness.slider, m_Contrast.slider}) {
        slider->Unbind(wxEVT_SCROLL_THUMBTRACK, &ToolAdjustmentMPR::OnBrightnessContrast, this);
        slider->Unbind(wxEVT_SCROLL_THUMBRELEASE, &ToolAdjustmentMPR::OnBrightnessContrast, this);
        slider->Unbind(wxEVT_SCROLL_CHANGED, &ToolAdjustmentMPR::OnBrightnessContrast, this);
    }
    m_Filter.slider->Unbind(wxEVT_SCROLL_THUMBTRACK, &ToolAdjustmentMPR::OnFilterSlider, this);
    m_Filter.slider->Unbind(wxEVT_SCROLL_THUMBRELEASE, &ToolAdjustmentMPR::OnFilterSlider, this);
    m_Filter.slider->Unbind(wxEVT_SCROLL_CHANGED, &ToolAdjustmentMPR::OnFilterSlider, this);
    m_Combo->Unbind(wxEVT_COMBOBOX, &ToolAdjustmentMPR::OnPresetChosen, this);
    m_Reset->Unbind(wxEVT_BUTTON, &ToolAdjustmentMPR::OnReset, this);
    m_Manager->Unbind(wxEVT_BUTTON, &ToolAdjustmentMPR::OnManager, this);
    // The controller may be gone before the panel is. If it still exists, it must not keep a
    // pointer to a destroyed observer.
    if (VeloWindowingPresetsController::HasInstance())
        VeloWindowingPresetsController::GetInstance().RemoveObserver(this);
}

void ToolAdjustmentMPR::Request(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(m_Requester, id, parameter);
}

void ToolAdjustmentMPR::ShowManagerButton(bool show) {
    // An unchanged state returns early and saves the layout. Showing is independent of enabling,
    // so a button shown again keeps its enabled state.
    if (show == m_ManagerShown)
        return;
    m_ManagerShown = show;
    m_Manager->Show(show);
    Layout();
}

void ToolAdjustmentMPR::ShowFilterRow(bool show) {
    if (show == m_FilterShown)
        return;
    m_FilterShown = show;
    m_FilterPanel->Show(show);
    // A sizer gives no room to hidden windows, so this layout closes the gap or opens it again.
    Layout();
}

void ToolAdjustmentMPR::ShowPresetRow(bool show) {
    if (show == m_PresetShown)
        return;
    m_PresetShown = show;
    m_PresetPanel->Show(show);
    Layout();
}

void ToolAdjustmentMPR::EnableManagerButton(bool enable) {
    m_Manager->Enable(enable);
}

void ToolAdjustmentMPR::ShowBrightness(double brightness) {
    // The exact value is kept beside the slider, which holds whole percent only; OnManager passes
    // on the exact one.
    m_BrightnessValue = brightness;
    AdjustmentControls::ShowPercent(m_Brightness, Percent(brightness));
}

void ToolAdjustmentMPR::ShowContrast(double contrast) {
    m_ContrastValue = contrast;
    AdjustmentControls::ShowPercent(m_Contrast, Percent(contrast));
}

void ToolAdjustmentMPR::ShowFilter(const VeloParamImageFilter& filter) {
    AdjustmentControls::ShowPercent(m_Filter, Percent(filter.m_FilterValue));
}

// Null stands for no selection, an index past the end or an entry without preset data. Otherwise
// the pointer leads into the combo's own entry and is valid until that entry is removed.
const VeloParamImageAdjustment* ToolAdjustmentMPR::PresetAt(int index) const {
    if (index == wxNOT_FOUND || index >= static_cast<int>(m_Combo->GetCount()))
        return nullptr;
    const auto* data = dynamic_cast<const wxComboClientDataMPR*>(m_Combo->GetClientObject(index));
    return data != nullptr ? &data->preset : nullptr;
}

int ToolAdjustmentMPR::AppendPreset(const VeloParamImageAdjustment& adjustment) {
    const int index = m_Combo->Append(wxString::FromUTF8(adjustment.m_PresetName),
                                      BuildWindowingPreview(adjustment.m_WindowCenter, adjustment.m_WindowWidth));
    // The combo owns the client object from here on and deletes it together with the entry.
    m_Combo->SetClientObject(index, new wxComboClientDataMPR(adjustment));
    return index;
}

void ToolAdjustmentMPR::OnImageAdjustment(const VeloParamImageAdjustment& adjustment) {
    // The preset has to be selected first, because the star below is set on the selected entry and
    // the window is compared with it.
    SelectPresetByLabel(adjustment);
    if (adjustment.m_BrightnessContrastMode) {
        ShowBrightness(adjustment.m_Brightness);
        ShowContrast(adjustment.m_Contrast);
        // Slider values can only add the star here. An unmodified adjustment in this form leaves
        // it as it was.
        if (adjustment.m_Modified)
            SetModifiedStar(true);
    }
    // In the window form the star follows the comparison with the listed preset both ways, so an
    // adjustment equal to it clears the star. Without a selected preset there is nothing to
    // compare and the star stays.
    if (adjustment.m_HasWindow) {
        if (const VeloParamImageAdjustment* selected = PresetAt(m_Combo->GetSelection()))
            SetModifiedStar(*selected != adjustment);
    }
}

void ToolAdjustmentMPR::SelectPresetByLabel(const VeloParamImageAdjustment& adjustment) {
    const wxString label = wxString::FromUTF8(adjustment.m_PresetName);
    // An empty label names no preset, and the current one needs no search. The analysis label is
    // passed over, so the entry that FillPresets selected for it is not replaced by an entry
    // looked up by that name.
    if (label.empty() || label == m_CurrentLabel || label == VeloWindowingPresetsController::GetAnalysisLabel())
        return;
    m_CurrentLabel = label;
    int found = wxNOT_FOUND;
    // The search compares the stored preset names and not the texts in the combo, since a shown
    // text may carry the star.
    for (unsigned int i = 0; i < m_Combo->GetCount() && found == wxNOT_FOUND; ++i)
        if (const VeloParamImageAdjustment* preset = PresetAt(static_cast<int>(i)))
            if (wxString::FromUTF8(preset->m_PresetName) == label)
                found = static_cast<int>(i);
    // An unknown preset can be listed only if it brings a window, which its preview and later
    // selection need. Otherwise found stays wxNOT_FOUND, and setting that clears the selection.
    if (found == wxNOT_FOUND && adjustment.m_HasWindow)
        found = AppendPreset(adjustment);
    m_Combo->SetSelection(found);
}

void ToolAdjustmentMPR::SetModifiedStar(bool modified) {
    if (modified)
        AdjustmentControls::StarSelected(m_Combo);
    else
        AdjustmentControls::UnstarFirst(m_Combo);
    // The state is remembered because SliderAdjustment and OnManager send it along with the label.
    m_Modified = modified;
}

void ToolAdjustmentMPR::PostInteraction(bool starts) {
    Request(starts ? Id::StartInteraction : Id::EndInteraction, VeloEmptyParameter);
}

void ToolAdjustmentMPR::FillPresets() {
    if (!VeloWindowingPresetsController::HasInstance())
        return;
    VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
    // Clearing deletes the entries' data, so pointers obtained from PresetAt earlier are invalid
    // from here on.
    m_Combo->Clear();
    std::string defaultKey;
    const bool hasDefault = presets.GetDefaultVOILutKey(defaultKey);
    WindowingPreset preset;
    // The preset from the file is listed first, and only if it is a favourite. It is selected only
    // when no default key exists, which leaves the selection to the default association in the
    // loop below.
    if (presets.IsPresetFromFileFavorite() && presets.GetPresetFromFile(preset)) {
        const int index = AppendPreset(PresetAdjustment(preset, 0));
        if (!hasDefault) {
            m_Combo->SetSelection(index);
            m_CurrentLabel = wxString::FromUTF8(preset.label);
        }
    }
    // Looks for a listed entry equal to the adjustment. The name is an additional condition, so
    // that the associations can demand it and the analysis preset can do without it.
    const auto findEqual = [this](const VeloParamImageAdjustment& adjustment, bool withLabel) {
        for (unsigned int i = 0; i < m_Combo->GetCount(); ++i) {
            const VeloParamImageAdjustment* entry = PresetAt(static_cast<int>(i));
            if (entry != nullptr && *entry == adjustment && (!withLabel || entry->m_PresetName == adjustment.m_PresetName))
                return static_cast<int>(i);
        }
        return static_cast<int>(wxNOT_FOUND);
    };
    for (const WindowingPresetAssociation& association : presets.GetAssociations()) {
        // The order of the tests matters: the preset is fetched only for favourites, and an
        // association whose key yields no preset is skipped.
        if (!association.isFavorite || !presets.GetVOILut(association.presetKey, preset))
            continue;
        const VeloParamImageAdjustment adjustment = PresetAdjustment(preset, 2);
        // Two associations with the same preset and name share one entry. If the second is the
        // default, index points to the entry already listed, which is then selected.
        int index = findEqual(adjustment, true);
        if (index == wxNOT_FOUND)
            index = AppendPreset(adjustment);
        if (association.isDefault) {
            m_Combo->SetSelection(index);
            m_CurrentLabel = wxString::FromUTF8(preset.label);
        }
    }
    // The analysis preset comes last and so overrides any selection made above.
    if (presets.GetAnalysisPreset(preset)) {
        const VeloParamImageAdjustment adjustment = PresetAdjustment(preset, 2);
        const int index = findEqual(adjustment, false);
        // A window not yet listed gets its own entry under the fixed analysis label. If an equal
        // one is listed under any name, that entry is selected instead and the controller's
        // analysis preset is cleared, as the listed preset now stands for it.
        if (index == wxNOT_FOUND) {
            m_Combo->SetSelection(AppendPreset(adjustment));
            m_CurrentLabel = VeloWindowingPresetsController::GetAnalysisLabel();
        } else {
            m_Combo->SetSelection(index);
            m_CurrentLabel = wxString::FromUTF8(PresetAt(index)->m_PresetName);
            presets.ClearAnalysisPreset();
        }
    }
    m_Combo->Enable(true);
}

wxBitmap ToolAdjustmentMPR::BuildWindowingPreview(double centre, double width) {
    wxBitmap bitmap = AdjustmentControls::CreatePreviewBase(2 * Margin + Columns, 2 * Margin + ColumnHeight);
    wxMemoryDC dc(bitmap);
    for (int i = 0; i < Columns; ++i) {
        // The 32 columns divide the values 0 to 4095 into steps of 128 and sample the middle of
        // each, from 64 for the first to 31 * 128 + 64 = 4032 for the last.
        const int grey = VoiLinear(i * 128 + 64, centre, width);
        const wxColour colour(grey, grey, grey);
        dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
        // DrawLine leaves out its end point, so the line covers rows 1 to 8 and the margin below
        // stays free.
        dc.DrawLine(Margin + i, Margin, Margin + i, Margin + ColumnHeight);
    }
    // Releasing the bitmap from the device context completes it for use outside.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

VeloParamImageAdjustment ToolAdjustmentMPR::SliderAdjustment() const {
    // The slider form carries no window: centre and width are 0 and their flag is off. A position
    // of 30 is sent as 0.3, together with the label of the preset the change started from.
    return VeloParamImageAdjustment(m_Brightness.slider->GetValue() / 100.0, m_Contrast.slider->GetValue() / 100.0,
                                    true, 0.0, 0.0, false, 2, std::string(m_CurrentLabel.utf8_str()), m_Modified);
}

void ToolAdjustmentMPR::OnBrightnessContrast(wxScrollEvent& event) {
    const bool final = event.GetEventType() == wxEVT_SCROLL_CHANGED;
    // This must come before SliderAdjustment, which reads m_Modified; otherwise the first change
    // after choosing a preset would go out as unmodified.
    SetModifiedStar(true);
    PostInteraction(!final);
    // Steps of a drag go out under a different id from the final value, so receivers can tell a
    // passing value from a settled one.
    Request(final ? Id::ImageAdjustment : Id::ImageAdjustmentValues, SliderAdjustment());
}

void ToolAdjustmentMPR::OnFilterSlider(wxScrollEvent& event) {
    PostInteraction(event.GetEventType() != wxEVT_SCROLL_CHANGED);
    // The filter uses the same id during and after a drag. It is not part of a preset's
    // adjustment, so neither star nor label changes.
    Request(Id::ImageFilter, VeloParamImageFilter(m_Filter.slider->GetValue() / 100.0));
}

void ToolAdjustmentMPR::OnPresetChosen(wxCommandEvent&) {
    SetModifiedStar(false);
    const VeloParamImageAdjustment* selected = PresetAt(m_Combo->GetSelection());
    if (selected == nullptr)
        return;
    // The copy is needed because the adjustment is used again after the request, and a refill of
    // the combo in between would delete the entry that selected points to.
    const VeloParamImageAdjustment adjustment = *selected;
    // With the label set before the request, an adjustment coming back under the same name finds
    // it current in SelectPresetByLabel and causes no second search.
    m_CurrentLabel = wxString::FromUTF8(adjustment.m_PresetName);
    Request(Id::ImageAdjustment, adjustment);
    if (VeloWindowingPresetsController::HasInstance())
        VeloWindowingPresetsController::GetInstance().SetCurrentAdjustment(adjustment);
}

void ToolAdjustmentMPR::OnReset(wxCommandEvent&) {
    SetModifiedStar(false);
    VeloParamImageAdjustment adjustment;
    // Without a controller or a default adjustment the brightness, contrast and window stay as
    // they are, and only the filter is reset below.
    if (VeloWindowingPresetsController::HasInstance() &&
        VeloWindowingPresetsController::GetInstance().GetDefaultAdjustment(adjustment))
        Request(Id::ImageAdjustment, adjustment);
    Request(Id::ImageFilter, VeloParamImageFilter(0.0));
}

void ToolAdjustmentMPR::OnManager(wxCommandEvent&) {
    // The values are the last ones given to ShowBrightness and ShowContrast, not the present
    // slider positions, so they keep fractions finer than one percent.
    Request(Id::QueryMPRAdjustementManager,
            VeloParamImageAdjustment(m_BrightnessValue, m_ContrastValue, true, 0.0, 0.0, false, 2,
                                     std::string(m_CurrentLabel.utf8_str()), m_Modified));
}

} // namespace Velo
