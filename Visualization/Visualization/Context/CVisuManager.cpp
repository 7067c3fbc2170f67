/*
 * Keeps the one current manager in a process-wide holder and runs the set-up that follows a
 * volume's import. The volume calls a static set-up client, which builds the rendering models,
 * adapts them to the charged image and then passes the set-up to whichever manager exists. That
 * set-up initialises the cut planes and the window, reads the saved context over them, reports
 * each stage to the application and finally makes the prepared models current. Later window and
 * model changes are written back into the volume context. The rendering models live in statics of
 * their own, so they outlast a replaced manager. Scout, position and colour queries translate
 * layout and pipeline types for the cut planes and preferences.
 */
#include "Visualization/Context/CVisuManager.h"

#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/CutPlanes/IVolumeCutPlanes.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Realist/Binding.h"
#include "Visualization/Realist/ModelManager.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/IVolumeSetupClient.h"

#include <vtkImageData.h>

#include <algorithm>
#include <array>

namespace {

// Holds the owning reference. Instance hands out copies of it, so a manager replaced or released
// during a call lives on until the caller lets go.
std::shared_ptr<CVisuManager>& Holder() {
    static std::shared_ptr<CVisuManager> holder;
    return holder;
}

// The rendering models made for the volume being set up, and those of the volume set up last (the
// current ones, until the next set-up). Function-local: they go at exit.
std::shared_ptr<R3D::ModelManager>& PreparedModels() {
    static std::shared_ptr<R3D::ModelManager> models;
    return models;
}

// Kept apart from the prepared models: until OnVolumeSetUp switches them, queries still answer
// from the previous volume's models. Null until a first set-up with a charged image has finished.
std::shared_ptr<R3D::ModelManager>& CurrentModels() {
    static std::shared_ptr<R3D::ModelManager> models;
    return models;
}

// The models' parent observer: a model outlives the manager it was made under (a manager is replaced
// whenever the volume is about to change), so its changes reach the manager that exists when they come.
class ManagerModelObserver : public R3D::IModelObserver {
public:
    // A change that comes while no manager exists is dropped, since Instance would throw.
    void Notify(int kind, int flag) override {
        if (CVisuManager::Exists())
            CVisuManager::Instance()->Notify(kind, flag);
    }
};

// At namespace scope because every ModelManager made below is given its address, and those
// managers outlive any one CVisuManager.
ManagerModelObserver g_ModelObserver;

// The volume's set-up client: reaches the manager that exists when the set-up runs, so that a volume
// never calls a manager that was replaced or released. The rendering models of the model text give the
// charge its filters (the normaliser first, then the model's smoothing), which live with the models
// until the next set-up has cleared the charge.
class ManagerSetupClient : public IVolumeSetupClient {
public:
    void PrepareRenderingModel(const std::string& modelText, IVolumeFilter*& filterA,
                               IVolumeFilter*& filterB) override {
        // Both stay null when the current model is no IModelUpdater, and the volume then gets no
        // filters from it.
        filterA = nullptr;
        filterB = nullptr;
        // Kept because SetChargedImage, which comes later, hands the same text to the model but
        // does not receive it.
        m_ModelText = modelText;
        // Replaces only the prepared set. If the former one became current, CurrentModels still
        // holds it, and so the filters whose raw pointers were handed out.
        PreparedModels() = std::make_shared<R3D::ModelManager>(modelText, &g_ModelObserver);
        if (auto updater =
                std::dynamic_pointer_cast<R3D::IModelUpdater>(PreparedModels()->GetCurrentModel())) {
            filterA = updater->GetPreFilter();
            filterB = updater->GetFilter();
        }
    }
    void SetChargedImage(vtkImageData* image) override {
        if (PreparedModels() == nullptr)
            return;
        // Adapts the models prepared by PrepareRenderingModel, so that call has to come first; a
        // model without the updater interface is left as it is.
        if (auto updater = std::dynamic_pointer_cast<R3D::IModelUpdater>(PreparedModels()->GetCurrentModel()))
            updater->AdaptToVolume(image, m_ModelText);
    }
    void OnVolumeSetUp(const VolumeSetup::Rendering& rendering, const double*) override {
        if (CVisuManager::Exists())
            CVisuManager::Instance()->OnVolumeSetUp(rendering);
    }

private:
    std::string m_ModelText;
};

ManagerSetupClient g_SetupClient;

// Setting active marks the window as saved: OnVolumeSetUp restores a context's window only when
// this is not 0.
void StoreLevelWidth(ContextVolume& context, double level, double width) {
    context.lut2D.windowLevel = level;
    context.lut2D.windowWidth = width;
    context.lut2D.active = 1;
}

void ResetCutPlaneManager(int layoutType) {
    if (IVolumeCutPlanes* cutPlanes = IVolumeCutPlanes::GetInstalled())
        cutPlanes->ResetManager(layoutType);
}

} // namespace

