/*
 * Turns calls on the canvas library into lines of text a test can compare, while public fields
 * decide what many of those calls give back. Constructing the object publishes it as the canvas
 * library service, and the destructor withdraws it. Methods build their text and hand it to Add,
 * whose constant true also serves as the answer where no field governs it; a few plain queries
 * answer from state and leave no line. Control goes back out in two places: CreateLayout calls the
 * handler for each view, and splitting or integrating runs a hook. A test sets the answers and
 * hooks before the call they should affect, then reads the recorded texts and the kept state.
 */
#pragma once

#include "App/Views/ICanvasLibrary.h"
#include "App/Views/VeloViewServices.h"

#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/IDataImporter.h"
#include "VisuCore/Layouts/LayoutDescription.h"
#include "VisuCore/Layouts/VisuImageCollection.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "Image/NxImage.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CanvasTest {

// The library as a recording: every call the canvas makes, by name with its arguments, in order. A
// layout is made of its description's views, each asked of the handler as the library asks it; the
// answers the canvas reads are the test's. Installed for the fixture's lifetime.
class RecordingCanvasLibrary : public ICanvasLibrary {
public:
    // Getters are recorded too, so a comparison of the whole list has to expect them. HasLayout,
    // AreCutPlanes3DShown and IsCropToolShown are the exceptions: they answer without adding a
    // line.
    std::vector<std::string> calls;
    // Answers.
    bool createAnswer = true;
    // The answer of SetMode. The call is recorded before this is returned, so a refused mode still
    // shows in the list.
    bool modeAnswer = true;
    bool actionAnswer = true;
    bool no3D = false;
    // When false, GetVolume reports zero dimensions and kind 0, and volumeKind is ignored.
    bool haveVolume = true;
    int volumeKind = 0;
    // Keyed by object type; a type with no entry counts as 0.
    std::map<int, int> objectCounts;
    // The views each layout was made with, by key; the thickness-mode switch last set.
    std::map<VisuLayoutKey, std::vector<VisuViewInfo>> layouts;
    // Stays -1 until SetThicknessModeEnabled is first called, then holds 0 or 1, so a test can
    // tell "never set" from "switched off".
    int thicknessModeEnabled = -1;
    // The identity a kept clip surface is given.
    int clipSurfaceId = 9;

    // The token is declared as the last member, so all the recorded state is already constructed
    // when this object becomes reachable through the service.
    RecordingCanvasLibrary() : m_Token(Velo::Services::CanvasLibrary().Install(this)) {}
    // The service is withdrawn in the destructor's body, while the members are still alive;
    // destroying them comes after it.
    ~RecordingCanvasLibrary() { m_Token.Release(); }

    // Forgets the texts only. Layouts, answers, hooks, slidingBits, rectangles and the review
    // images keep their values, so a test can clear after its setup and check just the calls that
    // follow.
    void Clear() { calls.clear(); }
    // The calls whose text starts with the prefix.
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> found;
        // Searching backwards from position 0 can match only at the start of the text. The match
        // doesn't stop at a word's end: "SplitView 1" also finds "SplitView 12 0". An empty prefix
        // returns the whole list, and the order of the calls is kept.
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

