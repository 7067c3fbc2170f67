#pragma once

class VeloParam3DAdjustment;
class VeloParam3DAngles;
class VeloParam3DClasses;
class VeloParam3DScene;
class VeloParam3DTools;
class VeloParamColors;
class VeloParamContext;
class VeloParamCutPlaneMode;
class VeloParamFilePath;
class VeloParamGraphicObject;
class VeloParamImageAdjustment;
class VeloParamImageFilter;
class VeloParamImplant;
class VeloParamInteractionMode;
class VeloParamKitImplant;
class VeloParamLevels;
class VeloParamMeasure;
class VeloParamMedicalObject;
class VeloParamMode3D;
class VeloParamMouseMode;
class VeloParamPlanePosition;
class VeloParamPrint;
class VeloParamReformat;
class VeloParamReview;
class VeloParamScalpel;
class VeloParamScoutTool;
class VeloParamShowCropTool;
class VeloParamShowPlanes;
class VeloParamSlicingResult;
class VeloParamSlidingDirection;
class VeloParamSynchronizeMode;
class VeloParamTemplates;
class VeloParamUnits;
class VeloParamView;
class VeloParamViewIntegration;
class VeloParamViewOrientation;
class VeloParamViewSlicing;
class VeloParamViewSplit;
class VeloParamVisibility;
class VeloParamWheelMode;
class VeloParamZoom;
class VeloParameters;

