// The canvas's stored settings, the split, spacing and slab tables of its views, and the apply steps
// that send what is changed to the library.
#include "App/Views/VeloCanvas3D.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerRegistry.h"
#include "App/Views/ICanvasLibrary.h"

#include "Core/Presets/ColorSetConversions.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "Visualization/Realist/R3DContainers.h"
#include "VisuCore/Enums/ObjectType.h"

namespace {

// Flags within a view type, tested with IsOfKind to pick the containers an apply step or a refresh
// concerns.
constexpr int View2DBits = 0x200000;
constexpr int View3DBits = 0x100000;

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

const char* ActionName(int action) {
    static const char* const names[] = {"e_Inactive", "e_Edit", "e_Create", "e_DeletePoint", "e_InsertPoint"};
    // An action outside the table is logged as Unknown instead of reading past its end.
    return action >= 0 && action < 5 ? names[action] : "Unknown";
}

const char* IntegrationModeName(int mode) {
    return mode == 0 ? "AVG" : mode == 1 ? "MIP" : "UnDef";
}

// The library's projection of an integration mode, and back.
int ProjectionCode(int mode) {
    // The same function serves both directions because 1 and 2 stand for themselves; anything
    // else, such as -1 or 7, becomes 0.
    return mode == 1 || mode == 2 ? mode : 0;
}

bool IsOfKind(int viewType, int bits) {
    return (viewType & bits) == bits;
}

} // namespace

// --- Settings the canvas alone keeps -------------------------------------------------------------------

void VeloCanvas3D::Set3DAdjustment(const VeloParam3DAdjustment& adjustment, bool apply, bool render) {
    // Stored even when it is not applied, so a later Do3DAdjustment sends the latest values.
    m_3DAdjustment = adjustment;
    if (apply) {
        Do3DAdjustment(render);
    }
}

void VeloCanvas3D::Set3DClasses(const VeloParam3DClasses& classes, bool apply, bool render, bool reset) {
    m_3DClasses = classes;
    if (apply) {
        // Both branches send the same stored classes; they differ in the binding they name to the
        // library.
        reset ? Do3DClassesReset(render) : Do3DClasses(render);
    }
}

void VeloCanvas3D::Set3DToolsFlag(bool visible, bool apply) {
    m_3DToolsFlag = visible;
    if (apply) {
        Apply3DToolsFlag();
    }
}

void VeloCanvas3D::SetCutPlane3DModeValue(int mode, bool apply, bool render) {
    // A repeated value leaves the record alone, including a change still waiting to be sent. The
    // same holds for the other records and table entries that carry a changed mark.
    if (mode != m_CutPlane3DMode.mode) {
        m_CutPlane3DMode = ModeValueRecord{mode, true};
    }
    if (apply) {
        SetCutPlanes3DMode(render);
    }
}

void VeloCanvas3D::SetPlanePosition(const VeloParamPlanePosition& position, bool apply, bool render) {
    // Kept without a changed mark: each apply with render sends the position again, even an
    // unchanged one.
    m_PlanePosition = position;
    if (apply) {
        ApplyPlanePosition(render);
    }
}

void VeloCanvas3D::SetInteractionMode(int objectType, int action, bool apply, bool render) {
    if (objectType != m_ModeRecord.type || action != m_ModeRecord.action) {
        m_ModeRecord = ModeRecord{objectType, action, true};
    }
    if (apply) {
        SetModeAndAction(render);
    }
}

// --- The split, spacing and slab tables ----------------------------------------------------------------

void VeloCanvas3D::SetViewSplit(int viewType, int rows, int columns, int spacing, bool apply, bool render) {
    // -1 means leave as it is, and one -1 is enough to keep both rows and columns: 2, -1 with a
    // spacing of 5 changes the spacing only.
    if (rows != -1 && columns != -1) {
        for (SplitEntry& entry : m_Splits) {
            // Only views already in the table are updated; a view type without an entry is
            // ignored, not added.
            if (entry.viewType == viewType && (entry.rows != rows || entry.columns != columns)) {
                entry = SplitEntry{viewType, rows, columns, true};
            }
        }
    }
    if (spacing != -1) {
        for (SpacingEntry& entry : m_Spacings) {
            if (entry.viewType == viewType && entry.spacing != spacing) {
                entry = SpacingEntry{viewType, spacing, true};
            }
        }
    }
    if (apply) {
        ApplySplits(render);
    }
}

