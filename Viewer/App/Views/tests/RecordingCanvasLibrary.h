#pragma once

#include "App/Views/ICanvasLibrary.h"
#include "App/Views/VeloViewServices.h"

#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "VisuCore/Layouts/LayoutDescription.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace CanvasTest {

// The library as a recording: every call the canvas makes, by name with its arguments, in order. A
// layout is made of its description's views, each asked of the handler as the library asks it; the
// answers the canvas reads are the test's. Installed for the fixture's lifetime.
class RecordingCanvasLibrary : public ICanvasLibrary {
public:
    std::vector<std::string> calls;
    // Answers.
    bool createAnswer = true;
    bool modeAnswer = true;
    bool actionAnswer = true;
    bool no3D = false;
    bool haveVolume = true;
    int volumeKind = 0;
    std::map<int, int> objectCounts;
    // The views each layout was made with, by key; the thickness-mode switch last set.
    std::map<VisuLayoutKey, std::vector<VisuViewInfo>> layouts;
    int thicknessModeEnabled = -1;

    RecordingCanvasLibrary() : m_Token(Velo::Services::CanvasLibrary().Install(this)) {}
    ~RecordingCanvasLibrary() { m_Token.Release(); }

    void Clear() { calls.clear(); }
    // The calls whose text starts with the prefix.
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }

    bool CreateLayout(VisuLayoutKey key, CVisuLayoutCallbackHandler* handler, const std::string& description,
                      const std::string& context, const VisuLayoutOptions& options) override {
        Add("CreateLayout" + std::string(context.empty() ? "" : " context") + " flag=" +
            std::to_string(options.layoutFlag) + " related=" + std::to_string(options.relatedLayoutType) +
            " sliceMaker=" + std::to_string(options.sliceMakerFlag) + " mode3D=" +
            std::to_string(options.copyOnceFlag) + " option=" + std::to_string(options.optionValue));
        if (layouts.count(key) != 0 || !createAnswer)
            return false;
        const LayoutDescription read(description);
        std::vector<VisuViewInfo>& views = layouts[key];
        for (const LayoutDescription::Group& group : read.GetGroups())
            for (const LayoutDescription::ViewEntry& entry : group) {
                VisuViewInfo view(entry.pipelineType, read.GetLayoutType(), options.layoutFlag, entry.positionX,
                                  entry.positionY, entry.sizeX, entry.sizeY);
                handler->RecreateViewWindow(view);
                views.push_back(view);
            }
        return true;
    }
    void DestroyLayout(VisuLayoutKey key) override {
        Add("DestroyLayout");
        layouts.erase(key);
    }
    bool HasLayout(VisuLayoutKey key) override { return layouts.count(key) != 0; }
    void UpdateSize(VisuLayoutKey) override { Add("UpdateSize"); }
    std::string GetLayoutContext(VisuLayoutKey) override {
        Add("GetLayoutContext");
        return "<LayoutContext/>";
    }
    bool GetVolume(std::array<int, 3>& dimensions, int& kind) override {
        Add("GetVolume");
        dimensions = haveVolume ? std::array<int, 3>{64, 64, 64} : std::array<int, 3>{0, 0, 0};
        kind = haveVolume ? volumeKind : 0;
        return haveVolume;
    }
    int CaptureViewImage(VisuLayoutKey, VisuImageContainer&, int pipelineType) override {
        Add("CaptureViewImage " + std::to_string(pipelineType));
        return 7;
    }
    int CaptureLayoutImage(VisuLayoutKey, NxImage&) override {
        Add("CaptureLayoutImage");
        return 7;
    }
    // The orientation codes the views answer, by side.
    std::map<int, int> orientations;
    int GetViewOrientation(VisuLayoutKey, int pipelineType, int side) override {
        Add("GetViewOrientation " + std::to_string(pipelineType) + " " + std::to_string(side));
        const auto found = orientations.find(side);
        return found != orientations.end() ? found->second : 0;
    }
    void SetThicknessModeEnabled(bool enabled) override {
        Add("SetThicknessModeEnabled " + Bool(enabled));
        thicknessModeEnabled = enabled ? 1 : 0;
    }

    bool SplitView(VisuLayoutKey, const VisuViewInfo& view, int format) override {
        return Add("SplitView " + std::to_string(view.GetPipelineType()) + " " + std::to_string(format));
    }
    bool SetSplitSpacing(VisuLayoutKey, const VisuViewInfo& view, int spacing) override {
        return Add("SetSplitSpacing " + std::to_string(view.GetPipelineType()) + " " + std::to_string(spacing));
    }
    bool IntegrateView(VisuLayoutKey, const VisuViewInfo& view, int thickness, int projection) override {
        return Add("IntegrateView " + std::to_string(view.GetPipelineType()) + " " + std::to_string(thickness) +
                   " " + std::to_string(projection));
    }

    bool SetMode(int objectType) override {
        Add("SetMode " + ObjectType::ToString(objectType));
        return modeAnswer;
    }
    bool SetAction(int action) override {
        Add("SetAction " + std::to_string(action));
        return actionAnswer;
    }
    bool SetBrightnessAndContrast(VisuLayoutKey, double, double, bool) override {
        return Add("SetBrightnessAndContrast");
    }
    bool GetBrightnessAndContrast(VisuLayoutKey, double&, double&) override { return Add("GetBrightnessAndContrast"); }
    void SetCameraParameters(VisuLayoutKey, int, const std::string& text) override {
        Add("SetCameraParameters " + text);
    }
    void SetCameraAngles(VisuLayoutKey, int, double, double, double) override { Add("SetCameraAngles"); }
    bool SetCutPlanes3DVisibility(bool visible) override { return Add("SetCutPlanes3DVisibility " + Bool(visible)); }
    bool SetCutPlanes3DMode(int mode) override { return Add("SetCutPlanes3DMode " + std::to_string(mode)); }
    bool SetCropToolVisibility(bool visible) override { return Add("SetCropToolVisibility " + Bool(visible)); }
    void SetPlanePositionRatio(VisuLayoutKey, int, double) override { Add("SetPlanePositionRatio"); }
    bool IsNo3D() override {
        Add("IsNo3D");
        return no3D;
    }
    bool BindRendering(Binding binding, R3D::Container::Rendering&) override {
        Add("BindRendering " + std::to_string(static_cast<int>(binding)));
        return false;
    }
    void SetKitImplantVisibility(int mask) override { Add("SetKitImplantVisibility " + std::to_string(mask)); }

    bool GetSerializationID(int id, std::string&) override { return Add("GetSerializationID " + std::to_string(id)); }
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
    bool CreateImplant(const ImplantInfo& implant, const std::array<double, 16>&, Visualization::IDataImporter*) override {
        return Add("CreateImplant " + implant.modelName);
    }
    bool ReplaceImplant(int id, const ImplantInfo&, Visualization::IDataImporter*) override {
        return Add("ReplaceImplant " + std::to_string(id));
    }
    bool GetImplantInfo(int id, ImplantInfo&) override { return Add("GetImplantInfo " + std::to_string(id)); }
    bool CreateMesh(const std::string& reference, Visualization::IDataImporter*) override {
        return Add("CreateMesh " + reference);
    }
    bool UpdateImplants(bool rebuild, bool restyle, Visualization::IDataImporter*) override {
        return Add("UpdateImplants " + Bool(rebuild) + " " + Bool(restyle));
    }
    bool SetGraphicObjectVisibility(VisuLayoutKey, int objectType, bool visible) override {
        return Add("SetGraphicObjectVisibility " + ObjectType::ToString(objectType) + " " + Bool(visible));
    }
    bool SetGraphicObjectVisibility(VisuLayoutKey, int id, bool visible, int objectType, bool exclusive) override {
        return Add("SetGraphicObjectVisibility " + std::to_string(id) + " " + Bool(visible) + " " +
                   ObjectType::ToString(objectType) + " " + Bool(exclusive));
    }
    bool SetGraphicObjectColor(int id, double red, double green, double blue, int objectType) override {
        char text[160];
        std::snprintf(text, sizeof text, "SetGraphicObjectColor %d %.17g %.17g %.17g %s", id, red, green, blue,
                      ObjectType::ToString(objectType).c_str());
        return Add(text);
    }
    bool SetObjectRadius(int id, double) override { return Add("SetObjectRadius " + std::to_string(id)); }
    bool SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>&) override {
        return Add("SetObjectMeshInfo " + std::to_string(id));
    }
    bool SetObjectNote(int id, const std::string& label, const std::string&) override {
        return Add("SetObjectNote " + std::to_string(id) + " " + label);
    }
    bool CenterAtObject(VisuLayoutKey, int id) override { return Add("CenterAtObject " + std::to_string(id)); }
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
    bool ValidateClipSurface(VisuLayoutKey, const std::string& name, int& id) override {
        id = 9;
        return Add("ValidateClipSurface " + name);
    }
    bool UndoClipCut(VisuLayoutKey) override { return Add("UndoClipCut"); }
    bool RedoClipCut(VisuLayoutKey) override { return Add("RedoClipCut"); }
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
    bool IsClipContourInside(int id, int pipelineType) override {
        return Add("IsClipContourInside " + std::to_string(id) + " " + std::to_string(pipelineType));
    }

private:
    static std::string Bool(bool value) { return value ? "true" : "false"; }
    bool Add(const std::string& call) {
        calls.push_back(call);
        return true;
    }

    Orvane::ServiceToken m_Token;
};

} // namespace CanvasTest