    // Records the call, then either refuses it or builds the views from the parsed description.
    // The handler must not be null once the description holds a view, since it is called for each
    // one.
    bool CreateLayout(VisuLayoutKey key, CVisuLayoutCallbackHandler* handler, const std::string& description,
                      const std::string& context, const VisuLayoutOptions& options) override {
        // The context's content isn't written, only the word "context" when it isn't empty. With a
        // context, layoutFlag 1 and the other values 0 the text is "CreateLayout context flag=1
        // related=0 sliceMaker=0 mode3D=0 option=0". The value after "mode3D=" is read from
        // copyOnceFlag.
        Add("CreateLayout" + std::string(context.empty() ? "" : " context") + " flag=" +
            std::to_string(options.layoutFlag) + " related=" + std::to_string(options.relatedLayoutType) +
            " sliceMaker=" + std::to_string(options.sliceMakerFlag) + " mode3D=" +
            std::to_string(options.copyOnceFlag) + " option=" + std::to_string(options.optionValue));
        // A key in use is refused until DestroyLayout frees it. Either refusal comes before the
        // description is parsed, so the handler hears nothing and the stored layouts stay as they
        // were.
        if (layouts.count(key) != 0 || !createAnswer)
            return false;
        const LayoutDescription read(description);
        // The entry is made before any callback, so HasLayout already answers true for this key
        // while the handler runs, and a description without views still leaves an existing, empty
        // layout. The reference survives other layouts being added to the map, but not the erasing
        // of this key, so the handler must not destroy the layout it is being asked about.
        std::vector<VisuViewInfo>& views = layouts[key];
        for (const LayoutDescription::Group& group : read.GetGroups())
            for (const LayoutDescription::ViewEntry& entry : group) {
                VisuViewInfo view(entry.pipelineType, read.GetLayoutType(), options.layoutFlag, entry.positionX,
                                  entry.positionY, entry.sizeX, entry.sizeY);
                // The view is stored after the handler returns, so during the callback the layout
                // lists only the views before this one.
                handler->RecreateViewWindow(view);
                views.push_back(view);
            }
        return true;
    }
    // An unknown key is recorded and otherwise has no effect. Afterwards the same key can be
    // created again.
    void DestroyLayout(VisuLayoutKey key) override {
        Add("DestroyLayout");
        layouts.erase(key);
    }
    // Answers from the layouts CreateLayout has kept and leaves no line.
    bool HasLayout(VisuLayoutKey key) override { return layouts.count(key) != 0; }
    void UpdateSize(VisuLayoutKey) override { Add("UpdateSize"); }
    std::string GetLayoutContext(VisuLayoutKey) override {
        Add("GetLayoutContext");
        return "<LayoutContext/>";
    }
    // Both outputs are written in either case, so the caller never keeps older values: 64 in each
    // direction with volumeKind, or zeros.
    bool GetVolume(std::array<int, 3>& dimensions, int& kind) override {
        Add("GetVolume");
        dimensions = haveVolume ? std::array<int, 3>{64, 64, 64} : std::array<int, 3>{0, 0, 0};
        kind = haveVolume ? volumeKind : 0;
        return haveVolume;
    }
    // The width and height of each pipeline's captured image, in a grey of its pipeline number; other
    // pipelines fail to capture.
    std::map<int, std::pair<int, int>> captureSizes;
    // Returns 0 on success and 7 for a pipeline without an entry in captureSizes; on that failure
    // the container is left untouched.
    int CaptureViewImage(VisuLayoutKey, VisuImageContainer& image, int pipelineType) override {
        Add("CaptureViewImage " + std::to_string(pipelineType));
        const auto size = captureSizes.find(pipelineType);
        if (size == captureSizes.end())
            return 7;
        auto captured = std::make_shared<NxImage>();
        captured->Create(size->second.first, size->second.second, 3, 8);
        // The fill tells a test which pipeline an image came from: pipeline 12 is filled with 120.
        captured->Fill(pipelineType * 10);
        image.SetImage(captured);
        return 0;
    }
    // Fails whatever captureSizes holds, and leaves the image as it was given.
    int CaptureLayoutImage(VisuLayoutKey, NxImage&) override {
        Add("CaptureLayoutImage");
        return 7;
    }
    // The orientation codes the views answer, by side.
    std::map<int, int> orientations;
    // The pipeline number goes into the text but not into the lookup, so each pipeline gives the
    // same code for a side. A side without an entry answers 0.
    int GetViewOrientation(VisuLayoutKey, int pipelineType, int side) override {
        Add("GetViewOrientation " + std::to_string(pipelineType) + " " + std::to_string(side));
        const auto found = orientations.find(side);
        return found != orientations.end() ? found->second : 0;
    }
    void SetThicknessModeEnabled(bool enabled) override {
        Add("SetThicknessModeEnabled " + Bool(enabled));
        thicknessModeEnabled = enabled ? 1 : 0;
    }

