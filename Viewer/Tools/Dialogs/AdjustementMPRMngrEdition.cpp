#include "Tools/Dialogs/AdjustementMPRMngrEdition.h"

#include "App/Views/VeloView3D.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace Velo {

namespace {

// The single slice view, as the windowing preview shows it.
constexpr int PreviewOption = 0;
constexpr int PlainOrigin = 2;

VeloWindowingPresetsController* Controller() {
    return VeloWindowingPresetsController::HasInstance() ? &VeloWindowingPresetsController::GetInstance() : nullptr;
}

int SliderValue(double fraction) {
    return static_cast<int>(fraction * 100 + 0.5);
}

} // namespace

AdjustementMPRMngrEdition::AdjustementMPRMngrEdition(VeloGraphicalObject* object, wxWindow* parent, wxWindowID id,
                                                     const wxPoint& position, const wxSize& size, long style)
    : PresetEditionPanel(object, PreviewOption, parent, id, position, size, style) {
    AttachTo(object);
    m_Brightness = AdjustmentControls::CreateSliderRow(this, 50, "wxART_BRIGHTNESS", _("Adjust Brightness"));
    m_Contrast = AdjustmentControls::CreateSliderRow(this, 50, "wxART_CONTRAST", _("Adjust Contrast"));
    for (const AdjustmentControls::SliderRow* row : {&m_Brightness, &m_Contrast}) {
        row->text->SetLabel("000");
        row->text->SetForegroundColour(wxColour(114, 114, 114));
        m_Page.middle->Add(row->row, 0, wxEXPAND);
        row->slider->Bind(wxEVT_SCROLL_THUMBTRACK, &AdjustementMPRMngrEdition::OnSlider, this);
        row->slider->Bind(wxEVT_SCROLL_THUMBRELEASE, &AdjustementMPRMngrEdition::OnSlider, this);
        row->slider->Bind(wxEVT_SCROLL_CHANGED, &AdjustementMPRMngrEdition::OnSlider, this);
    }
    m_Page.middle->AddStretchSpacer(1);
}

AdjustementMPRMngrEdition::~AdjustementMPRMngrEdition() {
    for (const AdjustmentControls::SliderRow* row : {&m_Brightness, &m_Contrast}) {
        row->slider->Unbind(wxEVT_SCROLL_THUMBTRACK, &AdjustementMPRMngrEdition::OnSlider, this);
        row->slider->Unbind(wxEVT_SCROLL_THUMBRELEASE, &AdjustementMPRMngrEdition::OnSlider, this);
        row->slider->Unbind(wxEVT_SCROLL_CHANGED, &AdjustementMPRMngrEdition::OnSlider, this);
    }
}

void AdjustementMPRMngrEdition::SetCurrent(const VeloParamImageAdjustment& adjustment) {
    m_Opening = adjustment;
    m_Result = adjustment;
    if (m_Page.preview != nullptr)
        m_Page.preview->Activate();
}

void AdjustementMPRMngrEdition::TakeShownWindow() {
    if (m_WindowReported)
        return;
    VeloWindowingPresetsController* controller = Controller();
    VeloParamImageAdjustment current;
    WindowingPreset file;
    if (m_Opening.m_HasWindow) {
        m_Centre = m_Opening.m_WindowCenter;
        m_Width = m_Opening.m_WindowWidth;
    } else if (controller != nullptr && controller->GetCurrentAdjustment(current) && current.m_HasWindow) {
        m_Centre = current.m_WindowCenter;
        m_Width = current.m_WindowWidth;
    } else if (controller != nullptr && controller->GetPresetFromFile(file)) {
        m_Centre = file.windowCentre;
        m_Width = file.windowWidth;
    }
}