void VeloCanvas3D::SetViewIntegration(int viewType, int thickness, int mode, bool apply, bool render) {
    for (IntegrationEntry& entry : m_Integrations) {
        if (entry.viewType == viewType && (entry.thickness != thickness || entry.mode != mode)) {
            entry = IntegrationEntry{viewType, thickness, mode, true};
            // State 2 means that the library is inside IntegrateView and this request came in
            // meanwhile. The apply below would return without sending it, so it is noted for the
            // running IntegrateView to send afterwards.
            m_IntegrationAskedDuringCall = m_IntegrationAskedDuringCall || m_ArrangementCallState == 2;
        }
    }
    if (apply) {
        ApplyIntegrations(render);
    }
}

void VeloCanvas3D::ApplySplits(bool render) {
    // The two tables are paired by position: entry i of both must belong to the same view, since
    // SplitView looks up the view by the split's type and applies the spacing to it.
    for (std::size_t i = 0; i < m_Splits.size() && i < m_Spacings.size(); ++i) {
        SplitView(m_Splits[i], m_Spacings[i], render);
    }
}

// Sends a view's changed split and spacing, then passes them to its containers. The call state is
// 0 during the library's split and spacing calls, 2 during its integration call and 3 after
// either.
void VeloCanvas3D::SplitView(SplitEntry& split, SpacingEntry& spacing, bool render) {
    const auto found = m_Views.find(split.viewType);
    // Nothing is sent from within a split or spacing call, or for a view that is not shown. The
    // entries stay changed, so a later ApplySplits can still send them.
    if (m_ArrangementCallState == 0 || found == m_Views.end()) {
        return;
    }
    const VisuViewInfo view = found->second;
    // Read before the marks are cleared below; it decides whether the containers need telling.
    const bool sent = split.changed || spacing.changed;
    if (split.changed) {
        // A split view starts again from a one-slice slab.
        SetViewIntegration(split.viewType, 1, ProjectionCode(view.GetIntegrationMode()), true, true);
        if (render) {
            m_ArrangementCallState = 0;
            Library().SplitView(GetLayoutKey(), view, SplitToLayoutFormat(split.rows, split.columns));
            m_ArrangementCallState = 3;
            Log("CVisuLayout::SplitView (bRender=%s)", spacing.changed ? "false" : "true");
        }
        // Cleared without render too: the containers then follow the table, and a later apply no
        // longer sends this split to the library.
        split.changed = false;
        Log("Change view %d to %dx%d", split.viewType, split.rows, split.columns);
    }
    if (spacing.changed) {
        if (render) {
            m_ArrangementCallState = 0;
            Library().SetSplitSpacing(GetLayoutKey(), view, spacing.spacing);
            m_ArrangementCallState = 3;
            Log("CVisuLayout::SetSplitSpacing (bRender=true)");
        }
        spacing.changed = false;
        Log("Change Spacing of view%d to %d", spacing.viewType, spacing.spacing);
    }
    if (!sent) {
        return;
    }
    // Stays null when the view has no integration entry; its containers then keep the integration
    // mode they have.
    const IntegrationEntry* integration = nullptr;
    for (const IntegrationEntry& entry : m_Integrations) {
        if (entry.viewType == split.viewType) {
            integration = &entry;
        }
    }
    for (VeloViewContainer* container : GetContainers()) {
        if (container->GetViewType() != spacing.viewType) {
            continue;
        }
        // Copies, so that nothing a container does with its arguments can reach the table.
        int rows = split.rows, columns = split.columns, step = spacing.spacing;
        container->SetSplit(rows, columns);
        container->SetSplitSpacing(step);
        if (integration != nullptr) {
            int mode = integration->mode;
            container->SetIntegrationMode(mode);
        }
    }
}

