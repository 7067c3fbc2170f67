#pragma once

#include "App/Views/VeloCanvas3D.h"

#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"

// How the library's new layout gets the windows of its views: for each view it asks for, a view
// container of the view's type in the canvas, with the window the view renders into, its place as
// fractions of the canvas and the volume's dimensions and spacing; the view's description goes into the
// canvas's view table under its view type. Lives on the stack of the canvas's CreateLayout. GUI thread.
class VeloVisuLayout : public CVisuLayoutCallbackHandler {
public:
    // Empties the view table.
    VeloVisuLayout(VeloViewToolBarNotificationHandler* toolBarHandler, VeloCore::IIntegratedToolsCreator* panelProvider,
                   VeloCore::IIntegratedToolsNotificationHanlder* toolsHandler, VeloCanvas3D* canvas, int layoutMode,
                   int volumeKind, VeloCanvas3D::ViewTable* views, const VeloCanvas3D::VoxelSpacing& spacing,
                   const VeloCanvas3D::VolumeDimensions& dimensions, int buttonMask, bool volumeFlag);
    virtual ~VeloVisuLayout() = default;
    VeloVisuLayout(const VeloVisuLayout&) = delete;
    VeloVisuLayout& operator=(const VeloVisuLayout&) = delete;

    // False, the view left without a window, when its type has no container.
    bool CreateViewWindow(VisuViewInfo view, int value) override;

private:
    VeloViewToolBarNotificationHandler* m_ToolBarHandler;
    VeloCore::IIntegratedToolsCreator* m_PanelProvider;
    VeloCore::IIntegratedToolsNotificationHanlder* m_ToolsHandler;
    VeloCanvas3D* m_Canvas;
    int m_LayoutMode;
    int m_VolumeKind;
    VeloCanvas3D::ViewTable* m_Views;
    VeloCanvas3D::VoxelSpacing m_Spacing;
    VeloCanvas3D::VolumeDimensions m_Dimensions;
    int m_ButtonMask;
    bool m_VolumeFlag;
};
