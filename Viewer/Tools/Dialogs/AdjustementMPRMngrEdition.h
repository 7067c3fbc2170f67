#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Tools/Adjustment/AdjustmentControls.h"
#include "Tools/Dialogs/AdjustementMPRHost.h"
#include "Tools/Dialogs/PresetEditionPanel.h"
#include "Tools/Dialogs/VoilutListItem.h"

class VeloGraphicalObject;
class wxScrollEvent;

namespace Velo {

// The windowing-preset manager's edition page: the name, "Favorite" and "Default" of one preset,
// stored with the window the views last reported (notification 5 heard on the dialog notifier's
// object) as a new preset (mode 1) or under the edited one's key (mode 0), with OK once the name is
// valid and the preset file may be written. The brightness and contrast sliders preview a windowing
// at once in every view of the volume and in the page's own view. Cancel goes back storing nothing.
// GUI thread.
class AdjustementMPRMngrEdition : public PresetEditionPanel,
                                  public AdjustementMPR::IComponent,
                                  public VeloNotificationHandlerDefault {
public:
    // Registered as a handler of the graphical object (the dialog notifier's), which the preview shows.
    AdjustementMPRMngrEdition(VeloGraphicalObject* object, wxWindow* parent, wxWindowID id,
                              const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                              long style = wxTAB_TRAVERSAL);
    ~AdjustementMPRMngrEdition() override;

    // The opening and the result windowing become the adjustment; the preview view is activated.
    void SetCurrent(const VeloParamImageAdjustment& adjustment);
    void SetMode(int mode) { m_Mode = mode; }
    int GetMode() const { return m_Mode; }
    void LoadEntry(const VoilutEntry& entry) { m_Edited = entry; }
    // The controls for the mode and the windowing previewed, before the page shows.
    void RefreshPage();
    // OK: stored unless the preset file cannot be written or the name is not valid.
    bool Save() override;

    void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool own) override;

    const VeloParamImageAdjustment& GetResult() const { return m_Result; }
    double GetWindowCentre() const { return m_Centre; }
    double GetWindowWidth() const { return m_Width; }
    VantelGUIFramework::Basics::Slider* GetBrightnessSlider() const { return m_Brightness.slider; }
    VantelGUIFramework::Basics::Slider* GetContrastSlider() const { return m_Contrast.slider; }
    VantelGUIFramework::Basics::StaticText* GetBrightnessText() const { return m_Brightness.text; }
    VantelGUIFramework::Basics::StaticText* GetContrastText() const { return m_Contrast.text; }

private:
    // The window a new preset starts from before the views reported one: the opening windowing's, the
    // controller's current one, else the file's.
    void TakeShownWindow();
    bool ValidateName(const wxString& name);
    void Commit();

    void GoBack() override;
    void OnSlider(wxScrollEvent& event);

    AdjustmentControls::SliderRow m_Brightness;
    AdjustmentControls::SliderRow m_Contrast;
    VeloParamImageAdjustment m_Opening;
    VeloParamImageAdjustment m_Result;
    VoilutEntry m_Edited;
    double m_Centre = 0.0;
    double m_Width = 0.0;
    bool m_WindowReported = false;
    int m_Mode = 0;
};

} // namespace Velo