bool CVisuManager::Exists() {
    return Holder() != nullptr;
}

std::shared_ptr<CVisuManager> CVisuManager::Instance() {
    std::shared_ptr<CVisuManager> manager = Holder();
    if (manager == nullptr)
        throw Visualization::VisuNullPointerException();
    return manager;
}

void CVisuManager::Create(CVisuVolume& volume, const Visualization::Core::LUTLevelWidth& levelWidth) {
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<CVisuManager> manager(new CVisuManager(volume, levelWidth));
    volume.SetSetupClient(&g_SetupClient);
    // Drops the holder's reference to the former manager, which is destroyed here unless a caller
    // still holds one.
    Holder() = std::move(manager);
}

void CVisuManager::Release() {
    // The volume keeps its set-up client and the rendering models stay; the client checks Exists
    // before it calls a manager.
    Holder().reset();
}

CVisuManager::CVisuManager(CVisuVolume& volume, const Visualization::Core::LUTLevelWidth& levelWidth)
    : m_Volume(volume), m_LevelWidth(levelWidth) {}

CVisuManager::~CVisuManager() = default;

CVisuVolume& CVisuManager::GetVolume() const {
    return m_Volume;
}

// Reports the window as it is now, not the preset of the set-up, so a change made since then is
// included. Before a set-up the cause is -1 and nothing is sent.
void CVisuManager::RepeatVolumeWindowReport() const {
    if (m_WindowCause < 0)
        return;
    const double relative[2] = {m_LevelWidth.GetRelativeLevel(), m_LevelWidth.GetRelativeWidth()};
    const double absolute[2] = {m_LevelWidth.GetLevel(), m_LevelWidth.GetWidth()};
    VisuObserver::Instance().NotifyLut2D(0, relative, absolute, m_WindowCause, std::string());
}

Visualization::Core::LUTLevelWidth CVisuManager::GetCurrentLevelWidth() const {
    return m_LevelWidth;
}

void CVisuManager::SetCurrentLevelWidth(const Visualization::Core::LUTLevelWidth& levelWidth) {
    if (levelWidth == m_LevelWidth)
        return;
    m_LevelWidth = levelWidth;
    LevelWidthSwitched.Emit(this);
}

// The order matters: the window is initialised before the saved one replaces it, and the context
// is read before the filter, the window and the cut planes take their values from it.
void CVisuManager::OnVolumeSetUp(const VolumeSetup::Rendering& rendering) {
    IVolumeCutPlanes* cutPlanes = IVolumeCutPlanes::GetInstalled();
    vtkImageData* image = m_Volume.GetImageData();
    // Without an image the set-up ends here, with the cut planes, the window and m_WindowCause as
    // they were.
    if (image == nullptr)
        return;
    if (cutPlanes != nullptr) {
        double bounds[6];
        image->GetBounds(bounds);
        cutPlanes->Initialise(bounds, m_Volume.GetSideCode());
    }

    // The application hands the rescale slope and intercept over in the first pair and the window (its
    // preset's when one applies) in the second; the window is initialised with all four.
    m_LevelWidth.Init(image, rendering.level, rendering.width, rendering.presetLevel, rendering.presetWidth);
    VisuObserver& observer = VisuObserver::Instance();
    const double relative[2] = {m_LevelWidth.GetRelativeLevel(), m_LevelWidth.GetRelativeWidth()};
    const double preset[2] = {rendering.presetLevel, rendering.presetWidth};
    // Remembered for RepeatVolumeWindowReport, which sends nothing while this is negative.
    m_WindowCause = rendering.cause;
    observer.NotifyLut2D(0, relative, preset, rendering.cause, std::string());

    ContextVolume& context = GetCurrentContextVolume();
    // When the text cannot be read, the steps below treat the window, the plane positions and the
    // models as not saved.
    const bool read = context.Read(rendering.contextText);
    if (cutPlanes != nullptr)
        cutPlanes->OnContextVolume(&context);

    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.SetCurrentFilterBlend(context.filter.blend);
    preferences.SetCurrentFilterType(context.filter.type);
    preferences.SetCurrentFilterParameters(context.filter.parameters);
    observer.NotifyMPRFilter(context.filter.blend, context.filter.type, context.filter.parameters);

    // A legacy context holds a relative pair, a newer one an absolute pair, hence the two setters.
    // With active 1, legacy unset, level 300 and width 1500, SetLevelWidth(300, 1500) runs and a
    // second report follows with cause 1, after the one with the set-up's own cause.
    if (read && context.lut2D.active != 0) {
        if (context.lut2D.legacy)
            m_LevelWidth.SetRelativeLevelWidth(context.lut2D.legacyLevel, context.lut2D.legacyWindow);
        else
            m_LevelWidth.SetLevelWidth(context.lut2D.windowLevel, context.lut2D.windowWidth);
        const double savedRelative[2] = {m_LevelWidth.GetRelativeLevel(), m_LevelWidth.GetRelativeWidth()};
        const double saved[2] = {m_LevelWidth.GetLevel(), m_LevelWidth.GetWidth()};
        observer.NotifyLut2D(0, savedRelative, saved, 1, std::string());
    } else {
        // With no saved window the initial one is stored, so the context holds an active window
        // after either branch.
        StoreLevelWidth(context, m_LevelWidth.GetLevel(), m_LevelWidth.GetWidth());
    }
    // Saved positions are kept; without them the planes are reset, separately for the orthogonal
    // and the oriented layout.
    if (!read || context.orthoPositions.active == 0)
        ResetCutPlaneManager(LayoutType::LYT_3DACS);
    if (!read || context.orientedPositions.active == 0)
        ResetCutPlaneManager(LayoutType::LYT_ORIENTED);

    // Connected after the window is settled, so at a manager's first set-up the context is filled
    // by the code above and not through this slot.
    m_LevelWidth.GetSignals()->LevelWidthChanged.ConnectUnique(this, &CVisuManager::OnLevelWidthChanged);

    // The rendering models of the charged volume become current: the application hears of their own
    // parameters, then of those the saved context gives them.
    const std::shared_ptr<R3D::ModelManager> models = PreparedModels();
    // Leaving here keeps CurrentModels as it was, and no model parameters are reported.
    if (m_Volume.GetChargedImageData() == nullptr || models == nullptr)
        return;
    R3D::Container::Rendering parameters;
    R3D::Binding::Get(models->GetCurrentController().get(), parameters);
    observer.Notify3DAdjustment(parameters, 0);
    if (read)
        models->FromXml(context.GetModelsText());
    CurrentModels() = models;
    // Has to follow the switch: Notify stores the document of CurrentModels, and before the
    // assignment that would be the previous volume's. It also fills the context when no saved
    // models were read.
    Notify(0, 0);
    R3D::Binding::Get(models->GetCurrentController().get(), parameters);
    observer.Notify3DAdjustment(parameters, 1);
}