    // What the library does while it splits or integrates a view (it may notify the canvas back).
    std::function<void()> duringSplit;
    // Empty by default, in which case IntegrateView just records and answers true.
    std::function<void()> duringIntegration;
    // The call is recorded before the hook runs, so whatever the canvas calls from inside the hook
    // comes after the "SplitView" line in the list.
    bool SplitView(VisuLayoutKey, const VisuViewInfo& view, int format) override {
        Add("SplitView " + std::to_string(view.GetPipelineType()) + " " + std::to_string(format));
        // Calling an empty std::function throws, hence the test; a fixture that needs no callback
        // leaves the hook unset.
        if (duringSplit)
            duringSplit();
        return true;
    }
    bool SetSplitSpacing(VisuLayoutKey, const VisuViewInfo& view, int spacing) override {
        return Add("SetSplitSpacing " + std::to_string(view.GetPipelineType()) + " " + std::to_string(spacing));
    }
    // Same order as SplitView: first the line, then the hook, then true. A notification sent from
    // the hook reaches the canvas while its own IntegrateView call is still running.
    bool IntegrateView(VisuLayoutKey, const VisuViewInfo& view, int thickness, int projection) override {
        Add("IntegrateView " + std::to_string(view.GetPipelineType()) + " " + std::to_string(thickness) + " " +
            std::to_string(projection));
        if (duringIntegration)
            duringIntegration();
        return true;
    }

    // The object type is written as ObjectType::ToString gives it, so expected texts need that
    // name rather than the number. SetAction, by contrast, writes its number.
    bool SetMode(int objectType) override {
        Add("SetMode " + ObjectType::ToString(objectType));
        return modeAnswer;
    }
    bool SetAction(int action) override {
        Add("SetAction " + std::to_string(action));
        return actionAnswer;
    }
    bool SetBrightnessAndContrast(VisuLayoutKey, double brightness, double contrast, bool relative) override {
        return Add("SetBrightnessAndContrast " + Number(brightness) + " " + Number(contrast) + " " + Bool(relative));
    }
    // Answers true without writing either output, so the caller's two variables keep the values
    // they had before the call.
    bool GetBrightnessAndContrast(VisuLayoutKey, double&, double&) override { return Add("GetBrightnessAndContrast"); }
    // The pipeline number isn't part of the text; a test can check which camera text was sent, but
    // not to which view.
    void SetCameraParameters(VisuLayoutKey, int, const std::string& text) override {
        Add("SetCameraParameters " + text);
    }
    void SetCameraAngles(VisuLayoutKey, int pipelineType, double first, double second, double third) override {
        Add("SetCameraAngles " + std::to_string(pipelineType) + " " + Number(first) + " " + Number(second) + " " +
            Number(third));
    }
    // Only recorded: cutPlanesShown doesn't follow it, so a test that needs AreCutPlanes3DShown to
    // agree sets the field itself.
    bool SetCutPlanes3DVisibility(bool visible) override { return Add("SetCutPlanes3DVisibility " + Bool(visible)); }
    bool SetCutPlanes3DMode(int mode) override { return Add("SetCutPlanes3DMode " + std::to_string(mode)); }
    bool SetCropToolVisibility(bool visible) override { return Add("SetCropToolVisibility " + Bool(visible)); }
    // Neither the pipeline nor the ratio is written, so only the fact and the place of the call
    // can be checked.
    void SetPlanePositionRatio(VisuLayoutKey, int, double) override { Add("SetPlanePositionRatio"); }
    bool IsNo3D() override {
        Add("IsNo3D");
        return no3D;
    }
    // Always answers false and never touches the rendering, so a caller sees a binding that was
    // not made. The binding is written as its enum number.
    bool BindRendering(Binding binding, R3D::Container::Rendering&) override {
        Add("BindRendering " + std::to_string(static_cast<int>(binding)));
        return false;
    }
    void SetKitImplantVisibility(int mask) override { Add("SetKitImplantVisibility " + std::to_string(mask)); }
    void SetImageFilterValue(float value) override { Add("SetImageFilterValue " + Number(value)); }
    void SetMeasureUnit(int unit) override { Add("SetMeasureUnit " + std::to_string(unit)); }
    void SetMeasureFontSize(int size) override { Add("SetMeasureFontSize " + std::to_string(size)); }
    void SetRenderingQuality(int quality) override { Add("SetRenderingQuality " + std::to_string(quality)); }
    void SetShading(bool shading) override { Add("SetShading " + Bool(shading)); }
    void SetDisplayOrientation(bool a, bool b, bool c, bool d) override {
        Add("SetDisplayOrientation " + Bool(a) + " " + Bool(b) + " " + Bool(c) + " " + Bool(d));
    }
    // The sliding-direction bits as the preferences would hold them.
    unsigned slidingBits = 0;
    // Sets or clears one bit and leaves the others: from 1, bit 2 inverted gives 5, and bit 2 not
    // inverted brings it back to 1. The bit must lie within the width of unsigned, because a
    // larger or negative shift is undefined.
    void SetSlidingDirection(int bit, bool inverted) override {
        Add("SetSlidingDirection " + std::to_string(bit) + " " + Bool(inverted));
        slidingBits = inverted ? slidingBits | (1u << bit) : slidingBits & ~(1u << bit);
    }
    void SetBackground3DColor(double red, double green, double blue) override {
        Add("SetBackground3DColor " + Number(red) + " " + Number(green) + " " + Number(blue));
    }
    void SetViewColor(int pipelineType, double red, double green, double blue) override {
        Add("SetViewColor " + std::to_string(pipelineType) + " " + Number(red) + " " + Number(green) + " " +
            Number(blue));
    }
    // std::to_string takes the unsigned char values as integers, so 255 is written as "255" and
    // not as a character.
    void SetObjectKindColor(int kind, unsigned char red, unsigned char green, unsigned char blue) override {
        Add("SetObjectKindColor " + std::to_string(kind) + " " + std::to_string(red) + " " + std::to_string(green) +
            " " + std::to_string(blue));
    }

