#pragma once

#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamWorkingMode.h"

#include <string>
#include <vector>

class VeloParam3DScene;
class VeloParamColors;
class VeloParamContext;
class VeloParamFilePath;
class VeloParamGraphicObject;
class VeloParamImplant;
class VeloParamKitImplant;
class VeloParamMeasure;
class VeloParamMouseMode;
class VeloParamPrint;
class VeloParamReformat;
class VeloParamReview;
class VeloParamScalpel;
class VeloParamScoutTool;
class VeloParamSlicingResult;
class VeloParamSlidingDirection;
class VeloParamSynchronizeMode;
class VeloParamTemplates;
class VeloParamUnits;
class VeloParamViewOrientation;
class VeloParamViewSlicing;
class VeloParamWheelMode;
class VeloParamZoom;
class VeloParameters;
class VeloContext;
class VeloMedicalObject;

// The displayed state of one tab (one layout of views) of the viewer: the medical object it shows,
// its working and 3D modes, image adjustment and filter, interaction mode, levels, object visibilities,
// plane and crop-tool display, cut-plane mode, 3D tools, adjustment and classes, the per-view camera
// angles, splits and slab integrations, and the visualization library's layout document of the tab.
//
// It is the sending side of the notifications: every change of view state goes through one of its
// setters, which stores what it keeps and has the mediator deliver its notification to the handlers
// registered for this object. The own flag tells whether this object is the requester's own; every
// call made inside this class passes true. No setter compares the new value with the stored one: each
// call notifies. The mediator's requests call the setters of every object that shows the same medical
// object, so one request changes every tab of the volume.
//
// Made by its owner (the main frame makes one per tab and names it with the tab's key), which deletes
// it; the destructor unregisters it from the mediator first. It saves and loads its part of the
// patient's context document. GUI thread only.
class VeloGraphicalObject {
public:
    // Reset in full, the layout name empty, the 3D mode 4097 (the first layout mode) and the ten
    // graphic-object kinds hidden. Notifies nothing.
    VeloGraphicalObject();
    // Copies everything but the image filter, the view, the layout text and the layout name.
    // Notifies nothing.
    VeloGraphicalObject(const VeloGraphicalObject& other);
    VeloGraphicalObject& operator=(const VeloGraphicalObject&) = delete;
    virtual ~VeloGraphicalObject();

