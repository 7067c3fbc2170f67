/*
 * Maps a notification number to the two calls that carry it: the setter of the graphical object
 * and the reaction of the handler. The table holds plain function pointers, made by instantiating
 * four small templates with a section class and a member function, so that members with different
 * parameter types fit the one signature of NotificationRoute. A request looks its row up and calls
 * apply, whose setter stores what it keeps and announces the change; deliver then brings the same
 * section to a handler. The lookup is a binary search, so the rows must stay in ascending order of
 * their numbers.
 */
#include "Core/Notification/NotificationRoutes.h"

#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Notification/VeloNotificationHandler.h"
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

#include <algorithm>
#include <iterator>

namespace {

// Adapter for a setter that takes a section. The setter is a template argument, not a runtime
// value, so each pair of class and setter becomes a function of its own whose address fits the
// apply pointer. A setter whose parameter is not exactly the named section class does not compile,
// but nothing checks that a row's number belongs to its setter and reaction; that pairing has to
// be kept by hand when a row is added.
template <class Section, void (VeloGraphicalObject::*Setter)(const Section&, bool)>
bool Apply(VeloGraphicalObject& object, const VeloParameter& parameter, bool own) {
    // The cast goes through a pointer because a failed pointer cast gives null, while a failed
    // reference cast would throw std::bad_cast. An object of a class derived from Section passes
    // as well.
    const auto* section = dynamic_cast<const Section*>(&parameter);
    // The test is on the class only, not on the number. Several notifications share one section
    // class, for example Context and SaveContext with VeloParamContext, so a section posted under
    // the wrong one of two such numbers still passes here and reaches the other setter.
    if (section == nullptr) {
        // The setter is not run, so the object's state stays as it was and no announcement leaves
        // it. The false result is the caller's only sign of this.
        return false;
    }
    (object.*Setter)(*section, own);
    // True means that the setter was called, not that a stored value changed: setters such as
    // SetPrint only announce, and SetMode3D stores nothing when own is false.
    return true;
}

// Adapter for the notifications without values, such as ScreenShot or ResetZoom. The section is
// left unnamed because it is not looked at; it stays in the signature so that the address fits the
// same apply pointer as the rows with a section.
template <void (VeloGraphicalObject::*Setter)(bool)>
bool ApplyEmpty(VeloGraphicalObject& object, const VeloParameter&, bool own) {
    (object.*Setter)(own);
    // There is no class to check, so this adapter cannot refuse: a request under such a number is
    // applied whatever section came with it.
    return true;
}

// Adapter for a reaction that takes a section. Unlike Apply it does not stop on a section of
// another class: the failed cast gives a null pointer and the reaction is still called with it. A
// handler's reaction must therefore test the pointer before reading from it. Example: a
// VeloParamView delivered under the number of Zoom reaches OnZoom with null, while the same pair
// given to Apply would return false and leave SetZoom uncalled. Where the reaction is virtual, the
// call through the member pointer lands in the handler's override.
template <class Section, void (VeloNotificationHandler::*Reaction)(const Section*, bool)>
void Deliver(VeloNotificationHandler& handler, const VeloParameter& parameter, bool own) {
    (handler.*Reaction)(dynamic_cast<const Section*>(&parameter), own);
}

// Counterpart of ApplyEmpty on the handler's side: the reaction learns only that the notification
// came and whether it is its own. A notification that gains values later needs its row moved from
// the two empty adapters to Apply and Deliver, together with a setter and a reaction that take the
// section.
template <void (VeloNotificationHandler::*Reaction)(bool)>
void DeliverEmpty(VeloNotificationHandler& handler, const VeloParameter&, bool own) {
    (handler.*Reaction)(own);
}

// In notification order.
const NotificationRoute Routes[] = {
    {VeloNotificationId::Mode3D, &Apply<VeloParamMode3D, &VeloGraphicalObject::SetMode3D>, &Deliver<VeloParamMode3D, &VeloNotificationHandler::OnMode3D>},
    {VeloNotificationId::MedicalObject, &Apply<VeloParamMedicalObject, &VeloGraphicalObject::SetMedicalObject>, &Deliver<VeloParamMedicalObject, &VeloNotificationHandler::OnMedicalObject>},
    {VeloNotificationId::Context, &Apply<VeloParamContext, &VeloGraphicalObject::SetContext>, &Deliver<VeloParamContext, &VeloNotificationHandler::OnContextLoaded>},
    {VeloNotificationId::SaveContext, &Apply<VeloParamContext, &VeloGraphicalObject::SetSaveContext>, &Deliver<VeloParamContext, &VeloNotificationHandler::OnContextSelected>},
    {VeloNotificationId::ImageAdjustmentValues, &Apply<VeloParamImageAdjustment, &VeloGraphicalObject::SetImageAdjustmentValues>, &Deliver<VeloParamImageAdjustment, &VeloNotificationHandler::OnImageAdjustment>},
    {VeloNotificationId::ImageAdjustment, &Apply<VeloParamImageAdjustment, &VeloGraphicalObject::SetImageAdjustment>, &Deliver<VeloParamImageAdjustment, &VeloNotificationHandler::OnImageAdjustmentRefresh>},
    {VeloNotificationId::ImageFilter, &Apply<VeloParamImageFilter, &VeloGraphicalObject::SetImageFilter>, &Deliver<VeloParamImageFilter, &VeloNotificationHandler::OnImageFilter>},
    {VeloNotificationId::CreateView, &Apply<VeloParameters, &VeloGraphicalObject::SetCreateView>, &Deliver<VeloParameters, &VeloNotificationHandler::OnParameters>},
    {VeloNotificationId::ViewClosed, &ApplyEmpty<&VeloGraphicalObject::SetViewClosed>, &DeliverEmpty<&VeloNotificationHandler::OnReset>},
    {VeloNotificationId::Levels, &Apply<VeloParamLevels, &VeloGraphicalObject::SetLevels>, &Deliver<VeloParamLevels, &VeloNotificationHandler::OnLevels>},
    {VeloNotificationId::Angles3D, &Apply<VeloParam3DAngles, &VeloGraphicalObject::Set3DAngles>, &Deliver<VeloParam3DAngles, &VeloNotificationHandler::On3DAngles>},
    {VeloNotificationId::Visibility, &Apply<VeloParamVisibility, &VeloGraphicalObject::SetVisibility>, &Deliver<VeloParamVisibility, &VeloNotificationHandler::OnVisibility>},
    {VeloNotificationId::ScreenShot, &ApplyEmpty<&VeloGraphicalObject::SetScreenShot>, &DeliverEmpty<&VeloNotificationHandler::OnScreenShot>},
    {VeloNotificationId::Print, &Apply<VeloParamPrint, &VeloGraphicalObject::SetPrint>, &Deliver<VeloParamPrint, &VeloNotificationHandler::OnPrint>},
    {VeloNotificationId::ShowPlanes, &Apply<VeloParamShowPlanes, &VeloGraphicalObject::SetShowPlanes>, &Deliver<VeloParamShowPlanes, &VeloNotificationHandler::OnShowPlanes>},
    {VeloNotificationId::Refresh3D, &ApplyEmpty<&VeloGraphicalObject::SetRefresh3D>, &DeliverEmpty<&VeloNotificationHandler::OnRefresh3D>},
    {VeloNotificationId::ShowCropTool, &Apply<VeloParamShowCropTool, &VeloGraphicalObject::SetShowCropTool>, &Deliver<VeloParamShowCropTool, &VeloNotificationHandler::OnShowCropTool>},
    {VeloNotificationId::ScoutTool, &Apply<VeloParamScoutTool, &VeloGraphicalObject::SetScoutTool>, &Deliver<VeloParamScoutTool, &VeloNotificationHandler::OnScoutTool>},
    {VeloNotificationId::View, &Apply<VeloParamView, &VeloGraphicalObject::SetView>, &Deliver<VeloParamView, &VeloNotificationHandler::OnView>},
    {VeloNotificationId::ViewReset, &Apply<VeloParamView, &VeloGraphicalObject::SetViewReset>, &Deliver<VeloParamView, &VeloNotificationHandler::OnViewChanged>},
    {VeloNotificationId::ViewSplit, &Apply<VeloParamViewSplit, &VeloGraphicalObject::SetViewSplit>, &Deliver<VeloParamViewSplit, &VeloNotificationHandler::OnViewSplit>},
    {VeloNotificationId::ViewIntegration, &Apply<VeloParamViewIntegration, &VeloGraphicalObject::SetViewIntegration>, &Deliver<VeloParamViewIntegration, &VeloNotificationHandler::OnViewIntegration>},
    {VeloNotificationId::VirtualSize, &Apply<VeloParamView, &VeloGraphicalObject::SetVirtualSize>, &Deliver<VeloParamView, &VeloNotificationHandler::OnViewState>},
    {VeloNotificationId::ViewSlicing, &Apply<VeloParamViewSlicing, &VeloGraphicalObject::SetViewSlicing>, &Deliver<VeloParamViewSlicing, &VeloNotificationHandler::OnViewSlicing>},
    {VeloNotificationId::ParametersBegin, &ApplyEmpty<&VeloGraphicalObject::SetParametersBegin>, &DeliverEmpty<&VeloNotificationHandler::OnBatchStart>},
    {VeloNotificationId::ParametersEnd, &ApplyEmpty<&VeloGraphicalObject::SetParametersEnd>, &DeliverEmpty<&VeloNotificationHandler::OnBatchEnd>},
    {VeloNotificationId::StartInteraction, &ApplyEmpty<&VeloGraphicalObject::SetStartInteraction>, &DeliverEmpty<&VeloNotificationHandler::OnStartInteraction>},
    {VeloNotificationId::EndInteraction, &ApplyEmpty<&VeloGraphicalObject::SetEndInteraction>, &DeliverEmpty<&VeloNotificationHandler::OnEndInteraction>},
    {VeloNotificationId::Colors, &Apply<VeloParamColors, &VeloGraphicalObject::SetColors>, &Deliver<VeloParamColors, &VeloNotificationHandler::OnColors>},
    {VeloNotificationId::Units, &Apply<VeloParamUnits, &VeloGraphicalObject::SetUnits>, &Deliver<VeloParamUnits, &VeloNotificationHandler::OnUnits>},
    {VeloNotificationId::Templates, &Apply<VeloParamTemplates, &VeloGraphicalObject::SetTemplates>, &Deliver<VeloParamTemplates, &VeloNotificationHandler::OnTemplates>},
    {VeloNotificationId::Scene3D, &Apply<VeloParam3DScene, &VeloGraphicalObject::Set3DScene>, &Deliver<VeloParam3DScene, &VeloNotificationHandler::On3DScene>},
    {VeloNotificationId::KitImplant, &Apply<VeloParamKitImplant, &VeloGraphicalObject::SetKitImplant>, &Deliver<VeloParamKitImplant, &VeloNotificationHandler::OnKitImplant>},
    {VeloNotificationId::InteractionMode, &Apply<VeloParamInteractionMode, &VeloGraphicalObject::SetInteractionMode>, &Deliver<VeloParamInteractionMode, &VeloNotificationHandler::OnInteractionMode>},
    {VeloNotificationId::Measure, &Apply<VeloParamMeasure, &VeloGraphicalObject::SetMeasure>, &Deliver<VeloParamMeasure, &VeloNotificationHandler::OnMeasure>},
    {VeloNotificationId::CutPlaneMode, &Apply<VeloParamCutPlaneMode, &VeloGraphicalObject::SetCutPlaneMode>, &Deliver<VeloParamCutPlaneMode, &VeloNotificationHandler::OnCutPlaneMode>},
    {VeloNotificationId::ImplantAdded, &Apply<VeloParamImplant, &VeloGraphicalObject::SetImplantAdded>, &Deliver<VeloParamImplant, &VeloNotificationHandler::OnImplantInfo>},
    {VeloNotificationId::InsertImplant, &Apply<VeloParamImplant, &VeloGraphicalObject::SetInsertImplant>, &Deliver<VeloParamImplant, &VeloNotificationHandler::OnImplant>},
    {VeloNotificationId::ImportMesh, &Apply<VeloParamFilePath, &VeloGraphicalObject::SetImportMesh>, &Deliver<VeloParamFilePath, &VeloNotificationHandler::OnFilePath>},
    {VeloNotificationId::PrintLayout, &Apply<VeloParamPrint, &VeloGraphicalObject::SetPrintLayout>, &Deliver<VeloParamPrint, &VeloNotificationHandler::OnPrintLayout>},
    {VeloNotificationId::Scalpel, &Apply<VeloParamScalpel, &VeloGraphicalObject::SetScalpel>, &Deliver<VeloParamScalpel, &VeloNotificationHandler::OnScalpel>},
    {VeloNotificationId::NoteClicked, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetNoteClicked>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnNoteClicked>},
    {VeloNotificationId::NoteActivated, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetNoteActivated>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnNoteActivated>},
    {VeloNotificationId::GraphicObjectColor, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectColor>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectColor>},
    {VeloNotificationId::GraphicObject, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObject>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectModified>},
    {VeloNotificationId::DeleteGraphicObject, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetDeleteGraphicObject>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectDeleted>},
    {VeloNotificationId::GraphicObjectVisibility, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectVisibility>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectVisibility>},
    {VeloNotificationId::CreationStarted, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetCreationStarted>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectCreationStarted>},
    {VeloNotificationId::GraphicObjectCreated, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectCreated>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectCreated>},
    {VeloNotificationId::GraphicObjectReplaced, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectReplaced>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectReplaced>},
    {VeloNotificationId::CreationStep, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetCreationStep>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectCreationEnded>},
    {VeloNotificationId::GraphicObjectRadius, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectRadius>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectRadius>},
    {VeloNotificationId::GraphicObjectMeshInfo, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectMeshInfo>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectMeshInfo>},
    {VeloNotificationId::GraphicObjectNote, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectNote>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectNote>},
    {VeloNotificationId::GraphicObjectLoaded, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectLoaded>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectLoaded>},
    {VeloNotificationId::CenterOnGraphicObject, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetCenterOnGraphicObject>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnCenterAtGraphicObject>},
    {VeloNotificationId::AutoPanoramicLine, &ApplyEmpty<&VeloGraphicalObject::SetAutoPanoramicLine>, &DeliverEmpty<&VeloNotificationHandler::OnAutoCreatePanoramicLine>},
    {VeloNotificationId::Adjustment3D, &Apply<VeloParam3DAdjustment, &VeloGraphicalObject::Set3DAdjustment>, &Deliver<VeloParam3DAdjustment, &VeloNotificationHandler::On3DAdjustment>},
    {VeloNotificationId::Classes3D, &Apply<VeloParam3DClasses, &VeloGraphicalObject::Set3DClasses>, &Deliver<VeloParam3DClasses, &VeloNotificationHandler::On3DClasses>},
    {VeloNotificationId::WheelMode, &Apply<VeloParamWheelMode, &VeloGraphicalObject::SetWheelMode>, &Deliver<VeloParamWheelMode, &VeloNotificationHandler::OnWheelMode>},
    {VeloNotificationId::MouseMode, &Apply<VeloParamMouseMode, &VeloGraphicalObject::SetMouseMode>, &Deliver<VeloParamMouseMode, &VeloNotificationHandler::OnMouseMode>},
    {VeloNotificationId::ResetZoom, &ApplyEmpty<&VeloGraphicalObject::SetResetZoom>, &DeliverEmpty<&VeloNotificationHandler::OnResetZoom2D>},
    {VeloNotificationId::ReformatVolume, &Apply<VeloParamReformat, &VeloGraphicalObject::SetReformatVolume>, &Deliver<VeloParamReformat, &VeloNotificationHandler::OnReformatVolume>},
    {VeloNotificationId::PrintLayoutImages, &Apply<VeloParamPrint, &VeloGraphicalObject::SetPrintLayoutImages>, &Deliver<VeloParamPrint, &VeloNotificationHandler::OnPrintGraphicObject>},
    {VeloNotificationId::SlicingPreset, &Apply<VeloParamSlicingResult, &VeloGraphicalObject::SetSlicingPreset>, &Deliver<VeloParamSlicingResult, &VeloNotificationHandler::OnSlicingResult>},
    {VeloNotificationId::Tools3D, &Apply<VeloParam3DTools, &VeloGraphicalObject::Set3DTools>, &Deliver<VeloParam3DTools, &VeloNotificationHandler::On3DTools>},
    {VeloNotificationId::ViewOrientation, &Apply<VeloParamViewOrientation, &VeloGraphicalObject::SetViewOrientation>, &Deliver<VeloParamViewOrientation, &VeloNotificationHandler::OnViewOrientation>},
    {VeloNotificationId::Query3dAdjustementManager, &Apply<VeloParam3DAdjustment, &VeloGraphicalObject::SetQuery3dAdjustementManager>, &Deliver<VeloParam3DAdjustment, &VeloNotificationHandler::OnQuery3dAdjustementManager>},
    {VeloNotificationId::QueryMPRAdjustementManager, &Apply<VeloParamImageAdjustment, &VeloGraphicalObject::SetQueryMPRAdjustementManager>, &Deliver<VeloParamImageAdjustment, &VeloNotificationHandler::OnQueryMPRAdjustementManager>},
    {VeloNotificationId::ClassesReset3D, &Apply<VeloParam3DClasses, &VeloGraphicalObject::Set3DClassesReset>, &Deliver<VeloParam3DClasses, &VeloNotificationHandler::On3DClassesChanged>},
    {VeloNotificationId::PlanePosition, &Apply<VeloParamPlanePosition, &VeloGraphicalObject::SetPlanePosition>, &Deliver<VeloParamPlanePosition, &VeloNotificationHandler::OnPlanePosition>},
    {VeloNotificationId::Review, &Apply<VeloParamReview, &VeloGraphicalObject::SetReview>, &Deliver<VeloParamReview, &VeloNotificationHandler::OnReview>},
    {VeloNotificationId::Zoom, &Apply<VeloParamZoom, &VeloGraphicalObject::SetZoom>, &Deliver<VeloParamZoom, &VeloNotificationHandler::OnZoom>},
    {VeloNotificationId::SlidingDirection, &Apply<VeloParamSlidingDirection, &VeloGraphicalObject::SetSlidingDirection>, &Deliver<VeloParamSlidingDirection, &VeloNotificationHandler::OnSlidingDirection>},
    {VeloNotificationId::GraphicObjectInfo, &Apply<VeloParamGraphicObject, &VeloGraphicalObject::SetGraphicObjectInfo>, &Deliver<VeloParamGraphicObject, &VeloNotificationHandler::OnGraphicObjectInfo>},
    {VeloNotificationId::SynchronizeMode, &Apply<VeloParamSynchronizeMode, &VeloGraphicalObject::SetSynchronizeMode>, &Deliver<VeloParamSynchronizeMode, &VeloNotificationHandler::OnSynchronizeMode>},
};

} // namespace