// Copies the manager's range into the cut planes, where ApplyScout finds it. A range of 0 to 80
// with scout value 40 becomes SetScoutRange(0, 80, 40). Bounds still at -1 mean that no range was
// found, and the kept one stays.
void CVisuManager::ResetScout(int layoutType) {
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    if (cutPlanes == nullptr || !Visualization::HasScoutTool(layoutType))
        return;
    double lower = -1.0, upper = -1.0, current = -1.0, first = -1.0, second = -1.0, scout = -1.0;
    GetScoutValues(layoutType, lower, upper, current, first, second, scout);
    if (lower != -1.0 && upper != -1.0)
        cutPlanes->SetScoutRange(lower, upper, scout);
}

bool CVisuManager::ApplyScout(int layoutType) {
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    if (cutPlanes == nullptr || !Visualization::HasScoutTool(layoutType))
        return false;
    // Uses the bounds kept in the cut planes, not the manager's present range.
    return cutPlanes->GetManager(layoutType).SetRange(cutPlanes->GetScoutLower(), cutPlanes->GetScoutUpper());
}

bool CVisuManager::GetPlanePosition(int pipelineType, double position[3], bool flag) const {
    // Cleared first, so every return of false leaves the origin.
    position[0] = position[1] = position[2] = 0.0;
    using P = PipelineType;
    // With the flag, PL_Z becomes PL_PANO and is answered by the panoramic manager; without it,
    // PL_Z goes to the LYT_3DACS one. The flag changes no other type.
    if (flag && pipelineType == P::PL_Z)
        pipelineType = P::PL_PANO;
    int layoutType = LayoutType::LYT_NONE;
    switch (pipelineType) {
    case P::PL_X:
    case P::PL_Y:
    case P::PL_Z:
        layoutType = LayoutType::LYT_3DACS;
        break;
    case P::PL_PANO:
    case P::PL_PATH:
        layoutType = LayoutType::LYT_PANORAMIC;
        break;
    case P::PL_PATH1:
    case P::PL_PATH2:
    case P::PL_SEG1:
    case P::PL_SEG2:
        layoutType = LayoutType::LYT_SEGMENT;
        break;
    case P::PL_O1:
    case P::PL_O2:
    case P::PL_O3:
        layoutType = LayoutType::LYT_ORIENTED;
        break;
    // The side variants, such as PL_PATH_LEFT, are not listed above and end here as well.
    default:
        return false;
    }
    ILayoutCutPlanes* cutPlanes = ILayoutCutPlanes::GetInstalled();
    // The manager fills a local point, so one that fails halfway cannot leave partial values in
    // the caller's array.
    std::array<double, 3> point{};
    if (cutPlanes == nullptr || !cutPlanes->GetManager(layoutType).GetViewPoint(pipelineType, point))
        return false;
    std::copy(point.begin(), point.end(), position);
    return true;
}

