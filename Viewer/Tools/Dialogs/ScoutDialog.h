#pragma once

#include "Windows/ModalDialog.h"

class VeloParamScoutTool;
class VeloParameters;
class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class Button2;
}
namespace VeloCore::ScoutTool {
class ScoutPanel;
}

namespace Velo {

// The modal frame of the scout tool: the scout panel's view of the volume, "Reset", which puts the
// scout back and leaves the dialog open, Cancel, and OK, which applies the scout to the layout before
// the dialog closes. GUI thread.
class ScoutDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    ScoutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxString& name = "VeloScoutDialog");
    ~ScoutDialog() override;

    void SetInput(const VeloParameters& parameters, const VeloParamScoutTool& scout);

    VeloCore::ScoutTool::ScoutPanel* GetScoutPanel() const { return m_Panel; }
    VantelGUIFramework::Basics::Button2* GetResetButton() const { return m_Reset; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_Ok; }
    VantelGUIFramework::Basics::Button2* GetCancelButton() const { return m_Cancel; }

private:
    void OnOk(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);

    VeloCore::ScoutTool::ScoutPanel* m_Panel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Reset = nullptr;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
};

} // namespace Velo
