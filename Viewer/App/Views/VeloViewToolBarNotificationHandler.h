#pragma once

class VeloParam3DAngles;
class VeloParamPrint;
class VeloParamView;
class VeloParamViewIntegration;
class VeloParamViewSlicing;
class VeloParamViewSplit;

// What the toolbar of a view container asks of the view that owns it: maximise and restore, split,
// slab thickness and integration, slicing, orientation presets, the detached view, slice extraction,
// review paging, screenshots, the cut-plane display and the scalpel's contour buttons. Arguments are the
// sender's; a receiver copies what it keeps. GUI thread.
class VeloViewToolBarNotificationHandler {
public:
    virtual void OnMaximizeView(const VeloParamView& view) = 0;
    virtual void OnRestoreView(const VeloParamView& view) = 0;
    virtual void OnViewSplitChanged(const VeloParamViewSplit& split) = 0;
    virtual void OnThicknessChanged(const VeloParamViewIntegration& integration) = 0;
    virtual void OnSlicingChanged(const VeloParamViewSlicing& slicing) = 0;
    virtual void OnIntegrationModeChanged(const VeloParamViewIntegration& integration) = 0;
    virtual void OnOrientationPreset(const VeloParam3DAngles& angles) = 0;
    virtual void OnOpenDetachedView(const int& viewType, const int& rows, const int& columns,
                                    const int& spacing, const int& thickness, const int& integrationMode) = 0;
    virtual void OnExtractSlices(const VeloParamPrint& print) = 0;
    virtual void OnReviewColumnCount(const int& columns) = 0;
    // 0 to 1.
    virtual void OnReviewListPosition(const double& position) = 0;
    virtual void OnScreenshot(const int& viewType) = 0;
    // By value: the container's own mode changes while the view takes the choice in (the view shows the
    // planes again, and the container their mode then, before it hands the new mode on).
    virtual void OnCutPlaneMode(int mode) = 0;
    virtual void OnRemoveClipContour(const int& viewType) = 0;
    virtual void OnValidateClipContour(const int& viewType) = 0;
    virtual void OnClipDrawing(const int& viewType, const bool& inside) = 0;
    virtual ~VeloViewToolBarNotificationHandler() = default;
};
