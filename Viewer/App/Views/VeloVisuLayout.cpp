/*
 * Builds the window side of a layout while the library creates it: the constructor stores what the
 * views have in common, and each CreateViewWindow call combines that with one view's description.
 * The container comes first, then the GL canvas inside its panel, then the viewport and volume
 * data, and last the view's entry in the caller's table. Pointers are kept, not owned, so canvas,
 * handlers and table must outlive this object.
 */
#include "App/Views/VeloVisuLayout.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerRegistry.h"

#include "Core/Vocabulary/VisuConversions.h"

#include "VisuWx/VisuGLCanvas.h"

#include <wx/sizer.h>

VeloVisuLayout::VeloVisuLayout(VeloViewToolBarNotificationHandler* toolBarHandler,
                               VeloCore::IIntegratedToolsCreator* panelProvider,
                               VeloCore::IIntegratedToolsNotificationHanlder* toolsHandler, VeloCanvas3D* canvas,
                               int layoutMode, int volumeKind, VeloCanvas3D::ViewTable* views,
                               const VeloCanvas3D::VoxelSpacing& spacing,
                               const VeloCanvas3D::VolumeDimensions& dimensions, int buttonMask, bool volumeFlag)
    : m_ToolBarHandler(toolBarHandler), m_PanelProvider(panelProvider), m_ToolsHandler(toolsHandler),
      m_Canvas(canvas), m_LayoutMode(layoutMode), m_VolumeKind(volumeKind), m_Views(views), m_Spacing(spacing),
      m_Dimensions(dimensions), m_ButtonMask(buttonMask), m_VolumeFlag(volumeFlag) {
    m_Views->clear();
}

bool VeloVisuLayout::CreateViewWindow(VisuViewInfo view, int) {
    VeloViewContainerCreation creation;
    // The 3D view of the oriented, panoramic and segment layouts is a 3D view of their own.
    creation.viewType = GetTemplate3DViewType(view.GetPipelineType(), m_LayoutMode);
    creation.viewMode = m_LayoutMode;
    creation.volumeKind = m_VolumeKind;
    creation.toolBarHandler = m_ToolBarHandler;
    creation.toolsCreator = m_PanelProvider;
    creation.toolsHandler = m_ToolsHandler;
    creation.parent = m_Canvas;
    creation.windowId = -1;
    creation.controlMask = m_ButtonMask;
    VeloViewContainer* container = CreateViewContainer(creation);
    // Returning here comes before the table is written, so a refused view leaves no entry behind.
    if (container == nullptr) {
        return false;
    }
    // The library renders the view into a GL canvas of the toolkit bridge filling the view panel.
    wxPanel* panel = container->GetViewPanel();
    // The panel owns the window as its parent and the sizer through SetSizer, so neither is
    // deleted here.
    auto* window = new VisuWx::VisuGLCanvas(panel);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(window, 1, wxEXPAND);
    panel->SetSizer(sizer);
    container->SetViewWindow(window);
    view.SetWindowHandle(static_cast<wxWindow*>(window));

    // The view gives position and size, the container takes edges: left 0.5 with width 0.5 becomes
    // right 1.0.
    double left = view.GetPositionX(), top = view.GetPositionY();
    double right = left + view.GetSizeX(), bottom = top + view.GetSizeY();
    container->SetViewport(left, top, right, bottom);
    // Spacing is passed on only along with dimensions; a valid spacing without them is ignored.
    if (m_Dimensions.set) {
        double x = m_Dimensions.x, y = m_Dimensions.y, z = m_Dimensions.z;
        container->SetVolumeDimensions(x, y, z);
        if (m_Spacing.valid) {
            double sx = m_Spacing.x, sy = m_Spacing.y, sz = m_Spacing.z;
            container->SetPixelSpacing(sx, sy, sz);
        }
    }
    bool volume = m_VolumeFlag;
    container->SetSnapshotAllowed(volume);
    container->ApplyColours();
    (*m_Views)[creation.viewType] = view;
    return true;
}
