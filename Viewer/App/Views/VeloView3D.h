#pragma once

#include "App/Views/IIntegratedToolsNotificationHanlder.h"
#include "App/Views/VeloView.h"
#include "App/Views/VeloViewToolBarNotificationHandler.h"

#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"

#include <vector>

class IVeloCanvas3D;
class VeloParam3DAngles;

// The panel through which the viewer shows a volume: it holds a canvas (the facade over the
// visualization library, IVeloCanvas3D), listens to the mediator for its graphical object and turns
// each notification that concerns the view into calls on the canvas; it answers the actions of its
// containers' toolbars and integrated tools by posting mediator requests. A tab's view shares the
// process-wide canvas with the other tabs; other places give it a canvas of its own.
//
// Reactions act only when their conditions hold (Gates): a canvas, the view initialized, the own flag
// (the change was asked for this view's graphical object). Between notifications 25 and 26 the canvas
// only stores values; 26 applies them at once. GUI thread.
class VeloView3D : public VeloView,
                   public VeloViewToolBarNotificationHandler,
                   public VeloCore::IIntegratedToolsNotificationHanlder {
public:
    // The conditions of one reaction.
    struct Gate {
        int id;
        bool canvas;
        bool initialized;
        bool own;
    };
    // Every reaction the view overrides, with its conditions, by notification number.
    static const std::vector<Gate>& Gates();

    // A view on the canvas the tabs share (the installed SharedCanvas, taken in here and again at each
    // Initialize, given up when the view goes), or, without sharesCanvas, on none. `option` is the view option word the canvas hands to its view
    // containers (a tab: 479).
    VeloView3D(wxWindow* parent, VeloGraphicalObject* object, bool sharesCanvas, int option,
               wxWindowID id = wxID_ANY, const wxString& name = "panel");
    // A view on a canvas of its own (not owned; null: the view shows nothing and its canvas reactions
    // do nothing).
    VeloView3D(wxWindow* parent, VeloGraphicalObject* object, IVeloCanvas3D* canvas, int option,
               wxWindowID id = wxID_ANY, const wxString& name = "panel");
    ~VeloView3D() override;

    // Builds the view's content once its window exists; nothing when it is initialized or has no
    // canvas.
    virtual void Initialize();
    virtual void Uninitialize();
    virtual bool IsAvailable() const { return true; }
    // The view shown, hidden; whether it takes a new medical object.
    void Activate() override { Initialize(); }
    void Deactivate() override { Uninitialize(); }
    bool IsViewEnabled() override { return IsAvailable(); }
    // Handed to the canvas.
    void SetPanelProvider(VeloCore::IIntegratedToolsCreator* provider) override;
    bool IsInitialized() const { return m_Initialized; }
    // Tells the object the layout the shown view laid out, before the user's first input into it
    // after an open (a view not shown tells nothing).
    void KnowLayoutBeforeInput();
    // Keeps the object as the view's own after moving the registration to it.
    void AttachTo(VeloGraphicalObject* object) override;
    VeloGraphicalObject* GetGraphicalObject() const { return m_Object; }

    // The virtual scalpel's clip surfaces: each does nothing and answers false, 0 or nothing unless the
    // view has a canvas, is initialized and has a graphical object; each forwards to the canvas.
    int ValidateClipSurface(const wxString& name);
    bool ActivateClipSurface(int id);
    double GetClipSurfaceVolume();
    void ClearClipSurface();
    bool CancelClipSurface();
    void UndoRedoClipCut(bool redo);
    // The redo answer; `undo` tells whether an undo is possible.
    bool CanUndoRedoClipCut(bool& undo, bool& redo);
    void EditClipSurface(int id);
    void SetClipCutMode3D(int mode);
    void SetClipDrawing(bool start, int parameter);

    // Given to the canvas when the view has one and is initialized.
    void SetVoxelSize(double x, double y, double z);
    void GetVoxelSize(double size[3]) const;
    // Request 8, whatever the view's state.
    void RequestReset();

    // Reactions.
    void OnMode3D(const VeloParamMode3D* parameter, bool own) override;
    void OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) override;
    void OnParameters(const VeloParameters* parameter, bool own) override;
    void OnVisibility(const VeloParamVisibility* parameter, bool own) override;
    void OnTemplates(const VeloParamTemplates* parameter, bool own) override;
    void OnInteractionMode(const VeloParamInteractionMode* parameter, bool own) override;
    void OnGraphicObjectColor(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectReplaced(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectRadius(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectMeshInfo(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectNote(const VeloParamGraphicObject* parameter, bool own) override;
    void OnCenterAtGraphicObject(const VeloParamGraphicObject* parameter, bool own) override;
    void OnAutoCreatePanoramicLine(bool own) override;
    void OnResetZoom2D(bool own) override;
    void OnContextSelected(const VeloParamContext* parameter, bool own) override;
    void OnImageAdjustment(const VeloParamImageAdjustment* parameter, bool own) override;
    void OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool own) override;
    void OnImageFilter(const VeloParamImageFilter* parameter, bool own) override;
    void OnLevels(const VeloParamLevels* parameter, bool own) override;
    void On3DAngles(const VeloParam3DAngles* parameter, bool own) override;
    void OnShowPlanes(const VeloParamShowPlanes* parameter, bool own) override;
    void OnRefresh3D(bool own) override;
    void OnShowCropTool(const VeloParamShowCropTool* parameter, bool own) override;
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
    void OnColors(const VeloParamColors* parameter, bool own) override;
    void OnUnits(const VeloParamUnits* parameter, bool own) override;
    void On3DScene(const VeloParam3DScene* parameter, bool own) override;
    void OnKitImplant(const VeloParamKitImplant* parameter, bool own) override;
    void OnCutPlaneMode(const VeloParamCutPlaneMode* parameter, bool own) override;
    void OnGraphicObjectCreationStarted(const VeloParamGraphicObject* parameter, bool own) override;
    void OnGraphicObjectCreationEnded(const VeloParamGraphicObject* parameter, bool own) override;
    void On3DAdjustment(const VeloParam3DAdjustment* parameter, bool own) override;
    void On3DClasses(const VeloParam3DClasses* parameter, bool own) override;
    void OnWheelMode(const VeloParamWheelMode* parameter, bool own) override;
    void OnMouseMode(const VeloParamMouseMode* parameter, bool own) override;
    void On3DTools(const VeloParam3DTools* parameter, bool own) override;
    void OnViewOrientation(const VeloParamViewOrientation* parameter, bool own) override;
    void On3DClassesChanged(const VeloParam3DClasses* parameter, bool own) override;
    void OnPlanePosition(const VeloParamPlanePosition* parameter, bool own) override;
    void OnZoom(const VeloParamZoom* parameter, bool own) override;
    void OnSlidingDirection(const VeloParamSlidingDirection* parameter, bool own) override;
    void OnSynchronizeMode(const VeloParamSynchronizeMode* parameter, bool own) override;

    // Reactions that open tools and dialogs or change data; each needs a canvas, and acts with the own
    // flag set on an initialized view (the slicing dialog also with a graphical object).
    // 40: the slicing dialog on the view's volume without its 3D view, object creation off meanwhile.
    void OnPrintLayout(const VeloParamPrint* parameter, bool own) override;
    // 65: the slicing result stored with the slices its view stands for.
    void OnSlicingResult(const VeloParamSlicingResult* parameter, bool own) override;
    // 63: the volume re-sampled; the canvas's layout is built again for whatever volume is then shown.
    void OnReformatVolume(const VeloParamReformat* parameter, bool own) override;
    // 18: the scout dialog (action 1), the scout tool applied (2) or reset (3).
    void OnScoutTool(const VeloParamScoutTool* parameter, bool own) override;
    // 41: the scalpel dialog, the crop tool and the 3D planes hidden while it is open.
    void OnScalpel(const VeloParamScalpel* parameter, bool own) override;
    // 72: the review images given to the canvas, the previous review stored first when it changes.
    void OnReview(const VeloParamReview* parameter, bool own) override;
    // Whether the last review notification loaded images into the library.
    static bool IsReviewChanged();
    // 38 (own flag): the implant kit dialog over the top window; on OK the library update wizard when the
    // user asked for an update, else the chosen implant created (ID below 0) or put in place of the
    // implant of the ID.
    void OnImplant(const VeloParamImplant* parameter, bool own) override;
    // 39: the mesh file linked to the volume's current analysis and shown as a mesh object; linked no
    // more when the object cannot be made.
    void OnFilePath(const VeloParamFilePath* parameter, bool own) override;
    // 68 and 69: the colour-set and windowing-preset managers on the view's volume.
    void OnQuery3dAdjustementManager(const VeloParam3DAdjustment* parameter, bool own) override;
    void OnQueryMPRAdjustementManager(const VeloParamImageAdjustment* parameter, bool own) override;
    // Printing, slice extraction and screenshots (canvas, own, initialized).
    // 13: the review's images printed, one view's image extracted, or the layout printed.
    void OnPrint(const VeloParamPrint* parameter, bool own) override;
    // 64: the layout printed under the graphical object's name.
    void OnPrintGraphicObject(const VeloParamPrint* parameter, bool own) override;
    // 12: a screenshot of the whole layout.
    void OnScreenShot(bool own) override;
    // Prints the layout's images (count 0) or the sliced images of the section's slice type through the
    // print application.
    void PrintLayout(const VeloParamPrint& print, const wxString& title);
    // A screenshot of the view type's view (0 the whole layout) handed to the snapshot manager.
    void OnCreateScreenShot(int viewType);
    // In the review layout, the reviewed images stored back unless the mode's review flag is set.
    virtual void SaveReview();

    // The mode code of a layout without its 3D view (4097 4098, 4100 4099, 4102 4103, 4104 4105); any
    // other code stays.
    static int WithoutView3D(int mode);

    // Toolbar actions.
    void OnMaximizeView(const VeloParamView& view) override;
    void OnRestoreView(const VeloParamView& view) override;
    void OnViewSplitChanged(const VeloParamViewSplit& split) override;
    void OnThicknessChanged(const VeloParamViewIntegration& integration) override;
    void OnSlicingChanged(const VeloParamViewSlicing& slicing) override;
    void OnIntegrationModeChanged(const VeloParamViewIntegration& integration) override;
    void OnOrientationPreset(const VeloParam3DAngles& angles) override;
    void OnOpenDetachedView(const int& viewType, const int& rows, const int& columns, const int& spacing,
                            const int& thickness, const int& integrationMode) override;
    void OnExtractSlices(const VeloParamPrint& print) override;
    void OnReviewColumnCount(const int& columns) override;
    void OnReviewListPosition(const double& position) override;
    void OnScreenshot(const int& viewType) override;
    void OnCutPlaneMode(int mode) override;
    void OnRemoveClipContour(const int& viewType) override;
    void OnValidateClipContour(const int& viewType) override;
    void OnClipDrawing(const int& viewType, const bool& inside) override;

    // Integrated tools.
    void On3DClassesChanged(const VeloParam3DClasses& classes) override;
    void OnInteraction(bool started) override;
    void On3DClassesReset(const VeloParam3DClasses& classes) override;
    void OnPlanePositionChanged(const VeloParamPlanePosition& position) override;

    // Whether one view of the layout is shown maximised.
    bool IsMaximised() const { return m_Maximised; }
    // The camera of a 3D view: its type, angles 0 and the canvas's camera text.
    VeloParam3DAngles GetCameraAngles(int viewType);

private:
    void Construct(VeloGraphicalObject* object, int option);
    // Puts the shared canvas's window into this view.
    void TakeCanvasWindow();
    bool Acts(int id, bool own) const;
    bool ServesClipSurfaces() const;
    void ApplyCurrentMode(bool own, bool force);
    void SaveLayoutContext();
    void Post(int id, const VeloParameter& parameter);
    bool IsSegmentLayout(int mode) const;
    bool ActsOwn(bool own, bool needsObject) const;

    IVeloCanvas3D* m_Canvas;
    VeloGraphicalObject* m_Object = nullptr;
    VeloParamMedicalObject m_MedicalObject;
    VeloParamMode3D m_CurrentMode;
    bool m_SharesCanvas;
    bool m_ApplyNow = true;
    bool m_Initialized = false;
    bool m_Maximised = false;
    bool m_MaximiseByLayout = false;
    double m_VoxelSize[3] = {-1, -1, -1};
};