void VeloCanvas3D::ApplyIntegrations(bool render) {
    for (std::size_t i = 0; i < m_Integrations.size() && i < m_Splits.size(); ++i) {
        // A split view is never integrated.
        if (m_Splits[i].rows == 1 && m_Splits[i].columns == 1) {
            IntegrateView(m_Integrations[i], render);
        }
    }
}

void VeloCanvas3D::IntegrateView(IntegrationEntry& integration, bool render) {
    // A view the layout does not show is asked through an empty description, which the library refuses.
    const auto found = m_Views.find(integration.viewType);
    const VisuViewInfo view = found != m_Views.end() ? found->second : VisuViewInfo();
    // In state 2 this call comes from within the library's own integration call, and sending again
    // would nest the two.
    if (m_ArrangementCallState == 2 || !integration.changed) {
        return;
    }
    if (render) {
        // A copy, because the entry may be replaced during the call; comparing the two afterwards
        // shows whether what was sent is still what is wanted.
        const IntegrationEntry sent = integration;
        m_ArrangementCallState = 2;
        Library().IntegrateView(GetLayoutKey(), view, sent.thickness, ProjectionCode(sent.mode));
        m_ArrangementCallState = 3;
        Log("CVisuLayout::IntegrateView (bRender=true)");
        if (m_IntegrationAskedDuringCall) {
            // What was asked meanwhile (this view's entry replaced, or another's) goes out now; a
            // replaced entry stays changed for it.
            m_IntegrationAskedDuringCall = false;
            // The entry is as it was sent, so the request was for another view; clearing the mark
            // keeps ApplyIntegrations from sending this one twice.
            if (integration.thickness == sent.thickness && integration.mode == sent.mode) {
                integration.changed = false;
            }
            ApplyIntegrations(render);
            // Say thickness 5 was sent and 10 was asked during the call: ApplyIntegrations has
            // then sent 10 and told the containers, and 10 differs from 5, so this outer call
            // stops here instead of repeating the update and the refresh.
            if (integration.changed || integration.thickness != sent.thickness || integration.mode != sent.mode) {
                return;
            }
        }
    }
    integration.changed = false;
    for (VeloViewContainer* container : GetContainers()) {
        if (container->GetViewType() == integration.viewType) {
            int thickness = integration.thickness, mode = integration.mode;
            container->SetIntegration(thickness);
            container->SetIntegrationMode(mode);
        }
    }
    Log("Change view %d to slab thickness %d and to %s integration mode.", integration.viewType,
        integration.thickness, IntegrationModeName(integration.mode));
    // In a batch the tables, library and containers are brought up to date, but the redraw is left
    // out.
    if (!m_Batch) {
        Refresh2D();
    }
}

void VeloCanvas3D::SplitView(int viewType, int rows, int columns, int spacing, bool apply, bool own) {
    // The last argument is passed on as render: it decides whether the library is called, not
    // whether the values are stored.
    SetViewSplit(viewType, rows, columns, spacing, apply, own);
}

void VeloCanvas3D::IntegrateView(int viewType, int thickness, int mode, bool apply, bool own) {
    SetViewIntegration(viewType, thickness, mode, apply, own);
}

// --- Apply steps -----------------------------------------------------------------------------------------

bool VeloCanvas3D::SetModeAndAction(bool render) {
    const bool changed = m_ModeRecord.changed;
    if (!changed || !render) {
        return changed;
    }
    // Editing addresses every kind but the clip surfaces, whose edit works on one kind.
    const int sent = m_ModeRecord.action == 1 && !ObjectType::IsKindOf(m_ModeRecord.type, ObjectType::e_ClipSurface)
                         ? static_cast<int>(ObjectType::e_None)
                         : m_ModeRecord.type;
    ICanvasLibrary& library = Library();
    const bool modeSet = library.SetMode(sent);
    // Logs the recorded type, which differs from the sent one when an edit went out as e_None.
    Log("VisuContext::SetMode %s returns %s", ObjectType::ToString(m_ModeRecord.type).c_str(), TrueFalse(modeSet));
    const bool actionSet = library.SetAction(m_ModeRecord.action);
    Log("VisuContext::SetAction %s returns %s", ActionName(m_ModeRecord.action), TrueFalse(actionSet));
    // If either call is refused the record stays changed, and the next apply sends both again.
    m_ModeRecord.changed = !(modeSet && actionSet);
    return changed;
}

