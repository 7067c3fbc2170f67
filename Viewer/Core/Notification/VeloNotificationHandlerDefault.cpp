/*
 * Gives every notification an empty reaction and keeps the handler's registrations in step with
 * its life. The registrations are not stored in this class: the register, unregister and release
 * functions are given the handler's own address and do the bookkeeping. Construction with an
 * object and later changes go through the same AttachTo, which replaces what was registered
 * before, and destruction releases whatever is left. Copying and assigning leave registrations
 * out, because they belong to one address and a second handler has another.
 */
#include "Core/Notification/VeloNotificationHandlerDefault.h"

#include "Core/Notification/VeloMediator.h"

// The source is left unnamed because nothing is read from it; the base is default-constructed
// rather than copied. A copy of an attached handler therefore hears nothing until AttachTo is
// called on the copy itself.
VeloNotificationHandlerDefault::VeloNotificationHandlerDefault(const VeloNotificationHandlerDefault&)
    : VeloNotificationHandler() {}

VeloNotificationHandlerDefault::VeloNotificationHandlerDefault(VeloGraphicalObject* object) {
    // The qualified name states what the language does here anyway: while this constructor runs,
    // the derived part does not exist yet, so a virtual call could not reach an override. A
    // derived class whose AttachTo does more has to call it from its own constructor. A null
    // object leaves the handler unregistered.
    VeloNotificationHandlerDefault::AttachTo(object);
}

// A derived class with a generated assignment passes through here before its own members are
// copied, so those change while the target goes on listening to the object it was attached to.
VeloNotificationHandlerDefault& VeloNotificationHandlerDefault::operator=(const VeloNotificationHandlerDefault&) {
    return *this;
}

// Runs after the destructors of derived classes, so an override can no longer be reached while the
// registrations are released; a call arriving at that moment would end in the empty reactions
// below.
VeloNotificationHandlerDefault::~VeloNotificationHandlerDefault() {
    ReleaseNotificationHandler(this);
}

void VeloNotificationHandlerDefault::AttachTo(VeloGraphicalObject* object) {
    // Done before the null test, so a null object means detach. Attaching to one object and then
    // to another leaves the second alone, and attaching twice to the same one does not pile up two
    // registrations.
    UnregisterNotificationHandler(this);
    if (object != nullptr) {
        RegisterNotificationHandler(object, this);
    }
}

