#pragma once

#include "App/Containers/VeloPlaneContainers.h"
#include "App/Containers/VeloViewContainerRegistry.h"
#include "App/Views/VeloViewToolBarNotificationHandler.h"

#include "ConfigTestSupport.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/frame.h>

// A toolbar handler that writes each call down as one line of text.
class RecordingToolBarHandler : public VeloViewToolBarNotificationHandler {
public:
    std::vector<std::string> calls;

    void OnMaximizeView(const VeloParamView& view) override;
    void OnRestoreView(const VeloParamView& view) override;
    void OnViewSplitChanged(const VeloParamViewSplit& split) override;
    void OnThicknessChanged(const VeloParamViewIntegration& integration) override;
    void OnSlicingChanged(const VeloParamViewSlicing& slicing) override;
    void OnIntegrationModeChanged(const VeloParamViewIntegration& integration) override;
    void OnOrientationPreset(const VeloParam3DAngles& angles) override;
    void OnOpenDetachedView(const int& viewType, const int& rows, const int& columns, const int& spacing,
                            const int& thickness, const int& integrationMode) override;
    void OnExtractSlices(const VeloParamPrint& print) override;
    void OnReviewColumnCount(const int& columns) override;
    void OnReviewListPosition(const double& position) override;
    void OnScreenshot(const int& viewType) override;
    void OnCutPlaneMode(int mode) override;
    // Runs inside OnCutPlaneMode before the call is written down, as a view that reacts at once.
    std::function<void()> duringCutPlaneMode;
    void OnRemoveClipContour(const int& viewType) override;
    void OnValidateClipContour(const int& viewType) override;
    void OnClipDrawing(const int& viewType, const bool& inside) override;
};

// Fresh settings stores, a frame to hold the containers, the access controller back to its defaults.
class ContainerFixture : public VeloTest::FreshStores {
protected:
    void SetUp() override;
    void TearDown() override;

    // A container of the view type in the frame, with the recording handler.
    VeloViewContainer* Make(int viewType, int mask = 0x3FF, int viewMode = 4097, int volumeKind = 0);
    // Writes a per-user value of a section.
    void Store(const wxString& section, const wxString& key, const wxString& value, bool shared = false);
    // Sends the chooser's selection event as the user's pick of the item.
    static void Pick(wxWindow* control, int index);
    static void Click(wxWindow* button);

    wxFrame* m_Frame = nullptr;
    RecordingToolBarHandler m_Handler;
};
