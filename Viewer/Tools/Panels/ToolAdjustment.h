#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Presets/IObserverRenderingManager.h"
#include "Tools/Panels/ToolBase.h"

#include <map>

class wxCommandEvent;
class wxGridSizer;
class wxPanel;

namespace VantelGUIFramework::Basics {
class Button;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace VeloCore {
class VeloToolMouseMode;
}

namespace Velo {

class ToolAdjustment3D;
class ToolAdjustmentMPR;

// The side-bar panel "Display" of a tab page: the MPR, 3D and mouse sections, each opened by its own
// toggle, and the button that starts the scout tool. Which sections and controls exist is fixed at
// construction by the tab kind, the access controller and the start-up 3D setting. As the handler of
// its tab's graphical object it hands each notification to the section concerned, counts the tab's
// objects per family (the scout needs a curve or a segment in their layouts) and follows the rendering
// catalogue's edits for the palette list. GUI thread.
class ToolAdjustment : public VeloDesign::ToolBase,
                       public VeloNotificationHandlerDefault,
                       public IObserverRenderingManager {
public:
    ToolAdjustment(wxWindow* parent, wxWindowID id, const int& tabKind, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~ToolAdjustment() override;

    void ToggleCollapse(wxCommandEvent& event) override;
    // Each section shown exactly while its toggle is pressed; the arrow pressed while one is.
    virtual void UpdateLayout();
    // Notification 18 asking for the scout tool in the current layout.
    virtual void OnScoutTool(wxCommandEvent& event);
    // Nothing before the first layout is known; disabled on false; on true enabled in the resample and
    // segment layouts exactly while such an object exists, other layouts left as they are.
    virtual void UpdateScoutButton(bool enable);

    void OnRenderingManagerChanged() override;

    void OnMode3D(const VeloParamMode3D* parameter, bool own) override;
    void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) override;
    void OnImageAdjustment(const VeloParamImageAdjustment* parameter, bool own) override;
    void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool own) override;
    void OnImageFilter(const VeloParamImageFilter* parameter, bool own) override;
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool own) override;
    void On3DAdjustment(const VeloParam3DAdjustment* parameter, bool own) override;
    void OnMouseMode(const VeloParamMouseMode* parameter, bool own) override;
    void On3DTools(const VeloParam3DTools* parameter, bool own) override;
    void OnSynchronizeMode(const VeloParamSynchronizeMode* parameter, bool own) override;

    // Null for what the panel does not have.
    VantelGUIFramework::Basics::ToggleButton* GetMprToggle() const { return m_MprToggle; }
    VantelGUIFramework::Basics::ToggleButton* Get3DToggle() const { return m_3DToggle; }
    VantelGUIFramework::Basics::ToggleButton* GetMouseToggle() const { return m_MouseToggle; }
    VantelGUIFramework::Basics::Button* GetScoutButton() const { return m_Scout; }
    ToolAdjustmentMPR* GetMprPanel() const { return m_Mpr; }
    ToolAdjustment3D* Get3DPanel() const { return m_3D; }
    VeloCore::VeloToolMouseMode* GetMousePanel() const { return m_Mouse; }
    int GetLayoutMode() const { return m_LayoutMode; }
    const std::map<int, int>& GetObjectCounts() const { return m_Counts; }

private:
    VantelGUIFramework::Basics::ToggleButton* AddToggle(const char* label, const char* art, const char* toolTip);
    void FillPalettes();
    void CountObject(const VeloParamGraphicObject* parameter, int change);
    void RestoreManagerButtons();
    void OnSectionToggle(wxCommandEvent&) { UpdateLayout(); }

    wxPanel* m_Inner = nullptr;
    wxGridSizer* m_Grid = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_MprToggle = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_3DToggle = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_MouseToggle = nullptr;
    ToolAdjustment3D* m_3D = nullptr;
    ToolAdjustmentMPR* m_Mpr = nullptr;
    VeloCore::VeloToolMouseMode* m_Mouse = nullptr;
    wxPanel* m_Separator = nullptr;
    VantelGUIFramework::Basics::Button* m_Scout = nullptr;
    VeloParamMedicalObject m_MedicalObject;
    bool m_PresetsFilled = false;
    int m_LayoutMode = 0;
    std::map<int, int> m_Counts;
    bool m_3DManagerAllowed = false;
    bool m_MprManagerAllowed = false;
};

} // namespace Velo
