/*
 * Keeps the display state of one graphical object, announces its changes through the mediator, and
 * moves that state to and from parameter sets and contexts. A setter stores its section first, if
 * it keeps one, and then calls Deliver. GetParameters and SetParameters exchange the state as
 * sections under fixed codes, and ApplyParameters wraps such an exchange in a begin and an end
 * notification. LoadFromContext remembers the texts it read; KnowLayoutLaidOut and
 * KnowVolumeLaidOut then record how they look once laid out, which lets SaveToContext tell the
 * user's changes from mere rewriting.
 */
#include "Core/Notification/VeloGraphicalObject.h"

#include "Core/Application/AppManager.h"
#include "Core/Context/VeloContext.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamColors.h"
#include "Core/Parameters/VeloParamContext.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamFilePath.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamReformat.h"
#include "Core/Parameters/VeloParamReview.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamSlicingResult.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamWheelMode.h"
#include "Core/Parameters/VeloParamZoom.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/ModeKeywords.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <algorithm>

namespace {

// The graphic-object kinds whose display a fresh object keeps, all hidden at first.
const int InitialVisibilityKinds[] = {0, 256, 512, 1024, 2048, 4096, 8192, 32768, 65536, 131072};

// These names are the keys under which SaveToContext writes and LoadFromContext reads. Changing
// one makes the parts of existing contexts unreachable.
const wxString VolumePart = wxS("VisuVolume");
const wxString LayoutPart = wxS("VisuLayout");

// Null when the code has no section or when the section is of another class, as dynamic_cast
// passes a null pointer through. SetParameters can thus treat both cases as nothing to apply.
template <class Section> const Section* First(const VeloParameters& parameters, int code) {
    return dynamic_cast<const Section*>(parameters.Get(code));
}

// A null object gives null as well, so callers need one test for two cases: no medical object at
// all, and one that is no 3D volume.
IVeloMedicalObject3D* Volume3D(VeloMedicalObject* object) {
    return dynamic_cast<IVeloMedicalObject3D*>(object);
}

} // namespace

// Reset writes to the members directly, so construction sends no notification. The 3D mode and the
// visibilities are set here because Reset does not touch them; they therefore survive a later
// Reset, even a full one.
VeloGraphicalObject::VeloGraphicalObject() {
    Reset(true);
    m_LayoutName.clear();
    m_Mode3D = VeloParamMode3D(4097, 0, false, false);
    for (int kind : InitialVisibilityKinds) {
        m_Visibility.m_Visibilities.emplace(kind, false);
    }
}

// Copies the listed state without running Reset and without announcing anything. The layout name
// and the remembered layout and volume texts are not carried over from the source, so the copy is
// not bound to the source's part of a context.
VeloGraphicalObject::VeloGraphicalObject(const VeloGraphicalObject& other)
    : m_WorkingMode(other.m_WorkingMode), m_Mode3D(other.m_Mode3D), m_ImageAdjustment(other.m_ImageAdjustment),
      m_InteractionMode(other.m_InteractionMode), m_Levels(other.m_Levels), m_Visibility(other.m_Visibility),
      m_ShowPlanes(other.m_ShowPlanes), m_CutPlaneMode(other.m_CutPlaneMode), m_ShowCropTool(other.m_ShowCropTool),
      m_3DTools(other.m_3DTools), m_3DAdjustment(other.m_3DAdjustment), m_3DClasses(other.m_3DClasses),
      m_MedicalObject(other.m_MedicalObject), m_PlanePosition(other.m_PlanePosition), m_Angles(other.m_Angles),
      m_Splits(other.m_Splits), m_Integrations(other.m_Integrations) {}

// A destructor's body runs before the members are destroyed, so the object is still whole while it
// is being unregistered.
VeloGraphicalObject::~VeloGraphicalObject() {
    UnregisterGraphicalObject(this);
}

// The last step of the setters. It names this object as the origin and passes own on unchanged.
// Since the setters store before they call it, a reaction that reads the object back finds the new
// value.
void VeloGraphicalObject::Deliver(int id, const VeloParameter& parameter, bool own) {
    VeloMediator::GetInstance().Notify(this, id, parameter, own);
}

// With own false the mode is announced but not kept: the object goes on reporting its former mode
// in GetParameters. SetVisibility, SetView, SetViewReset, SetViewSplit and SetViewIntegration
// follow the same rule, whereas setters such as SetInteractionMode store in both cases.
void VeloGraphicalObject::SetMode3D(const VeloParamMode3D& parameter, bool own) {
    if (own) {
        m_Mode3D = parameter;
    }
    Deliver(VeloNotificationId::Mode3D, parameter, own);
}