// Returns a pointer into the constant table, which lives as long as the program, so a caller may
// keep the pointer and must not delete it. The numbers need not be consecutive, since the row is
// found by comparing and not by indexing. Two rows with the same number would compile, but only
// the first of them would ever be found.
const NotificationRoute* FindNotificationRoute(int id) {
    // Finds the first row whose number is not below the wanted one. This holds only while the rows
    // ascend: a row put in the wrong place can make the search pass by it, or by its neighbours,
    // and the notification would then be treated as unknown. The comparison takes a row on the
    // left and a number on the right, the order in which std::lower_bound calls it, so no dummy
    // row is needed for the search.
    const auto found = std::lower_bound(std::begin(Routes), std::end(Routes), id,
                                        [](const NotificationRoute& route, int wanted) { return route.id < wanted; });
    // The end is tested first, because for a number above the last row there is no row to read. A
    // number that falls into a gap, or lies below the first row, stops at the next higher row; the
    // second test sees that the numbers differ and the result is null. For 46, the number of
    // DeleteGraphicObject, the search stops at that row, the numbers agree and the row is
    // returned.
    return found != std::end(Routes) && found->id == id ? found : nullptr;
}

// Asks the same table as the lookup, so a number counts as a notification exactly when it has a
// route; adding or removing a row changes both answers together.
bool IsNotificationId(int id) {
    return FindNotificationRoute(id) != nullptr;
}
