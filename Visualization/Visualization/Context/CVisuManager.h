#pragma once

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/Realist/IModel.h"
#include "Visualization/Volume/VolumeSetup.h"

#include <memory>
#include <string>

class CVisuVolume;

namespace R3D {
class IController;
class IModel;
}

// The process-wide object that ties the loaded volume to the rest of the library while it is loaded:
// it knows the volume and the window/level state in use, relays library-wide events through its
// signals, and performs the set-up that follows the import of a volume (window and level, volume
// context, cut planes, 2D filter). A new manager replaces the previous one whenever the volume is about
// to change; the old one takes every connection to its signals with it. GUI thread only.
class CVisuManager : public VisuObject, public R3D::IModelObserver {
public:
    // Whether a manager exists.
    static bool Exists();
    // The manager; throws Visualization::VisuNullPointerException when there is none.
    static std::shared_ptr<CVisuManager> Instance();
    // A new manager over the volume and the window/level state (neither owned), replacing the previous
    // one, which goes with its last reference. The volume's set-up reaches the manager that exists when
    // it runs. GUI thread, like every use of the manager: a loader thread's change of the volume reaches
    // the facade's call of it by posting.
    static void Create(CVisuVolume& volume, const Visualization::Core::LUTLevelWidth& levelWidth);
    static void Release();

    ~CVisuManager() override;

    CVisuVolume& GetVolume() const;
    Visualization::Core::LUTLevelWidth GetCurrentLevelWidth() const;
    // Points the manager at another window/level state (the volume's or the review data's), emitting
    // LevelWidthSwitched when it changes.
    void SetCurrentLevelWidth(const Visualization::Core::LUTLevelWidth& levelWidth);

    // The volume is imported: window and level, the saved volume context (given to the cut planes), the
    // 2D filter; the application hears of the window and the filter. Without an imported volume only
    // the cut planes are set to the volume's bounds.
    void OnVolumeSetUp(const VolumeSetup::Rendering& rendering);
    // The application hears of the volume's window again, as at the set-up (with the set-up's cause):
    // its views may come after the set-up, which nobody heard then.
    void RepeatVolumeWindowReport() const;
    // The rendering model changed (a change kind: 0 all, 1 thresholds, 2 gradient opacity, 3 opacity);
    // the flag is not used. Emits RenderingModelChanged, then stores the current rendering model's
    // document into the volume context.
    void Notify(int kind, int flag) override;
    // The current rendering model's type (1 the realistic model), 0 without a model; its controller,
    // null without a model. The current model is set by the volume's set-up and stays until the next.
    int GetCurrentModelType() const;
    std::shared_ptr<R3D::IController> GetCurrentModelRendering() const;
    // The current rendering model itself (its transfer functions and light values), null without one.
    std::shared_ptr<R3D::IModel> GetCurrentModel() const;
    // The scout range of the layout type's cut-plane manager, with its scout value, kept by the cut
    // planes; nothing for a type without a scout tool or a manager without a range.
    void ResetScout(int layoutType);
    // The kept scout range given to the layout type's cut-plane manager; false when refused, or for a
    // type without a scout tool.
    bool ApplyScout(int layoutType);
    // The point (voxel coordinates) the views of the pipeline type show (with the flag, PL_Z is read as
    // PL_PANO), from its cut-plane manager; false, the point left at (0, 0, 0), for a type without a
    // manager or a manager without that point (a panoramic view without a curve, an inactive segment).
    bool GetPlanePosition(int pipelineType, double position[3], bool flag) const;

    // The volume's window changed (owner 0): its level and width go into the volume context.
    void OnLevelWidthChanged(int ownerId, double relativeLevel, double relativeWidth, double level,
                             double width);

    // The current window/level state now designates another state.
    VisuSignal<> LevelWidthSwitched;
    // The change kind of the rendering model.
    VisuSignal<int> RenderingModelChanged;
    // Every 2D view resets its zoom.
    VisuSignal<> ZoomReset;
    // The 2D filter's blend and parameter text, taken by every 2D view's filter.
    VisuSignal<float> BlendFactorChanged;
    VisuSignal<std::string> FilterParametersChanged;
    // The interaction of a 2D view started and ended (the views re-emit theirs here).
    VisuSignal<> InteractionStarted;
    VisuSignal<> InteractionEnded;

private:
    CVisuManager(CVisuVolume& volume, const Visualization::Core::LUTLevelWidth& levelWidth);

    CVisuVolume& m_Volume;
    Visualization::Core::LUTLevelWidth m_LevelWidth;
    // The set-up's cause of the window (3 an installation's default preset); -1 before a set-up.
    int m_WindowCause = -1;
};

// The values the scout tool of a layout type reads from its cut-plane manager (LYT_PANORAMIC the
// panoramic, LYT_SEGMENT the segment manager): its axial range, its axial position, its tool's default
// range (-1 when it has none) and its scout value; every output -1 for any other type or without cut
// planes.
void GetScoutValues(int layoutType, double& lower, double& upper, double& current, double& first,
                    double& second, double& scoutValue);

namespace Visualization {

// White: the colour a view without one of its own takes. Made once.
const Entities::Color& GetDefaultColor();
// The display colour of a view's pipeline type, from the preferences' colours; the path and segment
// rows swap sides for a volume on the left (side code 1). White for types without a colour.
Entities::Color GetPipelineColor(int pipelineType);

} // namespace Visualization