    void ResetCutPlanes(int layoutType) override { Add("ResetCutPlanes " + std::to_string(layoutType)); }
    bool ApplyScoutTool(int layoutType) override { return Add("ApplyScoutTool " + std::to_string(layoutType)); }
    bool ResetScoutTool(int layoutType) override { return Add("ResetScoutTool " + std::to_string(layoutType)); }
    bool StartInteraction() override { return Add("StartInteraction"); }
    bool EndInteraction() override { return Add("EndInteraction"); }
    bool SetMouseWheel2D(bool toSlice) override { return Add("SetMouseWheel2D " + Bool(toSlice)); }
    bool SetMouseLeftToLut(bool lut) override { return Add("SetMouseLeftToLut " + Bool(lut)); }
    bool ResetZoom2D() override { return Add("ResetZoom2D"); }
    void ResetZoomPan(VisuLayoutKey) override { Add("ResetZoomPan"); }
    void SetSynchronizationMode(VisuLayoutKey, int mode) override {
        Add("SetSynchronizationMode " + std::to_string(mode));
    }
    void CopyActiveViewState() override { Add("CopyActiveViewState"); }
    std::string GetCameraParameters(VisuLayoutKey, int pipelineType) override {
        Add("GetCameraParameters " + std::to_string(pipelineType));
        return "<Camera/>";
    }
    void SetRestoredSegmentView(VisuLayoutKey, int pipelineType) override {
        Add("SetRestoredSegmentView " + std::to_string(pipelineType));
    }
    // What the two unrecorded queries below answer. They change only when a test assigns them.
    bool cutPlanesShown = true;
    bool cropToolShown = false;
    bool AreCutPlanes3DShown() override { return cutPlanesShown; }
    bool IsCropToolShown() override { return cropToolShown; }
    void MaximizeView(VisuLayoutKey, int pipelineType, bool maximize) override {
        Add("MaximizeView " + std::to_string(pipelineType) + " " + Bool(maximize));
    }
    // The rectangles of the latest SetViewRectangles call, by key. The whole map is replaced each
    // time, so views left out of that call don't linger from an earlier one.
    std::map<int, std::vector<float>> rectangles;
    // The text has only the number of entries; the coordinates are checked through the kept map.
    void SetViewRectangles(VisuLayoutKey, const std::map<int, std::vector<float>>& placed) override {
        Add("SetViewRectangles " + std::to_string(placed.size()));
        rectangles = placed;
    }
    void SetSlicedImagesSpacing(VisuLayoutKey, const VisuViewInfo& view, int count, double spacing, int kind,
                                bool implants) override {
        Add("SetSlicedImagesSpacing " + std::to_string(view.GetPipelineType()) + " " + std::to_string(count) + " " +
            Number(spacing) + " " + std::to_string(kind) + " " + Bool(implants));
    }
    // The view's own pipeline comes first, then the reference pipelines in the order given: view 4
    // with references 1 and 2 reads "SetSlicedImagesReferenceViews 4 1 2". Without references the
    // text ends after the first number.
    void SetSlicedImagesReferenceViews(VisuLayoutKey, const VisuViewInfo& view,
                                       const std::vector<int>& pipelineTypes) override {
        std::string text = "SetSlicedImagesReferenceViews " + std::to_string(view.GetPipelineType());
        for (const int type : pipelineTypes)
            text += " " + std::to_string(type);
        Add(text);
    }

