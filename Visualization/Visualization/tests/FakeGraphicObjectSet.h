/*
 * Keeps graphic objects as plain records in one vector, answers queries by scanning it, and logs
 * calls in public counters and lists that a test can inspect or preset. A clip surface under
 * creation lives outside the vector as the current one; storing it adds a record that shares the
 * same surface. One writer and one reader carry the XML text, for whole documents and, through a
 * filter, for the objects of a single image. New ids are derived from those in use, so a record
 * has to be in the vector, or be the current surface, before the next id is asked for.
 */
#pragma once

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/OrientedPlanesState.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A stand-in of the graphic-objects library for the facade's tests: object sets and clip surfaces that
// keep what the facade gives them and answer as the library would.
namespace LayoutTestSupport {

// A clip surface: 2D contours by view with their closed and inside flags, or 3D cut steps with undo
// and redo. Serialize writes every part of its state, Restore reads it back exactly.
class FakeClipSurface : public IGraphicObjectSet::ClipSurface {
public:
    // Contours are looked up by pipelineType and the lookup stops at the first match, so a view is
    // expected to have one at most. A new contour is closed, lies outside and has an all-zero
    // plane until SetContourPlane gives it one.
    struct Contour {
        int pipelineType = 0;
        bool closed = true;
        bool inside = false;
        IGraphicObjectSet::Matrix plane{};
    };

    // Kind 0 is a 2D surface made of contours; any other kind is treated as 3D, and ConvertTo3D
    // uses 1.
    FakeClipSurface(int surfaceId, int surfaceKind) : id(surfaceId), kind(surfaceKind) {}

    int GetId() const override { return id; }
    int GetSurfaceKind() const override { return kind; }
    std::string GetName() const override { return name; }
    void SetName(const std::string& value) override { name = value; }

    // False means that the view has no contour; on a 3D surface the call throws before it looks.
    bool RemoveContour(int pipelineType) override {
        Only2D();
        const auto found = Find(pipelineType);
        if (found == contours.end())
            return false;
        contours.erase(found);
        return true;
    }
    // An open contour has no interior to flip, so it is refused like a missing one and its flag
    // stays as it was.
    bool ToggleContourInside(int pipelineType) override {
        Only2D();
        const auto found = Find(pipelineType);
        if (found == contours.end() || !found->closed)
            return false;
        found->inside = !found->inside;
        return true;
    }
    // A view without a contour answers true, although a contour that was just made answers false.
    // The search is written out because Find is not const and cannot be called from here.
    bool IsContourInside(int pipelineType) const override {
        Only2D();
        const auto found = std::find_if(contours.begin(), contours.end(), [pipelineType](const Contour& c) {
            return c.pipelineType == pipelineType;
        });
        return found == contours.end() || found->inside;
    }
    std::vector<int> GetContourPipelineTypes() const override {
        std::vector<int> types;
        for (const Contour& contour : contours)
            types.push_back(contour.pipelineType);
        return types;
    }
    // Does not check the kind, unlike the other calls that take a view: where no contour matches,
    // as on a converted surface, the plane is dropped silently.
    void SetContourPlane(int pipelineType, const IGraphicObjectSet::Matrix& matrix) override {
        const auto found = Find(pipelineType);
        if (found != contours.end())
            found->plane = matrix;
    }

    // Moves the newest step to the end of the redo list. From steps 1 2 3, two calls leave step 1
    // and redo 3 2, and Redo then takes 2 first, which restores the original order. With nothing
    // to undo the call does nothing.
    void Undo() override {
        if (steps.empty())
            return;
        redo.push_back(steps.back());
        steps.pop_back();
    }
    void Redo() override {
        if (redo.empty())
            return;
        steps.push_back(redo.back());
        redo.pop_back();
    }
    bool CanUndo() const override { return !steps.empty(); }
    bool CanRedo() const override { return !redo.empty(); }
    void Finalize() override { ++finalized; }

    // Steps that were undone do not count, so a 3D surface taken back to its start reports 0 and
    // IsValid turns false while Redo is still possible.
    int GetStepCount() const override { return static_cast<int>(kind == 0 ? contours.size() : steps.size()); }
    // Empties the geometry and its history; name, volume, kind and the oriented state stay.
    void Clear() override {
        contours.clear();
        steps.clear();
        redo.clear();
    }
    bool IsValid() const override { return GetStepCount() > 0; }
    void Finish() override { finished = true; }