void CVisuManager::Notify(int kind, int) {
    // Listeners run before the context is updated, so during the signal the context still has the
    // earlier models text.
    RenderingModelChanged.Emit(this, kind);
    if (CurrentModels() != nullptr && HasCurrentContextVolume())
        GetCurrentContextVolume().SetModelsText(CurrentModels()->ToXml());
}

int CVisuManager::GetCurrentModelType() const {
    return CurrentModels() != nullptr ? CurrentModels()->GetCurrentModel()->GetModelFlag() : 0;
}

std::shared_ptr<R3D::IController> CVisuManager::GetCurrentModelRendering() const {
    return CurrentModels() != nullptr ? CurrentModels()->GetCurrentController() : nullptr;
}

std::shared_ptr<R3D::IModel> CVisuManager::GetCurrentModel() const {
    return CurrentModels() != nullptr ? CurrentModels()->GetCurrentModel() : nullptr;
}

void CVisuManager::OnLevelWidthChanged(int ownerId, double, double, double level, double width) {
    // Only owner 0, the volume's own window, belongs in the volume context. The relative values
    // are ignored because the context stores the absolute pair.
    if (ownerId != 0 || !HasCurrentContextVolume())
        return;
    StoreLevelWidth(GetCurrentContextVolume(), level, width);
}

void GetScoutValues(int layoutType, double& lower, double& upper, double& current, double& first,
                    double& second, double& scoutValue) {
    // Set before any lookup, so the early return below leaves every output at -1, which ResetScout
    // tests for.
    lower = upper = current = first = second = scoutValue = -1.0;
    ILayoutPlaneManager* manager = nullptr;
    if (layoutType == LayoutType::LYT_PANORAMIC)
        manager = ILayoutCutPlanes::GetInstalledPanoManager();
    else if (layoutType == LayoutType::LYT_SEGMENT)
        manager = ILayoutCutPlanes::GetInstalledSegmentManager();
    if (manager == nullptr)
        return;
    lower = manager->GetRangeMin();
    upper = manager->GetRangeMax();
    current = manager->GetAxialPosition();
    // Both are set again on failure, whatever the refused call wrote into them.
    if (!manager->GetDefaultRange(first, second))
        first = second = -1.0;
    scoutValue = manager->GetScoutValue();
}

namespace Visualization {

const Entities::Color& GetDefaultColor() {
    static const Entities::Color white(1.0, 1.0, 1.0);
    return white;
}

Entities::Color GetPipelineColor(int pipelineType) {
    // Colours can be asked for without a volume; side code 0 is used then, as Instance would
    // throw.
    const int side = CVisuManager::Exists() ? CVisuManager::Instance()->GetVolume().GetSideCode() : 0;
    VisuPreferencesColor::Item item;
    // The side variant picks the row, and numbered and sided names share one: PL_PATH1 and
    // PL_PATH_LEFT both give Path1.
    switch (PipelineType::GetSideVariant(pipelineType, side)) {
    case PipelineType::PL_X:
    case PipelineType::PL_O1:
        item = VisuPreferencesColor::PlaneX;
        break;
    case PipelineType::PL_Y:
    case PipelineType::PL_O2:
        item = VisuPreferencesColor::PlaneY;
        break;
    case PipelineType::PL_Z:
    case PipelineType::PL_O3:
        item = VisuPreferencesColor::PlaneZ;
        break;
    case PipelineType::PL_PANO:
        item = VisuPreferencesColor::Panoramic;
        break;
    case PipelineType::PL_PATH:
        item = VisuPreferencesColor::Path;
        break;
    case PipelineType::PL_PATH1:
    case PipelineType::PL_PATH_LEFT:
        item = VisuPreferencesColor::Path1;
        break;
    case PipelineType::PL_PATH2:
    case PipelineType::PL_PATH_RIGHT:
        item = VisuPreferencesColor::Path2;
        break;
    case PipelineType::PL_SEG1:
    case PipelineType::PL_SEG_LEFT:
        item = VisuPreferencesColor::Segment1;
        break;
    case PipelineType::PL_SEG2:
    case PipelineType::PL_SEG_RIGHT:
        item = VisuPreferencesColor::Segment2;
        break;
    default:
        // Returns directly, as item has no value on this path and must not reach GetColor.
        return GetDefaultColor();
    }
    return CVisuPreferences::Instance().GetColors().GetColor(item);
}

} // namespace Visualization