// Shares its stored value with SetImageAdjustment, so the later of the two calls wins. They differ
// only in the notification sent; SetParameters uses the other one.
void VeloGraphicalObject::SetImageAdjustmentValues(const VeloParamImageAdjustment& parameter, bool own) {
    m_ImageAdjustment = parameter;
    Deliver(VeloNotificationId::ImageAdjustmentValues, parameter, own);
}

void VeloGraphicalObject::SetImageAdjustment(const VeloParamImageAdjustment& parameter, bool own) {
    m_ImageAdjustment = parameter;
    Deliver(VeloNotificationId::ImageAdjustment, parameter, own);
}

void VeloGraphicalObject::SetImageFilter(const VeloParamImageFilter& parameter, bool own) {
    m_ImageFilter = parameter;
    Deliver(VeloNotificationId::ImageFilter, parameter, own);
}

void VeloGraphicalObject::SetInteractionMode(const VeloParamInteractionMode& parameter, bool own) {
    m_InteractionMode = parameter;
    Deliver(VeloNotificationId::InteractionMode, parameter, own);
}

// The stored and the announced values can differ: for a view that is already known Store3DAngles
// takes over only the position, while the handlers receive the section as it came.
void VeloGraphicalObject::Set3DAngles(const VeloParam3DAngles& parameter, bool own) {
    Store3DAngles(parameter);
    Deliver(VeloNotificationId::Angles3D, parameter, own);
}

// The section may name just some kinds. The others keep their stored state, and handlers receive
// only the kinds named, not the merged result.
void VeloGraphicalObject::SetVisibility(const VeloParamVisibility& parameter, bool own) {
    if (own) {
        MergeVisibility(parameter);
    }
    Deliver(VeloNotificationId::Visibility, parameter, own);
}

void VeloGraphicalObject::SetCutPlaneMode(const VeloParamCutPlaneMode& parameter, bool own) {
    m_CutPlaneMode = parameter;
    Deliver(VeloNotificationId::CutPlaneMode, parameter, own);
}

void VeloGraphicalObject::SetShowPlanes(const VeloParamShowPlanes& parameter, bool own) {
    m_ShowPlanes = parameter;
    Deliver(VeloNotificationId::ShowPlanes, parameter, own);
}

void VeloGraphicalObject::SetShowCropTool(const VeloParamShowCropTool& parameter, bool own) {
    m_ShowCropTool = parameter;
    Deliver(VeloNotificationId::ShowCropTool, parameter, own);
}

void VeloGraphicalObject::SetScreenShot(bool own) {
    Deliver(VeloNotificationId::ScreenShot, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetPrint(const VeloParamPrint& parameter, bool own) {
    Deliver(VeloNotificationId::Print, parameter, own);
}

void VeloGraphicalObject::SetMeasure(const VeloParamMeasure& parameter, bool own) {
    Deliver(VeloNotificationId::Measure, parameter, own);
}

void VeloGraphicalObject::SetCreationStarted(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::CreationStarted, parameter, own);
}

void VeloGraphicalObject::SetCreationStep(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::CreationStep, parameter, own);
}

