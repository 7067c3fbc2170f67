#pragma once

#include <wx/panel.h>

#include <vector>

class VeloParameter;
class VeloViewContainerToolBar;
class VeloViewToolBarNotificationHandler;
class wxScrollBar;
class wxStaticText;
class wxCommandEvent;
class wxScrollEvent;

namespace VantelGUIFramework::Basics {
class Button;
class BlackComboBox;
} // namespace VantelGUIFramework::Basics
namespace VantelGUIFramework::Advanced {
class ToolButton;
}
namespace VeloCore {
class IIntegratedToolsCreator;
class IIntegratedToolsNotificationHanlder;
} // namespace VeloCore

// What the layout of a canvas gives a container at creation; read only by the constructors. The
// handlers are not owned and must outlive the container.
struct VeloViewContainerCreation {
    int viewType = 0;
    int viewMode = 0;
    // The volume's kind as the library reports it: 0, 1, 16 or 17.
    int volumeKind = 0;
    VeloViewToolBarNotificationHandler* toolBarHandler = nullptr;
    VeloCore::IIntegratedToolsCreator* toolsCreator = nullptr;
    VeloCore::IIntegratedToolsNotificationHanlder* toolsHandler = nullptr;
    wxWindow* parent = nullptr;
    int windowId = -1;
    int x = 0, y = 0, width = 0, height = 0;
    // Which toolbar controls the container may create (bits 0x1 to 0x200).
    int controlMask = 0;
};

// The window of one view of a layout: a toolbar strip above the panel that the library renders into.
// It keeps the per-view state its toolbar edits (split, split spacing, slab thickness and mode, slice
// offset, cut-plane display, scalpel side), turns each choice into one call of the view's toolbar
// handler, and offers the canvas the setters through which the library's state comes back without
// notifying. Itself the container of the localizer views, with an empty black toolbar. GUI thread.
class VeloViewContainer : public wxPanel {
public:
    // Control ids, dispatched by the container.
    enum ControlId {
        IdMaximize = 0, IdMinimize = 1, IdSplit = 2, IdSplitSpacing = 3, IdSagittal = 4, IdCoronal = 5,
        IdAxial = 6, IdPerspective = 7, IdDualScreen = 8, IdThickness = 9, IdSliceOffset = 10, IdSnapshot = 11,
        IdIntegrationMode = 12, IdColumnCount = 13, IdReviewScroll = 14, IdCutPlaneMode = 15,
        IdScalpelInside = 16, IdDeleteRegion = 17, IdScalpelOutside = 18
    };
    // Control mask bits.
    enum ControlBit {
        BitMaximize = 0x1, BitDualScreen = 0x2, BitSplit = 0x4, BitOrientation = 0x8, BitThickness = 0x10,
        BitSliceOffset = 0x20, BitSnapshot = 0x40, BitIntegrationMode = 0x80, BitCutPlaneMode = 0x100,
        BitScalpel = 0x200
    };

    explicit VeloViewContainer(const VeloViewContainerCreation& creation);
    ~VeloViewContainer() override;

    virtual void SetPixelSpacing(double& x, double& y, double& z);
    virtual int ChooseDefaultSplitSpacing();
    virtual void SetVolumeDimensions(double& x, double& y, double& z);
    virtual void ApplyColours();
    virtual void CreateToolBarControls() {}
    virtual bool ShowIntegratedTools(bool& show);
    // As ShowIntegratedTools; with `keepRoom` a strip shown goes with its tools alone, its room kept
    // under the view (until the strip shows again or goes without it), so that the view keeps its size.
    bool ShowIntegratedTools(bool show, bool keepRoom);
    virtual void SetViewport(double& left, double& top, double& right, double& bottom);
    virtual void GetViewport(double& left, double& top, double& right, double& bottom);
    virtual void UpdateSnapshotState();
    virtual void SetPixelSize(double& size);
    virtual void SetMaxThickness(int& thickness);

    // The native window of the view panel that the library renders into; null without one.
    WXWidget GetViewHandle() const;
    wxPanel* GetViewPanel() const { return m_ViewPanel; }
    // The window in the view panel that the library renders the view into, as the canvas's layout made
    // it; null before.
    void SetViewWindow(wxWindow* window) { m_ViewWindow = window; }
    wxWindow* GetViewWindow() const { return m_ViewWindow; }
    // The handler the toolbar's actions go to from now on.
    void SetToolBarHandler(VeloViewToolBarNotificationHandler* handler) { m_Handler = handler; }
    VeloViewToolBarNotificationHandler* GetToolBarHandler() const { return m_Handler; }
    VeloViewContainerToolBar* GetToolBar() const { return m_ToolBar; }

