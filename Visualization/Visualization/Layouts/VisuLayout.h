#pragma once

#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Layouts/VisuViewInfo.h"
#include "Visualization/Layouts/VisuLayoutOptions.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CVisuLayoutCallbackHandler;
class NxImage;
class View;
class VisuLayoutPimpl;

// One window layout of views shown together in a tab: built from the application's layout description
// (layout type, groups of views with their places), with a native window for each view from the
// application's handler and the views from the installed ViewFactory. It restores into the views what
// its layout context remembers and records every later change there, keeps its 2D views in step (zoom
// and pan links, reference zooms, the synchronisation modes of the segment layout), reports view state
// to the application and captures view images. GUI thread only.
class VisuLayout : public VisuObject {
public:
    // Builds the layout. Throws Visualization::CustomException "Invalid layout type" for a layout type
    // other than LYT_3DACS, LYT_PANORAMIC, LYT_ORIENTED (also named "LYT_OBLIQUE"), LYT_SEGMENT and
    // LYT_REVIEW; the views made so far are destroyed with it. The handler (not owned) may be none.
    VisuLayout(const VisuLayoutOptions& options, const std::string& context, const std::string& description,
               CVisuLayoutCallbackHandler* handler);
    // Destroys the views in their order, then the context.
    ~VisuLayout() override;

    // LayoutType row, as the description says.
    int GetLayoutType() const;
    bool IsReviewLayout() const;
    // The layout context document; empty when writing fails.
    std::string GetContext() const;
    // In creation order, the order of the description's View elements.
    const std::vector<View*>& GetViews() const;
    // The first view of that kind (PipelineType row), or none.
    View* GetView(int pipelineType) const;
    bool HasView(const View* view) const;

    bool IsSliceMakerMode() const;
    bool GetLayoutFlag() const;
    bool GetCopyOnceFlag() const;
    int GetOptionValue() const;
    // The option value is 0 or 1.
    bool IsOptionValueSimple() const;

    // SynchronizationMode row; only a segment layout without the slice-maker, layout or copy-once flag
    // changes it, and reports it to the application.
    int GetSynchronizationMode() const;
    void SetSynchronizationMode(int mode);
    // Zoom 1 and pan 0 in the context for the views that show a slice.
    void ResetSegmentZoom();
    // Copies zooms held for the next size update between the four segment views, for a segment layout
    // made after the view of that kind changed (the facade remembers it); false when nothing applies.
    bool PropagateSegmentZoom(int pipelineType);
    // The views take their windows' sizes keeping their zoom relative to the reference zoom; the zoom
    // and pan restored from the context are applied; then the view states of the other layout are
    // copied in when one is given.
    void UpdateSize(const VisuLayout* other);
    // For the views whose kind has an entry of exactly four values: position x, y and size x, y as
    // fractions of the layout, then the view's size update.
    void SetViewGeometries(const std::map<int, std::vector<float>>& geometries);
    // The columns of a review list view: false unless the description is of a review layout's 2D view
    // and the review images hold some of its kind. A localizer lays its frames out side by side, each in
    // a cell of its own, whatever the columns asked.
    bool ApplyReviewColumns(const VisuViewInfo& info, int columns);
    // The first view of that kind rendered at its window's size into three 8-bit planes: 0 on success,
    // 7 when there is no such view, no window size, nothing rendered or nothing to convert.
    int CaptureViewImage(NxImage& image, int pipelineType);
    // Every view captured (each reported to the application) and put together as they are placed in
    // the layout, into an RGB image with 8-bit planes; answers 0.
    int CaptureAllViewImages(NxImage& image);
    // The relative zoom and pans of the other layout's 2D views go into the placed 2D views of the same
    // kind here.
    void CopyViewStatesFrom(const VisuLayout& other);

    // The three angles (degrees) a 3D view without a stored camera is turned by: elevation, azimuth
    // and roll; 0 until the application sets them.
    static void SetDefault3DViewAngles(double elevation, double azimuth, double roll);
    static void GetDefault3DViewAngles(double& elevation, double& azimuth, double& roll);

    // Emitted once for every view, in creation order, while the layout is built.
    VisuSignal<View*> ViewAdded;

private:
    std::unique_ptr<VisuLayoutPimpl> m_Pimpl;
};
