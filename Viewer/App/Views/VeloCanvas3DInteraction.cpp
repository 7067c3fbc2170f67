// The display settings the canvas keeps until they can be sent (image adjustment, filter, levels,
// camera, cut planes, crop tool), the settings that go to the library at once (3D rendering, units,
// mouse, interaction, zoom, synchronisation, scout tool), the per-view relays to the containers, and
// the colours and sliding directions of the preferences.
#include "App/Views/VeloCanvas3D.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerRegistry.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Views/VeloViewToolBarNotificationHandler.h"

#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParamColors.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Vocabulary/VisuConversions.h"

namespace {

// ResetPlanes compares the canvas's layout mode with this value to choose between the review list
// and the cut planes.
constexpr int ReviewMode = 4106;
constexpr int ReviewListView = 0x201000;

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

// The view types whose sliding direction the library keeps, bit by bit; the second segment and
// oblique views follow the first ones.
constexpr int SlidingViewTypes[] = {0x200001, 0x200002, 0x200004, 0x200008, 0x200010, 0x200100, 0x200400};

// A stored colour as the library takes it: each channel divided by the alpha (255 gives 0 to 1), not
// divided when the alpha is 0.
void LibraryColour(const wxColour& colour, double& red, double& green, double& blue) {
    // A channel of 128 gives about 0.5 with alpha 255, but 1.0 with alpha 128. Alpha is held as a
    // double so that the divisions below are not integer ones.
    const double alpha = colour.Alpha() != 0 ? colour.Alpha() : 1.0;
    red = colour.Red() / alpha;
    green = colour.Green() / alpha;
    blue = colour.Blue() / alpha;
}

} // namespace

// --- Stored settings -------------------------------------------------------------------------------------

void VeloCanvas3D::SetImageAdjustment(double brightness, double contrast, bool relative, const wxString& text,
                                      bool apply, bool render) {
    // Stored on every call, even when neither number has changed.
    m_AdjustmentText = text.utf8_string();
    // The relative flag counts as part of the value: going from 50 absolute to 50 relative renews
    // the record, and does so for contrast too. An equal value leaves the record alone, with
    // whatever mark an earlier call gave it.
    if (brightness != m_Brightness.value || relative != m_Brightness.relative) {
        m_Brightness = ValueRecord{brightness, true, relative};
    }
    if (contrast != m_Contrast.value || relative != m_Contrast.relative) {
        m_Contrast = ValueRecord{contrast, true, relative};
    }
    if (apply) {
        SetBrightnessAndContrast(render);
    }
}

void VeloCanvas3D::SetImageFilter(double value, bool apply, bool render) {
    if (value != m_ImageFilter.value) {
        m_ImageFilter = ValueRecord{value, true, false};
    }
    if (apply) {
        ApplyImageFilter(render);
    }
}

// Only stores the pair. Unlike the setters around it, it sends nothing itself, whatever flags are
// passed.
void VeloCanvas3D::SetLevels(double minimum, double maximum, bool, bool) {
    if (minimum != m_Levels.minimum || maximum != m_Levels.maximum) {
        m_Levels = LevelsRecord{minimum, maximum, true};
    }
}

// There is no comparison with the stored camera, so setting the same one twice marks it as changed
// again. The canvas holds a single record: a call for another view type replaces the previous
// camera, sent or not.
void VeloCanvas3D::SetCamera(int viewType, double first, double second, double third, const std::string& text,
                             bool apply, bool render) {
    m_Camera.viewType = viewType;
    m_Camera.angles[0] = first;
    m_Camera.angles[1] = second;
    m_Camera.angles[2] = third;
    m_Camera.text = text;
    m_Camera.changed = true;
    if (apply) {
        ApplyCamera(render);
    }
}

// The position text travels with the angles. GetCameraParameters3D returns the same type with its
// angles at 0 and the library's camera in that text.
void VeloCanvas3D::Set3DAngles(const VeloParam3DAngles& angles, bool apply, bool render) {
    SetCamera(angles.m_ViewType, angles.m_Alpha, angles.m_Beta, angles.m_Gamma, angles.m_Position3D, apply, render);
}

void VeloCanvas3D::SetCutPlanesVisibility(bool first, bool planes3D, bool apply, bool render) {
    // The comparison is with the last value stored here, not with what the library shows;
    // ArePlanes3DShown asks the library itself.
    if (first != m_CutPlanesVisibility.first || planes3D != m_CutPlanesVisibility.planes3D) {
        m_CutPlanesVisibility = CutPlanesVisibilityRecord{first, planes3D, true};
    }
    if (apply) {
        ApplyCutPlanesVisibility(render);
    }
}

