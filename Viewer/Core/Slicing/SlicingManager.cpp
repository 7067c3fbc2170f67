/*
 * Keeps the slice presets of one layout tab in step with the views, the mediator and the stored
 * preset file. Initialise builds default presets, lays stored and application presets over them
 * and copies the current tab into m_WorkingSet, which the setters then edit. A setter that affects
 * the views posts a request, and the views' answer comes back through the On... handlers, which
 * may correct the same entry. SetState compares the working set with m_Application and m_Reference
 * to decide what m_State shows. Extract and SaveStoredPresets write the edited tab back to
 * m_Application.
 */
#include "Core/Slicing/SlicingManager.h"

#include "Core/Application/AppManager.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/SameFileEntry.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Slicing/ISlicingView.h"
#include "Core/Slicing/SlicingResultListing.h"
#include "Core/Slicing/SlicingRules.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"

#include <wx/filefn.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

namespace VeloCore::SlicingTool {

namespace Id = VeloNotificationId;

namespace {

// Parameter-set codes and the highest one a set holds.
constexpr int Mode3DCode = 4;
constexpr int IntegrationCode = 13;
constexpr int LastCode = 20;
// The two types are linked: views answer an implants request as oblique, oblique slabs are copied
// to implants, and oblique replaces implants where the volume does not allow them.
constexpr int ImplantsType = 8;
constexpr int ObliqueType = 5;

// The line break lets several messages be appended to one m_Message, each on its own line.
wxString Message(const char* text) {
    return wxGetTranslation(text) + "\n";
}

// Zero and any type that carries a Family3D bit are refused, so callers can map the rest to a
// slice type.
bool IsSliceView(int viewType) {
    return viewType != 0 && (viewType & VeloViewType::Family3D) == 0;
}

// A copy of every section of the set, in code order.
void CopySet(const VeloParameters& from, VeloParameters& to) {
    for (int code = 0; code <= LastCode; ++code) {
        for (const VeloParameter* section : from.GetAll(code)) {
            to.Add(code, *section, false);
        }
    }
}

// A plain cast would turn a negative count into a huge limit, -1 into 4294967295 with 32 bits, so
// negative counts become 0.
unsigned Maximum(int count) {
    return count > 0 ? static_cast<unsigned>(count) : 0u;
}

} // namespace

SlicingManager::SlicingManager()
    : m_Object(std::make_unique<VeloGraphicalObject>()), m_SeriesName(wxGetTranslation("Extracted Slices")) {
    m_Object->m_LayoutName = "Slicing Tool";
    AttachTo(m_Object.get());
}

SlicingManager::~SlicingManager() {
    VeloParamMouseMode stored;
    // Compares the mouse mode saved in the settings with the one taken at Initialise, and requests
    // the latter again only if they differ. The view list is emptied first, so that NotifyViews
    // reaches no view if the request comes back to this manager.
    stored.Load(wxString());
    if (m_State != 0 && stored != m_MouseMode) {
        m_Views.clear();
        VeloMediator::GetInstance().Request(this, Id::MouseMode, m_MouseMode);
    }
    // Off the mediator before the object it was registered for goes.
    AttachTo(nullptr);
}

// Refuses null and a view already in the list, so a view gets one Update per notification. Order
// matters: RequestViewIntegration speaks through the view at the front. The pointers are not owned
// here, so a view has to unregister before it is destroyed.
bool SlicingManager::RegisterView(ISlicingView* view) {
    if (view == nullptr || std::find(m_Views.begin(), m_Views.end(), view) != m_Views.end()) {
        return false;
    }
    m_Views.push_back(view);
    return true;
}

void SlicingManager::UnregisterView(ISlicingView* view) {
    const auto found = std::find(m_Views.begin(), m_Views.end(), view);
    if (found != m_Views.end()) {
        m_Views.erase(found);
    }
}

void SlicingManager::NotifyViews(bool full) {
    // Iterates over a copy, because an Update that registers or unregisters a view would
    // invalidate iterators of m_Views.
    const std::vector<ISlicingView*> views = m_Views;
    for (ISlicingView* view : views) {
        view->Update(full);
    }
}

bool SlicingManager::HasCurrent() const {
    return m_Current != 0 && m_WorkingSet.count(m_Current) != 0;
}

SliceType SlicingManager::GetCurrentSliceType() const {
    const auto entry = m_WorkingSet.find(m_Current);
    return entry != m_WorkingSet.end() ? entry->second : SliceType();
}

// Gives a reference into the working set, so writes change the preset itself. Without a current
// slice type it gives m_None, reset on each such call, so writes there never reach a preset.
// GetCurrentSliceType gives a copy, for use across a request that may change the entry.
SliceType& SlicingManager::CurrentSliceType() {
    const auto entry = m_WorkingSet.find(m_Current);
    if (entry != m_WorkingSet.end()) {
        return entry->second;
    }
    m_None = SliceType();
    return m_None;
}

std::vector<std::pair<int, SliceType>> SlicingManager::ListSliceTypes(bool activeOnly) const {
    std::vector<std::pair<int, SliceType>> list;
    for (const auto& [sliceType, record] : m_WorkingSet) {
        if (!activeOnly || record.IsActive()) {
            list.emplace_back(sliceType, record);
        }
    }
    return list;
}

// Checks only the entries of the working set, so an empty set equals any presets.
bool SlicingManager::WorkingSetEquals(const Presets& presets) const {
    for (const auto& [sliceType, record] : m_WorkingSet) {
        if (!(record == presets.GetSliceType(m_TabKind, sliceType))) {
            return false;
        }
    }
    return true;
}

// Settles the requested state against the presets. A working set that equals m_Application becomes
// Applied, and one that equals m_Reference becomes Stored, which wins if both match. For example,
// a Modified request after the user has put a value back ends as Stored. CountAdjusted skips the
// comparison, so its message is not hidden by a match.
void SlicingManager::SetState(int requested) {
    int state = requested;
    if (state != CountAdjusted) {
        if (state != Applied && WorkingSetEquals(m_Application)) {
            state = Applied;
        }
        if (!(state == Stored && requested == Stored) && WorkingSetEquals(m_Reference)) {
            state = Stored;
        }
    }
    // Recheck is a request and not a state to keep: when no preset matches, the message of the
    // current slice type tells an adjusted set from a modified one.
    if (state == Recheck) {
        m_State = GetCurrentSliceType().GetMessage().empty() ? Modified : Adjusted;
        NotifyViews(false);
        return;
    }
    // A repeated state sends no notification except for Stored, so callers that changed a value or
    // message without changing the state call NotifyViews themselves.
    if (state == m_State) {
        if (state == Stored) {
            NotifyViews(false);
        }
        return;
    }
    m_State = state;
    NotifyViews(false);
}

void SlicingManager::Initialise(const VeloParameters& parameters, const VeloParamPrint& print,
                                const Presets& applicationPresets) {
    // Works on a copy, since the second mode and the integration sections are changed below and
    // the caller's set has to stay as it is.
    VeloParameters set;
    CopySet(parameters, set);
    auto* mode = dynamic_cast<VeloParamMode3D*>(set.Get(Mode3DCode));
    if (mode == nullptr) {
        return;
    }
    m_LayoutMode = mode->m_Mode;
    m_TabKind = LayoutModeToTabKind(m_LayoutMode);
    m_MouseMode.Load(wxString());
    m_Print = VeloParamPrint(print);
    LoadPresets(set);
    int requested = Stored;
    // Application presets replace tabs of m_Application but leave m_Reference alone. A tab that
    // differs from the stored presets therefore shows as Applied, and one that equals them as
    // Stored.
    if (!applicationPresets.IsEmpty()) {
        ImportApplicationPresets(applicationPresets);
        requested = Applied;
    }
    m_WorkingSet = m_Application.GetTab(m_TabKind);
    TakeSelectedSliceType();
    SetState(requested);
    // Needs m_Current and m_State from the two calls before it: it starts from the present state
    // and raises it to Adjusted if a preset does not fit the volume.
    ValidateWorkingSet();
    UpdateViewIntegrationParameters(set, false);
    if (!HasCurrent()) {
        return;
    }
    // The requests below can come back to the handlers and call SetState. Opening the tool is no
    // edit by the user, so the state found by validation is put back before the views are told.
    const int kept = m_State;
    const std::vector<int> views = SliceTypeToViewTypes(m_Current);
    if (!views.empty()) {
        // The mode section belongs to the copied set, so applying the set to the tool's object
        // carries the second mode and the fitted slab thicknesses together.
        mode->m_SecondMode = views.front();
        m_Object->ApplyParameters(set, false);
    }
    PostSliceParameters();
    PostViewIntegrations();
    m_State = kept;
    NotifyViews(true);
}

// Builds defaults for each tab the file holds as well as for the current one, so stored values are
// merged over complete entries. If nothing could be loaded, the defaults themselves become the
// reference.
void SlicingManager::LoadPresets(const VeloParameters& parameters) {
    const bool loaded = m_Stored.Load();
    std::vector<int> tabKinds;
    const Presets stored = m_Stored.GetPresets();
    for (const auto& [tabKind, tab] : stored.GetTabs()) {
        tabKinds.push_back(tabKind);
    }
    if (std::find(tabKinds.begin(), tabKinds.end(), m_TabKind) == tabKinds.end()) {
        tabKinds.push_back(m_TabKind);
    }
    std::sort(tabKinds.begin(), tabKinds.end());
    BuildDefaultPresets(parameters, tabKinds);
    if (loaded) {
        MergeStoredPresets();
    }
    m_Reference = m_Application;
}

void SlicingManager::BuildDefaultPresets(const VeloParameters& parameters, const std::vector<int>& tabKinds) {
    VeloParamMPR mpr;
    mpr.Load(wxString());
    // The setting is in thousandths of the unit of the voxel sizes: 2000 gives a preferred spacing
    // of 2.0, which NearestSpacing then fits to each unit thickness.
    const double preferred = mpr.m_Spacing / 1000.0;
    double voxel[3] = {0, 0, 0};
    int size[3] = {0, 0, 0};
    const auto* volume = dynamic_cast<const VeloMedicalObject3DInfo*>(MedicalObjectRegistry::Find(m_Print.m_Name));
    // Without a held volume the sizes stay 0, and with them the maximum counts. With a voxel of
    // 0.25 mm the 50 mm below make 200 slices; the test for a positive size avoids a division by
    // zero.
    if (volume != nullptr && volume->HoldsVolume()) {
        volume->GetVoxelSize(voxel[0], voxel[1], voxel[2]);
        volume->GetVolumeDimensions(size);
    }
    // The slices of 50 mm across the arch or a segment.
    const int across = voxel[0] > 0.0 ? static_cast<int>(std::lround(50.0 / voxel[0])) : 0;
    for (const int tabKind : tabKinds) {
        SliceType model;
        model.m_PrintTemplate = DefaultPrintTemplate(tabKind);
        model.m_LeftButtonAction = m_MouseMode.m_Left;
        model.m_WheelAction = m_MouseMode.m_Wheel;
        Presets::Tab tab;
        // Each entry changes the model, which the next entries of the tab start from.
        const auto add = [&](int sliceType, double unit, int maximum) -> SliceType& {
            model.m_SliceType = sliceType;
            model.m_UnitThickness = unit;
            model.m_MaximumCount = maximum;
            model.m_Spacing = NearestSpacing(unit, preferred);
            tab[sliceType] = model;
            return tab[sliceType];
        };
        // Setting the flag through the returned reference changes this entry only, while a change
        // to the model reaches each entry added after it. In case 1, type 4 is added before
        // angular slicing is allowed, types 8 and 5 after it, and only 5 is selected.
        add(1, voxel[2], size[2]).m_Virtualized = true;
        switch (tabKind) {
        case 1:
            add(4, voxel[0], across);
            model.m_AngularAllowed = true;
            add(ImplantsType, voxel[0], across);
            model.m_Selected = true;
            add(ObliqueType, voxel[0], across);
            break;
        case 2:
            add(7, voxel[0], across);
            model.m_AngularAllowed = true;
            model.m_Selected = true;
            add(6, voxel[0], across);
            break;
        case 3:
            model.m_Selected = true;
            add(9, voxel[0], std::max({size[0], size[1], size[2]}));
            model.m_Selected = false;
            add(10, voxel[0], std::max({size[0], size[1], size[2]}));
            add(11, voxel[0], std::max({size[0], size[1], size[2]}));
            break;
        case 0:
            tab[1].m_Virtualized = false;
            add(2, voxel[0], size[1]);
            model.m_Selected = true;
            add(3, voxel[1], size[0]);
            break;
        default:
            break;
        }
        // Kind 4 gets no default tab.
        if (tabKind != 4) {
            m_Application.SetTab(tabKind, tab);
        }
    }
    AdoptViewIntegrations(parameters);
}

// Turns the slabs now shown in the slice views into presets. A section counts slices while a
// preset holds a thickness: with a unit of 0.5 and 4 slices the request is 2.0, and if 4 slices
// are allowed the slab is 2.0 thick. The slab goes to the view's own slice type and, as a
// localiser, to the other types of the tab.
void SlicingManager::AdoptViewIntegrations(const VeloParameters& parameters) {
    for (const VeloParameter* section : parameters.GetAll(IntegrationCode)) {
        const auto* integration = dynamic_cast<const VeloParamViewIntegration*>(section);
        const Presets::Tab tab = m_Application.GetTab(m_TabKind);
        if (integration == nullptr || !IsSliceView(integration->m_ViewType) || tab.empty()) {
            continue;
        }
        const int sliceType = ViewTypeToSliceType(integration->m_ViewType);
        SliceType record = m_Application.GetSliceType(m_TabKind, sliceType);
        const double unit = record.m_UnitThickness;
        const unsigned count =
            NearestSliceCount(unit * integration->m_Thickness, unit, sliceType, Maximum(record.m_MaximumCount));
        const SliceType::Integration slab{unit * count, integration->m_Mode};
        if (record.IsActive()) {
            record.m_Integration = slab;
            m_Application.UpdateSliceType(m_TabKind, sliceType, record);
            // Implants are shown through the oblique type, so both get the same slab.
            if (sliceType == ObliqueType) {
                SliceType implants = m_Application.GetSliceType(m_TabKind, ImplantsType);
                implants.m_Integration = slab;
                m_Application.UpdateSliceType(m_TabKind, ImplantsType, implants);
            }
        }
        // Only a view that belongs to the layout mode can serve the other slice types as a
        // localiser.
        if (!IsViewTypeInViewMode(m_LayoutMode, integration->m_ViewType)) {
            continue;
        }
        for (const auto& [other, entry] : tab) {
            const bool same = other == sliceType || (other == ImplantsType && sliceType == ObliqueType);
            if (entry.m_Virtualized || same) {
                continue;
            }
            SliceType localised = m_Application.GetSliceType(m_TabKind, other);
            localised.SetLocaliser(integration->m_ViewType, slab);
            m_Application.UpdateSliceType(m_TabKind, other, localised);
        }
    }
}

void SlicingManager::MergeStoredPresets() {
    m_Stored.MergeInto(m_Application);
    m_Reference = m_Application;
}

void SlicingManager::ImportApplicationPresets(const Presets& presets) {
    for (int tabKind = 0; tabKind <= 4; ++tabKind) {
        const Presets::Tab tab = presets.GetTab(tabKind);
        if (!tab.empty()) {
            m_Application.SetTab(tabKind, tab);
        }
    }
}

// Takes the first selected entry. If none is selected m_Current keeps its value, which may not be
// in the new set, so callers rely on HasCurrent.
void SlicingManager::TakeSelectedSliceType() {
    for (const auto& [sliceType, record] : m_WorkingSet) {
        if (record.m_Selected) {
            m_Current = sliceType;
            return;
        }
    }
}

// Fits each active entry to the volume, replacing values that are not allowed and collecting a
// message for each kind of change. The angle step is the exception: it falls back to 1 without a
// message or a change of state.
void SlicingManager::ValidateWorkingSet() {
    int requested = m_State;
    for (auto& [sliceType, entry] : m_WorkingSet) {
        if (!entry.IsActive()) {
            continue;
        }
        entry.m_Message.clear();
        if (sliceType == ImplantsType && entry.m_Selected && !IsImplantSliceTypeAllowed()) {
            entry.m_Selected = false;
            // The index operator adds an oblique entry if the tab has none, so its type is set
            // along with the selection.
            SliceType& oblique = m_WorkingSet[ObliqueType];
            oblique.m_SliceType = ObliqueType;
            oblique.m_Selected = true;
            oblique.m_Message = Message("Slice type preset can not apply on current volume. Default value was "
                                        "selected instead.");
            m_Current = ObliqueType;
            requested = Adjusted;
        }
        // Spacing is fitted only for mode 0, parallel slicing.
        if (entry.m_SlicingMode == 0) {
            const double nearest = NearestSpacing(entry.m_UnitThickness, entry.GetValue());
            if (!IsSameValue(entry.GetValue(), nearest)) {
                entry.m_Spacing = nearest;
                entry.m_Message += Message("Parallel spacing preset can not apply on current volume. Nearest "
                                           "allowed value was selected instead.");
                requested = Adjusted;
            }
        }
        const std::set<int> steps = AngleStepChoices();
        if (steps.count(entry.m_AngleStep) == 0) {
            entry.m_AngleStep = 1;
        }
        // The thickness has to be a whole number of slices. With a unit of 0.4 and a preset of
        // 1.1, an answer of 3 slices gives 1.2, which differs, so the entry is changed and the
        // state becomes Adjusted.
        const unsigned count = NearestSliceCount(entry.m_Integration.thickness, entry.m_UnitThickness, sliceType,
                                                 Maximum(entry.m_MaximumCount));
        if (!IsSameValue(entry.m_UnitThickness * count, entry.m_Integration.thickness)) {
            entry.m_Integration.thickness = entry.m_UnitThickness * count;
            entry.m_Message += Message("Integration thickness preset can not apply on current volume. Nearest "
                                       "allowed value was selected instead.");
            requested = Adjusted;
        }
        if (!FitLocalisers(entry)) {
            entry.m_Message += Message("Localizer integration thickness preset can not apply on current volume. "
                                       "Nearest allowed value was selected instead.");
            requested = Adjusted;
        }
        if (!entry.m_PrintTemplate.FileExists()) {
            const wxFileName fallback = DefaultPrintTemplate(m_TabKind);
            // If the missing template is already the default one there is nothing to replace, so
            // neither a message nor a state change follows.
            if (!IsSameFileEntry(fallback, entry.m_PrintTemplate)) {
                entry.m_PrintTemplate = fallback;
                entry.m_Message +=
                    Message("Print Template preset doesn't exist. Default value was selected instead.");
                requested = Adjusted;
            }
        }
    }
    SetState(requested);
}

// A localiser's slab is shown in a view of another slice type, so it is fitted to the unit and
// maximum of that type and not to those of the entry. Localisers whose type is not in the working
// set stay as they are. Returns false if a thickness had to change.
bool SlicingManager::FitLocalisers(SliceType& entry) {
    bool unchanged = true;
    SliceType::Localisers localisers = entry.GetLocalisers();
    for (auto& [viewType, slab] : localisers) {
        const auto owner = m_WorkingSet.find(ViewTypeToSliceType(viewType));
        if (owner == m_WorkingSet.end()) {
            continue;
        }
        const SliceType& other = owner->second;
        const unsigned count =
            NearestSliceCount(slab.thickness, other.m_UnitThickness, other.m_SliceType, Maximum(other.m_MaximumCount));
        if (!IsSameValue(other.m_UnitThickness * count, slab.thickness)) {
            slab.thickness = other.m_UnitThickness * count;
            unchanged = false;
        }
    }
    entry.SetLocalisers(localisers);
    return unchanged;
}

// Drops the edits of the tab and starts again from m_Application. Validation comes before posting,
// so the views are sent values that fit the volume.
void SlicingManager::ReloadWorkingSet() {
    m_WorkingSet = m_Application.GetTab(m_TabKind);
    TakeSelectedSliceType();
    ValidateWorkingSet();
    PostSliceParameters();
    PostViewIntegrations();
    VeloParameters current;
    m_Object->GetParameters(current);
    UpdateViewIntegrationParameters(current, true);
    NotifyViews(true);
}

void SlicingManager::PostSliceParameters() {
    if (!HasCurrent()) {
        return;
    }
    const SliceType current = GetCurrentSliceType();
    // A nonzero slicing mode is sent as 2 and hides the count lock; in mode 0 a locked count is
    // sent as 1 and a free one as 0. OnViewSlicing turns 1 back into 0, since the lock is kept in
    // m_CountLocked.
    const int mode = current.m_SlicingMode != 0 ? 2 : current.m_CountLocked ? 1 : 0;
    VeloParamViewSlicing slicing(m_Current, current.GetValue(), mode, current.m_SliceCount, false);
    VeloMediator::GetInstance().Request(this, Id::ViewSlicing, slicing);
    // The views' answer may have changed the slice type.
    const SliceType answered = GetCurrentSliceType();
    VeloParamMouseMode mouse;
    mouse.m_Left = answered.m_LeftButtonAction;
    mouse.m_Right = 4096;
    mouse.m_Wheel = answered.m_WheelAction;
    VeloMediator::GetInstance().Request(this, Id::MouseMode, mouse);
}

void SlicingManager::PostViewIntegrations() {
    const SliceType current = GetCurrentSliceType();
    for (const int viewType : SliceTypeToViewTypes(m_Current)) {
        VeloParamViewIntegration integration;
        integration.m_ViewType = 0;
        integration.m_Thickness = 1;
        integration.m_Mode = 0;
        // Mode 2 is what OnViewIntegration gives a localiser without a slice type; it is sent as
        // 0. A thickness or unit of 0 is sent as one slice, which also keeps a zero unit away from
        // NearestSliceCount.
        if (current.m_Integration.mode != 2) {
            integration.m_Mode = current.m_Integration.mode;
        }
        if (!IsSameValue(current.m_Integration.thickness, 0.0) && !IsSameValue(current.m_UnitThickness, 0.0)) {
            integration.m_Thickness = static_cast<int>(NearestSliceCount(
                current.m_Integration.thickness, current.m_UnitThickness, m_Current, Maximum(current.m_MaximumCount)));
        }
        integration.m_ViewType = viewType;
        RequestViewIntegration(integration);
    }
}

// The request is made in the name of the first view's handler instead of the manager's, so nothing
// is sent while no view is registered.
void SlicingManager::RequestViewIntegration(const VeloParamViewIntegration& integration) {
    if (m_Views.empty()) {
        return;
    }
    VeloNotificationHandler* handler = m_Views.front()->GetNotificationHandler();
    if (handler != nullptr) {
        VeloMediator::GetInstance().Request(handler, Id::ViewIntegration, integration);
    }
}

// Writes the current type's localiser slabs into the sections of the given set, as slice counts of
// the type each view shows. Initialise passes false and applies the set itself; the other callers
// pass true and each section is requested at once.
void SlicingManager::UpdateViewIntegrationParameters(const VeloParameters& parameters, bool request) {
    for (VeloParameter* section : parameters.GetAll(IntegrationCode)) {
        auto* integration = dynamic_cast<VeloParamViewIntegration*>(section);
        if (integration == nullptr || !IsSliceView(integration->m_ViewType)) {
            continue;
        }
        const SliceType current = GetCurrentSliceType();
        const auto localiser = current.GetLocalisers().find(integration->m_ViewType);
        if (!HasCurrent() || localiser == current.GetLocalisers().end()) {
            continue;
        }
        const int sliceType = ViewTypeToSliceType(integration->m_ViewType);
        integration->m_Mode = localiser->second.mode;
        integration->m_Thickness = 0;
        const auto owner = m_WorkingSet.find(sliceType);
        if (owner != m_WorkingSet.end()) {
            integration->m_Thickness = static_cast<int>(NearestSliceCount(localiser->second.thickness,
                                                                          owner->second.m_UnitThickness, sliceType,
                                                                          Maximum(owner->second.m_MaximumCount)));
        }
        if (request) {
            // The answer to the request may set a state through OnViewIntegration, though the user
            // changed nothing, so the state is restored.
            const int kept = m_State;
            RequestViewIntegration(*integration);
            m_State = kept;
        }
    }
}

void SlicingManager::SelectSliceType(int sliceType) {
    if (sliceType == m_Current || m_WorkingSet.count(sliceType) == 0) {
        return;
    }
    m_WorkingSet[sliceType].m_Selected = true;
    // Has to be read before m_Current changes, because the previous entry still needs its
    // selection and message cleared.
    const bool hadCurrent = HasCurrent();
    if (hadCurrent) {
        SliceType& previous = m_WorkingSet[m_Current];
        previous.m_Selected = false;
        previous.m_Message.clear();
    }
    // Set before posting: the post methods read m_Current, and OnViewSlicing ignores answers for
    // another slice type.
    m_Current = sliceType;
    PostSliceParameters();
    PostViewIntegrations();
    VeloParameters current;
    m_Object->GetParameters(current);
    UpdateViewIntegrationParameters(current, true);
    if (hadCurrent) {
        SetState(Recheck);
    }
}

void SlicingManager::SetSliceCount(int count) {
    if (!HasCurrent() || CurrentSliceType().m_SliceCount == count) {
        return;
    }
    // A count of 0 is kept as 1 and reported below as adjusted.
    CurrentSliceType().m_SliceCount = count == 0 ? 1 : count;
    PostSliceParameters();
    SetState(Modified);
    // The views may have limited the count while the request ran. If 500 was asked for and they
    // answered 120, the entry now holds 120, so the message is set and the state becomes
    // CountAdjusted.
    if (CurrentSliceType().m_SliceCount != count || count == 0) {
        CurrentSliceType().m_Message =
            Message("Specified slice count is incorrect. Nearest allowed value was selected instead.");
        SetState(CountAdjusted);
        NotifyViews(true);
    }
}

void SlicingManager::SetSlicingMode(int mode) {
    if (!HasCurrent() || CurrentSliceType().m_SlicingMode == mode) {
        return;
    }
    CurrentSliceType().SetMode(mode);
    PostSliceParameters();
    SetState(Modified);
}

void SlicingManager::SetAngleStep(int step) {
    if (!HasCurrent() || CurrentSliceType().m_AngleStep == step) {
        return;
    }
    CurrentSliceType().m_AngleStep = step;
    PostSliceParameters();
    SetState(Modified);
}

void SlicingManager::SetSpacing(double spacing) {
    if (!HasCurrent() || IsSameValue(CurrentSliceType().m_Spacing, spacing)) {
        return;
    }
    CurrentSliceType().m_Spacing = spacing;
    PostSliceParameters();
    SetState(Modified);
}

void SlicingManager::SetCountLocked(bool locked) {
    if (!HasCurrent() || CurrentSliceType().m_CountLocked == locked) {
        return;
    }
    // The lock reaches the views as mode 1 of the slicing request; a state change can only come
    // from their answer.
    CurrentSliceType().m_CountLocked = locked;
    PostSliceParameters();
}

void SlicingManager::SetPrintTemplate(const wxFileName& file) {
    if (!HasCurrent() || IsSameFileEntry(CurrentSliceType().m_PrintTemplate, file)) {
        return;
    }
    CurrentSliceType().m_PrintTemplate = file;
    // The template concerns no view, so nothing is posted; Extract reads it when the layout is
    // requested.
    SetState(Modified);
}

void SlicingManager::SetThicknessCount(int count) {
    if (!HasCurrent()) {
        return;
    }
    SliceType& current = CurrentSliceType();
    // Compares slice counts, since the preset holds a thickness. With a unit of 0.5, a count of 6
    // is stored as 3.0, and PostViewIntegrations sends the nearest allowed count.
    const unsigned shown = NearestSliceCount(current.m_Integration.thickness, current.m_UnitThickness, m_Current,
                                             Maximum(current.m_MaximumCount));
    if (static_cast<int>(shown) == count) {
        return;
    }
    current.m_Integration.thickness = current.m_UnitThickness * count;
    PostViewIntegrations();
    SetState(Modified);
}

void SlicingManager::SetIntegrationMode(int mode) {
    if (!HasCurrent() || CurrentSliceType().m_Integration.mode == mode) {
        return;
    }
    CurrentSliceType().m_Integration.mode = mode;
    PostViewIntegrations();
    SetState(Modified);
}

void SlicingManager::OnViewSlicing(const VeloParamViewSlicing* parameter, bool) {
    // The views answer on the tool's own object, like the manager's own request comes back: an answer
    // that repeats the slice type changes nothing.
    if (parameter == nullptr || parameter->m_SlicingMode == 3 || !HasCurrent() ||
        !(parameter->m_SliceType == m_Current || (m_Current == ImplantsType && parameter->m_SliceType == ObliqueType))) {
        return;
    }
    SliceType& current = CurrentSliceType();
    const int mode = parameter->m_SlicingMode == 1 ? 0 : parameter->m_SlicingMode;
    if (mode != current.m_SlicingMode) {
        current.SetMode(mode);
        SetState(Modified);
    }
    // A negative count or spacing leaves the present value untouched.
    if (parameter->m_SliceCount >= 0 && parameter->m_SliceCount != current.m_SliceCount) {
        current.m_SliceCount = parameter->m_SliceCount;
        if (parameter->m_SliceCountClamped) {
            wxString text = Message("Max slice count reached.");
            // An adjusted entry already has a message, which is kept after the new text. Otherwise
            // the state changes first and the text follows, and the full notification at the end
            // shows it.
            if (m_State == Adjusted) {
                text += current.m_Message;
            } else {
                SetState(CountAdjusted);
            }
            CurrentSliceType().m_Message = text;
        } else {
            SetState(Modified);
        }
    }
    if (parameter->m_SliceSpacing >= 0 && !IsSameValue(parameter->m_SliceSpacing, CurrentSliceType().GetValue())) {
        CurrentSliceType().SetValue(parameter->m_SliceSpacing);
        SetState(Modified);
    }
    NotifyViews(true);
}

void SlicingManager::OnViewIntegration(const VeloParamViewIntegration* parameter, bool own) {
    if (parameter == nullptr || !own || !IsSliceView(parameter->m_ViewType) || !HasCurrent()) {
        return;
    }
    const SliceType current = GetCurrentSliceType();
    if (current.GetLocalisers().count(parameter->m_ViewType) == 0) {
        return;
    }
    const int sliceType = ViewTypeToSliceType(parameter->m_ViewType);
    // This slab stands for a view whose slice type is not in the working set; state 0 then means
    // that SetState is not called.
    SliceType::Integration slab{0.0, 2};
    int state = 0;
    const auto owner = m_WorkingSet.find(sliceType);
    if (owner != m_WorkingSet.end()) {
        const double unit = owner->second.m_UnitThickness;
        const unsigned count =
            NearestSliceCount(parameter->m_Thickness * unit, unit, sliceType, Maximum(owner->second.m_MaximumCount));
        slab = {unit * count, parameter->m_Mode};
        // If 9 slices were asked for and 5 are allowed, the slab is 5 units thick and the state is
        // Adjusted; an accepted count is Modified.
        state = static_cast<int>(count) == parameter->m_Thickness ? Modified : Adjusted;
    }
    // The state compares the working set with the presets: the new slab is in it first, or a change
    // from the stored presets would still show as stored (and could not be saved).
    CurrentSliceType().SetLocaliser(parameter->m_ViewType, slab);
    if (state != 0) {
        SetState(state);
    }
}

void SlicingManager::OnMouseMode(const VeloParamMouseMode* parameter, bool own) {
    if (parameter == nullptr || !own || m_WorkingSet.empty() || !HasCurrent()) {
        return;
    }
    SliceType& current = CurrentSliceType();
    // The manager's own request comes back too: only a change is the user's.
    if (current.m_LeftButtonAction == parameter->m_Left && current.m_WheelAction == parameter->m_Wheel) {
        return;
    }
    current.m_LeftButtonAction = parameter->m_Left;
    current.m_WheelAction = parameter->m_Wheel;
    SetState(Modified);
    NotifyViews(true);
}

bool SlicingManager::Extract(bool print, wxString& error) {
    if (!HasCurrent() || GetCurrentSliceType().m_SliceCount <= 0) {
        error = wxGetTranslation("Invalid slice count.");
        return false;
    }
    // Stored before the request, because OnSlicingResult exports m_Application and would otherwise
    // write the tab without the latest edits.
    m_Application.SetTab(m_TabKind, m_WorkingSet);
    AppManager::GetInstance().SetSlicingPresets(m_Application);
    SetState(Applied);
    VeloParamPrint request(m_Print);
    request.m_Description = m_SeriesName;
    // The count field carries the slice type here, not a number of slices.
    request.m_Count = m_Current;
    request.m_File = GetCurrentSliceType().m_PrintTemplate;
    request.m_Final = print;
    VeloMediator::GetInstance().Request(this, Id::PrintLayoutImages, request);
    // OnSlicingResult fills m_LastResult, so the result has to arrive before Request returns. The
    // error text is set only when the slice count is refused.
    return m_LastResult.m_Success;
}

void SlicingManager::OnSlicingResult(const VeloParamSlicingResult* parameter, bool own) {
    if (parameter == nullptr || !own) {
        return;
    }
    // Failed results are kept too, since Extract reads success from here; only a successful one is
    // listed and exported.
    m_LastResult = *parameter;
    if (!m_LastResult.m_Success) {
        return;
    }
    const wxString keyText = GetCurrentSliceType().GetKeyText();
    const wxString name = BuildSlicingResultListing(m_LastResult, keyText);
    ExportPreset(name.empty() ? keyText : name);
}

void SlicingManager::ExportPreset(const wxString& name) {
    VeloParamAdvance advance;
    advance.Load(wxString());
    if (advance.m_SlicesPresetPath.empty()) {
        return;
    }
    // The third argument is the extension, so a name of "A" gives the file "A.preset.xml" in the
    // preset folder.
    const wxFileName file(advance.m_SlicesPresetPath, name, "preset.xml");
    if (!wxDirExists(file.GetPath()) && !wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
        return;
    }
    // The export is a file of its own: it never replaces the stored presets, and only its own folder
    // decides whether it can be written.
    if (PersistentSlicePresets::Write(m_Application, file.GetFullPath().utf8_string(), m_Current)) {
        wxString path = file.GetFullPath();
        // The log line has the key text, a bar and the path with forward slashes. It is passed as
        // an argument of the format, so a percent sign in the path is not read as a format code.
        path.Replace("\\", "/");
        const wxString line = GetCurrentSliceType().GetKeyText() + "|" + path + "\n";
        AppManager::GetInstance().Log(3, "OnSlicingPreset %s", static_cast<const char*>(line.utf8_str()));
    }
}

void SlicingManager::ReloadStoredPresets() {
    if (!m_Stored.Load()) {
        return;
    }
    MergeStoredPresets();
    // Validation starts from m_State, so the reloaded tab is checked from Stored and not from the
    // state of the dropped edits. If loading fails, nothing is changed.
    SetState(Stored);
    ReloadWorkingSet();
}

void SlicingManager::SaveStoredPresets() {
    m_Application.SetTab(m_TabKind, m_WorkingSet);
    AppManager::GetInstance().SetSlicingPresets(m_Application);
    // The reference moves only after a successful save. After a failure the edits are still in
    // m_Application, so they show as Applied and can be saved again.
    if (m_Stored.Save(m_Application, wxString(), 0)) {
        m_Reference = m_Application;
        SetState(Stored);
    } else {
        SetState(Applied);
    }
}

bool SlicingManager::CanSaveStoredPresets() const {
    // A tab the file does not hold yet can be saved even when the state is Stored, as with
    // untouched defaults.
    return !(m_Stored.HasTab(m_TabKind) && m_State == Stored);
}

bool SlicingManager::CanReloadStoredPresets() const {
    // Reloading needs a stored tab and a state other than Stored or Adjusted; Modified, Applied
    // and CountAdjusted allow it.
    return m_Stored.HasTab(m_TabKind) && m_State != Stored && m_State != Adjusted;
}

} // namespace VeloCore::SlicingTool
