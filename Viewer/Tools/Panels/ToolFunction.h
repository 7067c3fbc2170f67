#pragma once

#include "Core/Notification/VeloNotificationHandlerDefault.h"
#include "Tools/Panels/ToolBase.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class wxGridSizer;

namespace VantelGUIFramework::Basics {
class ToggleButton;
}

namespace VeloDesign {
class ObjectsList;
}

namespace Velo {

class ListItem;

// The side-bar panel "Tools" of a tab page: the mouse modes that create measures, arches, implants,
// canals, segmentations, notes, arrows and virtual-scalpel regions, the selection mode and the crop
// box's toggle, with one objects list per object kind below the buttons (one shown at a time). A mode
// chosen here is posted as the views' interaction mode; the buttons show the mode of the interaction
// notification that comes back, not the last click. The graphic-object notifications become the
// lists' rows, enabled by the view the tab shows. Which buttons and lists exist depends on the tab
// kind (the access controller), the stand-alone flag and the "Advance" switches. GUI thread.
class ToolFunction : public VeloDesign::ToolBase, public VeloNotificationHandlerDefault {
public:
    ToolFunction(wxWindow* parent, wxWindowID id, const int& tabKind, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~ToolFunction() override;

    // With activate: the mode's own steps (ActivateMode); without: only its interaction posted.
    void SelectMode(int mode, bool activate);
    void ActivateMode(int mode, bool multi);
    // The mode as the panel's current one: buttons, the mode's list shown, the switch logged.
    void OnModeChanged(int mode, bool active);
    void UpdateModeButtons(int mode);

    void ToggleCollapse(wxCommandEvent& event) override;
    // Every list emptied.
    void ResetContent() override;

    VeloDesign::ObjectsList* CreateObjectsList(int kind);
    void ShowObjectsList(VeloDesign::ObjectsList* list, bool show);
    void AddObjectItem(const VeloParamGraphicObject& parameter);
    // Rows enabled by the view shown: measures and notes by their view and slice offset, arch and TMJ
    // lines by the tab whose layout shows.
    void UpdateListItemStates();
    // The list of the type's family; null when it has none.
    VeloDesign::ObjectsList* FindObjectsList(int objectType) const;
    ListItem* FindListItem(int id, int objectType) const;
    bool HasObjects(int mode) const;
    bool IsListShowingAll(int objectType) const;
    // The first "ROI #<n>" no region row is named.
    std::string NextRegionName() const;

    // Notifications.
    void OnMode3D(const VeloParamMode3D* parameter, bool own) override;
    void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) override;
    void OnParameters(const VeloParameters* parameter, bool own) override;
    void OnReset(bool own) override;
    void OnShowCropTool(const VeloParamShowCropTool* parameter, bool own) override;
    void OnView(const VeloParamView* parameter, bool own) override;
    void OnViewChanged(const VeloParamView* parameter, bool own) override;
    void OnViewSplit(const VeloParamViewSplit* parameter, bool own) override;
    void OnInteractionMode(const VeloParamInteractionMode* parameter, bool own) override;
    void OnMeasure(const VeloParamMeasure* parameter, bool own) override;
    void OnImplantInfo(const VeloParamImplant* parameter, bool own) override;
    void OnNoteClicked(const VeloParamGraphicObject* parameter, bool own) override;
    void OnNoteActivated(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectColor(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectReplaced(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectRadius(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectMeshInfo(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectInfo(const VeloParamGraphicObject* parameter, bool own) override;

    // The implant's three catalogue lines and its dimensions in the user's length unit (whole
    // millimetres without calibration).
    wxString BuildImplantDescription(const VeloParamImplant& implant) const;

    // The button standing for the mode now (a multi-mode button for each of its modes once shown);
    // null when none does.
    wxWindow* GetModeButton(int mode) const;
    // The modes of a multi-mode button in entry order; empty for another control.
    std::vector<int> GetButtonModes(wxWindow* button) const;
    VantelGUIFramework::Basics::ToggleButton* GetCropBoxToggle() const { return m_CropBox; }
    VeloDesign::ObjectsList* GetObjectsList(int kind) const;
    int GetCurrentMode() const { return m_CurrentMode; }
    bool IsMulti() const { return m_Multi; }
    wxGridSizer* GetButtonGrid() const { return m_Grid; }

private:
    void AddModeButton(const std::vector<int>& modes, int position);
    void CreateMeasureButtons();
    void CreateArchButton(int position, bool createList);
    void RebuildArchButton();
    void CreateCropBoxButton();
    void OnModeButton(wxCommandEvent& event);
    void OnModeListSelected(wxCommandEvent& event);
    void OnObjectKindSelected(wxCommandEvent& event);
    void OnCropBox(wxCommandEvent& event);
    void PostInteraction(int mode, bool multi, bool active);
    bool ConfirmReplace(int mode, const wxString& message, bool multi);
    // The measures listed whose view is one of the types.
    int CountMeasuresOn(std::initializer_list<int> viewTypes) const;
    // The replacement question of an arch (or temporal bone) and of a TMJ (or ear) with the measures
    // drawn on the views that cut along it, which go with it.
    wxString WithCurveMeasures(const wxString& message) const;
    wxString WithSegmentMeasures(const wxString& message) const;
    bool CheckObjectLimit(int mode, unsigned limit);
    void EnableModeButton(int mode, bool enable);
    bool IsCropBoxLayout() const;
    bool SliceOffsetVisible(int ownerType, int offset) const;
    std::vector<ListItem*> Items(int kind) const;
    bool IsToolEnabled(int tool) const;
    // The list shown as the user asked for it (a note clicked in a view, a kind chosen): the panel
    // unfolds, folded or not.
    void Unfold(VeloDesign::ObjectsList* list);

    std::map<int, VeloDesign::ObjectsList*> m_Lists;
    std::map<int, wxWindow*> m_ButtonOfMode;
    std::map<wxWindow*, int> m_ModeOfButton;
    std::map<wxWindow*, std::vector<int>> m_MultiModes;
    VantelGUIFramework::Basics::ToggleButton* m_CropBox = nullptr;
    wxGridSizer* m_Grid = nullptr;
    wxBoxSizer* m_ListColumn = nullptr;
    int m_CurrentMode = 23;
    int m_ShownList = -1;
    // The user folded the panel with its arrow: it stays folded, its list hidden, through the mode
    // changes, tool picks and loads that come meanwhile, until the user unfolds it or asks for a list.
    // Kept for the tab among the user's settings, so that the tab's next panel starts so.
    bool m_Folded = false;
    bool m_Multi = false;
    bool m_Calibrated = false;
    bool m_AutoArch = false;
    std::map<int, int> m_OwnSplits;
    std::map<int, int> m_LayoutSplits;
    int m_CurrentViewMode = 0;
    int m_LayoutViewMode = 0;
    int m_OwnLayoutMode = 0;
    wxString m_MedicalObject;
};

} // namespace Velo
