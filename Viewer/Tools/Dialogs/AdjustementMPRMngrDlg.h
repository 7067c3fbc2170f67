#pragma once

#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Tools/Dialogs/AdjustementMPRHost.h"
#include "Tools/Dialogs/AdjustementMPRNotifier.h"
#include "Tools/Dialogs/PresetManagerDialog.h"

#include <vector>

class VeloParameters;

namespace Velo {

class AdjustementMPRMngrEdition;
class AdjustementMPRMngrSelection;

// The windowing-preset manager: the presets of the current application mode listed on its selection
// page (with the window read from the image file), one edited or made on its edition page, every
// windowing previewed in all views of the volume and in the edition page's own view through the
// dialog's notifier (notification 5). The panels change the controller's presets in memory; the preset
// file is written when the dialog closes, by OK and by Cancel alike. OK applies the selected windowing
// (and keeps it as the controller's current adjustment when it differs from the opening one); Cancel
// shows the opening windowing again. GUI thread.
class AdjustementMPRMngrDlg : public PresetManagerDialog, public AdjustementMPR::IHost {
public:
    explicit AdjustementMPRMngrDlg(wxWindow* parent, wxWindowID id = -1);
    ~AdjustementMPRMngrDlg() override;

    void Init(const VeloParameters& parameters, const VeloParamImageAdjustment& adjustment);

    void RegisterComponent(AdjustementMPR::IComponent* component) override;
    void OnCommand(int code) override;
    void PreviewAdjustment(const VeloParamImageAdjustment& adjustment) override;

    AdjustementMPRMngrSelection* GetSelection() const { return m_Selection; }
    AdjustementMPRMngrEdition* GetEdition() const { return m_Edition; }
    const VeloParamImageAdjustment& GetOpening() const { return m_Opening; }

private:
    void ShowingPage(int page) override;
    void Close(int code, const VeloParamImageAdjustment& applied);

    AdjustementMPRNotifier m_Notifier;
    AdjustementMPRMngrSelection* m_Selection = nullptr;
    AdjustementMPRMngrEdition* m_Edition = nullptr;
    std::vector<AdjustementMPR::IComponent*> m_Components;
    VeloParamImageAdjustment m_Opening;
};

} // namespace Velo
