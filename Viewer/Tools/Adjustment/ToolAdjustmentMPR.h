#pragma once

#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Presets/IObserverWindowingController.h"
#include "Tools/Adjustment/AdjustmentControls.h"

#include <wx/panel.h>

class VeloNotificationHandler;
class VeloParamImageFilter;
class VeloParameter;
class wxCommandEvent;
class wxScrollEvent;

namespace Velo {

// The "MPR :" section of the Display panel: how the slice views map voxel values to grey. A choice of
// the windowing presets of the current application mode (with the window read from the image file and
// the analysis's own), brightness, contrast and enhancement-filter sliders, a reset and the
// windowing-preset manager. Changes are requested as notifications 4 and 5 (image adjustment) and 6
// (filter) on behalf of the owner's handler; notified adjustments are shown. A preset changed here
// carries "*" after its name. GUI thread.
class ToolAdjustmentMPR : public wxPanel, public IObserverWindowingController {
public:
    ToolAdjustmentMPR(wxWindow* parent, VeloNotificationHandler* requester, wxWindowID id = wxID_ANY,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL);
    ~ToolAdjustmentMPR() override;

    void ShowManagerButton(bool show);
    void ShowFilterRow(bool show);
    void ShowPresetRow(bool show);
    void EnableManagerButton(bool enable);
    void ShowBrightness(double brightness);
    void ShowContrast(double contrast);
    void ShowFilter(const VeloParamImageFilter& filter);
    // Notifications 4 and 5: the preset of its label selected (never for "Analysis"), the sliders for a
    // relative adjustment, the star when it differs from the selected preset.
    void OnImageAdjustment(const VeloParamImageAdjustment& adjustment);
    void SelectPresetByLabel(const VeloParamImageAdjustment& adjustment);
    void SetModifiedStar(bool modified);
    void PostInteraction(bool starts);
    // The file's window, the mode's favourite presets (the default selected) and the analysis's window.
    void FillPresets();
    void OnPresetsChanged() override { FillPresets(); }

    // 32 grey columns of the window over 0 to 4095, on grey, a 1-pixel margin (34 by 10 pixels).
    static wxBitmap BuildWindowingPreview(double centre, double width);

    const wxString& GetCurrentLabel() const { return m_CurrentLabel; }
    bool IsModified() const { return m_Modified; }
    VantelGUIFramework::Basics::BlackComboBox* GetPresetCombo() const { return m_Combo; }
    VantelGUIFramework::Basics::Slider* GetBrightnessSlider() const { return m_Brightness.slider; }
    VantelGUIFramework::Basics::Slider* GetContrastSlider() const { return m_Contrast.slider; }
    VantelGUIFramework::Basics::Slider* GetFilterSlider() const { return m_Filter.slider; }
    VantelGUIFramework::Basics::StaticText* GetBrightnessText() const { return m_Brightness.text; }
    VantelGUIFramework::Basics::Button* GetResetButton() const { return m_Reset; }
    VantelGUIFramework::Basics::Button* GetManagerButton() const { return m_Manager; }
    wxWindow* GetFilterRow() const { return m_FilterPanel; }
    wxWindow* GetPresetRow() const { return m_PresetPanel; }

private:
    void Request(int id, const VeloParameter& parameter);
    int AppendPreset(const VeloParamImageAdjustment& adjustment);
    const VeloParamImageAdjustment* PresetAt(int index) const;
    VeloParamImageAdjustment SliderAdjustment() const;

    void OnBrightnessContrast(wxScrollEvent& event);
    void OnFilterSlider(wxScrollEvent& event);
    void OnPresetChosen(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnManager(wxCommandEvent& event);

    VeloNotificationHandler* m_Requester;
    double m_BrightnessValue = 0.5;
    double m_ContrastValue = 0.5;
    wxString m_CurrentLabel;
    bool m_Modified = false;
    bool m_ManagerShown = true;
    bool m_FilterShown = true;
    bool m_PresetShown = true;
    VantelGUIFramework::Basics::Button* m_Manager = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Combo = nullptr;
    wxPanel* m_PresetPanel = nullptr;
    wxPanel* m_FilterPanel = nullptr;
    AdjustmentControls::SliderRow m_Brightness;
    AdjustmentControls::SliderRow m_Contrast;
    AdjustmentControls::SliderRow m_Filter;
    VantelGUIFramework::Basics::Button* m_Reset = nullptr;
};

} // namespace Velo