void VeloGraphicalObject::SetRefresh3D(bool own) {
    Deliver(VeloNotificationId::Refresh3D, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetResetZoom(bool own) {
    Deliver(VeloNotificationId::ResetZoom, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetView(const VeloParamView& parameter, bool own) {
    if (own) {
        m_View = parameter;
    }
    Deliver(VeloNotificationId::View, parameter, own);
}

// The stored view goes back to a default-constructed one; the section that came with the request
// is only passed on to the handlers and not kept.
void VeloGraphicalObject::SetViewReset(const VeloParamView& parameter, bool own) {
    if (own) {
        m_View = VeloParamView();
    }
    Deliver(VeloNotificationId::ViewReset, parameter, own);
}

// The handlers get the section as sent, including a -1 that means unchanged. A split into several
// cells also resets the stored integration of the view, and no ViewIntegration notification is
// sent for that.
void VeloGraphicalObject::SetViewSplit(const VeloParamViewSplit& parameter, bool own) {
    if (own) {
        StoreViewSplit(parameter);
    }
    Deliver(VeloNotificationId::ViewSplit, parameter, own);
}

void VeloGraphicalObject::SetViewIntegration(const VeloParamViewIntegration& parameter, bool own) {
    if (own) {
        StoreViewIntegration(parameter);
    }
    Deliver(VeloNotificationId::ViewIntegration, parameter, own);
}

// Uses the same section class as SetView but leaves the stored view alone.
void VeloGraphicalObject::SetVirtualSize(const VeloParamView& parameter, bool own) {
    Deliver(VeloNotificationId::VirtualSize, parameter, own);
}

void VeloGraphicalObject::SetViewSlicing(const VeloParamViewSlicing& parameter, bool own) {
    Deliver(VeloNotificationId::ViewSlicing, parameter, own);
}

// Hands over a whole parameter set as one section. The object does not take any of its values
// over; for that the set has to go through SetParameters or ApplyParameters.
void VeloGraphicalObject::SetCreateView(const VeloParameters& parameter, bool own) {
    Deliver(VeloNotificationId::CreateView, parameter, own);
}

void VeloGraphicalObject::SetParametersBegin(bool own) {
    Deliver(VeloNotificationId::ParametersBegin, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetParametersEnd(bool own) {
    Deliver(VeloNotificationId::ParametersEnd, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetStartInteraction(bool own) {
    Deliver(VeloNotificationId::StartInteraction, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetEndInteraction(bool own) {
    Deliver(VeloNotificationId::EndInteraction, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetColors(const VeloParamColors& parameter, bool own) {
    Deliver(VeloNotificationId::Colors, parameter, own);
}

void VeloGraphicalObject::SetUnits(const VeloParamUnits& parameter, bool own) {
    Deliver(VeloNotificationId::Units, parameter, own);
}

void VeloGraphicalObject::SetTemplates(const VeloParamTemplates& parameter, bool own) {
    Deliver(VeloNotificationId::Templates, parameter, own);
}

void VeloGraphicalObject::Set3DScene(const VeloParam3DScene& parameter, bool own) {
    Deliver(VeloNotificationId::Scene3D, parameter, own);
}

void VeloGraphicalObject::SetKitImplant(const VeloParamKitImplant& parameter, bool own) {
    Deliver(VeloNotificationId::KitImplant, parameter, own);
}

void VeloGraphicalObject::SetImplantAdded(const VeloParamImplant& parameter, bool own) {
    Deliver(VeloNotificationId::ImplantAdded, parameter, own);
}

void VeloGraphicalObject::SetInsertImplant(const VeloParamImplant& parameter, bool own) {
    Deliver(VeloNotificationId::InsertImplant, parameter, own);
}

void VeloGraphicalObject::SetImportMesh(const VeloParamFilePath& parameter, bool own) {
    Deliver(VeloNotificationId::ImportMesh, parameter, own);
}

void VeloGraphicalObject::SetQuery3dAdjustementManager(const VeloParam3DAdjustment& parameter, bool own) {
    Deliver(VeloNotificationId::Query3dAdjustementManager, parameter, own);
}

void VeloGraphicalObject::SetQueryMPRAdjustementManager(const VeloParamImageAdjustment& parameter, bool own) {
    Deliver(VeloNotificationId::QueryMPRAdjustementManager, parameter, own);
}

void VeloGraphicalObject::SetPrintLayout(const VeloParamPrint& parameter, bool own) {
    Deliver(VeloNotificationId::PrintLayout, parameter, own);
}

void VeloGraphicalObject::SetScoutTool(const VeloParamScoutTool& parameter, bool own) {
    Deliver(VeloNotificationId::ScoutTool, parameter, own);
}

void VeloGraphicalObject::SetScalpel(const VeloParamScalpel& parameter, bool own) {
    Deliver(VeloNotificationId::Scalpel, parameter, own);
}

// Like the other graphic-object setters here, it only announces. This object holds no list of
// graphic objects, so whatever must outlast the notification has to be kept by its receivers or by
// the volume.
void VeloGraphicalObject::SetGraphicObjectCreated(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectCreated, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectReplaced(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectReplaced, parameter, own);
}

void VeloGraphicalObject::SetGraphicObject(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObject, parameter, own);
}

void VeloGraphicalObject::SetDeleteGraphicObject(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::DeleteGraphicObject, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectColor(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectColor, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectRadius(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectRadius, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectMeshInfo(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectMeshInfo, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectNote(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectNote, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectLoaded(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectLoaded, parameter, own);
}

void VeloGraphicalObject::SetCenterOnGraphicObject(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::CenterOnGraphicObject, parameter, own);
}

void VeloGraphicalObject::SetNoteClicked(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::NoteClicked, parameter, own);
}

void VeloGraphicalObject::SetNoteActivated(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::NoteActivated, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectVisibility(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectVisibility, parameter, own);
}

void VeloGraphicalObject::SetAutoPanoramicLine(bool own) {
    Deliver(VeloNotificationId::AutoPanoramicLine, VeloEmptyParameter, own);
}

void VeloGraphicalObject::Set3DAdjustment(const VeloParam3DAdjustment& parameter, bool own) {
    m_3DAdjustment = parameter;
    Deliver(VeloNotificationId::Adjustment3D, parameter, own);
}

void VeloGraphicalObject::Set3DClasses(const VeloParam3DClasses& parameter, bool own) {
    m_3DClasses = parameter;
    Deliver(VeloNotificationId::Classes3D, parameter, own);
}

// Replaces the same stored classes as Set3DClasses; only the notification differs, so receivers
// can tell a reset from an edit.
void VeloGraphicalObject::Set3DClassesReset(const VeloParam3DClasses& parameter, bool own) {
    m_3DClasses = parameter;
    Deliver(VeloNotificationId::ClassesReset3D, parameter, own);
}

void VeloGraphicalObject::SetPlanePosition(const VeloParamPlanePosition& parameter, bool own) {
    m_PlanePosition = parameter;
    Deliver(VeloNotificationId::PlanePosition, parameter, own);
}

void VeloGraphicalObject::SetReview(const VeloParamReview& parameter, bool own) {
    Deliver(VeloNotificationId::Review, parameter, own);
}

void VeloGraphicalObject::SetWheelMode(const VeloParamWheelMode& parameter, bool own) {
    Deliver(VeloNotificationId::WheelMode, parameter, own);
}

void VeloGraphicalObject::SetMouseMode(const VeloParamMouseMode& parameter, bool own) {
    Deliver(VeloNotificationId::MouseMode, parameter, own);
}

void VeloGraphicalObject::SetReformatVolume(const VeloParamReformat& parameter, bool own) {
    Deliver(VeloNotificationId::ReformatVolume, parameter, own);
}

void VeloGraphicalObject::SetPrintLayoutImages(const VeloParamPrint& parameter, bool own) {
    Deliver(VeloNotificationId::PrintLayoutImages, parameter, own);
}

void VeloGraphicalObject::SetSlicingPreset(const VeloParamSlicingResult& parameter, bool own) {
    Deliver(VeloNotificationId::SlicingPreset, parameter, own);
}

void VeloGraphicalObject::Set3DTools(const VeloParam3DTools& parameter, bool own) {
    m_3DTools = parameter;
    Deliver(VeloNotificationId::Tools3D, parameter, own);
}

void VeloGraphicalObject::SetViewOrientation(const VeloParamViewOrientation& parameter, bool own) {
    Deliver(VeloNotificationId::ViewOrientation, parameter, own);
}

void VeloGraphicalObject::SetZoom(const VeloParamZoom& parameter, bool own) {
    Deliver(VeloNotificationId::Zoom, parameter, own);
}

void VeloGraphicalObject::SetSynchronizeMode(const VeloParamSynchronizeMode& parameter, bool own) {
    Deliver(VeloNotificationId::SynchronizeMode, parameter, own);
}

void VeloGraphicalObject::SetSlidingDirection(const VeloParamSlidingDirection& parameter, bool own) {
    Deliver(VeloNotificationId::SlidingDirection, parameter, own);
}

void VeloGraphicalObject::SetGraphicObjectInfo(const VeloParamGraphicObject& parameter, bool own) {
    Deliver(VeloNotificationId::GraphicObjectInfo, parameter, own);
}

// The stored name is what GetMedicalObject looks up. It has to change before the announcement, or
// a reaction asking for the medical object would still get the former one.
void VeloGraphicalObject::SetMedicalObject(const VeloParamMedicalObject& parameter, bool own) {
    m_MedicalObject = parameter;
    Deliver(VeloNotificationId::MedicalObject, parameter, own);
}

void VeloGraphicalObject::SetContext(const VeloParamContext& parameter, bool own) {
    Deliver(VeloNotificationId::Context, parameter, own);
}

void VeloGraphicalObject::SetSaveContext(const VeloParamContext& parameter, bool own) {
    Deliver(VeloNotificationId::SaveContext, parameter, own);
}

void VeloGraphicalObject::SetViewClosed(bool own) {
    Deliver(VeloNotificationId::ViewClosed, VeloEmptyParameter, own);
}

void VeloGraphicalObject::SetLevels(const VeloParamLevels& parameter, bool own) {
    m_Levels = parameter;
    Deliver(VeloNotificationId::Levels, parameter, own);
}

// Looks the object up by name on each call and keeps no pointer, so the result follows the
// registry. Callers here pass it through Volume3D, which copes with null.
VeloMedicalObject* VeloGraphicalObject::GetMedicalObject() const {
    return MedicalObjectRegistry::Find(m_MedicalObject.m_ObjectName);
}

// Returns a copy. A view without stored angles gets zeros, an empty position and the type that was
// asked for, so the caller need not tell the two cases apart.
VeloParam3DAngles VeloGraphicalObject::Get3DAngles(int viewType) const {
    const auto found = std::find_if(m_Angles.begin(), m_Angles.end(),
                                    [viewType](const VeloParam3DAngles& angles) { return angles.m_ViewType == viewType; });
    return found != m_Angles.end() ? *found : VeloParam3DAngles(0.0, 0.0, 0.0, viewType, std::string());
}

// Searches from the back, so the latest entry would win if a view had more than one. An unknown
// view counts as a single cell, the same value that ResetViews stores.
VeloParamViewSplit VeloGraphicalObject::GetViewSplit(int viewType) const {
    const auto found = std::find_if(m_Splits.rbegin(), m_Splits.rend(),
                                    [viewType](const VeloParamViewSplit& split) { return split.m_ViewType == viewType; });
    return found != m_Splits.rend() ? *found : VeloParamViewSplit(viewType, 1, 1, 1);
}

// The default of 1 and 0 is also what ResetViews stores and what a split into several cells falls
// back to. The three places have to agree, or an unset view would differ from a reset one.
VeloParamViewIntegration VeloGraphicalObject::GetViewIntegration(int viewType) const {
    const auto found = std::find_if(
        m_Integrations.rbegin(), m_Integrations.rend(),
        [viewType](const VeloParamViewIntegration& integration) { return integration.m_ViewType == viewType; });
    return found != m_Integrations.rend() ? *found : VeloParamViewIntegration(viewType, 1, 0);
}

// Keeps at most one entry for a view type. If angles 10, 0, 0 are stored and 20, 0, 0 arrive with
// a new position, the entry ends with 10, 0, 0 and the new position. After ResetViews the list is
// empty, so the first section for a view is stored whole.
void VeloGraphicalObject::Store3DAngles(const VeloParam3DAngles& angles) {
    for (VeloParam3DAngles& stored : m_Angles) {
        if (stored.m_ViewType == angles.m_ViewType) {
            // The camera of a known view moves; its angles stay as they were.
            stored.m_Position3D = angles.m_Position3D;
            return;
        }
    }
    m_Angles.push_back(angles);
}

// Merges a split into the view's entry field by field. With 2 rows, 3 columns and step 1 stored, a
// split of 1 row, -1 columns and step 5 leaves 1 row, 3 columns and step 5.
void VeloGraphicalObject::StoreViewSplit(const VeloParamViewSplit& split) {
    const auto found = std::find_if(m_Splits.begin(), m_Splits.end(),
                                    [&split](const VeloParamViewSplit& stored) { return stored.m_ViewType == split.m_ViewType; });
    if (found != m_Splits.end()) {
        // -1 leaves a value as it was.
        if (split.m_Rows != -1) {
            found->m_Rows = split.m_Rows;
        }
        if (split.m_Columns != -1) {
            found->m_Columns = split.m_Columns;
        }
        if (split.m_PipelineStep != -1) {
            found->m_PipelineStep = split.m_PipelineStep;
        }
    } else {
        // ResetViews comes through here after it has cleared the list. Later only view types
        // outside GetAllViewTypes reach this branch, and their section is stored as it is.
        m_Splits.push_back(split);
    }
    // A view split into several cells loses its slab integration.
    if (split.m_Rows > 1 || split.m_Columns > 1) {
        // Goes to the store method and not to SetViewIntegration, so it changes the state without
        // an announcement.
        StoreViewIntegration(VeloParamViewIntegration(split.m_ViewType, 1, 0));
    }
}

// Replaces the view's entry and moves it to the end, so there is one entry for each view type and
// GetParameters lists the integrations in the order of their last change. The argument must not be
// an element of m_Integrations itself, because the erase would destroy it before it is added
// again.
void VeloGraphicalObject::StoreViewIntegration(const VeloParamViewIntegration& integration) {
    const auto found = std::find_if(
        m_Integrations.begin(), m_Integrations.end(),
        [&integration](const VeloParamViewIntegration& stored) { return stored.m_ViewType == integration.m_ViewType; });
    if (found != m_Integrations.end()) {
        m_Integrations.erase(found);
    }
    m_Integrations.push_back(integration);
}

void VeloGraphicalObject::MergeVisibility(const VeloParamVisibility& visibility) {
    for (const auto& entry : visibility.m_Visibilities) {
        // An insert alone would leave the old value of a kind in place, so the old entry goes
        // first: with kind 256 stored as hidden and arriving as visible, the result is visible.
        // The given set must not be m_Visibility itself, as this erase would remove the entry
        // being read.
        m_Visibility.m_Visibilities.erase(entry.first);
        m_Visibility.m_Visibilities.insert(entry);
    }
}

// The codes form a contract with SetParameters: a section is found again only under the number and
// class used here. The last argument is true for the sections the object holds once and false for
// those it holds for each view, which may occur several times under one code.
void VeloGraphicalObject::GetParameters(VeloParameters& parameters) const {
    parameters.Add(4, m_Mode3D, true);
    parameters.Add(3, m_InteractionMode, true);
    parameters.Add(0, m_ImageAdjustment, true);
    parameters.Add(6, m_Visibility, true);
    parameters.Add(9, m_ShowPlanes, true);
    parameters.Add(16, m_ShowCropTool, true);
    parameters.Add(17, m_3DTools, true);
    parameters.Add(8, m_Levels, true);
    parameters.Add(12, m_WorkingMode, true);
    parameters.Add(11, m_MedicalObject, true);
    parameters.Add(15, m_CutPlaneMode, true);
    parameters.Add(1, m_3DAdjustment, true);
    parameters.Add(2, m_3DClasses, true);
    // Each view's split becomes a section of its own under code 10, told apart by the view type
    // inside it.
    for (const VeloParamViewSplit& split : m_Splits) {
        parameters.Add(10, split, false);
    }
    for (const VeloParamViewIntegration& integration : m_Integrations) {
        parameters.Add(13, integration, false);
    }
    for (const VeloParam3DAngles& angles : m_Angles) {
        parameters.Add(5, angles, false);
    }
}

// Applies what the set contains and leaves the rest alone: a missing section changes nothing and
// sends nothing. The values go through the setters with own true, because several setters store
// only then. The order below matters for the medical object and for the splits.
void VeloGraphicalObject::SetParameters(const VeloParameters& parameters) {
    // Comes first so that reactions to the later sections already find the right medical object.
    if (const auto* medicalObject = First<VeloParamMedicalObject>(parameters, 11)) {
        SetMedicalObject(*medicalObject, true);
    }
    if (const auto* workingMode = First<VeloParamWorkingMode>(parameters, 12)) {
        // The working mode has no setter and no notification here; it is only stored, and later
        // selects the context part in SaveToContext and LoadFromContext.
        m_WorkingMode = *workingMode;
    }
    if (const auto* interactionMode = First<VeloParamInteractionMode>(parameters, 3)) {
        SetInteractionMode(*interactionMode, true);
    }
    if (const auto* mode3D = First<VeloParamMode3D>(parameters, 4)) {
        SetMode3D(*mode3D, true);
    }
    if (const auto* adjustment = First<VeloParamImageAdjustment>(parameters, 0)) {
        SetImageAdjustment(*adjustment, true);
    }
    if (const auto* angles = First<VeloParam3DAngles>(parameters, 5)) {
        Set3DAngles(*angles, true);
    }
    if (const auto* visibility = First<VeloParamVisibility>(parameters, 6)) {
        SetVisibility(*visibility, true);
    }
    if (const auto* cutPlaneMode = First<VeloParamCutPlaneMode>(parameters, 15)) {
        SetCutPlaneMode(*cutPlaneMode, true);
    }
    if (const auto* planes = First<VeloParamShowPlanes>(parameters, 9)) {
        SetShowPlanes(*planes, true);
    }
    if (const auto* cropTool = First<VeloParamShowCropTool>(parameters, 16)) {
        SetShowCropTool(*cropTool, true);
    }
    if (const auto* tools = First<VeloParam3DTools>(parameters, 17)) {
        Set3DTools(*tools, true);
    }
    if (const auto* adjustment3D = First<VeloParam3DAdjustment>(parameters, 1)) {
        Set3DAdjustment(*adjustment3D, true);
    }
    if (const auto* classes = First<VeloParam3DClasses>(parameters, 2)) {
        Set3DClasses(*classes, true);
    }
    for (const VeloParameter* split : parameters.GetAll(10)) {
        // The cast is to a reference, so a section of another class under this code throws
        // std::bad_cast, whereas First would skip it.
        SetViewSplit(dynamic_cast<const VeloParamViewSplit&>(*split), true);
    }
    // Must follow the splits. A split of 2 rows resets the view's integration to 1 and 0, and the
    // integration of the same set then puts its own value back; in the reverse order that value
    // would be lost.
    for (const VeloParameter* integration : parameters.GetAll(13)) {
        SetViewIntegration(dynamic_cast<const VeloParamViewIntegration&>(*integration), true);
    }
}

// The begin and end notifications let handlers treat the many single notifications between them as
// one change. The result is true whatever the set contained, also when it was empty.
bool VeloGraphicalObject::ApplyParameters(const VeloParameters& parameters, bool resetViews) {
    Deliver(VeloNotificationId::ParametersBegin, VeloEmptyParameter, true);
    // Without resetViews the set is merged into the present state, so views it does not mention
    // keep their splits, integrations and angles.
    if (resetViews) {
        ResetViews();
        // Every stored value is announced again from the views' fresh state.
        VeloParameters current;
        // Taken after ResetViews, so the set holds the fresh splits and integrations and no
        // angles.
        GetParameters(current);
        SetParameters(current);
    }
    // Applied last, so that the given values win over the ones just announced again.
    SetParameters(parameters);
    Deliver(VeloNotificationId::ParametersEnd, VeloEmptyParameter, true);
    return true;
}

// Writes to the members directly and sends no notification; callers that need handlers to follow
// have to announce the state themselves, as ApplyParameters does. Neither form touches the 3D
// mode, the visibilities or the medical object.
void VeloGraphicalObject::Reset(bool full) {
    // A partial reset keeps this group, so loading only a layout does not disturb the image
    // adjustment, the levels, the interaction mode or the working mode.
    if (full) {
        m_ImageAdjustment = VeloParamImageAdjustment(0.5, 0.5, true, 0.0, 0.0, false, 2, std::string(), false);
        m_InteractionMode = VeloParamInteractionMode();
        m_Levels = VeloParamLevels(0.0, 1.0);
        m_View = VeloParamView();
        m_WorkingMode = VeloParamWorkingMode(1);
        m_PlanePosition = VeloParamPlanePosition();
    }
    m_ShowPlanes = VeloParamShowPlanes(true, true);
    m_CutPlaneMode = VeloParamCutPlaneMode(1);
    m_ShowCropTool = VeloParamShowCropTool(false);
    m_3DTools = VeloParam3DTools(false);
    ResetViews();
}

// Gives each known view type one cell and the default integration. The lists are emptied first,
// since StoreViewSplit would otherwise merge into old entries and types outside the list would
// stay. Angles get no entries: Get3DAngles answers with zeros for a view it does not find.
void VeloGraphicalObject::ResetViews() {
    m_Angles.clear();
    m_Splits.clear();
    m_Integrations.clear();
    for (int viewType : GetAllViewTypes()) {
        StoreViewSplit(VeloParamViewSplit(viewType, 1, 1, 1));
        StoreViewIntegration(VeloParamViewIntegration(viewType, 1, 0));
    }
}

// Writes the volume part and the layout part, and prefers the text as it was opened while nothing
// has changed since. Writing the program's own rendering instead would make an untouched context
// look different. With ownChangesOnly, a volume that is unchanged and had no opened text is not
// written.
void VeloGraphicalObject::SaveToContext(VeloContext& context, bool withVolume, bool ownChangesOnly) {
    if (withVolume) {
        wxString volume;
        if (GetVolumeContextText(volume)) {
            // Until a laid-out text is known there is nothing to compare with, so the volume
            // counts as untouched. Example: opened as A and laid out as B, it is saved as A while
            // it still reads B, and as C once it reads C.
            const bool untouched = !m_VolumeLaidOutKnown || volume == m_VolumeLaidOut;
            if (untouched && !m_VolumeOpened.empty()) {
                context.AddPart(m_VolumeOpened, VolumePart, wxString(), wxString());
            } else if (!untouched || !ownChangesOnly) {
                context.AddPart(volume, VolumePart, wxString(), wxString());
            }
        }
    }
    // Leaves only now, so a tab without a layout name still gets its volume part written.
    if (m_LayoutName.empty()) {
        return;
    }
    const wxString type = WorkingModeToString(m_WorkingMode.m_Mode);
    if (!m_LayoutText.empty()) {
        // Right after loading the layout counts as untouched; once laid out it does so while the
        // text equals the recorded one. In any other state, such as a tab that was never loaded,
        // it counts as changed.
        const bool untouched = m_LayoutKnown == LayoutKnown::Opened ||
                               (m_LayoutKnown == LayoutKnown::LaidOut && m_LayoutText == m_LayoutLaidOut);
        // An opened text can be empty, when the context held no layout text for this tab; the
        // current text is then written even if untouched.
        const std::string& layout = untouched && !m_LayoutOpened.empty() ? m_LayoutOpened : m_LayoutText;
        // A tab's first layout alone is no change to a context that held none (AddPart), but one the
        // user changed is.
        wxString stood;
        // Has to be asked before AddPart, which would itself create the part. For an untouched
        // layout the context is not read at all.
        const bool first = !untouched && !context.ReadPart(stood, LayoutPart, type, m_LayoutName);
        context.AddPart(wxString::FromUTF8(layout), LayoutPart, type, m_LayoutName);
        if (first)
            context.SetModified();
    }
    VeloCore::AppManager::GetInstance().Log(3, "Add \"%s - %s\" part into context file",
                                            type.utf8_str().data(), m_LayoutName.utf8_str().data());
}

// Records the layout text as the baseline for later comparison, so the text must already be the
// laid-out one when this is called. Only the first call after loading counts: if B was recorded
// and the user then makes it C, a second call does nothing and SaveToContext still sees a change.
void VeloGraphicalObject::KnowLayoutLaidOut() {
    if (m_LayoutKnown != LayoutKnown::Opened) {
        return;
    }
    m_LayoutLaidOut = m_LayoutText;
    m_LayoutKnown = LayoutKnown::LaidOut;
}

// Takes the baseline once after loading. If there is no 3D volume yet, the flag stays false and a
// later call tries again.
void VeloGraphicalObject::KnowVolumeLaidOut() {
    if (m_VolumeLaidOutKnown) {
        return;
    }
    m_VolumeLaidOutKnown = GetVolumeContextText(m_VolumeLaidOut);
}

void VeloGraphicalObject::LoadFromContext(VeloContext& context, bool withVolume) {
    // Must be read before Reset: a full reset sets the working mode to 1, and the part of a tab in
    // another mode would then be looked up under the wrong type.
    const wxString type = WorkingModeToString(m_WorkingMode.m_Mode);
    if (!m_LayoutName.empty()) {
        Reset(withVolume);
        wxString layout;
        context.ReadPart(layout, LayoutPart, type, m_LayoutName);
        // The layout is kept as UTF-8 bytes, which SaveToContext turns back with FromUTF8; both
        // directions have to use the same encoding.
        m_LayoutText = layout.utf8_str().data();
        m_LayoutOpened = m_LayoutText;
        m_LayoutLaidOut.clear();
        // From here until KnowLayoutLaidOut the current text is not compared, so a rewrite while
        // the tab is being laid out does not count as a change by the user.
        m_LayoutKnown = LayoutKnown::Opened;
        if (m_LayoutText.empty()) {
            // A tab saved in the older form keeps its state as a parameter set.
            VeloParameters parameters;
            context.ReadPartParameters(parameters, type, m_LayoutName);
            // No view reset is asked for, because Reset above has already put the views into their
            // fresh state.
            ApplyParameters(parameters, false);
            // Follows the parameters because they may name the medical object, and the import goes
            // to the volume found under that name.
            ImportGraphicObjects(parameters);
        }
        VeloCore::AppManager::GetInstance().Log(3, "Load context \"%s - %s\" from context",
                                                type.utf8_str().data(), m_LayoutName.utf8_str().data());
    }
    // Comes after the layout for the same reason: the parameters of an older tab can decide which
    // volume receives the text.
    if (withVolume) {
        wxString volume;
        context.ReadPart(volume, VolumePart, wxString(), wxString());
        SetVolumeContextText(volume);
        // Remembered as read, whether or not a volume took it. SaveToContext writes this text back
        // while the volume is untouched.
        m_VolumeOpened = volume;
        m_VolumeLaidOut.clear();
        m_VolumeLaidOutKnown = false;
    }
}

// False means that there is no 3D volume, and the text is then cleared so that nothing stale is
// left in it. An empty text with a true result is a volume that has nothing to report.
bool VeloGraphicalObject::GetVolumeContextText(wxString& text) const {
    IVeloMedicalObject3D* volume = Volume3D(GetMedicalObject());
    if (volume == nullptr) {
        text.clear();
        return false;
    }
    std::string context;
    volume->GetVolumeContext(context);
    text = wxString::FromUTF8(context);
    return true;
}

// Without a 3D volume it returns false before the implant kit is loaded, so the call has no
// effect.
bool VeloGraphicalObject::SetVolumeContextText(const wxString& text) {
    IVeloMedicalObject3D* volume = Volume3D(GetMedicalObject());
    if (volume == nullptr) {
        return false;
    }
    // The implant kit's colours and lengths are in place before the objects of the context are made.
    VeloParamKitImplant kit;
    kit.Load(wxString());
    // The buffer made by utf8_str exists until the end of this statement, which covers the whole
    // call.
    volume->SetVolumeContext(text.utf8_str().data());
    return true;
}

bool VeloGraphicalObject::ImportGraphicObjects(VeloParameters& parameters) {
    IVeloMedicalObject3D* volume = Volume3D(GetMedicalObject());
    // False covers both cases, no 3D volume and an import that reported failure. The null test
    // stands first, so the volume is called only when there is one.
    return volume != nullptr && volume->ImportGraphicObjects(parameters);
}
