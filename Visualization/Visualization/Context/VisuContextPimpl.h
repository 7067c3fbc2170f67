#pragma once

#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/OrientedPlanesState.h"
#include "Visualization/Layouts/View3D.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CGraphicObjectContainer;
class IGraphicObjectSet;
class ILayoutPlaneManager;
class ReviewData;
class View;
class View2D;
class VisuLayout;
class VolumeData;

namespace Visualization::Core {
class LUTLevelWidth;
}
namespace Visualization::GraphicObjects {
class VolumeClipper;
}

// The inside of the facade: what it owns and the reactions it connects. The facade's operations of
// other units reach it through the facade.
class VisuContextPimpl : public VisuObject {
public:
    VisuContextPimpl();
    // Destroys the layouts, the cut and clip state (the clipper last), the review data, the volume data
    // and the relays, in this order.
    ~VisuContextPimpl() override;

    // Every 2D view of every layout follows them, in this order: its manipulators' interaction mode to
    // 2, to 0, by the flag; the scout tool was reset; a manipulator refresh; the layouts changed.
    VisuSignal<> RelayManipulatorModeTwo;
    VisuSignal<> RelayManipulatorModeZero;
    VisuSignal<bool> RelayInteraction;
    VisuSignal<> RelayScoutToolReset;
    VisuSignal<> RelayManipulatorRefresh;
    VisuSignal<> RelayLayoutsChanged;

    std::unique_ptr<VolumeData> volumeData;
    std::unique_ptr<ReviewData> reviewData;

    // Cut and clip state. The clipper clips the volume's 3D image by the clip surfaces of the volume's
    // objects (given to it by LoadGraphicObjects); its progress reaches the application and its result
    // the active clip surface (OnClipResult).
    std::unique_ptr<Visualization::GraphicObjects::VolumeClipper> clipper;
    std::string clipText;
    OrientedPlanesState orientedState;
    // The pipeline type a segment layout made next copies its zooms from (0: none).
    std::int32_t segmentReference = 0;

    // A key looked up without a layout keeps an empty entry, which every walk skips.
    std::map<VisuLayoutKey, std::unique_ptr<VisuLayout>> layouts;
    // Series of sliced images made so far: the group numbers of the next series start after them.
    int slicedSeries = 0;
    // "VisuContext::<operation>: <exception's text>" of the latest failed operation; empty before any.
    std::string lastError;

    // Runs a facade operation's work and answers what it answers; an exception leaving the work is
    // recorded (RecordFailure) and answered with `failure`. Nothing leaves.
    template <class Result, class Work>
    Result Guarded(const char* operation, Result failure, Work&& work) noexcept {
        try {
            return work();
        } catch (...) {
            RecordFailure(operation);
            return failure;
        }
    }
    template <class Work>
    void Guarded(const char* operation, Work&& work) noexcept {
        try {
            work();
        } catch (...) {
            RecordFailure(operation);
        }
    }
    // Inside the catch handler of a facade operation: the exception's text goes to the diagnostic log
    // with the operation's name and becomes the last error.
    void RecordFailure(const char* operation) noexcept;

    // The layout under the key (an absent key gets an empty entry), or none.
    VisuLayout* FindLayout(VisuLayoutKey key);
    // The object set and the window of the key's layout: the review's for a review layout, the volume's
    // otherwise. The sets throw Visualization::VisuNullPointerException when there is none.
    IGraphicObjectSet& ObjectsOf(VisuLayoutKey key);
    Visualization::Core::LUTLevelWidth& LevelWidthOf(VisuLayoutKey key);
    IGraphicObjectSet& VolumeObjects();
    IGraphicObjectSet& ReviewObjects();
    // The set holding the id, the volume's looked at first; none when neither does.
    IGraphicObjectSet* Holding(int id);
    // The object's description with its set tag (-1 when neither set holds it); none when absent.
    std::shared_ptr<CGraphicObjectContainer> Describe(int id);
    // Every view of every layout, in key order and then the layout's order.
    void ForEachView(const std::function<void(VisuLayout&, View&)>& action);

    // The interaction mode, mask and variants of the volume's objects go to the review's.
    void CopyModeToReview();
    // The resample and segment tools follow the interaction mode.
    void ApplyResliceTools();
    // Clipping on in every 3D view while a clip surface applies.
    void RefreshClipping();
    void ReportMeasureValue(int id);

    // Reactions to the object sets, the preferences, the clipper and the views.
    void OnObjectAdded(int id);
    void OnMeasureChanged(int id);
    void OnLengthUnitChanged(int unit);
    void OnObjectsChanged();
    // The clipper measured the region the clip surfaces keep (voxels of the volume's size).
    void OnClipResult(double amount);
    void OnClipperOutput();
    // The volume's 3D image goes to the clipper.
    void OnVolumeLoaded();
    void OnViewCutPlaneChanged();
    void OnCameraChanged(View3D::Camera camera);
    void ReportCamera(const View3D& view, const View3D::Camera& camera);

    // The annotations of views whose cut planes moved are deleted; connected while layouts exist.
    void LinkCutPlaneReactions(bool connect);
    void DeleteAnnotationsOf(std::initializer_list<int> pipelineTypes);
    void OnPanoramicCurveChanged();
    void OnPanoramicPathChanged();
    void OnSegmentsChanged();
    void OnSegmentSideChanged(int side);
    void OnSegmentPathsChanged();

    // A container for a produced image: its description, the volume's window, the annotation layers
    // (layers flag) and the review information (review-information flag) of its objects.
    VisuImageContainer MakeImageContainer(ILayoutCutPlanes::SlicedImage& image, int groupOffset,
                                          bool withObjects, bool withMeasuresAndNotes);

    // The wiring of a layout's view to the facade and the volume context.
    void WireView(const VisuLayout& layout, View& view);
    void OnViewAdded(View* view);
    // The review window's level and width go to every image of the layout image source.
    void OnReviewLevelWidth(int owner, double relativeLevel, double relativeWidth, double level,
                            double width);
    // Copies the volume's window into the review's, and the first layout image's window into it.
    void PrepareReviewLevelWidth();
    void ResetScout(int layoutType);

private:
    // On the GUI thread: the volume posts its change there when the loader's thread makes it.
    void OnVolumeChanging();
    void OnPanoPosition(int position);
    void OnSegmentPosition(int position);
    void OnPlanesMode(unsigned mode);
    void OnPlanesVisibility(int visibility);
    void OnCropToolVisibility(bool visible);
};
