/*
 * Declares a handler that can be derived from to react to chosen notifications, or created as it
 * stands to act as the registered requester of an object, which is how the visualization notifier
 * uses it. A registration is made through the constructor taking an object or through AttachTo,
 * and lasts until the next AttachTo or the destructor. Between those points notifications arrive
 * through the virtual reactions, which have no effect unless a derived class replaces them.
 */
#pragma once

#include "Core/Notification/VeloNotificationHandler.h"

// A forward declaration is enough because only pointers to the object appear here; code that
// copies or creates one needs the full definition.
class VeloGraphicalObject;

// The base of every class that reacts to notifications: every reaction does nothing, so a class
// overrides only those it cares about. It ties the handler's registrations to its life: AttachTo
// makes it listen to one graphical object, and its destruction removes every registration it has. A
// copy starts with no registration (registrations belong to the handler object, not to its value).
// GUI thread.
class VeloNotificationHandlerDefault : public VeloNotificationHandler {
public:
    // Written out because declaring the other constructors suppresses the implicit one. A handler
    // made this way has no registration and hears nothing until AttachTo is called.
    VeloNotificationHandlerDefault() = default;
    // Declaring the copy operations and the destructor also means there is no implicit move:
    // std::move on a handler ends in this copy and yields an unregistered one. A std::vector of
    // handlers held by value would lose the registrations when it grows, so keep them behind
    // pointers or at a fixed address.
    VeloNotificationHandlerDefault(const VeloNotificationHandlerDefault& other);
    // Attached to the object through this class's own AttachTo (an override is not called here).
    explicit VeloNotificationHandlerDefault(VeloGraphicalObject* object);
    // Keeps this handler's registrations.
    VeloNotificationHandlerDefault& operator=(const VeloNotificationHandlerDefault& other);
    // Overrides a virtual destructor, so deleting a derived handler through a base pointer still
    // reaches the release of its registrations.
    ~VeloNotificationHandlerDefault() override;