    // Answers the question only. GetLayoutImages doesn't look at it and follows imagesAnswer, so
    // the two can be set to disagree.
    bool canCaptureLayoutImages = true;
    bool canCreateSlicedImages = true;
    // Shared by GetLayoutImages, GetLayoutImage and CreateSlicedImages. None of them adds to the
    // collection, so true means success with the collection unchanged.
    bool imagesAnswer = true;
    // Shared by both directions of a review, handing images over and getting them back.
    bool reviewAnswer = true;
    // The answer of AutoCreatePanoramicLine.
    bool archAnswer = true;
    // The images a review was handed, and those the library gives back as reviewed.
    std::vector<VisuImageContainer> reviewImages;
    std::vector<VisuImageContainer> reviewedImages;
    bool CanCaptureLayoutImages(VisuLayoutKey) override {
        Add("CanCaptureLayoutImages");
        return canCaptureLayoutImages;
    }
    bool GetLayoutImages(VisuLayoutKey, VisuImageCollection&, int option) override {
        Add("GetLayoutImages " + std::to_string(option));
        return imagesAnswer;
    }
    bool GetLayoutImage(VisuLayoutKey, int pipelineType, VisuImageCollection&) override {
        Add("GetLayoutImage " + std::to_string(pipelineType));
        return imagesAnswer;
    }
    bool CanCreateSlicedImages(VisuLayoutKey, const VisuViewInfo& view) override {
        Add("CanCreateSlicedImages " + std::to_string(view.GetPipelineType()));
        return canCreateSlicedImages;
    }
    bool CreateSlicedImages(VisuLayoutKey, const VisuViewInfo& view, VisuImageCollection&) override {
        Add("CreateSlicedImages " + std::to_string(view.GetPipelineType()));
        return imagesAnswer;
    }
    bool SetReviewColumnCount(VisuLayoutKey, const VisuViewInfo& view, int count) override {
        return Add("SetReviewColumnCount " + std::to_string(view.GetPipelineType()) + " " + std::to_string(count));
    }
    bool SetReviewListViewPosition(VisuLayoutKey, const VisuViewInfo& view, double position) override {
        return Add("SetReviewListViewPosition " + std::to_string(view.GetPipelineType()) + " " + Number(position));
    }
    bool SetImagesForReview(const VisuImageCollection& images) override;
    bool GetReviewedImages(VisuImageCollection& images) override;
    bool AutoCreatePanoramicLine(bool secondAlgorithm) override {
        Add("AutoCreatePanoramicLine " + Bool(secondAlgorithm));
        return archAnswer;
    }