// The reactions through which the mediator delivers its notifications (VeloMediator.h): one per
// notification, in this fixed order. A reaction gets its notification's parameter section, already
// narrowed to the section's class, and the own flag; the section is absent (null) when the sender
// posted a section of another class. The own flag is true when the change was requested through the
// handler's own graphical object, false when another view of the same medical object asked for it.
// The section belongs to the sender: a reaction that needs a value later keeps a copy. Reactions run on
// the GUI thread, inside the mediator's delivery, and may post requests themselves.
//
// Handlers derive from VeloNotificationHandlerDefault, which gives every reaction an empty body and
// looks after the registrations. Each reaction names the notification it receives: its number and
// name in the mediator's table.
class VeloNotificationHandler {
public:
    // 0 Mode3D
    virtual void OnMode3D(const VeloParamMode3D* parameter, bool own) = 0;
    // 1 MedicalObject
    virtual void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) = 0;
    // 3 SaveContext
    virtual void OnContextSelected(const VeloParamContext* parameter, bool own) = 0;
    // 2 Context
    virtual void OnContextLoaded(const VeloParamContext* parameter, bool own) = 0;
    // 4 ImageAdjustmentValues
    virtual void OnImageAdjustment(const VeloParamImageAdjustment* parameter, bool own) = 0;
    // 5 ImageAdjustment
    virtual void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool own) = 0;
    // 6 ImageFilter
    virtual void OnImageFilter(const VeloParamImageFilter* parameter, bool own) = 0;
    // 34 InteractionMode
    virtual void OnInteractionMode(const VeloParamInteractionMode* parameter, bool own) = 0;
    // 9 Levels
    virtual void OnLevels(const VeloParamLevels* parameter, bool own) = 0;
    // 10 3DAngles
    virtual void On3DAngles(const VeloParam3DAngles* parameter, bool own) = 0;
    // 11 Visibility
    virtual void OnVisibility(const VeloParamVisibility* parameter, bool own) = 0;
    // 15 ShowPlanes
    virtual void OnShowPlanes(const VeloParamShowPlanes* parameter, bool own) = 0;
    // 35 Measure
    virtual void OnMeasure(const VeloParamMeasure* parameter, bool own) = 0;
    // 48 CreationStarted
    virtual void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 51 CreationStep
    virtual void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 12 ScreenShot
    virtual void OnScreenShot(bool own) = 0;
    // 13 Print
    virtual void OnPrint(const VeloParamPrint* parameter, bool own) = 0;
    // 16 Refresh3D
    virtual void OnRefresh3D(bool own) = 0;
    // 62 ResetZoom
    virtual void OnResetZoom2D(bool own) = 0;
    // 19 View
    virtual void OnView(const VeloParamView* parameter, bool own) = 0;
    // 20 ViewReset
    virtual void OnViewChanged(const VeloParamView* parameter, bool own) = 0;
    // 21 ViewSplit
    virtual void OnViewSplit(const VeloParamViewSplit* parameter, bool own) = 0;
    // 22 ViewIntegration
    virtual void OnViewIntegration(const VeloParamViewIntegration* parameter, bool own) = 0;
    // 23 VirtualSize
    virtual void OnViewState(const VeloParamView* parameter, bool own) = 0;
    // 24 ViewSlicing
    virtual void OnViewSlicing(const VeloParamViewSlicing* parameter, bool own) = 0;
    // 25 ParametersBegin
    virtual void OnBatchStart(bool own) = 0;
    // 26 ParametersEnd
    virtual void OnBatchEnd(bool own) = 0;
    // 27 StartInteraction
    virtual void OnStartInteraction(bool own) = 0;
    // 28 EndInteraction
    virtual void OnEndInteraction(bool own) = 0;
    // 7 CreateView
    virtual void OnParameters(const VeloParameters* parameter, bool own) = 0;
    // 8 ViewClosed
    virtual void OnReset(bool own) = 0;
    // 29 Colors
    virtual void OnColors(const VeloParamColors* parameter, bool own) = 0;
    // 30 Units
    virtual void OnUnits(const VeloParamUnits* parameter, bool own) = 0;
    // 31 Templates
    virtual void OnTemplates(const VeloParamTemplates* parameter, bool own) = 0;
    // 32 3DScene
    virtual void On3DScene(const VeloParam3DScene* parameter, bool own) = 0;
    // 33 KitImplant
    virtual void OnKitImplant(const VeloParamKitImplant* parameter, bool own) = 0;
    // 67 ViewOrientation
    virtual void OnViewOrientation(const VeloParamViewOrientation* parameter, bool own) = 0;
    // 36 CutPlaneMode
    virtual void OnCutPlaneMode(const VeloParamCutPlaneMode* parameter, bool own) = 0;
    // 17 ShowCropTool
    virtual void OnShowCropTool(const VeloParamShowCropTool* parameter, bool own) = 0;
    // 37 ImplantAdded
    virtual void OnImplantInfo(const VeloParamImplant* parameter, bool own) = 0;
    // 38 InsertImplant
    virtual void OnImplant(const VeloParamImplant* parameter, bool own) = 0;
    // 39 ImportMesh
    virtual void OnFilePath(const VeloParamFilePath* parameter, bool own) = 0;
    // 68 Query3dAdjustementManager
    virtual void OnQuery3dAdjustementManager(const VeloParam3DAdjustment* parameter, bool own) = 0;
    // 69 QueryMPRAdjustementManager
    virtual void OnQueryMPRAdjustementManager(const VeloParamImageAdjustment* parameter, bool own) = 0;
    // 40 PrintLayout
    virtual void OnPrintLayout(const VeloParamPrint* parameter, bool own) = 0;
    // 18 ScoutTool
    virtual void OnScoutTool(const VeloParamScoutTool* parameter, bool own) = 0;
    // 49 GraphicObjectCreated
    virtual void OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 41 Scalpel
    virtual void OnScalpel(const VeloParamScalpel* parameter, bool own) = 0;
    // 50 GraphicObjectReplaced
    virtual void OnGraphicObjectReplaced(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 45 GraphicObject
    virtual void OnGraphicObjectModified(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 46 DeleteGraphicObject
    virtual void OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 44 GraphicObjectColor
    virtual void OnGraphicObjectColor(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 52 GraphicObjectRadius
    virtual void OnGraphicObjectRadius(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 53 GraphicObjectMeshInfo
    virtual void OnGraphicObjectMeshInfo(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 54 GraphicObjectNote
    virtual void OnGraphicObjectNote(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 55 GraphicObjectLoaded
    virtual void OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 56 CenterOnGraphicObject
    virtual void OnCenterAtGraphicObject(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 42 NoteClicked
    virtual void OnNoteClicked(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 43 NoteActivated
    virtual void OnNoteActivated(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 47 GraphicObjectVisibility
    virtual void OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool own) = 0;
    // 57 AutoPanoramicLine
    virtual void OnAutoCreatePanoramicLine(bool own) = 0;
    // 58 3DAdjustment
    virtual void On3DAdjustment(const VeloParam3DAdjustment* parameter, bool own) = 0;
    // 59 3DClasses
    virtual void On3DClasses(const VeloParam3DClasses* parameter, bool own) = 0;
    // 60 WheelMode
    virtual void OnWheelMode(const VeloParamWheelMode* parameter, bool own) = 0;
    // 61 MouseMode
    virtual void OnMouseMode(const VeloParamMouseMode* parameter, bool own) = 0;
    // 63 ReformatVolume
    virtual void OnReformatVolume(const VeloParamReformat* parameter, bool own) = 0;
    // 64 PrintLayoutImages
    virtual void OnPrintGraphicObject(const VeloParamPrint* parameter, bool own) = 0;
    // 65 SlicingPreset
    virtual void OnSlicingResult(const VeloParamSlicingResult* parameter, bool own) = 0;
    // 66 3DTools
    virtual void On3DTools(const VeloParam3DTools* parameter, bool own) = 0;
    // 70 3DClassesReset
    virtual void On3DClassesChanged(const VeloParam3DClasses* parameter, bool own) = 0;
    // 71 PlanePosition
    virtual void OnPlanePosition(const VeloParamPlanePosition* parameter, bool own) = 0;
    // 72 Review
    virtual void OnReview(const VeloParamReview* parameter, bool own) = 0;
    // 73 Zoom
    virtual void OnZoom(const VeloParamZoom* parameter, bool own) = 0;
    // 77 SynchronizeMode
    virtual void OnSynchronizeMode(const VeloParamSynchronizeMode* parameter, bool own) = 0;
    // 74 SlidingDirection
    virtual void OnSlidingDirection(const VeloParamSlidingDirection* parameter, bool own) = 0;
    // 75 GraphicObjectInfo
    virtual void OnGraphicObjectInfo(const VeloParamGraphicObject* parameter, bool own) = 0;

    virtual ~VeloNotificationHandler() = default;
};
