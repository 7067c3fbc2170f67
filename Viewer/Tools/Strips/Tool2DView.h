#pragma once

#include "App/Containers/IIntegratedToolsBase.h"

#include <wx/panel.h>

class wxScrollEvent;

namespace VantelGUIFramework::Basics {
class Slider;
}

namespace VeloCore {
class IIntegratedToolsNotificationHanlder;
}

namespace Velo {

// The tool strip of a 2D view: a slider (0 to 100) that moves the cut plane of its plane along the
// plane's range. A drag reports the interaction's start at each step and its end when the thumb is let
// go, each followed by the position (the value / 100); the view hands the strip the plane's position
// back. Nothing is reported until the view's handler is set. GUI thread.
class Tool2DView : public wxPanel, public VeloCore::IIntegratedToolsBase {
public:
    Tool2DView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~Tool2DView() override;

    // Not owned.
    void SetNotificationHandler(VeloCore::IIntegratedToolsNotificationHanlder* handler) { m_Handler = handler; }
    void SetPlaneId(int planeId) { m_PlaneId = planeId; }
    int GetPlaneId() const { return m_PlaneId; }
    // A plane position puts the slider at the position x 100, rounded half up; other sections are
    // passed over.
    void UpdateTool(const VeloParameter& parameter) override;

    VantelGUIFramework::Basics::Slider* GetSlider() const { return m_Slider; }

private:
    void OnSliderChanged(wxScrollEvent& event);

    VantelGUIFramework::Basics::Slider* m_Slider = nullptr;
    VeloCore::IIntegratedToolsNotificationHanlder* m_Handler = nullptr;
    int m_PlaneId = 0;
};

} // namespace Velo