void VeloCanvas3D::SetCropTool(bool visible, bool apply, bool render) {
    // As for the cut planes, a repeated value does not renew the record, but apply still calls
    // ApplyCropToolVisibility.
    if (visible != m_CropTool.value) {
        m_CropTool = FlagRecord{visible, true};
    }
    if (apply) {
        ApplyCropToolVisibility(render);
    }
}

// --- Settings sent at once -------------------------------------------------------------------------------

bool VeloCanvas3D::Update3DRendering(bool render) {
    VeloParam3DScene stored;
    stored.Load(wxString());
    // With render off a difference is neither sent nor stored in m_Scene, so the next call with
    // render on still finds it. The result is true only when new settings were sent.
    const bool different = stored != m_Scene;
    if (render && different) {
        m_Scene = stored;
        Library().SetRenderingQuality(RenderingQualityToVisu(stored.m_Quality));
        Library().SetShading(stored.m_Shading);
    }
    Log("VeloCanvas3D::Update3DRendering");
    return render && different;
}

void VeloCanvas3D::UpdateUnits() {
    VeloParamUnits units;
    units.Load(wxString());
    // Sent without comparing with the former unit, so every call updates the library and all
    // containers, changed or not.
    Library().SetMeasureUnit(LengthUnitToVisu(units.m_LengthUnit));
    for (VeloViewContainer* container : GetContainers()) {
        container->UpdateUnits();
    }
    Library().SetMeasureFontSize(units.m_MeasureFontSize);
    Log("VeloCanvas3D::UpdateUnits");
}

void VeloCanvas3D::ResetPlanes(bool render) {
    if (!render) {
        return;
    }
    if (m_Spec.layoutMode == ReviewMode) {
        // The review list has no cut planes: it goes back to its first image.
        VeloViewContainer* list = FindContainer(ReviewListView);
        // Either the container or its toolbar handler may be missing; the reset then does nothing.
        if (list != nullptr && list->GetToolBarHandler() != nullptr) {
            list->GetToolBarHandler()->OnReviewListPosition(0.0);
        }
        // Leaves before the cut plane reset and the 3D refresh, which are for the other layouts.
        return;
    }
    Library().ResetCutPlanes(ViewModeToLayoutType(m_Spec.layoutMode));
    Refresh3D();
}

void VeloCanvas3D::ApplyScoutTool(int layoutMode) {
    // The mode comes from the caller, not from m_Spec.layoutMode, so the tool can be applied to a
    // layout type other than the current one. ResetScoutTool works the same way and needs the same
    // mode to address the same layout type.
    Library().ApplyScoutTool(ViewModeToLayoutType(layoutMode));
    Log("VisuContext::ApplyScoutTool");
}

void VeloCanvas3D::ResetScoutTool(int layoutMode) {
    Library().ResetScoutTool(ViewModeToLayoutType(layoutMode));
    Log("VisuContext::ResetScoutTool");
}

// The result repeats render: it tells whether a call was sent, not whether the library succeeded.
bool VeloCanvas3D::SetInteraction(bool start, bool render) {
    if (render) {
        if (start) {
            Library().StartInteraction();
            Log("VisuContext::StartInteraction");
        } else {
            Library().EndInteraction();
            Log("VisuContext::EndInteraction");
        }
    }
    return render;
}

bool VeloCanvas3D::SetMouseWheel2D(bool toSlice) {
    const bool answer = Library().SetMouseWheel2D(toSlice);
    // Both formats take exactly one string, so the same argument fits whichever is chosen.
    Log(toSlice ? "CVisuInterface::SetMouseWheel2DToSlice returns=%s" : "CVisuInterface::SetMouseWheel2DToZoom returns=%s",
        TrueFalse(answer));
    return answer;
}

bool VeloCanvas3D::SetMouseLeftToLut(bool lut) {
    const bool answer = Library().SetMouseLeftToLut(lut);
    Log("CVisuInterface::SetMouseLeftToLut to %s returns=%s", lut ? "Lut" : "Select", TrueFalse(answer));
    return answer;
}

bool VeloCanvas3D::ResetZoom_2D(bool render) {
    if (render) {
        // Takes no layout key, unlike ResetZoomPan, which addresses this canvas's layout.
        Library().ResetZoom2D();
        Log("CVisuInterface::ResetZoom_2D");
    }
    return render;
}

void VeloCanvas3D::ResetZoomPan() {
    Library().ResetZoomPan(GetLayoutKey());
}

void VeloCanvas3D::SetSynchronizationMode(int mode) {
    Library().SetSynchronizationMode(GetLayoutKey(), SynchronizationModeToVisu(mode));
}

void VeloCanvas3D::Copy2DViewState() {
    Library().CopyActiveViewState();
}

bool VeloCanvas3D::IsCropToolShown() {
    return Library().IsCropToolShown();
}