    // The setters, each named after its notification. Stored: 3D mode (own only), image adjustment
    // (both adjustment setters), image filter, interaction mode, camera angles (Store3DAngles),
    // visibility (own only, MergeVisibility), cut-plane mode, plane display, crop tool, view (own
    // only; ViewReset stores a default view, not the argument), split (own only, StoreViewSplit),
    // integration (own only, StoreViewIntegration), 3D adjustment, 3D classes (also by the classes
    // reset), plane position and 3D tools. The others only notify.
    virtual void SetMode3D(const VeloParamMode3D& parameter, bool own);
    virtual void SetImageAdjustmentValues(const VeloParamImageAdjustment& parameter, bool own);
    virtual void SetImageAdjustment(const VeloParamImageAdjustment& parameter, bool own);
    virtual void SetImageFilter(const VeloParamImageFilter& parameter, bool own);
    virtual void SetInteractionMode(const VeloParamInteractionMode& parameter, bool own);
    virtual void Set3DAngles(const VeloParam3DAngles& parameter, bool own);
    virtual void SetVisibility(const VeloParamVisibility& parameter, bool own);
    virtual void SetCutPlaneMode(const VeloParamCutPlaneMode& parameter, bool own);
    virtual void SetShowPlanes(const VeloParamShowPlanes& parameter, bool own);
    virtual void SetShowCropTool(const VeloParamShowCropTool& parameter, bool own);
    virtual void SetScreenShot(bool own);
    virtual void SetPrint(const VeloParamPrint& parameter, bool own);
    virtual void SetMeasure(const VeloParamMeasure& parameter, bool own);
    virtual void SetCreationStarted(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetCreationStep(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetRefresh3D(bool own);
    virtual void SetResetZoom(bool own);
    virtual void SetView(const VeloParamView& parameter, bool own);
    virtual void SetViewReset(const VeloParamView& parameter, bool own);
    virtual void SetViewSplit(const VeloParamViewSplit& parameter, bool own);
    virtual void SetViewIntegration(const VeloParamViewIntegration& parameter, bool own);
    virtual void SetVirtualSize(const VeloParamView& parameter, bool own);
    virtual void SetViewSlicing(const VeloParamViewSlicing& parameter, bool own);
    virtual void SetCreateView(const VeloParameters& parameter, bool own);
    virtual void SetParametersBegin(bool own);
    virtual void SetParametersEnd(bool own);
    virtual void SetStartInteraction(bool own);
    virtual void SetEndInteraction(bool own);
    // The medical object registered under the name this object holds; null when none is.
    virtual VeloMedicalObject* GetMedicalObject() const;
    virtual void SetColors(const VeloParamColors& parameter, bool own);
    virtual void SetUnits(const VeloParamUnits& parameter, bool own);
    virtual void SetTemplates(const VeloParamTemplates& parameter, bool own);
    virtual void Set3DScene(const VeloParam3DScene& parameter, bool own);
    virtual void SetKitImplant(const VeloParamKitImplant& parameter, bool own);
    virtual void SetImplantAdded(const VeloParamImplant& parameter, bool own);
    virtual void SetInsertImplant(const VeloParamImplant& parameter, bool own);
    virtual void SetImportMesh(const VeloParamFilePath& parameter, bool own);
    virtual void SetQuery3dAdjustementManager(const VeloParam3DAdjustment& parameter, bool own);
    virtual void SetQueryMPRAdjustementManager(const VeloParamImageAdjustment& parameter, bool own);
    virtual void SetPrintLayout(const VeloParamPrint& parameter, bool own);
    virtual void SetScoutTool(const VeloParamScoutTool& parameter, bool own);
    virtual void SetScalpel(const VeloParamScalpel& parameter, bool own);
    virtual void SetGraphicObjectCreated(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObjectReplaced(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObject(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetDeleteGraphicObject(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObjectColor(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObjectRadius(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObjectMeshInfo(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObjectNote(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObjectLoaded(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetCenterOnGraphicObject(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetNoteClicked(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetNoteActivated(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetGraphicObjectVisibility(const VeloParamGraphicObject& parameter, bool own);
    virtual void SetAutoPanoramicLine(bool own);
    virtual void Set3DAdjustment(const VeloParam3DAdjustment& parameter, bool own);
    virtual void Set3DClasses(const VeloParam3DClasses& parameter, bool own);
    virtual void Set3DClassesReset(const VeloParam3DClasses& parameter, bool own);
    virtual void SetPlanePosition(const VeloParamPlanePosition& parameter, bool own);
    virtual void SetReview(const VeloParamReview& parameter, bool own);
    virtual void SetWheelMode(const VeloParamWheelMode& parameter, bool own);
    virtual void SetMouseMode(const VeloParamMouseMode& parameter, bool own);
    virtual void SetReformatVolume(const VeloParamReformat& parameter, bool own);
    virtual void SetPrintLayoutImages(const VeloParamPrint& parameter, bool own);
    virtual void SetSlicingPreset(const VeloParamSlicingResult& parameter, bool own);
    virtual void Set3DTools(const VeloParam3DTools& parameter, bool own);
    virtual void SetViewOrientation(const VeloParamViewOrientation& parameter, bool own);
    virtual void SetZoom(const VeloParamZoom& parameter, bool own);
    virtual void SetSynchronizeMode(const VeloParamSynchronizeMode& parameter, bool own);
    virtual void SetSlidingDirection(const VeloParamSlidingDirection& parameter, bool own);
    virtual void SetGraphicObjectInfo(const VeloParamGraphicObject& parameter, bool own);

    // Not virtual: medical object (stored), context, context saving, view closed, levels (stored).
    void SetMedicalObject(const VeloParamMedicalObject& parameter, bool own);
    void SetContext(const VeloParamContext& parameter, bool own);
    void SetSaveContext(const VeloParamContext& parameter, bool own);
    void SetViewClosed(bool own);
    void SetLevels(const VeloParamLevels& parameter, bool own);

    // The key of the tab, as "4 Views" or "Oblique Slicing": names the tab's part of the context
    // document; empty, the object has no part. Set by the owner right after construction.
    wxString m_LayoutName;

    VeloParamWorkingMode GetWorkingMode() const { return m_WorkingMode; }
    void SetWorkingMode(const VeloParamWorkingMode& mode) { m_WorkingMode = mode; }
    VeloParamMode3D GetMode3D() const { return m_Mode3D; }
    const VeloParamImageAdjustment& GetImageAdjustment() const { return m_ImageAdjustment; }
    const VeloParamImageFilter& GetImageFilter() const { return m_ImageFilter; }
    const VeloParamInteractionMode& GetInteractionMode() const { return m_InteractionMode; }
    const VeloParamLevels& GetLevels() const { return m_Levels; }
    const VeloParamVisibility& GetVisibility() const { return m_Visibility; }
    const VeloParamShowPlanes& GetShowPlanes() const { return m_ShowPlanes; }
    const VeloParamView& GetView() const { return m_View; }
    const VeloParamCutPlaneMode& GetCutPlaneMode() const { return m_CutPlaneMode; }
    const VeloParamShowCropTool& GetShowCropTool() const { return m_ShowCropTool; }
    const VeloParam3DTools& Get3DTools() const { return m_3DTools; }
    const VeloParam3DAdjustment& Get3DAdjustment() const { return m_3DAdjustment; }
    const VeloParam3DClasses& Get3DClasses() const { return m_3DClasses; }
    const VeloParamMedicalObject& GetMedicalObjectParameter() const { return m_MedicalObject; }
    const VeloParamPlanePosition& GetPlanePosition() const { return m_PlanePosition; }
    // The per-view lists, in their order.
    const std::vector<VeloParam3DAngles>& GetAnglesList() const { return m_Angles; }
    const std::vector<VeloParamViewSplit>& GetSplitList() const { return m_Splits; }
    const std::vector<VeloParamViewIntegration>& GetIntegrationList() const { return m_Integrations; }

    // The first angles of the view type; without one, angles 0 and no position.
    VeloParam3DAngles Get3DAngles(int viewType) const;
    // The last split of the view type; without one, 1 row, 1 column and step 1.
    VeloParamViewSplit GetViewSplit(int viewType) const;
    // The last integration of the view type; without one, thickness 1 and mode 0.
    VeloParamViewIntegration GetViewIntegration(int viewType) const;

    // The library's layout document of the tab (UTF-8), empty until the tab's 3D view hands one over.
    const std::string& GetLayoutText() const { return m_LayoutText; }
    void SetLayoutText(const std::string& text) { m_LayoutText = text; }
    // The layout the viewer laid the opened one out as (its zoom fitted to this window and screen, the
    // gallery shown or not), told before the user's first input into the tab: what the views show then
    // is none of the user's doing. Only the first one told after an open counts.
    bool IsLayoutLaidOutKnown() const { return m_LayoutKnown != LayoutKnown::Opened; }
    void KnowLayoutLaidOut();
    // The same for the volume's context (its objects, slices and camera), once per open.
    void KnowVolumeLaidOut();
    // The tab's layout was replaced by the user's choice (another reviewed item, say): it is stored as
    // it is.
    void KnowLayoutReplaced() { m_LayoutKnown = LayoutKnown::Replaced; }

    // Adds copies of the state to the set, each replacing what the set holds under its code: 3D mode,
    // interaction mode, image adjustment, visibility, plane display, crop tool, 3D tools, levels,
    // working mode, medical object, cut-plane mode, 3D adjustment and 3D classes; then every split
    // (code 10), integration (13) and camera angle entry (5), without replacing. The image filter, the
    // view, the plane position and the layout text are not part of it.
    void GetParameters(VeloParameters& parameters) const;
    // Applies the first section of each code in a fixed order through the setters (the working mode
    // directly, without a notification), then every split and every integration. Levels and all but the
    // first camera angles are not applied.
    void SetParameters(const VeloParameters& parameters);
    // Notification 25, then (resetViews) the views reset and the whole state announced again, then the
    // set applied, then notification 26: handlers can hold their work until the batch ends. True.
    bool ApplyParameters(const VeloParameters& parameters, bool resetViews);
    // Full: image adjustment, interaction mode, levels, view, working mode (implantology) and plane
    // position to their start values too. Always: planes shown, cut-plane mode 1, crop tool hidden,
    // 3D tools 0, and the views reset. Notifies nothing.
    void Reset(bool full);
    // No camera angles; one split of 1 x 1 (step 1) and one integration of thickness 1 (mode 0) per
    // view type. Notifies nothing.
    void ResetViews();

    // Adds the tab's layout document to the context as its part (type: the working mode's key; name:
    // the layout name), and with withVolume the library's volume context as the volume part. A layout
    // the user changed nothing of since it was opened (as the viewer laid it out, before any input of
    // the user's) is added as it was opened, and so is the volume's context: an open and a close store
    // nothing, and what another viewer stored meanwhile is no work of this one's. An analysis opened
    // without a volume's context (one just made) gets the views' state as they show it, unless only the
    // user's own changes are asked for (one another viewer made). A layout the user changed is a change
    // of the context, even of one that held no layout of the tab.
    void SaveToContext(VeloContext& context, bool withVolume, bool ownChangesOnly = false);
    // The reverse: the tab's part becomes the layout text (a part of the older parameter form is
    // applied as a batch and its objects imported); with withVolume the volume part is applied.
    void LoadFromContext(VeloContext& context, bool withVolume);

    // The library's volume context of the shown 3D volume; false, with an empty text, when the shown
    // object is no 3D volume.
    bool GetVolumeContextText(wxString& text) const;
    // Applies the text as the volume context of the shown 3D volume (the implant kit's preferences
    // read first); false when the shown object is no 3D volume.
    bool SetVolumeContextText(const wxString& text);
    // Creates in the shown 3D volume the graphic objects the set carries; false when the shown object
    // is no 3D volume or the creation failed.
    bool ImportGraphicObjects(VeloParameters& parameters);

private:
    void Deliver(int id, const VeloParameter& parameter, bool own);
    void Store3DAngles(const VeloParam3DAngles& angles);
    void StoreViewSplit(const VeloParamViewSplit& split);
    void StoreViewIntegration(const VeloParamViewIntegration& integration);
    void MergeVisibility(const VeloParamVisibility& visibility);

    VeloParamWorkingMode m_WorkingMode;
    VeloParamMode3D m_Mode3D;
    VeloParamImageAdjustment m_ImageAdjustment;
    VeloParamImageFilter m_ImageFilter;
    VeloParamInteractionMode m_InteractionMode;
    VeloParamLevels m_Levels;
    VeloParamVisibility m_Visibility;
    VeloParamShowPlanes m_ShowPlanes;
    VeloParamView m_View;
    VeloParamCutPlaneMode m_CutPlaneMode;
    VeloParamShowCropTool m_ShowCropTool;
    VeloParam3DTools m_3DTools;
    VeloParam3DAdjustment m_3DAdjustment;
    VeloParam3DClasses m_3DClasses;
    VeloParamMedicalObject m_MedicalObject;
    VeloParamPlanePosition m_PlanePosition;
    std::vector<VeloParam3DAngles> m_Angles;
    std::vector<VeloParamViewSplit> m_Splits;
    std::vector<VeloParamViewIntegration> m_Integrations;
    std::string m_LayoutText;
    // The layout text as the context gave it, and as the viewer laid it out before the user's first
    // input.
    enum class LayoutKnown { Opened, LaidOut, Replaced };
    std::string m_LayoutOpened;
    std::string m_LayoutLaidOut;
    LayoutKnown m_LayoutKnown = LayoutKnown::Opened;
    wxString m_VolumeOpened;
    wxString m_VolumeLaidOut;
    bool m_VolumeLaidOutKnown = false;
};