    // Values are separated by blanks and each list is preceded by its length, which is what lets
    // Restore find its end. A 3D surface named "a b" with volume 2.5, no contours, steps 1 2 and
    // nothing to redo starts as 1 "a b" 2.5 0 2 1 2 0, followed by the extent.
    std::string Serialize() const override {
        std::ostringstream text;
        // Seventeen significant digits bring a double back unchanged, and quoting keeps a name
        // with blanks or quotes in one piece when it is extracted.
        text << std::setprecision(17) << kind << ' ' << std::quoted(name) << ' ' << volume << ' '
             << contours.size();
        for (const Contour& contour : contours) {
            text << ' ' << contour.pipelineType << ' ' << contour.closed << ' ' << contour.inside;
            for (const double value : contour.plane)
                text << ' ' << value;
        }
        for (const std::vector<int>* list : {&steps, &redo}) {
            text << ' ' << list->size();
            for (const int step : *list)
                text << ' ' << step;
        }
        for (const std::int32_t value : oriented.extent)
            text << ' ' << value;
        return text.str();
    }
    // Has to read the fields in the order Serialize writes them. Everything goes into a temporary
    // surface first, so text that cannot be read throws and leaves this surface as it was.
    void Restore(const std::string& serialized) override {
        std::istringstream text(serialized);
        // The kind passed here is a placeholder that the first extraction replaces.
        FakeClipSurface read(id, 0);
        std::size_t count = 0;
        text >> read.kind >> std::quoted(read.name) >> read.volume >> count;
        // Testing the stream as well as the count ends the loop at the first failed read, so a
        // count larger than the data does not run to its end. A half-read contour may be added to
        // the temporary, which is then thrown away.
        for (std::size_t i = 0; text && i < count; ++i) {
            Contour contour;
            text >> contour.pipelineType >> contour.closed >> contour.inside;
            for (double& value : contour.plane)
                text >> value;
            read.contours.push_back(contour);
        }
        // Steps come before redo, as in Serialize. If the count itself cannot be read, the stream
        // has failed and the inner loop does not start.
        for (std::vector<int>* list : {&read.steps, &read.redo}) {
            text >> count;
            for (std::size_t i = 0; text && i < count; ++i) {
                int step = 0;
                text >> step;
                list->push_back(step);
            }
        }
        for (std::int32_t& value : read.oriented.extent)
            text >> value;
        // One test at the end is enough because a failed stream stays failed through later
        // extractions. Reaching the end of the text while reading the last number is no failure,
        // and text after the extent is not looked at.
        if (!text)
            throw Visualization::VisuException();
        // The id, the finished flag and the count of Finalize calls are not part of the text and
        // keep their values.
        kind = read.kind;
        name = read.name;
        volume = read.volume;
        contours = read.contours;
        steps = read.steps;
        redo = read.redo;
        oriented.extent = read.oriented.extent;
    }
    void GetOrientedState(OrientedPlanesState& state) const override { state = oriented; }
    void SetOrientedState(const OrientedPlanesState& state) override { oriented = state; }
    double GetVolume() const override { return volume; }
    void SetVolume(double value) override { volume = value; }
    // Turns each contour into one numbered step, so three contours become steps 1 2 3 and the step
    // count is unchanged if there were no steps before. The steps have to be made before the
    // contours are cleared, since their number comes from there. A second call returns false
    // because the kind is no longer 0, and an empty surface converts but stays invalid.
    bool ConvertTo3D() override {
        if (kind != 0)
            return false;
        for (std::size_t i = 0; i < contours.size(); ++i)
            steps.push_back(static_cast<int>(i) + 1);
        contours.clear();
        kind = 1;
        return true;
    }
    // When the surface belongs to an object of the set, Describe takes this as its base and then
    // writes the object's own id, type, view and visibility over it.
    ClipSurfaceContainer GetDescription() const override {
        ClipSurfaceContainer description;
        description.id = id;
        description.objectType = kind == 0 ? ObjectType::e_ClipSurface_2D : ObjectType::e_ClipSurface_3D;
        description.name = name;
        description.valid = IsValid();
        description.volume = volume;
        return description;
    }