    bool GetSerializationID(int id, std::string&) override { return Add("GetSerializationID " + std::to_string(id)); }
    // Answers false for any id, so the caller's path for an object the library didn't delete is
    // the one that runs.
    bool DeleteGraphicObject(VisuLayoutKey, int id) override {
        Add("DeleteGraphicObject " + std::to_string(id));
        // The library may not know the id.
        return false;
    }
    bool DeleteAllMeasures(VisuLayoutKey) override { return Add("DeleteAllMeasures"); }
    bool DeleteAllImplants(VisuLayoutKey) override { return Add("DeleteAllImplants"); }
    bool DeleteAllRootCanals(VisuLayoutKey) override { return Add("DeleteAllRootCanals"); }
    bool DeleteAllMeshes(VisuLayoutKey) override { return Add("DeleteAllMeshes"); }
    bool DeleteAllNotes(VisuLayoutKey) override { return Add("DeleteAllNotes"); }
    bool DeleteAllClipSurfaces(VisuLayoutKey) override { return Add("DeleteAllClipSurfaces"); }
    bool Refresh3DViews() override { return Add("Refresh3DViews"); }
    // Only the model name is written; the matrix and the importer are neither recorded nor used.
    bool CreateImplant(const Visualization::ImplantDescription& implant, const std::array<double, 16>&,
                       Visualization::IDataImporter*) override {
        return Add("CreateImplant " + implant.info.modelName);
    }
    bool ReplaceImplant(int id, const Visualization::ImplantDescription&, Visualization::IDataImporter*) override {
        return Add("ReplaceImplant " + std::to_string(id));
    }
    // Answers true and leaves the description as the caller passed it.
    bool GetImplantInfo(int id, Visualization::ImplantDescription&) override {
        return Add("GetImplantInfo " + std::to_string(id));
    }
    bool CreateMesh(const std::string& reference, Visualization::IDataImporter*) override {
        return Add("CreateMesh " + reference);
    }
    bool UpdateImplants(bool rebuild, bool restyle, Visualization::IDataImporter*) override {
        return Add("UpdateImplants " + Bool(rebuild) + " " + Bool(restyle));
    }
    // Both overloads write the same leading word. This one goes on with the object type's name,
    // the one below with an id, so a prefix that includes the next word tells them apart.
    bool SetGraphicObjectVisibility(VisuLayoutKey, int objectType, bool visible) override {
        return Add("SetGraphicObjectVisibility " + ObjectType::ToString(objectType) + " " + Bool(visible));
    }
    bool SetGraphicObjectVisibility(VisuLayoutKey, int id, bool visible, int objectType, bool exclusive) override {
        return Add("SetGraphicObjectVisibility " + std::to_string(id) + " " + Bool(visible) + " " +
                   ObjectType::ToString(objectType) + " " + Bool(exclusive));
    }
    // Seventeen significant digits are enough to tell any two doubles apart, so a colour that was
    // rounded on its way here shows: 0.1 is written as 0.10000000000000001. Expected texts must
    // use the same form, not the short one from Number. snprintf cuts the text at 159 characters
    // rather than overrun the buffer.
    bool SetGraphicObjectColor(int id, double red, double green, double blue, int objectType) override {
        char text[160];
        std::snprintf(text, sizeof text, "SetGraphicObjectColor %d %.17g %.17g %.17g %s", id, red, green, blue,
                      ObjectType::ToString(objectType).c_str());
        return Add(text);
    }
    // The radius is left out of the text, so a test sees which object was changed but not the new
    // size.
    bool SetObjectRadius(int id, double) override { return Add("SetObjectRadius " + std::to_string(id)); }
    bool SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>&) override {
        return Add("SetObjectMeshInfo " + std::to_string(id));
    }
    // The label is written, the second string is not.
    bool SetObjectNote(int id, const std::string& label, const std::string&) override {
        return Add("SetObjectNote " + std::to_string(id) + " " + label);
    }
    bool CenterAtObject(VisuLayoutKey, int id) override { return Add("CenterAtObject " + std::to_string(id)); }
    // The name in the text and the number in the lookup are the same type, but objectCounts is
    // keyed by the number.
    int CountGraphicObjects(VisuLayoutKey, int objectType) override {
        Add("CountGraphicObjects " + ObjectType::ToString(objectType));
        const auto found = objectCounts.find(objectType);
        return found != objectCounts.end() ? found->second : 0;
    }

    bool StartClipDrawing(VisuLayoutKey, int pipelineType, int mode) override {
        return Add("StartClipDrawing " + std::to_string(pipelineType) + " " + std::to_string(mode));
    }
    bool StopClipDrawing(VisuLayoutKey, int pipelineType) override {
        return Add("StopClipDrawing " + std::to_string(pipelineType));
    }
    bool StartClipCut3D(VisuLayoutKey, int mode) override { return Add("StartClipCut3D " + std::to_string(mode)); }
    bool StopClipCut3D(VisuLayoutKey) override { return Add("StopClipCut3D"); }
    // Each kept surface gets the same id, 9 unless the test changes clipSurfaceId first. A test
    // with two surfaces has to change it between the calls to tell them apart.
    bool ValidateClipSurface(VisuLayoutKey, const std::string& name, int& id) override {
        id = clipSurfaceId;
        return Add("ValidateClipSurface " + name);
    }
    bool UndoClipCut(VisuLayoutKey) override { return Add("UndoClipCut"); }
    bool RedoClipCut(VisuLayoutKey) override { return Add("RedoClipCut"); }
    // Answers true whatever cuts were made or undone before; no history is kept here, and
    // CanRedoClipCut behaves the same.
    bool CanUndoClipCut(VisuLayoutKey) override { return Add("CanUndoClipCut"); }
    bool CanRedoClipCut(VisuLayoutKey) override { return Add("CanRedoClipCut"); }
    bool RemoveClipContour(VisuLayoutKey, int pipelineType) override {
        return Add("RemoveClipContour " + std::to_string(pipelineType));
    }
    bool ClearClipSurface(VisuLayoutKey) override { return Add("ClearClipSurface"); }
    bool CancelClipSurface(VisuLayoutKey) override { return Add("CancelClipSurface"); }
    double GetClipSurfaceVolume(VisuLayoutKey) override {
        Add("GetClipSurfaceVolume");
        return 0.0;
    }
    bool EditClipSurface(VisuLayoutKey, int id) override { return Add("EditClipSurface " + std::to_string(id)); }
    bool ConvertClipSurfaceTo3D(int id) override { return Add("ConvertClipSurfaceTo3D " + std::to_string(id)); }
    // Answers true for any surface and pipeline.
    bool IsClipContourInside(int id, int pipelineType) override {
        return Add("IsClipContourInside " + std::to_string(id) + " " + std::to_string(pipelineType));
    }

