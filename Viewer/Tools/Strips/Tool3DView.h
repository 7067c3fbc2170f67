#pragma once

#include "App/Containers/IIntegratedToolsBase.h"

#include <wx/panel.h>

class VeloParam3DAdjustment;
class VeloParam3DClasses;
class wxCommandEvent;

namespace VantelGUIFramework::Basics {
class Button;
class MultiRangeSlider;
class MultiRangeEvent;
} // namespace VantelGUIFramework::Basics

namespace VeloCore {
class IIntegratedToolsNotificationHanlder;
}

namespace Velo {

// The tool strip of a 3D view: a slider whose thumbs cut the 0 to 100 intensity scale into the anatomic
// classes of the realistic rendering, between two "Trimmed" ranges, and a Reset button. Its view hands
// it the 3D adjustment (the classes' names and colours) and the classes (their limits); a moved thumb
// reports the interaction and the classes its thumbs now give, Reset the classes the rendering manager
// keeps. Nothing is reported until the view's handler is set. GUI thread.
class Tool3DView : public wxPanel, public VeloCore::IIntegratedToolsBase {
public:
    Tool3DView(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~Tool3DView() override;

    // Not owned.
    void SetNotificationHandler(VeloCore::IIntegratedToolsNotificationHanlder* handler) { m_Handler = handler; }
    // A 3D adjustment gives the ranges, 3D classes the thumbs; other sections are passed over.
    void UpdateTool(const VeloParameter& parameter) override;

    VantelGUIFramework::Basics::MultiRangeSlider* GetSlider() const { return m_Slider; }
    VantelGUIFramework::Basics::Button* GetResetButton() const { return m_Reset; }

private:
    void SetRangesFromAdjustment(const VeloParam3DAdjustment& adjustment);
    void SetThumbsFromClasses(const VeloParam3DClasses& classes);
    void NotifyClasses();
    void OnSliderChanged(VantelGUIFramework::Basics::MultiRangeEvent& event);
    void OnReset(wxCommandEvent& event);

    VantelGUIFramework::Basics::MultiRangeSlider* m_Slider = nullptr;
    VantelGUIFramework::Basics::Button* m_Reset = nullptr;
    VeloCore::IIntegratedToolsNotificationHanlder* m_Handler = nullptr;
};

} // namespace Velo