    int id;
    int kind;
    std::string name;
    double volume = 0.0;
    std::vector<Contour> contours;
    std::vector<int> steps;
    std::vector<int> redo;
    OrientedPlanesState oriented;
    // Counts the calls of Finalize, whereas finished merely records that Finish was called at
    // least once; Clear resets neither.
    int finalized = 0;
    bool finished = false;

private:
    // A contour operation on a 3D surface is an error and throws, which keeps it apart from the
    // false returned for a view without a contour.
    void Only2D() const {
        if (kind != 0)
            throw Visualization::VisuException();
    }
    // Returns contours.end() when the view has none; callers must test for it before using the
    // result. Removing a contour invalidates the iterator.
    std::vector<Contour>::iterator Find(int pipelineType) {
        return std::find_if(contours.begin(), contours.end(),
                            [pipelineType](const Contour& c) { return c.pipelineType == pipelineType; });
    }
};

// One object of a fake set.
struct FakeObject {
    // The defaults let the reader make a blank object and fill it from attributes.
    FakeObject(int objectId = 0, int objectType = 0) : id(objectId), type(objectType) {}
    int id = 0;
    int type = 0;
    // Used according to the type: the value of a measure, the radius of a root canal, or the
    // number of parts last given to a mesh.
    double value = 0.0;
    Visualization::Entities::Color color;
    bool visible = true;
    bool selected = false;
    // Together with stackPosition this names the image an object belongs to; SerializeImageObjects
    // and WriteImageLayer select by the pair.
    int view = 0;
    int stackPosition = 0;
    int layout = 0;
    int sizeValue = 0;
    // 0 angle, 1 polyline, 2 segment.
    int measureKind = 2;
    std::string label;
    // Holds the text of a note, the source of a mesh or the layers of a review overlay.
    std::string text;
    std::array<double, 3> position{};
    std::array<double, 3> axis{{0.0, 0.0, 1.0}};
    Visualization::ImplantDescription implant;
    // Null for objects other than clip surfaces, and also for one read from XML, since the text
    // carries no surface. GetClipSurface then returns null although the id exists.
    std::shared_ptr<FakeClipSurface> surface;
};

// A set of graphic objects read from and written to <GraphicObjects><Object id type value view stack/>
// </GraphicObjects>; an element <Broken/> makes reading fail at that point. Deletions are reported
// to the application as the library's sets do.
class FakeGraphicObjectSet : public IGraphicObjectSet {
public:
    // Every set connects its own signal to itself, including those made by CreateEmpty.
    // SwapObjects moves records only and so leaves these connections alone.
    FakeGraphicObjectSet() { ClippingChanged.Connect(this, &FakeGraphicObjectSet::OnClippingChanged); }

    void SetOwnerKey(int key) override { ownerKey = key; }
    std::string Serialize() const override {
        if (failSerialize)
            throw Visualization::VisuException();
        return Write([](const FakeObject&) { return true; });
    }
    // Adds to the objects already held instead of replacing them. To replace them in one go, a
    // caller can read into a set from CreateEmpty and then use SwapObjects, so that a failed read
    // leaves this set untouched.
    void Deserialize(const std::string& text, Visualization::IDataImporter*) override { Read(text, objects); }
    std::unique_ptr<IGraphicObjectSet> CreateEmpty() const override {
        return std::make_unique<FakeGraphicObjectSet>();
    }
    // Only the stored objects change places; the current surface, the active id, the variants and
    // the visibility settings stay with their sets. The other set must be of this class too,
    // otherwise the reference cast throws std::bad_cast.
    void SwapObjects(IGraphicObjectSet& other) override {
        objects.swap(dynamic_cast<FakeGraphicObjectSet&>(other).objects);
    }
    void PublishAsCurrent() override { ++publications; }
    // The clipper gets a document of the library's, which tests fill with clip surfaces of the library's;
    // ClippingChanged reaches its ClipApplied as with the library's sets.
    void GiveToClipper(Visualization::GraphicObjects::VolumeClipper& clipper) override {
        ++clipperHandOvers;
        clipper.SetGraphicObjects(clipDocument);
    }
    int GetMode() const override { return mode; }
    int GetMask() const override { return mask; }
    void SetModeAndMask(int newMode, int newMask) override {
        mode = newMode;
        mask = newMask;
    }
    int GetMeasureVariant() const override { return measureVariant; }
    void SetMeasureVariant(int objectType) override { Vary(measureVariant, objectType); }
    int GetNoteVariant() const override { return noteVariant; }
    void SetNoteVariant(int objectType) override { Vary(noteVariant, objectType); }
    int GetClipSurfaceKind() const override { return clipKind; }
    void SetClipSurfaceKind(int kind) override { Vary(clipKind, kind); }

