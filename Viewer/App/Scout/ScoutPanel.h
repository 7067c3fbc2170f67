#pragma once

#include "App/Scout/ScoutToolManager.h"

#include <wx/panel.h>

class VeloView3D;
class wxEraseEvent;

namespace VeloCore::ScoutTool {

// The scout dialog's content: a view, on a canvas of its own, of the scout manager's graphical object,
// in which the user places the scout. Made for dynamic creation; a panel made that way has its manager
// but no view. GUI thread.
class ScoutPanel : public wxPanel {
public:
    ScoutPanel();
    ScoutPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "ScoutPanel");
    ~ScoutPanel() override;

    void SetInput(const VeloParameters& parameters, const VeloParamScoutTool& scout) {
        m_Manager.SetInput(parameters, scout);
    }
    void Apply() { m_Manager.Apply(); }
    void Reset() { m_Manager.Reset(); }
    ScoutToolManager& GetManager() { return m_Manager; }
    // Null for a panel made without its content.
    VeloView3D* GetView() const { return m_View; }

private:
    void OnEraseBackground(wxEraseEvent& event);

    // Made before the view and gone after it.
    ScoutToolManager m_Manager;
    VeloView3D* m_View = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScoutPanel);
};

} // namespace VeloCore::ScoutTool