void VeloCanvas3D::ApplyCamera(bool render) {
    if (!m_Camera.changed) {
        return;
    }
    if (render) {
        const int pipeline = ViewTypeToPipelineType(m_Camera.viewType);
        // A camera text takes precedence; the three angles are used only when there is none.
        if (!m_Camera.text.empty()) {
            Library().SetCameraParameters(GetLayoutKey(), pipeline, m_Camera.text);
            Log("VisuContext::SetCameraParameters");
        } else {
            Library().SetCameraAngles(GetLayoutKey(), pipeline, m_Camera.angles[0], m_Camera.angles[1],
                                      m_Camera.angles[2]);
            Log("VisuContext::SetCameraAngles");
        }
        // Cleared only once sent. Without render the 3D views are still refreshed and the camera
        // stays waiting, unlike a split, whose mark is cleared either way.
        m_Camera.changed = false;
    }
    if (!m_Batch) {
        Refresh3D();
    }
}

void VeloCanvas3D::ApplyCutPlanesVisibility(bool render) {
    if (!m_CutPlanesVisibility.changed) {
        return;
    }
    if (render) {
        Library().SetCutPlanes3DVisibility(m_CutPlanesVisibility.planes3D);
        Log("VisuContext::SetCutPlanes3DVisibility");
        m_CutPlanesVisibility.changed = false;
    }
    if (!m_Batch) {
        // The 3D views' cut-plane choosers show the planes' mode, or no plane while they are hidden: planes
        // shown again after their mode was set (the scalpel gives both back so) show their mode again.
        ShowCutPlaneModeInContainers();
        Refresh3D();
    }
}

// Needs both records, the mode and the visibility, so the apply steps of both call it.
void VeloCanvas3D::ShowCutPlaneModeInContainers() {
    for (VeloViewContainer* container : GetContainers()) {
        if (IsOfKind(container->GetViewType(), View3DBits)) {
            container->SetCutPlaneMode(m_CutPlane3DMode.mode, m_CutPlanesVisibility.planes3D);
        }
    }
}

void VeloCanvas3D::ApplyCropToolVisibility(bool render) {
    if (!m_CropTool.changed) {
        return;
    }
    if (render) {
        Library().SetCropToolVisibility(m_CropTool.value);
        Log("VisuContext::SetCropToolVisibility %s", TrueFalse(m_CropTool.value));
        m_CropTool.changed = false;
    }
    if (!m_Batch) {
        Refresh3D();
    }
}

void VeloCanvas3D::SetCutPlanes3DMode(bool render) {
    if (!m_CutPlane3DMode.changed) {
        return;
    }
    if (render) {
        Library().SetCutPlanes3DMode(CutPlanes3DModeToVisu(m_CutPlane3DMode.mode));
        Log("VisuContext::SetCutPlanes3DMode with %s mode ",
            CutPlaneModeToString(m_CutPlane3DMode.mode).utf8_string().c_str());
        m_CutPlane3DMode.changed = false;
    }
    if (m_Batch) {
        return;
    }
    ShowCutPlaneModeInContainers();
    Refresh3D();
}

void VeloCanvas3D::SetBrightnessAndContrast(bool render) {
    // One change is enough to send both values, since the library takes them in a single call.
    if (!m_Brightness.changed && !m_Contrast.changed) {
        return;
    }
    if (render) {
        Library().SetBrightnessAndContrast(GetLayoutKey(), m_Brightness.value, m_Contrast.value,
                                           m_Brightness.relative || m_Contrast.relative);
        Log("CVisuInterface::SetBrightnessAndContrast %f, %f", m_Brightness.value, m_Contrast.value);
        m_Brightness.changed = false;
        m_Contrast.changed = false;
    }
    if (!m_Batch) {
        Refresh2D();
    }
}