    std::vector<std::shared_ptr<CGraphicObjectContainer>> GetObjectDescriptions() const override {
        std::vector<std::shared_ptr<CGraphicObjectContainer>> descriptions;
        for (const FakeObject& object : objects)
            descriptions.push_back(Describe(object));
        return descriptions;
    }
    std::shared_ptr<CGraphicObjectContainer> GetObjectDescription(int id) const override {
        const FakeObject* object = Find(id);
        return object != nullptr ? Describe(*object) : nullptr;
    }
    int GetObjectType(int id) const override {
        const FakeObject* object = Find(id);
        return object != nullptr ? object->type : ObjectType::e_None;
    }
    // For an unknown id or an object that is not a measure, value and text are left as the caller
    // had them. The text has six decimals, so 2.5 gives "2.500000".
    bool GetMeasureValue(int id, double& value, std::string& text) const override {
        const FakeObject* object = Find(id);
        if (object == nullptr || !ObjectType::IsKindOf(object->type, ObjectType::e_Measure2D))
            return false;
        value = object->value;
        text = std::to_string(object->value);
        return true;
    }
    int GetMeasureKind(int id) const override {
        const FakeObject* object = Find(id);
        return object != nullptr && ObjectType::IsKindOf(object->type, ObjectType::e_Measure2D)
                   ? object->measureKind
                   : -1;
    }
    // Kinds have two independent switches: this one follows SetKindsVisible, while IsKindShown
    // follows SetKindShown. A kind that was not mentioned to either is visible and shown, and
    // neither switch touches the visible flag of single objects.
    bool IsKindVisible(int objectType) const override { return hiddenKinds.count(objectType) == 0; }
    void SetKindShown(int objectType, bool shown) override { kindsShown[objectType] = shown; }
    bool IsKindShown(int objectType) const override {
        const auto found = kindsShown.find(objectType);
        return found == kindsShown.end() || found->second;
    }
    // The mask can name several kinds at once: each visited kind whose bit is in it is switched,
    // the others keep their state. Hiding a hidden kind again changes nothing, as the kinds are
    // held in a set.
    void SetKindsVisible(int kindMask, bool visible) override {
        ObjectType::ForEachKind([&](int kind) {
            if ((ObjectTypeMask::Of(kind) & kindMask) != 0) {
                if (visible)
                    hiddenKinds.erase(kind);
                else
                    hiddenKinds.insert(kind);
            }
            return true;
        });
    }