    void SetSnapshotAllowed(bool& allowed);
    void UpdateMaximizeButtons(int& maximisedViewType);
    void SetCurvesAvailable(bool& resampleCurve, bool& segmentCurve);
    void EnableToolBar(bool& enable);
    void SetZoom(double& zoom);
    void SetReviewState(unsigned& count, int& current, double& position, double& visible);
    void ResetReviewPosition();
    void UpdateIntegratedTools(const VeloParameter& parameter);
    void UpdateUnits();
    void GetSplitSpacingText(std::string& text) const;
    void GetThicknessText(std::string& text) const;
    void GetIntegrationModeText(std::string& text) const;

    void SetSplit(int& first, int& second);
    void SetSplitSpacing(int& spacing);
    void SetIntegration(int& thickness);
    void SetIntegrationMode(int& mode);
    void SetCutPlaneMode(int mode, bool enabled);
    void SetScalpelInside(bool& inside);

    // State, for the canvas and for inspection.
    int GetViewType() const { return m_ViewType; }
    int GetViewMode() const { return m_ViewMode; }
    // The layout mode the canvas shows now (a maximised mode or its layout again).
    void SetViewMode(int mode) { m_ViewMode = mode; }
    int GetSplitFirst() const { return m_SplitFirst; }
    int GetSplitSecond() const { return m_SplitSecond; }
    int GetSplitSpacing() const { return m_SplitSpacing; }
    int GetThickness() const { return m_Thickness; }
    int GetIntegrationMode() const { return m_IntegrationMode; }
    double GetSliceOffset() const { return m_SliceOffset; }
    double GetPixelSize() const { return m_PixelSize; }
    int GetMaxThickness() const { return m_MaxThickness; }
    int GetCutPlaneMode() const { return m_CutPlaneMode; }
    bool IsScalpelInside() const { return m_ScalpelInside; }
    bool IsContentAvailable() const { return m_ContentAvailable; }
    const std::vector<int>& GetThicknessValues() const { return m_ThicknessValues; }
    const std::vector<int>& GetSplitSpacingValues() const { return m_SplitSpacingValues; }
    const std::vector<double>& GetSliceOffsetValues() const { return m_SliceOffsetValues; }

    // The controls (null when not created).
    VantelGUIFramework::Basics::Button* GetMaximizeButton() const { return m_Maximize; }
    VantelGUIFramework::Basics::Button* GetMinimizeButton() const { return m_Minimize; }
    VantelGUIFramework::Advanced::ToolButton* GetSnapshotButton() const { return m_Snapshot; }
    VantelGUIFramework::Advanced::ToolButton* GetCutPlaneButton() const { return m_CutPlane; }
    VantelGUIFramework::Basics::BlackComboBox* GetSplitChooser() const { return m_SplitChooser; }
    VantelGUIFramework::Basics::BlackComboBox* GetIntegrationChooser() const { return m_IntegrationChooser; }
    VantelGUIFramework::Basics::BlackComboBox* GetSplitSpacingChooser() const { return m_SplitSpacingChooser; }
    VantelGUIFramework::Basics::BlackComboBox* GetThicknessChooser() const { return m_ThicknessChooser; }
    VantelGUIFramework::Basics::BlackComboBox* GetSliceOffsetChooser() const { return m_SliceOffsetChooser; }
    VantelGUIFramework::Basics::BlackComboBox* GetIntegrationModeChooser() const { return m_IntegrationChooser; }
    VantelGUIFramework::Basics::BlackComboBox* GetColumnCountChooser() const { return m_ColumnChooser; }
    VantelGUIFramework::Basics::Button* GetInsideButton() const { return m_InsideButton; }
    VantelGUIFramework::Basics::Button* GetOutsideButton() const { return m_OutsideButton; }
    wxStaticText* GetZoomLabel() const { return m_ZoomLabel; }
    wxScrollBar* GetReviewScrollBar() const { return m_ReviewScroll; }
    wxPanel* GetIntegratedToolsStrip() const { return m_ToolsStrip; }

