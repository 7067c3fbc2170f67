#pragma once

#include "VisuCore/VisuSignal.h"
#include "Visualization/OrientedPlanesState.h"
#include "Visualization/VisuContext.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ILayoutPlaneManager;
class ReviewData;
class View;
class VisuLayout;
class VolumeData;

// The inside of the facade: what it owns and the reactions it connects. The facade's operations of
// other units reach it through the facade.
class VisuContextPimpl : public VisuObject {
public:
    VisuContextPimpl();
    // Destroys the layouts, the cut and clip state, the review data, the volume data and the relays, in
    // this order.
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

    // Cut and clip state.
    std::string clipText;
    OrientedPlanesState orientedState;
    // The pipeline type a segment layout made next copies its zooms from (0: none).
    std::int32_t segmentReference = 0;

    // A key looked up without a layout keeps an empty entry, which every walk skips.
    std::map<VisuLayoutKey, std::unique_ptr<VisuLayout>> layouts;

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
    void OnVolumeChanging();
    void OnPanoPosition(int position);
    void OnSegmentPosition(int position);
    void ReportPlanePosition(const ILayoutPlaneManager& manager, int position);
    void OnPlanesMode(unsigned mode);
    void OnPlanesVisibility(int visibility);
    void OnCropToolVisibility(bool visible);
};
