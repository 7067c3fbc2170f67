#pragma once

#include "App/Views/IVeloCanvas3D.h"

#include "Services/ServiceSlot.h"
#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

class VeloViewContainer;
class VisuLayout;

namespace VeloCore {
class IIntegratedToolsCreator;
namespace CanvasLayout {
class wxCanvasLayout;
}
}

// The canvas of a view in its least form: the panel that holds the visualization library's layout of
// the layout manager's description of its layout mode, registered under the canvas's address
// (VisuContext::CreateLayout). For each view the layout asks for, it makes the view's container (toolbar
// strip over the view panel) with an OpenGL canvas of the toolkit bridge in its view panel, whose handle
// the layout's view draws into; its canvas layout places the containers by their viewport fractions
// whenever it is resized. The layout is built once a volume is in the library and a layout mode with a
// description was set, and built again for another mode; the other operations only keep what they are
// given. Destroying the canvas destroys its layout. GUI thread.
class VeloCanvas3D : public wxPanel, public IVeloCanvas3D, public CVisuLayoutCallbackHandler {
public:
    VeloCanvas3D(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxCLIP_CHILDREN);
    ~VeloCanvas3D() override;

    // The canvas the tabs share, made hidden as a child of the parent and installed as the shared
    // canvas until it is destroyed.
    static VeloCanvas3D* CreateShared(wxWindow* parent);
    // The layout is built (after a layout mode was set with a volume in the library).
    bool HasLayout() const { return GetLayout() != nullptr; }
    // The library's layout of the canvas, or null.
    VisuLayout* GetLayout() const;
    const std::vector<VeloViewContainer*>& GetContainers() const { return m_Containers; }
    // The container of the first view of the type, or null.
    VeloViewContainer* FindContainer(int viewType) const;
    // Builds the layout of the layout mode when it is not built, or was built for another mode, and a
    // volume is in the library; whether it is built.
    bool BuildLayout();
    // Destroys the layout and the containers.
    void DestroyLayout();

    // CVisuLayoutCallbackHandler.
    bool CreateViewWindow(VisuViewInfo view, int value) override;