void AdjustementMPRMngrEdition::RefreshPage() {
    if (m_Mode == 1) {
        TakeShownWindow();
        if (GetHost() != nullptr)
            GetHost()->PreviewAdjustment(m_Opening);
    } else {
        m_Centre = m_Edited.windowCentre;
        m_Width = m_Edited.windowWidth;
        m_WindowReported = true;
        if (GetHost() != nullptr)
            GetHost()->PreviewAdjustment(VeloParamImageAdjustment(0.0, 0.0, false, m_Centre, m_Width, true,
                                                                  PlainOrigin, m_Edited.label, false));
    }
    ShowControls(m_Mode == 1, m_Edited.label, m_Edited.isDefault, m_Edited.favorite);
}

void AdjustementMPRMngrEdition::OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool) {
    if (parameter == nullptr)
        return;
    if (parameter->m_BrightnessContrastMode) {
        AdjustmentControls::ShowPercent(m_Brightness, SliderValue(parameter->m_Brightness));
        AdjustmentControls::ShowPercent(m_Contrast, SliderValue(parameter->m_Contrast));
    }
    if (parameter->m_HasWindow) {
        m_Centre = parameter->m_WindowCenter;
        m_Width = parameter->m_WindowWidth;
        m_WindowReported = true;
    }
}

bool AdjustementMPRMngrEdition::ValidateName(const wxString& name) {
    wxString message;
    if (name.EndsWith("*")) {
        message = _("A preset name can not end with *.");
    } else if (VeloWindowingPresetsController* controller = Controller()) {
        std::vector<wxString> labels;
        const bool unchanged = m_Mode == 0 && name == wxString::FromUTF8(m_Edited.label);
        if (!unchanged)
            for (const WindowingPreset& preset : controller->GetVOILuts())
                labels.push_back(wxString::FromUTF8(preset.label));
        labels.push_back(VeloWindowingPresetsController::GetPresetFromFileLabel());
        labels.push_back(VeloWindowingPresetsController::GetAnalysisLabel());
        for (const wxString& label : labels)
            if (label == name)
                message = name == VeloWindowingPresetsController::GetAnalysisLabel()
                              ? _("A preset with this name can not be created.")
                              : _("A preset with the same name already exists.");
    }
    return ShowMessage(message);
}

void AdjustementMPRMngrEdition::Commit() {
    const wxString name = m_Page.name->GetValue();
    WindowingPreset preset;
    preset.label = name.utf8_string();
    preset.windowCentre = m_Centre;
    preset.windowWidth = m_Width;
    preset.system = false;
    preset.version = "1.0";
    const bool isDefault = m_Page.isDefault->GetValue();
    const bool favorite = m_Page.favorite->GetValue();
    m_Result = VeloParamImageAdjustment(0.0, 0.0, false, m_Centre, m_Width, true, PlainOrigin, preset.label, false);
    if (VeloWindowingPresetsController* controller = Controller()) {
        if (m_Mode == 1)
            controller->AddVOILut(preset, isDefault, favorite);
        else
            controller->UpdateVOILut(m_Edited.key, preset, isDefault, favorite);
    }
    if (GetHost() != nullptr)
        GetHost()->OnCommand(5);
}

bool AdjustementMPRMngrEdition::Save() {
    VeloWindowingPresetsController* controller = Controller();
    if (!CheckWritable(controller != nullptr && controller->IsConfigFileWritable()) ||
        !ValidateName(m_Page.name->GetValue()))
        return false;
    Commit();
    if (GetHost() != nullptr)
        GetHost()->OnCommand(2);
    return true;
}

void AdjustementMPRMngrEdition::OnSlider(wxScrollEvent& event) {
    if (GetHost() != nullptr)
        GetHost()->PreviewAdjustment(VeloParamImageAdjustment(m_Brightness.slider->GetValue() / 100.0,
                                                              m_Contrast.slider->GetValue() / 100.0, true, 0.0, 0.0,
                                                              false, PlainOrigin, std::string(), false));
    event.Skip();
}

void AdjustementMPRMngrEdition::GoBack() {
    if (GetHost() != nullptr)
        GetHost()->OnCommand(2);
}

} // namespace Velo
