#pragma once

#include "Core/Slicing/ISlicingView.h"
#include "Core/Slicing/SlicingManager.h"

#include <wx/panel.h>

#include <memory>
#include <utility>
#include <vector>

class VeloView3D;
class wxBoxSizer;
class wxCommandEvent;
class wxEraseEvent;
class wxScrolledWindow;
class wxStaticText;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class Button2;
class HeldText;
class RadioButton;
class StaticText;
class TextCtrl;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace VeloCore {
class VeloToolMouseMode;
}

namespace VeloCore::SlicingTool {

// The slicing tool's settings beside a view of its own of the manager's graphical object: the slice
// types of the tab, the slice count with its lock, parallel or angular slicing with their spacings,
// the slab of the slices, the print template, the mouse settings and the series' description (its limit
// said under it), with the manager's messages in red below and the buttons that restore or save the
// stored presets. Every choice goes to the manager, which refreshes the panel as its view. Made for
// dynamic creation; a panel made that way has its manager but no controls. GUI thread.
class SlicingPanel : public wxPanel, public ISlicingView {
public:
    SlicingPanel();
    SlicingPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                 const wxString& name = "SlicingPanel");
    ~SlicingPanel() override;

    // The manager initialised for the tab, the view given the volume's voxel size; then the lists are
    // filled and the controls shown as the current slice type has them.
    void SetInput(const VeloParameters& parameters, const VeloParamPrint& print, const Presets& presets);
    void BuildSliceTypeButtons();
    void FillAngleSteps();
    void FillIntegrationModes();
    void FillPrintTemplates();
    void FillSpacingAndThickness();
    void RefreshControls();
    // The slices made, printed with the flag; false, with the reason shown, when nothing was made.
    bool Extract(bool print);

    void Update(bool rebuild) override;
    VeloNotificationHandler* GetNotificationHandler() override;

    SlicingManager& GetManager() { return m_Manager; }
    VeloView3D* GetView() const { return m_View; }
    wxScrolledWindow* GetColumn() const { return m_Column; }
    VantelGUIFramework::Basics::RadioButton* GetSliceTypeButton(int sliceType) const;
    VantelGUIFramework::Basics::TextCtrl* GetCountText() const { return m_Count; }
    VantelGUIFramework::Basics::ToggleButton* GetLockToggle() const { return m_Lock; }
    VantelGUIFramework::Basics::RadioButton* GetParallelRadio() const { return m_Parallel; }
    VantelGUIFramework::Basics::RadioButton* GetAngularRadio() const { return m_Angular; }
    VantelGUIFramework::Basics::BlackComboBox* GetSpacingCombo() const { return m_Spacings; }
    VantelGUIFramework::Basics::BlackComboBox* GetAngleCombo() const { return m_Angles; }
    VantelGUIFramework::Basics::BlackComboBox* GetThicknessCombo() const { return m_Thicknesses; }
    VantelGUIFramework::Basics::BlackComboBox* GetIntegrationModeCombo() const { return m_Modes; }
    VantelGUIFramework::Basics::BlackComboBox* GetTemplateCombo() const { return m_Templates; }
    VantelGUIFramework::Basics::TextCtrl* GetDescriptionText() const { return m_Description; }
    // The text under the description that says its limit.
    wxStaticText* GetDescriptionLimitText() const { return m_DescriptionLimit; }
    VeloToolMouseMode* GetMousePanel() const { return m_Mouse; }
    wxString GetMessageText() const;
    VantelGUIFramework::Basics::Button2* GetRestoreButton() const { return m_Restore; }
    VantelGUIFramework::Basics::Button2* GetSaveButton() const { return m_Save; }

    // A spacing or thickness as the combos show it: with a unit thickness its length in the user's unit,
    // else "<n> pxl".
    static wxString FormatLengthChoice(double value, double unitThickness);
    // The user's display factor of a length: the inch per millimetre for the inch unit, else 1; 1 for a
    // length that is not positive.
    static double GetDisplayFactor(double length);

private:
    void BuildControls();
    void ConnectHandlers(bool connect);
    wxBoxSizer* AddComboRow(wxBoxSizer* column, const char* label, VantelGUIFramework::Basics::BlackComboBox*& combo,
                            bool indented);
    void FillSpacings(double unitThickness);
    void FillThicknesses(double unitThickness, int maximum);
    void UpdateCountControls();
    void UpdateModeControls();
    void ApplyMouseActions(int left, int wheel);
    void UpdateSliceTypeSelection();
    void UpdatePresetButtons();
    void ShowCurrentMessage();
    void ShowMessage(const wxString& text);

    void OnCount(wxCommandEvent& event);
    void OnLock(wxCommandEvent& event);
    void OnParallel(wxCommandEvent& event);
    void OnAngular(wxCommandEvent& event);
    void OnSpacing(wxCommandEvent& event);
    void OnAngle(wxCommandEvent& event);
    void OnThickness(wxCommandEvent& event);
    void OnIntegrationMode(wxCommandEvent& event);
    void OnTemplate(wxCommandEvent& event);
    void OnDescription(wxCommandEvent& event);
    void OnSliceType(wxCommandEvent& event);
    void OnRestore(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    // Made before the controls and gone after them.
    SlicingManager m_Manager;
    bool m_Connected = false;
    wxScrolledWindow* m_Column = nullptr;
    wxBoxSizer* m_SliceTypes = nullptr;
    std::vector<std::pair<VantelGUIFramework::Basics::RadioButton*, int>> m_SliceTypeButtons;
    VantelGUIFramework::Basics::TextCtrl* m_Count = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Lock = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Parallel = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Angular = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Spacings = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Angles = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Thicknesses = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Modes = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Templates = nullptr;
    wxBoxSizer* m_SpacingRow = nullptr;
    wxBoxSizer* m_AngleRow = nullptr;
    VeloToolMouseMode* m_Mouse = nullptr;
    VantelGUIFramework::Basics::TextCtrl* m_Description = nullptr;
    std::unique_ptr<VantelGUIFramework::Basics::HeldText> m_HeldDescription;
    wxStaticText* m_DescriptionLimit = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Message = nullptr;
    VantelGUIFramework::Basics::Button2* m_Restore = nullptr;
    VantelGUIFramework::Basics::Button2* m_Save = nullptr;
    VeloView3D* m_View = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SlicingPanel);
};

} // namespace VeloCore::SlicingTool