    // IVeloCanvas3D.
    wxWindow* GetCanvasWindow() override { return this; }
    void ResetLayout() override { DestroyLayout(); }
    void ApplyTemplates() override;
    // Sides 1, 16 or 17 of the library's volume, 0 for any other value or without a volume.
    void ApplyVolumeKindToLayouts() override;
    wxSize GetCanvasSize() override { return GetClientSize(); }
    bool HasView(int viewType) override;
    // PNG or TIFF by the extension, written whole through a temporary file.
    bool CreateScreenShot(const wxString& path, int width, int height, int viewType) override;
    void SetViewOption(int option) override { m_ViewOption = option; }
    void SetToolBarHandler(VeloViewToolBarNotificationHandler* handler) override;
    void SetIntegratedToolsHandler(VeloCore::IIntegratedToolsNotificationHanlder* handler) override;
    void UpdateDisplayOrientation(const VeloParamViewOrientation&, bool) override {}
    // A mode other than 0 that differs from the current one, or any such mode when forced, is built
    // anew (with a volume in the library).
    void SetLayoutMode(const VeloParamMode3D& mode, bool apply, bool own, bool force) override;
    int GetLayoutModeCode() const override { return m_ModeCode; }
    wxString GetLayoutContext() override;
    void SetLayoutContext(const wxString& context) override { m_LayoutContext = context; }
    void ApplyPendingState() override;
    void SetVoxelSize(double x, double y, double z) override;
    void SetVolumeFlag(bool volume) override { m_VolumeFlag = volume; }
    void SetImageAdjustment(double, double, bool, const wxString&, bool, bool) override {}
    void SetImageFilter(double, bool, bool) override {}
    void SetLevels(double, double, bool, bool) override {}
    void Set3DAngles(const VeloParam3DAngles&, bool, bool) override {}
    void SetPlanesVisibility(bool, bool, bool, bool) override {}
    void ResetPlanes(bool) override {}
    void SetCropToolVisibility(bool, bool, bool) override {}
    void SplitView(int, int, int, int, bool, bool) override {}
    void IntegrateView(int, int, int, bool, bool) override {}
    void SetViewState(const VeloParamView&) override {}
    void SetSlicedImagesSpacing(const VeloParamViewSlicing&) override {}
    void StartInteraction() override {}
    void EndInteraction() override {}
    void UpdateColors() override;
    void UpdateUnits() override;
    void Update3DRendering() override {}
    void UpdateKitImplant() override {}
    void SetCutPlaneMode(int, bool, bool) override {}
    void UpdateToolBarStates(bool) override {}
    void UpdateMissingCurveState() override {}
    void Set3DAdjustment(const VeloParam3DAdjustment&, bool, bool) override {}
    void Set3DClasses(const VeloParam3DClasses&, bool, bool) override {}
    void Reset3DClasses(const VeloParam3DClasses&, bool, bool) override {}
    void SetMouseWheelMode(bool) override {}
    void SetMouseLeftMode(bool) override {}
    void Set3DTools(bool, bool, bool) override {}
    void SetPlanePosition(const VeloParamPlanePosition&, bool, bool) override {}
    void SetViewZoom(int, double) override {}
    void UpdateSlidingDirection() override {}
    void SetSynchronizeMode(int) override {}
    void MaximiseView(int, int, bool) override {}
    void SetViewMaximised(int, bool) override {}
    void SetFocusViewType(int) override {}
    void RestoreMaximisedView() override {}
    wxString GetCameraParameters(int) override { return wxString(); }
    void SetReviewColumnCount(int) override {}
    void SetReviewListViewPosition(double) override {}
    void StartClipDrawing(bool, int, bool) override {}
    void Copy2DViewState() override {}
    void SetGOFlag(int, bool, bool, bool) override {}
    void SetInteraction(int, int, bool, bool) override {}
    void SetGraphicObjectColor(const VeloParamGraphicObject&) override {}
    void SetGraphicObjectVisibility(const VeloParamGraphicObject&) override {}
    void SetObjectRadius(int, double) override {}
    void SetObjectMeshInfo(const VeloParamGraphicObject&, bool) override {}
    void SetObjectNote(int, const wxString&, const wxString&) override {}
    void CenterAtObject(int, int) override {}
    wxString GetSerializationID(int) override { return wxString(); }
    void DeleteGraphicObject(int, int, bool) override {}
    void Refresh2DViews() override {}
    void Refresh3DViews() override {}
    void ResetZoom2D() override {}
    std::int64_t GetLayoutKey() const override;
    int ValidateClipSurface(const wxString&) override { return 0; }
    bool ActivateClipSurface(int) override { return false; }
    double GetClipSurfaceVolume() override { return 0.0; }
    void ClearClipSurface() override {}
    bool CancelClipSurface() override { return false; }
    void UndoRedoClipCut(bool) override {}
    bool CanUndoRedoClipCut(bool&, bool&) override { return false; }
    void EditClipSurface(int) override {}
    void SetClipCutMode3D(int) override {}
    void SetClipDrawing(bool, int) override {}
    bool AutoCreatePanoramicLine(bool) override { return false; }
    bool GetBrightnessAndContrast(double& level, double& width) override;
    void CreateImplant(const ImplantInfo& implant) override;
    void ReplaceImplant(int id, const ImplantInfo& implant) override;
    bool GetImplantInfo(int id, ImplantInfo& implant) override;
    bool CreateMesh(const wxString& identifier) override;

private:
    void PlaceContainers();
    // The containers' own layout and the views' sizes after the canvas layout placed them.
    void LayOutContainers();
    void OnSize(wxSizeEvent& event);
    void GiveVolumeValues(VeloViewContainer* container);

    int m_ViewOption = 0;
    int m_ModeCode = 0;
    // The layout is to be built for the mode (again).
    bool m_Pending = false;
    bool m_HasLayout = false;
    bool m_VolumeFlag = false;
    double m_VoxelSize[3] = {-1.0, -1.0, -1.0};
    wxString m_LayoutContext;
    VeloViewToolBarNotificationHandler* m_ToolBarHandler = nullptr;
    VeloCore::IIntegratedToolsNotificationHanlder* m_ToolsHandler = nullptr;
    std::vector<VeloViewContainer*> m_Containers;
    std::unique_ptr<VeloCore::CanvasLayout::wxCanvasLayout> m_CanvasLayout;
    Orvane::ServiceToken m_SharedInstallation;
};
