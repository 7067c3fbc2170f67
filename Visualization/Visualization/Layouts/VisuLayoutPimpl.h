#pragma once

#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Layouts/ZoomPanState.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Layouts/VisuLayoutOptions.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class CContextLayout;
class CVisuLayoutCallbackHandler;
class View2D;
class VisuLayout;

// The inside of a layout: its views and context, the links between its 2D views and the reactions
// to their signals (how the views of one layout follow each other). Internal to the layout.
class VisuLayoutPimpl : public VisuObject {
public:
    // Announces every view made by any layout, so that each layout links its views with it.
    class ViewEmitterObject : public VisuObject {
    public:
        static ViewEmitterObject& Instance();
        VisuSignal<View*> ViewCreated;
    };

    struct Links {
        bool zoom = false;
        bool panX = false;
        bool panY = false;
    };

    VisuLayoutPimpl(VisuLayout& owner, const VisuLayoutOptions& options);
    ~VisuLayoutPimpl() override;

    void Build(const std::string& contextText, const std::string& descriptionText,
               CVisuLayoutCallbackHandler* handler);
    void DestroyViews();

    int GetLayoutType() const;
    bool IsReview() const;
    // One of the slice-maker, layout and copy-once flags is set.
    bool IsModeFixed() const;
    std::vector<View2D*> Get2DViews() const;

    // Links between 2D views.
    Links GetLinks(const View2D* a, const View2D* b) const;
    void LinkView(View2D& view);
    void RelinkAll();
    void UnlinkAll();
    void PullInto(View2D& view);
    void PullIntoAll();
    void PushFrom(View2D& view);
    // Reference zooms: the smallest fit zoom among zoom-linked views.
    void PropagateMinimumZoom();
    void PropagateMinimumZoomFrom(View2D& view);
    void ResetAll2DViews();
    void ResetSingleViews();
    void SizeUpdate();

    void SetSynchronizationMode(int mode);
    void ResetSegmentZoom();
    bool PropagateSegmentZoom(int pipelineType);

    VisuSignal<int> SynchronizationModeChanged;
    // Every view recomputes its size from its window.
    VisuSignal<> UpdateViews;

    VisuLayout& owner;
    std::unique_ptr<CContextLayout> context;
    std::vector<View*> views;
    ZoomPanState zoomPan;
    // The pipeline types whose zoom the context put into the zoom-pan state and no size update has
    // applied yet.
    std::set<int> zoomsRestored;
    // Set while views that took their zooms and pans from the context refit to a new size: what they
    // show then is the window's doing, not the user's, and the context keeps what the user left.
    bool refitting = false;
    bool newView2D = false;
    const VisuLayoutOptions options;
    bool copiedOnce = false;

private:
    View* CreateView(const VisuViewInfo& info);
    void Setup2D(View2D& view);
    void Setup3D(View3D& view);
    void ConnectCutPlanes(bool contextGiven);

    // Reactions to the views' signals; the sender tells the view.
    void OnViewCreated(View* view);
    void On2DGroupChanged();
    void On2DExclusionChanged(bool excluded);
    void On3DExclusionChanged();
    void On2DFormatChanged();
    void On2DFitScaleChanged();
    void OnVirtualSize();
    void OnSlicerManipulationStarted();
    void OnSlicerManipulationEnded();
    void OnSynchronizationMode(int mode);
    // Recording into the context and reporting to the application.
    void RecordZoom();
    void RecordPanX();
    void RecordPanY();
    void RecordPan();
    void RecordFormat();
    void RecordStep();
    void RecordThickness();
    void RecordThicknessMode();
    void RecordListState();
    void ReportSplit();
    void ReportStep();
    void ReportThickness();
    void RecordCamera(View3D::Camera camera);
    void ReportMapper(int mapper);

    View2D* Sender2D() const;
    // The sending 2D view when its zoom and pan are recorded (neither the slice-maker nor the layout
    // flag is set), else none.
    View2D* ZoomPanRecordingSender() const;
    bool IsSegmentWithFixedSide() const;
    bool SliceExists(int pipelineType) const;
    void ResetContextZoomPan(int pipelineType);
};