void VeloCanvas3D::ApplyImageFilter(bool render) {
    // Works on the library alone: no container is told and no view refreshed. Without render the
    // value stays waiting.
    if (m_ImageFilter.changed && render) {
        Library().SetImageFilterValue(static_cast<float>(m_ImageFilter.value));
        m_ImageFilter.changed = false;
    }
}

void VeloCanvas3D::Apply3DToolsFlag() {
    for (VeloViewContainer* container : GetContainers()) {
        if (IsOfKind(container->GetViewType(), View3DBits)) {
            bool show = m_3DToolsFlag;
            container->ShowIntegratedTools(show);
        }
    }
}

void VeloCanvas3D::ApplyPlanePosition(bool render) {
    if (render) {
        Library().SetPlanePositionRatio(GetLayoutKey(), ViewTypeToPipelineType(m_PlanePosition.m_ViewType),
                                        m_PlanePosition.m_Position);
    }
    // Each container gets the position, whatever its view type; the position carries the type it
    // belongs to.
    for (VeloViewContainer* container : GetContainers()) {
        container->UpdateIntegratedTools(m_PlanePosition);
    }
}

bool VeloCanvas3D::Do3DAdjustment(bool render) {
    // Without 3D the step counts as done, and the containers' tools are not updated either.
    if (Library().IsNo3D()) {
        return true;
    }
    R3D::Container::Rendering rendering;
    // The conversion is needed only for sending; without render BindAndForward does not look at
    // the rendering.
    if (render) {
        AdjustmentToRendering(m_3DAdjustment, rendering);
    }
    BindAndForward(static_cast<int>(ICanvasLibrary::Binding::Adjustment), render, rendering, m_3DAdjustment,
                   "in Do3DAdjustment call R3D::Binding::Set with objRendering=%s");
    return true;
}

// Has no test for missing 3D, unlike Do3DAdjustment, so the containers receive the classes in that
// case too.
bool VeloCanvas3D::Do3DClasses(bool render) {
    R3D::Container::Rendering rendering;
    if (render) {
        ClassesToRendering(m_3DClasses, rendering);
    }
    BindAndForward(static_cast<int>(ICanvasLibrary::Binding::Classes), render, rendering, m_3DClasses,
                   "in Do3DClasses call R3D::Binding::Set with objRendering=%s");
    return true;
}

bool VeloCanvas3D::Do3DClassesReset(bool render) {
    R3D::Container::Rendering rendering;
    if (render) {
        ClassesToRendering(m_3DClasses, rendering);
    }
    BindAndForward(static_cast<int>(ICanvasLibrary::Binding::ClassesReset), render, rendering, m_3DClasses,
                   "in Do3DClassesReset call R3D::Binding::Reset with objRendering=%s");
    return true;
}

// The shared end of the three Do3D steps. The binding must be a value of ICanvasLibrary::Binding,
// as it is cast back to it, and logged must be a format with a single %s, which takes the
// rendering's XML.
void VeloCanvas3D::BindAndForward(int binding, bool render, R3D::Container::Rendering& rendering,
                                  const VeloParameter& section, const char* logged) {
    // Without a controller (no volume manager) neither the binding nor the log line.
    if (render && Library().BindRendering(static_cast<ICanvasLibrary::Binding>(binding), rendering)) {
        Log(logged, rendering.ToXml().c_str());
    }
    // Done whether or not anything was bound, so the tools follow the stored section even without
    // render.
    for (VeloViewContainer* container : GetContainers()) {
        container->UpdateIntegratedTools(section);
    }
}

void VeloCanvas3D::Refresh2D() {
    // Reaches only the containers whose view type matches the 2D bits; Refresh3D does the same for
    // the 3D ones.
    RefreshViewContainersOf(this, View2DBits);
    Log("VeloCanvas3D::Refresh2D");
}

void VeloCanvas3D::Refresh3D() {
    RefreshViewContainersOf(this, View3DBits);
    Log("VeloCanvas3D::Refresh3D");
}