// The parameters are unnamed because no body reads them, so a null parameter has no effect here.
// Each function declared in the header needs its body in this list: these are ordinary virtual
// functions, and a missing one shows up as a link error, not as a silent gap.
void VeloNotificationHandlerDefault::OnMode3D(const VeloParamMode3D*, bool) {}
void VeloNotificationHandlerDefault::OnMedicalObject(const VeloParamMedicalObject*, bool) {}
void VeloNotificationHandlerDefault::OnContextSelected(const VeloParamContext*, bool) {}
void VeloNotificationHandlerDefault::OnContextLoaded(const VeloParamContext*, bool) {}
void VeloNotificationHandlerDefault::OnImageAdjustment(const VeloParamImageAdjustment*, bool) {}
void VeloNotificationHandlerDefault::OnImageAdjustmentRefresh(const VeloParamImageAdjustment*, bool) {}
void VeloNotificationHandlerDefault::OnImageFilter(const VeloParamImageFilter*, bool) {}
void VeloNotificationHandlerDefault::OnInteractionMode(const VeloParamInteractionMode*, bool) {}
void VeloNotificationHandlerDefault::OnLevels(const VeloParamLevels*, bool) {}
void VeloNotificationHandlerDefault::On3DAngles(const VeloParam3DAngles*, bool) {}
void VeloNotificationHandlerDefault::OnVisibility(const VeloParamVisibility*, bool) {}
void VeloNotificationHandlerDefault::OnShowPlanes(const VeloParamShowPlanes*, bool) {}
void VeloNotificationHandlerDefault::OnMeasure(const VeloParamMeasure*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectCreationStarted(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectCreationEnded(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnScreenShot(bool) {}
void VeloNotificationHandlerDefault::OnPrint(const VeloParamPrint*, bool) {}
void VeloNotificationHandlerDefault::OnRefresh3D(bool) {}
void VeloNotificationHandlerDefault::OnResetZoom2D(bool) {}
void VeloNotificationHandlerDefault::OnView(const VeloParamView*, bool) {}
void VeloNotificationHandlerDefault::OnViewChanged(const VeloParamView*, bool) {}
void VeloNotificationHandlerDefault::OnViewSplit(const VeloParamViewSplit*, bool) {}
void VeloNotificationHandlerDefault::OnViewIntegration(const VeloParamViewIntegration*, bool) {}
void VeloNotificationHandlerDefault::OnViewState(const VeloParamView*, bool) {}
void VeloNotificationHandlerDefault::OnViewSlicing(const VeloParamViewSlicing*, bool) {}
void VeloNotificationHandlerDefault::OnBatchStart(bool) {}
void VeloNotificationHandlerDefault::OnBatchEnd(bool) {}
void VeloNotificationHandlerDefault::OnStartInteraction(bool) {}
void VeloNotificationHandlerDefault::OnEndInteraction(bool) {}
void VeloNotificationHandlerDefault::OnParameters(const VeloParameters*, bool) {}
void VeloNotificationHandlerDefault::OnReset(bool) {}
void VeloNotificationHandlerDefault::OnColors(const VeloParamColors*, bool) {}
void VeloNotificationHandlerDefault::OnUnits(const VeloParamUnits*, bool) {}
void VeloNotificationHandlerDefault::OnTemplates(const VeloParamTemplates*, bool) {}
void VeloNotificationHandlerDefault::On3DScene(const VeloParam3DScene*, bool) {}
void VeloNotificationHandlerDefault::OnKitImplant(const VeloParamKitImplant*, bool) {}
void VeloNotificationHandlerDefault::OnViewOrientation(const VeloParamViewOrientation*, bool) {}
void VeloNotificationHandlerDefault::OnCutPlaneMode(const VeloParamCutPlaneMode*, bool) {}
void VeloNotificationHandlerDefault::OnShowCropTool(const VeloParamShowCropTool*, bool) {}
void VeloNotificationHandlerDefault::OnImplantInfo(const VeloParamImplant*, bool) {}
void VeloNotificationHandlerDefault::OnImplant(const VeloParamImplant*, bool) {}
void VeloNotificationHandlerDefault::OnFilePath(const VeloParamFilePath*, bool) {}
// The spelling of this name and the next is part of the interface: an override written differently
// would be a separate function, and the empty body here would go on being called.
void VeloNotificationHandlerDefault::OnQuery3dAdjustementManager(const VeloParam3DAdjustment*, bool) {}
void VeloNotificationHandlerDefault::OnQueryMPRAdjustementManager(const VeloParamImageAdjustment*, bool) {}
void VeloNotificationHandlerDefault::OnPrintLayout(const VeloParamPrint*, bool) {}
void VeloNotificationHandlerDefault::OnScoutTool(const VeloParamScoutTool*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectCreated(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnScalpel(const VeloParamScalpel*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectReplaced(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectModified(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectDeleted(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectColor(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectRadius(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectMeshInfo(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectNote(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectLoaded(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnCenterAtGraphicObject(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnNoteClicked(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnNoteActivated(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectVisibility(const VeloParamGraphicObject*, bool) {}
void VeloNotificationHandlerDefault::OnAutoCreatePanoramicLine(bool) {}
void VeloNotificationHandlerDefault::On3DAdjustment(const VeloParam3DAdjustment*, bool) {}
void VeloNotificationHandlerDefault::On3DClasses(const VeloParam3DClasses*, bool) {}
void VeloNotificationHandlerDefault::OnWheelMode(const VeloParamWheelMode*, bool) {}
void VeloNotificationHandlerDefault::OnMouseMode(const VeloParamMouseMode*, bool) {}
void VeloNotificationHandlerDefault::OnReformatVolume(const VeloParamReformat*, bool) {}
void VeloNotificationHandlerDefault::OnPrintGraphicObject(const VeloParamPrint*, bool) {}
void VeloNotificationHandlerDefault::OnSlicingResult(const VeloParamSlicingResult*, bool) {}
void VeloNotificationHandlerDefault::On3DTools(const VeloParam3DTools*, bool) {}
void VeloNotificationHandlerDefault::On3DClassesChanged(const VeloParam3DClasses*, bool) {}
void VeloNotificationHandlerDefault::OnPlanePosition(const VeloParamPlanePosition*, bool) {}
void VeloNotificationHandlerDefault::OnReview(const VeloParamReview*, bool) {}
void VeloNotificationHandlerDefault::OnZoom(const VeloParamZoom*, bool) {}
void VeloNotificationHandlerDefault::OnSynchronizeMode(const VeloParamSynchronizeMode*, bool) {}
void VeloNotificationHandlerDefault::OnSlidingDirection(const VeloParamSlidingDirection*, bool) {}
void VeloNotificationHandlerDefault::OnGraphicObjectInfo(const VeloParamGraphicObject*, bool) {}