    // The text of a count of slices (or of a length) as the choosers show it: a length in the user's
    // unit once the pixel size is known, else "<n> pxl".
    wxString FormatDistance(double value) const;
    // Inches per millimetre when the user's unit is the inch, else 1.
    static double GetUnitFactor();
    // The pixel size times the unit factor with a known pixel size, else 1.
    double GetLengthFactor() const;

protected:
    // Whether the mask and the access controller allow the control of the bit.
    bool MayCreate(int bit) const;
    // Snapshot, maximise and minimise, dual screen (the common start of the 2D and 3D toolbars).
    void CreateCommonControls();
    void CreateSliceChoosers(bool withSplit);
    void CreateScalpelButtons();
    void Create3DControls();
    void CreateStackControls();
    void CreateIntegratedTools(bool threeD);
    void CreateReviewScrollBar();
    void UpdateChooserStates();
    void FillSplitSpacing();
    void FillThickness();
    void FillSliceOffset();
    // The layouts whose axial view carries the 2D integrated tools.
    static bool IsAxialToolsLayout(int viewMode);
    // Whether the view type is an oblique or a panoramic one (the thickness list's other rule).
    bool IsSlabOfCurve() const;

    int m_ViewType;
    int m_ViewMode;
    int m_VolumeKind;
    int m_ControlMask;
    VeloViewToolBarNotificationHandler* m_Handler;
    VeloCore::IIntegratedToolsCreator* m_ToolsCreator;
    VeloCore::IIntegratedToolsNotificationHanlder* m_ToolsHandler;

    VeloViewContainerToolBar* m_ToolBar = nullptr;
    wxPanel* m_ViewPanel = nullptr;
    wxWindow* m_ViewWindow = nullptr;
    wxPanel* m_ToolsStrip = nullptr;
    wxScrollBar* m_ReviewScroll = nullptr;

    VantelGUIFramework::Basics::Button* m_Maximize = nullptr;
    VantelGUIFramework::Basics::Button* m_Minimize = nullptr;
    VantelGUIFramework::Basics::Button* m_DualScreen = nullptr;
    VantelGUIFramework::Basics::Button* m_InsideButton = nullptr;
    VantelGUIFramework::Basics::Button* m_OutsideButton = nullptr;
    VantelGUIFramework::Basics::Button* m_DeleteRegion = nullptr;
    VantelGUIFramework::Advanced::ToolButton* m_Snapshot = nullptr;
    VantelGUIFramework::Advanced::ToolButton* m_CutPlane = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_SplitChooser = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_SplitSpacingChooser = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_ThicknessChooser = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_SliceOffsetChooser = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_IntegrationChooser = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_ColumnChooser = nullptr;
    wxStaticText* m_ZoomLabel = nullptr;

    int m_SplitFirst = 1;
    int m_SplitSecond = 1;
    int m_SplitSpacing = 1;
    int m_Thickness = 1;
    double m_SliceOffset = 0.0;
    double m_PixelSize = -1.0;
    bool m_HasPixelSize = false;
    int m_MaxThickness = 0;
    int m_IntegrationMode = 0;
    int m_CutPlaneMode = 3;
    bool m_ScalpelInside = true;
    bool m_SnapshotsAllowed = false;
    bool m_ContentAvailable = true;

    std::vector<int> m_SplitSpacingValues;
    std::vector<int> m_SplitFirstValues;
    std::vector<int> m_SplitSecondValues;
    std::vector<int> m_ThicknessValues;
    std::vector<double> m_SliceOffsetValues;
    std::vector<int> m_IntegrationModeValues;
    std::vector<int> m_CutPlaneModeValues;

    int m_Viewport[4] = {0, 0, 0, 0};

private:
    void OnButton(wxCommandEvent& event);
    void OnCombo(wxCommandEvent& event);
    void OnListSelection(wxCommandEvent& event);
    void OnReviewScroll(wxScrollEvent& event);
    void OnSnapshot();
    void OnOrientation(int id);
    void OnScalpelSide(int id);
    void OnSplitChosen(int index);
    void UpdateScalpelImages();
    void Notify(int chooserId);
};

// The container of the 2D views without slice choosers; base of the plane containers.
class Velo2DViewContainer : public VeloViewContainer {
public:
    explicit Velo2DViewContainer(const VeloViewContainerCreation& creation);
    void CreateToolBarControls() override;
    void SetPixelSize(double& size) override;
};

// The container of the 3D views: orientation presets and the cut-plane display on its toolbar, the 3D
// integrated tools under its view, the 3D background colour.
class Velo3DViewContainer : public VeloViewContainer {
public:
    explicit Velo3DViewContainer(const VeloViewContainerCreation& creation);
    int ChooseDefaultSplitSpacing() override { return 0; }
    void ApplyColours() override;
    void CreateToolBarControls() override;
    void UpdateSnapshotState() override;
};

// The container of the review stack: a column count chooser and a zoom label on its toolbar, a
// scroll bar beside its view.
class VeloStackContainer : public VeloViewContainer {
public:
    explicit VeloStackContainer(const VeloViewContainerCreation& creation);
    void CreateToolBarControls() override;
};
