#pragma once

#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Scalpel/IRegionOfInterestView.h"
#include "Core/Scalpel/ROIManager.h"

#include "Controls/ToggleGroup.h"
#include "Windows/ModalDialog.h"

class VeloCanvas3D;
class VeloParameters;
class VeloView3D;
class wxCommandEvent;
class wxPaintEvent;
class wxTextCtrl;

namespace VantelGUIFramework::Basics {
class Button;
class Button2;
class StaticText;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace Velo {

// The virtual scalpel's dialog: the user traces a region of interest of the volume with closed
// multilines in the 2D views of its own 3D view (kind 0, the scalpel's "Type"), or cuts the volume in
// its 3D scene keeping the inside or the outside (kind 1, with the orbit, inside and outside toggles
// and Undo and Redo), names the region and keeps it with OK. The region manager it holds owns the
// graphical object its view shows and tells it when the region is being drawn or becomes valid; OK
// and "3D Convert" (kind 0) are enabled only while the region is valid. Escape does not close it.
// GUI thread.
class ScalpelDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    // The scalpel section is copied: the dialog's manager works on the copy.
    ScalpelDialog(wxWindow* parent, wxWindowID id, const VeloParamScalpel& scalpel,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  const wxString& name = "VeloScalpelDialog");
    ~ScalpelDialog() override;

    // Before the dialog shows: the name field and the region name from the scalpel, the view's layout
    // made for the scalpel's kind, the manager started on the set that opened the dialog, contour
    // drawing started (kind 0), a region that exists opened for editing.
    void Init(VeloParameters& parameters);
    // The controls from the manager's state (what the manager calls after every change of it).
    void UpdateControls();
    // False, with its message shown, while the region has no name.
    bool Validate() override;

    int GetKind() const { return m_Scalpel.m_Type == 1 ? 1 : 0; }
    VeloCore::RegionOfInterestTool::ROIManager& GetManager() { return m_Manager; }
    VeloView3D* GetView() const { return m_View; }
    wxTextCtrl* GetNameField() const { return m_Name; }
    VantelGUIFramework::Basics::StaticText* GetMessage() const { return m_Message; }
    // Null for kind 0.
    VantelGUIFramework::Basics::ToggleButton* GetOrbitToggle() const { return m_Orbit; }
    VantelGUIFramework::Basics::ToggleButton* GetInsideToggle() const { return m_Inside; }
    VantelGUIFramework::Basics::ToggleButton* GetOutsideToggle() const { return m_Outside; }
    VantelGUIFramework::Basics::Button* GetUndoButton() const { return m_Undo; }
    VantelGUIFramework::Basics::Button* GetRedoButton() const { return m_Redo; }
    // Null unless the advanced setting "Display ROI Volume" is on.
    VantelGUIFramework::Basics::StaticText* GetVolumeValue() const { return m_Volume; }
    VantelGUIFramework::Basics::Button2* GetResetButton() const { return m_Reset; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_Ok; }
    // Null for kind 1.
    VantelGUIFramework::Basics::Button2* GetConvertButton() const { return m_Convert; }

protected:
    virtual void OnNameChanged(wxCommandEvent& event);
    virtual void OnOk(wxCommandEvent& event);
    virtual void OnCancel(wxCommandEvent& event);
    virtual void OnReset(wxCommandEvent& event);
    virtual void OnConvert(wxCommandEvent& event);
    virtual void OnOrbit(wxCommandEvent& event);
    virtual void OnInside(wxCommandEvent& event);
    virtual void OnOutside(wxCommandEvent& event);
    virtual void OnUndo(wxCommandEvent& event);
    virtual void OnRedo(wxCommandEvent& event);

private:
    // The manager's refreshes reach the dialog through this: a window's own Update repaints it at
    // once, which the manager's must not replace.
    class RegionView : public VeloCore::RegionOfInterestTool::IRegionOfInterestView {
    public:
        explicit RegionView(ScalpelDialog& dialog) : m_Dialog(dialog) {}
        void Update() override { m_Dialog.UpdateControls(); }

    private:
        ScalpelDialog& m_Dialog;
    };

    void BuildControls();
    void OnFirstPaint(wxPaintEvent& event);
    void ConnectHandlers(bool connect);
    // Undo and Redo each enabled when allowed and the library can undo (redo) a cut step.
    void EnableUndoRedo(bool allowed);
    void EnableValidation(bool enable);
    void ShowVolume();
    void SetMessage(const wxString& text);
    // The view's reaction to object creation started (48) or done (49).
    void TellViewCreation(bool started);

    VeloParamScalpel m_Scalpel;
    VeloCore::RegionOfInterestTool::ROIManager m_Manager;
    RegionView m_RegionView{*this};
    VantelGUIFramework::Managers::ToggleGroup m_Toggles;
    VeloView3D* m_View = nullptr;
    VeloCanvas3D* m_Canvas = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Orbit = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Inside = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Outside = nullptr;
    VantelGUIFramework::Basics::Button* m_Undo = nullptr;
    VantelGUIFramework::Basics::Button* m_Redo = nullptr;
    wxTextCtrl* m_Name = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Message = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Volume = nullptr;
    VantelGUIFramework::Basics::Button2* m_Reset = nullptr;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
    VantelGUIFramework::Basics::Button2* m_Convert = nullptr;
    bool m_Connected = false;
};

} // namespace Velo