    // The override on each reaction ties it to the base: a signature changed there fails to
    // compile here instead of leaving two unrelated functions. Derived classes should mark their
    // reactions the same way, since a wrong parameter type would otherwise just hide this one and
    // the empty body would run.
    void OnMode3D(const VeloParamMode3D* parameter, bool own) override;
    void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) override;
    void OnContextSelected(const VeloParamContext* parameter, bool own) override;
    void OnContextLoaded(const VeloParamContext* parameter, bool own) override;
    void OnImageAdjustment(const VeloParamImageAdjustment* parameter, bool own) override;
    // Shares its parameter type with OnImageAdjustment and OnQueryMPRAdjustementManager, so the
    // name alone separates the three; a class that must follow each of them has to override each.
    void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool own) override;
    void OnImageFilter(const VeloParamImageFilter* parameter, bool own) override;
    void OnInteractionMode(const VeloParamInteractionMode* parameter, bool own) override;
    void OnLevels(const VeloParamLevels* parameter, bool own) override;
    void On3DAngles(const VeloParam3DAngles* parameter, bool own) override;
    void OnVisibility(const VeloParamVisibility* parameter, bool own) override;
    void OnShowPlanes(const VeloParamShowPlanes* parameter, bool own) override;
    void OnMeasure(const VeloParamMeasure* parameter, bool own) override;
    void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* parameter, bool own) override;
    void OnScreenShot(bool own) override;
    void OnPrint(const VeloParamPrint* parameter, bool own) override;
    void OnRefresh3D(bool own) override;
    void OnResetZoom2D(bool own) override;
    // OnView, OnViewChanged and OnViewState are separate reactions with one parameter type. None
    // forwards to another, so code that handles one of them is not run for the other two.
    void OnView(const VeloParamView* parameter, bool own) override;
    void OnViewChanged(const VeloParamView* parameter, bool own) override;
    void OnViewSplit(const VeloParamViewSplit* parameter, bool own) override;
    void OnViewIntegration(const VeloParamViewIntegration* parameter, bool own) override;
    void OnViewState(const VeloParamView* parameter, bool own) override;
    void OnViewSlicing(const VeloParamViewSlicing* parameter, bool own) override;
    void OnBatchStart(bool own) override;
    void OnBatchEnd(bool own) override;
    void OnStartInteraction(bool own) override;
    void OnEndInteraction(bool own) override;
    void OnParameters(const VeloParameters* parameter, bool own) override;
    void OnReset(bool own) override;
    void OnColors(const VeloParamColors* parameter, bool own) override;
    void OnUnits(const VeloParamUnits* parameter, bool own) override;
    void OnTemplates(const VeloParamTemplates* parameter, bool own) override;
    void On3DScene(const VeloParam3DScene* parameter, bool own) override;
    void OnKitImplant(const VeloParamKitImplant* parameter, bool own) override;
    void OnViewOrientation(const VeloParamViewOrientation* parameter, bool own) override;
    void OnCutPlaneMode(const VeloParamCutPlaneMode* parameter, bool own) override;
    void OnShowCropTool(const VeloParamShowCropTool* parameter, bool own) override;
    void OnImplantInfo(const VeloParamImplant* parameter, bool own) override;
    void OnImplant(const VeloParamImplant* parameter, bool own) override;
    void OnFilePath(const VeloParamFilePath* parameter, bool own) override;
    void OnQuery3dAdjustementManager(const VeloParam3DAdjustment* parameter, bool own) override;
    void OnQueryMPRAdjustementManager(const VeloParamImageAdjustment* parameter, bool own) override;
    void OnPrintLayout(const VeloParamPrint* parameter, bool own) override;
    void OnScoutTool(const VeloParamScoutTool* parameter, bool own) override;
    // Created, replaced, modified and deleted arrive as separate reactions with the same parameter
    // type. A class that keeps its own list of objects has to override all four, as the ones left
    // out do nothing and its list would go stale.
    void OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) override;
    void OnScalpel(const VeloParamScalpel* parameter, bool own) override;
    void OnGraphicObjectReplaced(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectModified(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectColor(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectRadius(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectMeshInfo(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectNote(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool own) override;
    void OnCenterAtGraphicObject(const VeloParamGraphicObject* parameter, bool own) override;
    void OnNoteClicked(const VeloParamGraphicObject* parameter, bool own) override;
    void OnNoteActivated(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool own) override;
    void OnAutoCreatePanoramicLine(bool own) override;
    void On3DAdjustment(const VeloParam3DAdjustment* parameter, bool own) override;
    void On3DClasses(const VeloParam3DClasses* parameter, bool own) override;
    void OnWheelMode(const VeloParamWheelMode* parameter, bool own) override;
    void OnMouseMode(const VeloParamMouseMode* parameter, bool own) override;
    void OnReformatVolume(const VeloParamReformat* parameter, bool own) override;
    void OnPrintGraphicObject(const VeloParamPrint* parameter, bool own) override;
    void OnSlicingResult(const VeloParamSlicingResult* parameter, bool own) override;
    void On3DTools(const VeloParam3DTools* parameter, bool own) override;
    // Independent of On3DClasses despite the shared parameter type: overriding one leaves the
    // other empty.
    void On3DClassesChanged(const VeloParam3DClasses* parameter, bool own) override;
    void OnPlanePosition(const VeloParamPlanePosition* parameter, bool own) override;
    void OnReview(const VeloParamReview* parameter, bool own) override;
    void OnZoom(const VeloParamZoom* parameter, bool own) override;
    void OnSynchronizeMode(const VeloParamSynchronizeMode* parameter, bool own) override;
    void OnSlidingDirection(const VeloParamSlidingDirection* parameter, bool own) override;
    void OnGraphicObjectInfo(const VeloParamGraphicObject* parameter, bool own) override;

    // Drops every registration of this handler, then registers it for the object (none for a null
    // object): afterwards it hears that one object only.
    virtual void AttachTo(VeloGraphicalObject* object);
};