bool VeloCanvas3D::ArePlanes3DShown() {
    return Library().AreCutPlanes3DShown();
}

VeloParam3DAngles VeloCanvas3D::GetCameraParameters3D(int viewType) {
    // The three angles are placeholders: the camera's state is carried only by the library's text
    // in the last argument.
    return VeloParam3DAngles(0.0, 0.0, 0.0, viewType,
                             Library().GetCameraParameters(GetLayoutKey(), ViewTypeToPipelineType(viewType)));
}

wxString VeloCanvas3D::GetCameraParameters(int viewType) {
    return wxString::FromUTF8(GetCameraParameters3D(viewType).m_Position3D);
}

void VeloCanvas3D::SetFocusViewType(int viewType) {
    // Only segment layouts take it; 0 clears it.
    Library().SetRestoredSegmentView(GetLayoutKey(), ViewTypeToPipelineType(viewType));
}

// --- Per-view relays -------------------------------------------------------------------------------------

void VeloCanvas3D::SetViewMaximized(int viewType, bool maximized) {
    if (maximized) {
        for (VeloViewContainer* container : GetContainers()) {
            // A fresh copy for each container: whatever one does with its argument cannot reach
            // the next container or the library call below.
            int maximisedType = viewType;
            container->UpdateMaximizeButtons(maximisedType);
        }
    }
    Library().MaximizeView(GetLayoutKey(), ViewTypeToPipelineType(viewType), maximized);
}

void VeloCanvas3D::SetViewState(const VeloParamView& view) {
    SetViewSliceInfo(view.m_ViewType, view.m_MaxAuthorizedColumnCount, view.m_CurrentColumnCount,
                     view.m_PositionInVirtualSize, view.m_PercentOfVirtualSize);
}

void VeloCanvas3D::SetViewSliceInfo(int viewType, int first, int second, double third, double fourth) {
    if (VeloViewContainer* container = FindContainer(viewType)) {
        // Negative counts become 0. Cast directly, -1 would turn into the largest unsigned value.
        unsigned count = first > 0 ? static_cast<unsigned>(first) : 0u;
        container->SetReviewState(count, second, third, fourth);
    }
}

// A view type without a container is ignored silently, as in SetViewSliceInfo.
void VeloCanvas3D::SetViewZoom(int viewType, double zoom) {
    if (VeloViewContainer* container = FindContainer(viewType)) {
        container->SetZoom(zoom);
    }
}

// --- Colours and sliding directions ---------------------------------------------------------------------

void VeloCanvas3D::UpdateColors() {
    VeloParamColors colours;
    colours.Load(wxString());
    ICanvasLibrary& library = Library();
    double red = 0, green = 0, blue = 0;
    LibraryColour(colours.m_Background3D, red, green, blue);
    library.SetBackground3DColor(red, green, blue);
    for (const auto& [viewType, colour] : colours.m_ViewColours) {
        LibraryColour(colour, red, green, blue);
        library.SetViewColor(ViewTypeToPipelineType(viewType), red, green, blue);
    }
    // Only these four kinds are sent. One missing from the stored colours is skipped, so the
    // library keeps the colour it had.
    for (const int kind : {0x100, 0x1000, 0x20000, 0x80000}) {
        const auto found = colours.m_ObjectColours.find(kind);
        if (found != colours.m_ObjectColours.end()) {
            // Object colours go as raw channels from 0 to 255, not divided by alpha like the
            // background and view colours above.
            library.SetObjectKindColor(kind, found->second.Red(), found->second.Green(), found->second.Blue());
        }
    }
    // The canvas's own window colour, apart from the library's 3D background; the refresh repaints
    // the window with it.
    SetBackgroundColour(colours.m_BackgroundCanvas);
    Refresh(true);
    for (VeloViewContainer* container : GetContainers()) {
        container->ApplyColours();
    }
    Log("VeloCanvas3D::UpdateColors");
}

void VeloCanvas3D::UpdateSlidingDirection(const VeloParameter& section) {
    const VeloParamSlidingDirection sliding(section);
    // The index is both the bit given to the library and the place in SlidingViewTypes, so bit 2
    // stands for 0x200004. The order of the table must not change, and the bound must match its
    // length. Directions that are not inverted are sent too, which clears an earlier inversion.
    for (int bit = 0; bit < 7; ++bit) {
        Library().SetSlidingDirection(bit, sliding.IsInverted(SlidingViewTypes[bit]));
    }
    Log("VeloCanvas3D::UpdateSlidingDirection");
}

void VeloCanvas3D::UpdateSlidingDirection() {
    VeloParamSlidingDirection stored;
    stored.Load(wxString());
    // Calls the overload that takes a VeloParameter, so stored settings and a section handed in by
    // a caller reach the library by the same path.
    UpdateSlidingDirection(stored);
}