    bool Contains(int id) const override { return Find(id) != nullptr; }
    // An unknown id is ignored without a sign to the caller; Contains tells beforehand whether the
    // id exists.
    void SetObjectColor(int id, const Visualization::Entities::Color& color) override {
        if (FakeObject* object = Find(id))
            object->color = color;
    }
    void SetObjectVisible(int id, bool visible) override {
        if (FakeObject* object = Find(id))
            object->visible = visible;
    }
    // Types are compared through IsKindOf and not by equality, and the ids come in the order in
    // which the objects were added.
    std::vector<int> GetObjectIds(int objectKind) const override {
        std::vector<int> ids;
        for (const FakeObject& object : objects) {
            if (ObjectType::IsKindOf(object.type, objectKind))
                ids.push_back(object.id);
        }
        return ids;
    }
    // Removes silently: unlike DeleteObject it neither adds to the deleted list nor notifies the
    // observer.
    void ClearCollection(int objectKind) override {
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [objectKind](const FakeObject& o) {
                                         return ObjectType::IsKindOf(o.type, objectKind);
                                     }),
                      objects.end());
    }
    bool DeleteObject(int id) override {
        const auto found =
            std::find_if(objects.begin(), objects.end(), [id](const FakeObject& o) { return o.id == id; });
        if (found == objects.end())
            return false;
        // The type is copied first because erasing invalidates the iterator. The notification
        // comes last, so a listener that asks the set about the id no longer finds the object.
        const int type = found->type;
        objects.erase(found);
        deleted.push_back(id);
        VisuObserver::Instance().NotifyDeletion(type, id);
        return true;
    }

    void RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter*) override {
        refreshes.push_back({rebuild, reload});
    }
    int AddImplant(const Visualization::ImplantDescription& model, const Matrix& placement,
                   Visualization::IDataImporter*) override {
        FakeObject object(NextId(), ObjectType::e_Implant);
        object.implant = model;
        // The matrix is read row by row as 4 x 4, with the translation in the last column. Rows 1
        // 0 0 5, 0 1 0 6, 0 0 1 7 and 0 0 0 1 give the position 5, 6, 7. The axis is not derived
        // from the placement and stays 0, 0, 1.
        object.position = {{placement[3], placement[7], placement[11]}};
        objects.push_back(object);
        return object.id;
    }
    void SetImplantPanoramicPosition(int id, const std::array<double, 3>& position, double angle,
                                     const std::array<double, 3>& direction) override {
        // The call is only recorded: the id is not checked and the implant's own position does not
        // move.
        panoramicPlacements.push_back({id, position, angle, direction});
    }
    bool ReplaceImplant(int id, const Visualization::ImplantDescription& model, Visualization::IDataImporter*) override {
        FakeObject* object = Find(id);
        if (object == nullptr || !ObjectType::IsKindOf(object->type, ObjectType::e_Implant))
            return false;
        object->implant = model;
        // The implant keeps its id, position and axis and becomes selected, which makes Describe
        // report it as visible even if it was hidden.
        object->selected = true;
        return true;
    }
    bool GetImplantInfo(int id, Visualization::ImplantDescription& model) const override {
        const FakeObject* object = Find(id);
        if (object == nullptr || !ObjectType::IsKindOf(object->type, ObjectType::e_Implant))
            return false;
        model = object->implant;
        return true;
    }
    bool GetImplantPose(int id, std::array<double, 3>& position, std::array<double, 3>& axis) const override {
        const FakeObject* object = Find(id);
        if (object == nullptr || !ObjectType::IsKindOf(object->type, ObjectType::e_Implant))
            return false;
        position = object->position;
        axis = object->axis;
        return true;
    }
    int AddMesh(const std::string& source, Visualization::IDataImporter*) override {
        FakeObject object(NextId(), ObjectType::e_Mesh);
        // The source string is kept as given; nothing is loaded through the importer.
        object.text = source;
        objects.push_back(object);
        return object.id;
    }
    // Entries that are not measures are skipped. A measure with fewer than two points stops the
    // import with false, and those added before it stay: measures with 2, 1 and 3 points leave one
    // new object. Only the type is taken over, not the points.
    bool ImportMeasures(const std::vector<CMeasureObjectContainer>& measures) override {
        for (const CMeasureObjectContainer& measure : measures) {
            if (!ObjectType::IsKindOf(measure.objectType, ObjectType::e_Measure2D))
                continue;
            if (measure.points.size() < 2)
                return false;
            objects.emplace_back(NextId(), measure.objectType);
        }
        return true;
    }
    // The map's keys and the points are not kept; every entry of the root canal kind becomes a new
    // object with an id of its own.
    bool ImportRootCanals(const std::map<int, CPointsBasedObjectContainer>& canals) override {
        for (const auto& entry : canals) {
            if (ObjectType::IsKindOf(entry.second.objectType, ObjectType::e_RootCanal))
                objects.emplace_back(NextId(), ObjectType::e_RootCanal);
        }
        return true;
    }
    // Checks the first curve alone, which needs two points or more, and stores nothing.
    bool ImportPanoramicCurve(const std::vector<CPointsBasedObjectContainer>& curve) override {
        return !curve.empty() && curve.front().points.size() >= 2;
    }
    bool SetNote(int id, const std::string& label, const std::string& text) override {
        FakeObject* object = Find(id);
        if (object == nullptr || !ObjectType::IsKindOf(object->type, ObjectType::e_Note))
            return false;
        object->label = label;
        object->text = text;
        return true;
    }
    bool SetRootCanalRadius(int id, double radius) override {
        FakeObject* object = Find(id);
        if (object == nullptr || !ObjectType::IsKindOf(object->type, ObjectType::e_RootCanal))
            return false;
        object->value = radius;
        return true;
    }
    bool SetMeshParts(int id, const std::vector<MeshPartInfo>& parts) override {
        FakeObject* object = Find(id);
        if (object == nullptr || !ObjectType::IsKindOf(object->type, ObjectType::e_Mesh))
            return false;
        // Keeps just the number of parts, which is enough to see that the call arrived and to have
        // it written as the object's value.
        object->value = static_cast<double>(parts.size());
        return true;
    }
    // Guides and meshes have such an id, for example "stored-104" for object 104; other types and
    // unknown ids give an empty string.
    std::string GetSerializationId(int id) const override {
        const FakeObject* object = Find(id);
        if (object == nullptr || (!ObjectType::IsKindOf(object->type, ObjectType::e_Guide) &&
                                  !ObjectType::IsKindOf(object->type, ObjectType::e_Mesh)))
            return std::string();
        return "stored-" + std::to_string(id);
    }

    bool HasCurrentObject() const override { return current != nullptr; }
    void ClearCurrentObject() override { current.reset(); }
    // Needs a surface under creation, since current is used without a test. The kind is added to
    // the 2D type, so kind 0 is stored as e_ClipSurface_2D and kind 1 as the value after it. The
    // surface also stays current, shared with the new object, until ClearCurrentObject or a change
    // of variant lets it go.
    void StoreCurrentClipSurface() override {
        FakeObject object(current->id, ObjectType::e_ClipSurface_2D + current->kind);
        object.surface = current;
        objects.push_back(object);
    }
    ClipSurface* GetActiveClipSurface() override {
        // A surface under creation takes precedence over the stored one named by activeId; with
        // neither, the result is null.
        return current != nullptr ? current.get() : GetClipSurface(activeId);
    }
    // The set keeps ownership: the pointer is good as long as the object, or another holder of the
    // surface, exists.
    ClipSurface* GetClipSurface(int id) override {
        FakeObject* object = Find(id);
        return object != nullptr ? object->surface.get() : nullptr;
    }
    int GetActiveClipSurfaceId() const override { return activeId; }
    void SetActiveClipSurfaceId(int id) override {
        // The former surface is announced as cleared before the new one is announced as set, so
        // listeners get the two signals in that order. If its object has been deleted meanwhile,
        // no clearing is signalled. The new id is taken unchecked.
        if (GetClipSurface(activeId) != nullptr)
            ClearActiveClipSurfaceId();
        activeId = id;
        ActiveSet.Emit(this, id);
    }
    void ClearActiveClipSurfaceId() override {
        // The id is reset before the signal, so a listener that asks already gets -1. The signal
        // is sent even when nothing was active.
        activeId = -1;
        ActiveCleared.Emit(this);
    }
    bool HasShownClipSurface() const override { return shownClipSurface; }

    void AddReviewOverlay(const std::string& layers, int sizeValue, int viewType,
                          int stackPosition) override {
        FakeObject overlay(NextId(), ObjectType::e_Overlay);
        overlay.text = layers;
        overlay.sizeValue = sizeValue;
        overlay.view = viewType;
        overlay.stackPosition = stackPosition;
        objects.push_back(overlay);
    }
    void AddReviewObjects(const std::string& document, int viewType, int stackPosition,
                          int sizeValue) override {
        // Reading into a separate list means that a document with a Broken element throws before
        // any of its objects has reached the set.
        std::vector<FakeObject> read;
        Read(document, read);
        for (FakeObject object : read) {
            // Ids from the document are dropped to avoid clashes with objects already held. As
            // each object is added before the next asks for an id, two objects read into a set
            // whose highest id is 104 become 105 and 106.
            object.id = NextId();
            object.view = viewType;
            // A grid takes the size value and keeps the stack position from its text, because it
            // belongs to the view and not to one image of the stack. Other objects are tied to the
            // given image.
            if (ObjectType::IsKindOf(object.type, ObjectType::e_Grid)) {
                object.sizeValue = sizeValue;
            } else {
                object.stackPosition = stackPosition;
                if (ObjectType::IsKindOf(object.type, ObjectType::e_Note))
                    object.layout = LayoutType::LYT_REVIEW;
            }
            objects.push_back(object);
        }
    }
    std::string SerializeImageObjects(int viewType, int stackPosition) const override {
        if (failImageObjects)
            throw Visualization::VisuException();
        return Write([viewType, stackPosition](const FakeObject& object) {
            if (object.view != viewType)
                return false;
            // A grid is written with the first image of its view whatever its own stack position:
            // a grid of view 2 appears for position 0 and not for position 3.
            if (ObjectType::IsKindOf(object.type, ObjectType::e_Grid))
                return stackPosition == 0;
            return object.stackPosition == stackPosition;
        });
    }
    std::string WriteImageLayer(const std::string& layerName, int viewType, int stackPosition,
                                int) const override {
        // Any name other than "notes" selects the measures. The layer element is written even when
        // no object matches, and each object is represented by its id as the value.
        const int kind = layerName == "notes" ? ObjectType::e_Note : ObjectType::e_Measure2D;
        std::ostringstream text;
        text << "<Layers><Layer name=\"" << layerName << "\" id=\"9\">";
        for (const FakeObject& object : objects) {
            if (ObjectType::IsKindOf(object.type, kind) && object.view == viewType &&
                object.stackPosition == stackPosition)
                text << "<GraphicObject type=\"" << layerName << "\" value=\"" << object.id << "\"/>";
        }
        text << "</Layer></Layers>";
        return text.str();
    }
    void SortNotes() override { ++noteSorts; }
    void AnnounceObject(int id) override { announced.push_back(id); }

    // A clip surface under creation of the kind, with contours of the views (2D) or cut steps (3D).
    FakeClipSurface& StartSurface(int kind) {
        // Replaces a surface still under creation. The new id is computed while the old surface is
        // still current, so the two differ. The returned reference lasts as long as current or a
        // stored object holds the surface.
        current = std::make_shared<FakeClipSurface>(NextId(), kind);
        return *current;
    }
    // A stored clip surface.
    FakeClipSurface& StoreSurface(int kind) {
        FakeObject object(NextId(), kind == 0 ? ObjectType::e_ClipSurface_2D : ObjectType::e_ClipSurface_3D);
        // The surface is on the heap and shared with the copy in the vector, so the returned
        // reference survives the local object and later growth of the vector. The current surface
        // is not involved.
        object.surface = std::make_shared<FakeClipSurface>(object.id, kind);
        objects.push_back(object);
        return *object.surface;
    }

    int ownerKey = -1;
    int mode = 0;
    int mask = 0;
    int measureVariant = ObjectType::e_Measure2D_Segment;
    int noteVariant = ObjectType::e_Note_SimpleArrow;
    int clipKind = 0;
    // Counts real changes of the measure, note or clip variant; setting the value already in force
    // does not count.
    int variantChanges = 0;
    // Set by a test to make Serialize throw; failImageObjects does the same for
    // SerializeImageObjects.
    bool failSerialize = false;
    bool failImageObjects = false;
    bool shownClipSurface = false;
    int activeId = -1;
    int noteSorts = 0;
    int publications = 0;
    int clipperHandOvers = 0;
    Visualization::GraphicObjects::VisuGraphicObjects clipDocument;
    std::shared_ptr<FakeClipSurface> current;
    std::vector<FakeObject> objects;
    // Holds the exceptions: a kind that is absent is visible. In kindsShown, likewise, a missing
    // entry means shown.
    std::set<int> hiddenKinds;
    std::map<int, bool> kindsShown;
    std::vector<std::pair<bool, bool>> refreshes;
    std::vector<int> deleted;
    std::vector<int> announced;
    struct PanoramicPlacement {
        int id;
        std::array<double, 3> position;
        double angle;
        std::array<double, 3> direction;
    };
    std::vector<PanoramicPlacement> panoramicPlacements;