private:
    static std::string Bool(bool value) { return value ? "true" : "false"; }
    // Six significant digits without trailing zeros: 1.0 becomes "1", 0.1234567 becomes "0.123457"
    // and 1234567 becomes "1.23457e+06". Values that differ only beyond the sixth digit therefore
    // give the same text.
    static std::string Number(double value) {
        char text[40];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    // The constant true lets a method record and report success in one return statement. Methods
    // with another answer ignore it.
    bool Add(const std::string& call) {
        calls.push_back(call);
        return true;
    }

    Orvane::ServiceToken m_Token;
};

// Defined outside the class in a header, so it must be inline; otherwise each source file
// including the header would define it again and linking would fail. The same holds for
// GetReviewedImages.
inline bool RecordingCanvasLibrary::SetImagesForReview(const VisuImageCollection& images) {
    Add("SetImagesForReview " + std::to_string(images.size()));
    // Replaces the images of an earlier review and is done even when reviewAnswer is false, so a
    // test can still see what was handed over in a refused review.
    reviewImages = images;
    return reviewAnswer;
}

// Appends to the collection without clearing it, so images the caller already had stay in front.
// The images are added even when the answer is false.
inline bool RecordingCanvasLibrary::GetReviewedImages(VisuImageCollection& images) {
    Add("GetReviewedImages");
    for (const VisuImageContainer& image : reviewedImages)
        images.push_back(image);
    return reviewAnswer;
}

} // namespace CanvasTest