private:
    void OnClippingChanged() {
        Visualization::GraphicObjects::GraphicObjectsSignals& signals = clipDocument.GetSignals();
        // Passes the set's own signal on through the document handed to the clipper, so whoever
        // listens there hears of the change without knowing this set.
        signals.ClipApplied.Emit(&signals);
    }

    // A different variant drops the object under creation, as the library's sets do.
    void Vary(int& variant, int value) {
        // Setting the same value again keeps the object under creation, so callers may repeat a
        // setting without losing unfinished work.
        if (variant != value) {
            current.reset();
            ++variantChanges;
        }
        variant = value;
    }

    int NextId() const {
        // Ids start at 100 and go one above the highest in use: objects 7 and 104 with a current
        // surface 105 give 106. The current surface has to be counted because it is not in the
        // vector until stored. Once the object with the highest id is deleted, its id can be
        // handed out again.
        int id = 100;
        for (const FakeObject& object : objects)
            id = std::max(id, object.id + 1);
        if (current != nullptr)
            id = std::max(id, current->id + 1);
        return id;
    }

    const FakeObject* Find(int id) const {
        for (const FakeObject& object : objects) {
            if (object.id == id)
                return &object;
        }
        return nullptr;
    }
    FakeObject* Find(int id) {
        // Reuses the const search; dropping const is allowed because the set, and so its objects,
        // are not const here. The pointer is valid until the vector is next changed.
        return const_cast<FakeObject*>(static_cast<const FakeGraphicObjectSet*>(this)->Find(id));
    }

    // Writes the objects the filter accepts, in their order in the vector. Colour, label, text,
    // visibility and surface are left out, so they do not come back through Read. The value has
    // the stream's six significant digits: 1234567.8 is written as 1.23457e+06.
    template <class Filter> std::string Write(Filter filter) const {
        std::ostringstream text;
        text << "<GraphicObjects>";
        for (const FakeObject& object : objects) {
            if (filter(object))
                text << "<Object id=\"" << object.id << "\" type=\"" << ObjectType::ToString(object.type)
                     << "\" value=\"" << object.value << "\" view=\"" << object.view << "\" stack=\""
                     << object.stackPosition << "\"/>";
        }
        text << "</GraphicObjects>";
        return text.str();
    }

    // Appends object after object: those read before a failure stay.
    static void Read(const std::string& text, std::vector<FakeObject>& read) {
        pugi::xml_document document;
        document.load_string(text.c_str());
        // Without a GraphicObjects root, as with empty text, the loop has nothing to visit and the
        // call ends without adding an object or throwing.
        for (const pugi::xml_node node : document.child("GraphicObjects").children()) {
            if (std::string(node.name()) == "Broken")
                throw Visualization::VisuException();
            FakeObject object;
            // Numbers whose attribute is missing are read as 0.
            object.id = node.attribute("id").as_int();
            object.type = ObjectType::FromString(node.attribute("type").as_string());
            object.value = node.attribute("value").as_double();
            object.view = node.attribute("view").as_int();
            object.stackPosition = node.attribute("stack").as_int();
            read.push_back(object);
        }
    }

    std::shared_ptr<CGraphicObjectContainer> Describe(const FakeObject& object) const {
        std::shared_ptr<CGraphicObjectContainer> description;
        // The surface pointer decides before the type does, so a clip surface object without a
        // surface falls through to the plain container at the end.
        if (object.surface != nullptr) {
            description = std::make_shared<ClipSurfaceContainer>(object.surface->GetDescription());
        } else if (ObjectType::IsKindOf(object.type, ObjectType::e_Measure2D)) {
            // The value stands for the measure's geometry: moving a point changes it.
            auto measure = std::make_shared<CMeasureObjectContainer>();
            measure->points = {CVisuPoint(object.value, 0.0, 0.0)};
            description = measure;
        } else if (ObjectType::IsKindOf(object.type, ObjectType::e_Note)) {
            auto note = std::make_shared<CNoteObjectContainer>();
            note->label = object.label;
            note->caption = object.text;
            note->layout = object.layout;
            description = note;
        } else if (ObjectType::IsKindOf(object.type, ObjectType::e_Implant)) {
            auto implant = std::make_shared<CImplantObjectContainer>();
            implant->info = object.implant.info;
            implant->abutment = object.implant.abutment;
            implant->sleeve = object.implant.sleeve;
            description = implant;
        } else {
            description = std::make_shared<CGraphicObjectContainer>();
        }
        // The common fields are filled after the branches so that the object's own record prevails
        // over what a branch has set.
        description->id = object.id;
        description->objectType = object.type;
        description->view = object.view;
        // Selection overrides hiding: a hidden object that is selected is described as visible.
        description->visible = object.visible || object.selected;
        return description;
    }
};

} // namespace LayoutTestSupport
