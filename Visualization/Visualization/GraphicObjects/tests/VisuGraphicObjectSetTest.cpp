// The facade's object set over a graphic-objects document: what it answers from the document, the
// signals it relays both ways and its clip surfaces.
#include "TestGraphicObjects.h"
#include "TestRecorders.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/OrientedPlanesState.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSetFactory.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using K = GraphicObjectKind;
using O = ObjectType;

// Writes down the set's and the document's signals as "Name(argument)".
class Relays : public VisuObject {
public:
    // Both sides' signals go into one list, so the expected vectors also check the order in which
    // the set and the document speak. Connecting is part of construction, so whatever was emitted
    // earlier is absent from the list.
    Relays(IGraphicObjectSet& set, const VisuGraphicObjects& document) {
        set.ObjectAdded.Connect(this, &Relays::OnSetObjectAdded);
        set.MeasureChanged.Connect(this, &Relays::OnMeasureChanged);
        set.ObjectsChanged.Connect(this, &Relays::OnObjectsChanged);
        set.ActiveSet.Connect(this, &Relays::OnActiveSet);
        set.ActiveCleared.Connect(this, &Relays::OnActiveCleared);
        GraphicObjectsSignals& s = document.GetSignals();
        s.ObjectAdded.Connect(this, &Relays::OnDocumentObjectAdded);
        s.ClipSurfaceCleared.Connect(this, &Relays::OnClipSurfaceCleared);
        s.ClipApplied.Connect(this, &Relays::OnClipApplied);
    }
    void OnSetObjectAdded(int id) { Note("set.ObjectAdded", id); }
    void OnMeasureChanged(int id) { Note("set.MeasureChanged", id); }
    void OnObjectsChanged() { Note("set.ObjectsChanged"); }
    void OnActiveSet(int id) { Note("set.ActiveSet", id); }
    void OnActiveCleared() { Note("set.ActiveCleared"); }
    // The document hands over the object itself where the set hands over an id. Writing the id
    // makes both sides comparable in one list.
    void OnDocumentObjectAdded(GraphicObjectRef object) { Note("document.ObjectAdded", object->GetId()); }
    void OnClipSurfaceCleared() { Note("document.ClipSurfaceCleared"); }
    void OnClipApplied() { Note("document.ClipApplied"); }

    // Kept in order of arrival across the set and the document.
    std::vector<std::string> calls;

private:
    // -99 stands for "no argument", so the ids -1 and -5 used in these tests would still be
    // written out. Note("set.ActiveSet", 7) records "set.ActiveSet(7)", and
    // Note("set.ActiveCleared") records the bare name.
    void Note(const char* name, int id = -99) {
        calls.push_back(std::string(name) + (id == -99 ? "" : "(" + std::to_string(id) + ")"));
    }
};

// Tests work on two ends of the same data: the set as the application sees it, and the document
// beneath it. The type states belong to neither. They are reached by kind through a free function
// and outlast a test, so they are cleared on both sides of each one.
class ObjectSet : public ::testing::Test {
protected:
    ObjectSet() { ClearTypeStates(); }
    ~ObjectSet() override { ClearTypeStates(); }

    // Appends straight to the collection's list, past the set and without a signal, so a test can
    // connect Relays first and still find its list empty afterwards. The returned handle shares
    // the stored object: a state changed through it is seen by the set.
    TestShape Put(K kind) {
        TestShape shape(kind);
        document.GetCollection(kind).GetList().Append(RefTo(shape));
        return shape;
    }

    // Declared before the set, so it is recording while the set is built and is destroyed after
    // it.
    TestRecorders::RecordingNotification notes;
    VisuGraphicObjectSet set;
    // A handle on the set's own document, not a copy of its contents. Its initialiser reads the
    // set, so it has to stay declared below it.
    VisuGraphicObjects document = set.GetDocument();
};

// The set translates between object types and the document's small variant numbers: Angle becomes
// 0 and SimpleArrow becomes 0, each in its own numbering. The clip surface kind is passed as a
// plain number and needs no translation.
TEST_F(ObjectSet, TheVariantsAreObjectTypesOutsideAndVariantsInTheDocument) {
    EXPECT_EQ(set.GetMeasureVariant(), O::e_Measure2D_Segment);
    EXPECT_EQ(set.GetNoteVariant(), O::e_Note_WithCaption);
    set.SetMeasureVariant(O::e_Measure2D_Angle);
    EXPECT_EQ(document.GetMeasureVariant(), 0);
    set.SetNoteVariant(O::e_Note_SimpleArrow);
    EXPECT_EQ(document.GetNoteVariant(), 0);
    set.SetClipSurfaceKind(0);
    EXPECT_EQ(document.GetClipSurfaceKind(), 0);
    // The curved type has no variant. The refusal has to come before anything is stored, otherwise
    // the angle set above would be lost.
    EXPECT_THROW(set.SetMeasureVariant(O::e_Measure2D_Curved), Visualization::VisuException);
    EXPECT_EQ(set.GetMeasureVariant(), O::e_Measure2D_Angle) << "a refused type changes nothing";

    // Mode 2 is creation and 16 is the notes' bit, so the call shows up in the notes' type state
    // as well as in the document's mode.
    set.SetModeAndMask(2, 16);
    EXPECT_EQ(document.GetMode(), 2);
    EXPECT_TRUE(KindTypeState(K::Note).IsCreating());
    set.SetOwnerKey(1);
    EXPECT_EQ(document.GetOwnerKey(), 1);
}

// The note is put in first but described second, because the document lists measures before notes
// whatever the order of insertion.
TEST_F(ObjectSet, DescriptionsAndIdsComeFromTheDocumentInItsOrder) {
    const TestShape note = Put(K::Note);
    const TestShape measure = Put(K::Measure2D);
    const auto descriptions = set.GetObjectDescriptions();
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[0]->id, measure.GetId());
    EXPECT_EQ(descriptions[1]->objectType, O::e_Note);
    EXPECT_EQ(set.GetObjectDescription(note.GetId())->id, note.GetId());
    // An unknown id gives null here and e_None below, while the document's own GetObjectById
    // throws for one. The set has to catch that case before it looks the object up.
    EXPECT_EQ(set.GetObjectDescription(-5), nullptr);
    EXPECT_EQ(set.GetObjectType(measure.GetId()), O::e_Measure2D);
    EXPECT_EQ(set.GetObjectType(-5), O::e_None);
    // Asked for captioned notes, the set answers with an object whose own type is the plain
    // e_Note. The variant in the question selects the kind and does not filter within it.
    EXPECT_EQ(set.GetObjectIds(O::e_Note_WithCaption), std::vector<int>{note.GetId()});
    EXPECT_TRUE(set.GetObjectIds(O::e_Measure3D).empty());

    double value = 0.0;
    std::string text;
    EXPECT_FALSE(set.GetMeasureValue(note.GetId(), value, text));
    // -1 means "no measure". Zero could not serve, since it is the kind of an angle.
    EXPECT_EQ(set.GetMeasureKind(note.GetId()), -1);
    EXPECT_FALSE(set.GetMeasureValue(measure.GetId(), value, text))
        << "an object of the kind that is no 2D measure";
    EXPECT_EQ(set.GetMeasureKind(measure.GetId()), -1);

    // Emptying a collection takes another path than DeleteObject, which reports an OnDeletion for
    // the object it removes.
    set.ClearCollection(O::e_Note);
    EXPECT_FALSE(set.Contains(note.GetId()));
    EXPECT_TRUE(notes.CallsOf("OnDeletion").empty()) << "clearing reports nothing";
}

TEST_F(ObjectSet, ObjectsAreShownColouredAndDeletedById) {
    const TestShape shape = Put(K::Implant);
    set.SetObjectVisible(shape.GetId(), true);
    EXPECT_TRUE(shape.GetPimpl().GetState().IsVisible());
    // Three different components, so that swapped channels would show. 0.25 is exact in binary and
    // can be compared with EXPECT_EQ.
    set.SetObjectColor(shape.GetId(), Visualization::Entities::Color(0.5, 0.25, 1.0));
    EXPECT_EQ(shape.GetPimpl().color.GetGreen(), 0.25);
    // An absent id has to be passed over quietly; an exception here would fail the test.
    set.SetObjectVisible(-5, true);

    EXPECT_TRUE(set.DeleteObject(shape.GetId()));
    // The second call finds nothing, answers false and must add no second OnDeletion.
    EXPECT_FALSE(set.DeleteObject(shape.GetId()));
    EXPECT_EQ(notes.CallsOf("OnDeletion").size(), 1u);
}

// Two independent flags are at work. SetKindsVisible takes a mask and changes the collections,
// while SetKindShown takes one object type and changes that kind's type state.
TEST_F(ObjectSet, KindVisibilityIsTheCollectionsAndKindsShownAreTheirTypeStates) {
    // 4 is the overlays' bit and 16 the notes'. Grids are outside the mask and stay visible.
    set.SetKindsVisible(4 | 16, false);
    EXPECT_FALSE(set.IsKindVisible(O::e_Overlay));
    // A variant type answers for its whole kind, so the arrow type reads the notes' collection.
    EXPECT_FALSE(set.IsKindVisible(O::e_Note_SimpleArrow));
    EXPECT_TRUE(set.IsKindVisible(O::e_Grid));
    EXPECT_FALSE(set.IsKindVisible(O::e_Segmentation)) << "a type without collection";

    set.SetKindShown(O::e_Mesh, true);
    EXPECT_TRUE(KindTypeState(K::Mesh).IsVisible());
    EXPECT_TRUE(set.IsKindShown(O::e_Mesh));
    EXPECT_FALSE(set.IsKindShown(O::e_Guide));
    // e_None belongs to no kind. Setting it must do nothing, and reading it gives false instead of
    // some other kind's state.
    set.SetKindShown(O::e_None, true);
    EXPECT_FALSE(set.IsKindShown(O::e_None));
}

// The rule is (object visible and collection visible) or selected. The steps switch one term at a
// time, so each expectation depends on the change just before it.
TEST_F(ObjectSet, AClipSurfaceIsShownWhileItAndItsKindAreVisibleOrWhileItIsSelected) {
    EXPECT_FALSE(set.HasShownClipSurface());
    const TestShape surface = Put(K::ClipSurface);
    EXPECT_FALSE(set.HasShownClipSurface()) << "a new object is hidden";
    surface.GetPimpl().GetState().SetVisible(true);
    EXPECT_TRUE(set.HasShownClipSurface());
    // 8192 is the clip surfaces' bit. The object itself is still visible, so the false answer
    // comes from its collection alone.
    set.SetKindsVisible(8192, false);
    EXPECT_FALSE(set.HasShownClipSurface());
    // Selection wins although the collection is still hidden.
    surface.GetPimpl().GetState().SetSelected(true);
    EXPECT_TRUE(set.HasShownClipSurface());
}

// Activating and clearing go through the set, yet the signals start in the document. The set has
// to relay them under its own names.
TEST_F(ObjectSet, TheActiveClipSurfaceIdIsMinusOneWithoutOneAndItsSignalsReachTheSet) {
    Relays relays(set, document);
    EXPECT_EQ(set.GetActiveClipSurfaceId(), -1);
    EXPECT_EQ(set.GetActiveClipSurface(), nullptr);
    const TestShape surface = Put(K::ClipSurface);
    // One above the only surface's id names no clip surface, so the lookup gives null.
    EXPECT_EQ(set.GetClipSurface(surface.GetId() + 1), nullptr);
    set.SetActiveClipSurfaceId(surface.GetId());
    EXPECT_EQ(set.GetActiveClipSurfaceId(), surface.GetId());
    set.ClearActiveClipSurfaceId();
    EXPECT_EQ(relays.calls,
              (std::vector<std::string>{"set.ActiveSet(" + std::to_string(surface.GetId()) + ")",
                                        "set.ActiveCleared"}));
    // An object of the kind that is no clip surface is answered as none.
    set.SetActiveClipSurfaceId(surface.GetId());
    // The shape has the clip surface kind but is a TestShape, not a ClipSurface. For such an
    // object the active lookup throws, while the lookup by id gives null.
    EXPECT_THROW(set.GetActiveClipSurface(), Visualization::VisuNullPointerException);
    EXPECT_EQ(set.GetClipSurface(surface.GetId()), nullptr);
}

// Upwards, a completed object becomes set.ObjectAdded, a changed value set.MeasureChanged, and a
// deleted clip surface set.ObjectsChanged. Downwards, ObjectInserted, ContoursChanged and
// ClippingChanged become the document's ObjectAdded, ClipSurfaceCleared and ClipApplied.
TEST_F(ObjectSet, SignalsTravelBetweenTheDocumentAndTheSet) {
    Relays relays(set, document);
    const TestShape surface = Put(K::ClipSurface);
    const TestShape measure = Put(K::Measure2D);
    GraphicObjectsSignals& signals = document.GetSignals();
    // 7 and 8 are passed on as they come, with no object of that id stored. Upward relaying
    // therefore does no lookup.
    signals.ObjectCompleted.Emit(&signals, 7);
    signals.ObjectValueChanged.Emit(&signals, 8);
    set.DeleteObject(surface.GetId());
    set.ObjectInserted.Emit(&set, measure.GetId());
    // Downward the id has to be turned into an object, since the document's signal carries one. An
    // unknown id is dropped, and the expected list has no entry for it.
    set.ObjectInserted.Emit(&set, -5);
    set.ContoursChanged.Emit(&set);
    set.ClippingChanged.Emit(&set);
    EXPECT_EQ(relays.calls,
              (std::vector<std::string>{"set.ObjectAdded(7)", "set.MeasureChanged(8)", "set.ObjectsChanged",
                                        "document.ObjectAdded(" + std::to_string(measure.GetId()) + ")",
                                        "document.ClipSurfaceCleared", "document.ClipApplied"}));
}

// AnnounceObject raises the document's ObjectAdded only. If set.ObjectAdded appeared as well, the
// application would hear of objects that it is announcing itself.
TEST_F(ObjectSet, AnAnnouncedObjectReachesTheDocumentsViewsAndNotTheApplication) {
    Relays relays(set, document);
    const TestShape measure = Put(K::Measure2D);
    const TestShape note = Put(K::Note);
    set.AnnounceObject(note.GetId());
    set.AnnounceObject(measure.GetId());
    // No object has this id, so nothing is announced and the list ends with the measure.
    set.AnnounceObject(-5);
    EXPECT_EQ(relays.calls, (std::vector<std::string>{"document.ObjectAdded(" + std::to_string(note.GetId()) + ")",
                                                      "document.ObjectAdded(" + std::to_string(measure.GetId()) +
                                                          ")"}));
}

TEST_F(ObjectSet, TheFacadeWorksOnTheDocumentsClipSurfaces) {
    using Surface = Visualization::GraphicObjects::ClipSurface;
    // Kind 1 is a 3D surface and kind 0, used further down, a 2D one. Some operations are open to
    // one of them only.
    Surface made(1);
    // The outline repeats its first point to close the triangle. This one cut is the single step
    // counted below.
    made.AddCut(Visualization::Entities::Line({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {0, 0, 0}}), {0, 0, 1}, true);
    // As the current object the surface is in no collection yet. It is therefore found as the
    // active surface but not by its id.
    document.SetCurrentObject(RefTo(made));
    IGraphicObjectSet::ClipSurface* active = set.GetActiveClipSurface();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetId(), made.GetId());
    EXPECT_EQ(set.GetClipSurface(made.GetId()), nullptr) << "not stored yet";
    EXPECT_EQ(active->GetStepCount(), 1);
    // With its only cut undone the surface has nothing left and is not valid. The redo below is
    // needed for the description to be valid later on.
    active->Undo();
    EXPECT_TRUE(active->CanRedo());
    EXPECT_FALSE(active->IsValid());
    active->Redo();
    active->SetName("lower jaw");
    // Connected only now, because making the surface current has already raised the document's
    // ObjectAdded, which would otherwise stand in the list.
    Relays relays(set, document);
    set.StoreCurrentClipSurface();
    active->Finish();
    EXPECT_EQ(set.GetObjectIds(O::e_ClipSurface), std::vector<int>{made.GetId()});
    // Kept and finished, the region is announced as every new object is (the application lists it).
    EXPECT_EQ(relays.calls, std::vector<std::string>{"set.ObjectAdded(" + std::to_string(made.GetId()) + ")"});
    // The surface stays in the collection but is no longer active: no active id was set, so the
    // current object was the only thing that made it so.
    set.ClearCurrentObject();
    EXPECT_EQ(set.GetActiveClipSurface(), nullptr);

    IGraphicObjectSet::ClipSurface* stored = set.GetClipSurface(made.GetId());
    ASSERT_NE(stored, nullptr);
    const ClipSurfaceContainer description = stored->GetDescription();
    EXPECT_EQ(description.name, "lower jaw");
    EXPECT_EQ(description.objectType, O::e_ClipSurface_3D);
    EXPECT_TRUE(description.valid);
    // Written through the facade and read through the test's own handle, which shows that both
    // stand for one surface.
    stored->SetVolume(3.5);
    EXPECT_EQ(made.GetVolumeMeasure(), 3.5);
    // Taken before Clear, since the outline has to come back from this string alone.
    const std::string kept = stored->Serialize();
    stored->Clear();
    EXPECT_EQ(made.GetOutlineCount(), 0u);
    stored->Restore(kept);
    EXPECT_EQ(made.GetOutlineCount(), 1u) << "restored into the same surface";
    // The surface is 3D already, so there is nothing to convert. The 2D surface below answers true
    // to the same call.
    EXPECT_FALSE(stored->ConvertTo3D());
    // Contours by view belong to 2D surfaces; asking a 3D one is refused with an exception.
    EXPECT_THROW(stored->IsContourInside(PipelineType::PL_O1), Visualization::VisuException);

    // A 2D surface: its contours by view, and the oblique planes' state kept byte for byte.
    Surface flat(0);
    // Three corners of one contour, all drawn in the same view, so a single entry is expected in
    // the list of views.
    for (const Vector3d& point : {Vector3d(1, 1, 0), Vector3d(9, 1, 0), Vector3d(1, 9, 0)})
        flat.AddContourPoint(point, point, PipelineType::PL_O2);
    flat.CloseContour({0, 0, 1});
    document.GetClipSurfaces().Add(flat);
    IGraphicObjectSet::ClipSurface* contours = set.GetClipSurface(flat.GetId());
    ASSERT_NE(contours, nullptr);
    EXPECT_EQ(contours->GetContourPipelineTypes(), std::vector<int>{PipelineType::PL_O2});
    // The true returned here is not the new state: the contour counted as inside before and is
    // outside afterwards.
    EXPECT_TRUE(contours->ToggleContourInside(PipelineType::PL_O2));
    EXPECT_FALSE(contours->IsContourInside(PipelineType::PL_O2));
    // The matrix is read row by row and moves x by 100, so the second corner goes from 9 to 9 +
    // 100 = 109.
    contours->SetContourPlane(PipelineType::PL_O2, {1, 0, 0, 100, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    EXPECT_EQ(flat.GetOutline(0).GetPoint(1).x, 109.0);
    OrientedPlanesState state;
    // Six different numbers, one of them negative, so that a swapped or truncated bound would
    // show.
    state.extent = {-3, 250, 0, 511, 7, 399};
    state.matrices[1][5] = -0.25;
    contours->SetOrientedState(state);
    OrientedPlanesState back;
    contours->GetOrientedState(back);
    EXPECT_EQ(back.extent, state.extent);
    EXPECT_EQ(back.matrices, state.matrices);
    // A separate surface filled only from the written bytes, so the value found in it must have
    // travelled with them and not through shared memory.
    Surface read;
    read.Read(flat.Write());
    std::array<double, 3> centre{};
    Surface::PlaneMatrices matrices{};
    read.GetPlanes(centre, matrices);
    EXPECT_EQ(matrices[1][5], -0.25) << "the state travels in the surface's planes block";
    EXPECT_TRUE(contours->ConvertTo3D());
    EXPECT_EQ(flat.GetSurfaceKind(), 1);

    // A surface the document lets go is released at once.
    set.DeleteObject(flat.GetId());
    EXPECT_EQ(set.GetClipSurface(flat.GetId()), nullptr);
    EXPECT_EQ(flat.GetPimpl().GetHandleCount(), 1) << "only the test's handle is left";
}

TEST_F(ObjectSet, TheClipperClipsByTheSetsClipSurfaces) {
    Visualization::GraphicObjects::VolumeClipper clipper;
    // The clipper gets the set before any surface is in it, so the surfaces have to be looked up
    // when it clips and not when it is bound.
    set.GiveToClipper(clipper);
    Visualization::GraphicObjects::ClipSurface surface(1);
    // Corners at 1.5 keep the voxel centres off the edges. A centre is inside when x and y are at
    // least 2 and x + y is below 7.5: for y = 2 that gives x = 2 to 5, and for y = 5 only x = 2.
    surface.AddCut(Visualization::Entities::Line({{1.5, 1.5, 0}, {6, 1.5, 0}, {1.5, 6, 0}, {1.5, 1.5, 0}}),
                   {0, 0, 1}, true);
    document.GetClipSurfaces().Add(surface);
    KindTypeState(K::ClipSurface).SetVisible(true);
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(8, 8, 2);
    // The scalars are allocated but not filled, because the expected volume counts voxels and not
    // their values. With VTK's default spacing of 1 each voxel adds 1, which gives 20 in all.
    image->AllocateScalars(VTK_SHORT, 1);
    clipper.SetInput(image);
    // The facade's ClippingChanged clips at once.
    set.ClippingChanged.Emit(&set);
    // The triangle's voxel centres: (2..5, 2), (2..4, 3), (2..3, 4), (2, 5), on both slices.
    EXPECT_DOUBLE_EQ(clipper.GetVolume(), 2 * (4 + 3 + 2 + 1));
}

TEST_F(ObjectSet, MeasuresAnswerTheirValueTextAndKindAndNotesTheirTexts) {
    // The preferences are a singleton, so the spacing set here would reach later tests; it is set
    // back to -1 once the measures have been checked.
    CVisuPreferences::Instance().SetVoxelSpacing(0.1, 0.1, 0.1);
    Measure2D angle = Measure2D::Create(Measure2D::Angle, PipelineType::PL_Z, 0);
    // The second point is the vertex: one arm runs along x and the other along y, which makes 90
    // degrees.
    for (const Vector3d& point : {Vector3d(10, 0, 0), Vector3d(0, 0, 0), Vector3d(0, 10, 0)})
        angle.AddPoint(point);
    document.GetMeasures2D().Add(angle);
    double value = 0.0;
    std::string text;
    ASSERT_TRUE(set.GetMeasureValue(angle.GetId(), value, text));
    EXPECT_DOUBLE_EQ(value, 90.0);
    // C2 B0 are the two UTF-8 bytes of the degree sign. A single B0 byte would be Latin-1.
    EXPECT_EQ(text, "90\xC2\xB0") << "the application gets UTF-8";
    EXPECT_EQ(set.GetMeasureKind(angle.GetId()), 0);

    Measure2D current = Measure2D::Create(Measure2D::Polyline, PipelineType::PL_Z, 0);
    // The polyline is added to no collection, so its kind can only be answered by way of the
    // current object.
    document.SetCurrentObject(RefTo(current));
    EXPECT_EQ(set.GetMeasureKind(current.GetId()), 1) << "the measure being made answers too";
    CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);

    Note note = Note::Create(Note::WithCaption, PipelineType::PL_Z, 0, LayoutType::LYT_3DACS);
    document.GetNotes().Add(note);
    EXPECT_TRUE(set.SetNote(note.GetId(), "A1", "line\nnext"));
    EXPECT_EQ(note.GetLabel(), "A1");
    EXPECT_EQ(note.GetText(), "line\nnext");
    // The id exists but belongs to a measure. It is refused like an unknown id, with false and no
    // exception.
    EXPECT_FALSE(set.SetNote(angle.GetId(), "x", "y")) << "no note";
    EXPECT_FALSE(set.SetNote(-5, "x", "y"));
}

TEST_F(ObjectSet, NotesAreSortedByTheirNumbers) {
    // This local hides the fixture's recorder of the same name. It shares the document's list, so
    // the order made by SortNotes is visible through it.
    NoteCollection notes = document.GetNotes();
    // Sorted as text these would come out as 10, 2, 3. Only a comparison by number gives 2, 3, 10.
    for (const char* label : {"3", "10", "2"}) {
        Note note = Note::Create(Note::WithCaption, PipelineType::PL_Z, 0, LayoutType::LYT_3DACS);
        note.SetLabel(label);
        notes.Add(note);
    }
    set.SortNotes();
    std::vector<std::string> labels;
    for (unsigned i = 0; i < notes.GetCount(); ++i)
        labels.push_back(notes.GetAt(i).GetLabel());
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "3", "10"}));
}

TEST_F(ObjectSet, AnAttachedMeasureReachesTheSetAndRedrawsOnItsPreferences) {
    Relays relays(set, document);
    Measure2D segment = Measure2D::Create(Measure2D::Segment, PipelineType::PL_Z, 0);
    segment.AddPoint(Vector3d(0, 0, 0));
    segment.AddPoint(Vector3d(5, 0, 0));
    document.GetMeasures2D().Add(segment);
    // The same object as the segment, reached through the document, so attaching it also covers
    // changes made through the segment's own handle.
    const GraphicObjectRef stored = document.GetObjectById(segment.GetId());
    segment.MoveItem(1, Vector3d(6, 0, 0), 0);
    EXPECT_TRUE(relays.calls.empty()) << "not attached yet";

    // Being in the collection is not enough: the move above reached nobody. After these two calls
    // the measure's own changes travel through the document to the set.
    document.AttachObject(stored);
    document.ConnectObject(stored);
    struct Redraws : VisuObject {
        int count = 0;
        void OnChanged() { ++count; }
    } redraws;
    segment.GetSignals().Changed.Connect(&redraws, &Redraws::OnChanged);
    segment.MoveItem(1, Vector3d(7, 0, 0), 0);
    // Completion is what makes the set report the object as added, and another value report
    // follows it.
    segment.Complete();
    const std::string id = std::to_string(segment.GetId());
    EXPECT_EQ(relays.calls,
              (std::vector<std::string>{"set.MeasureChanged(" + id + ")", "set.ObjectAdded(" + id + ")",
                                        "set.MeasureChanged(" + id + ")"}));

    redraws.count = 0;
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    const int unit = preferences.GetLengthUnit();
    // The unit is set to the value it already has, and a redraw is still expected. The setter
    // signals without comparing, and the shared preference stays as it was.
    preferences.SetLengthUnit(unit);
    EXPECT_EQ(redraws.count, 1) << "a new length unit";
    const int size = preferences.GetMeasureFontSize();
    // Up by one and back again: two changes and two redraws, 1 + 2 = 3 in total, with the font
    // size left as it was found.
    preferences.SetMeasureFontSize(size + 1);
    preferences.SetMeasureFontSize(size);
    EXPECT_EQ(redraws.count, 3) << "the label font size";
}

TEST_F(ObjectSet, PublishingMakesTheSetsDocumentTheCurrentOne) {
    GraphicObjectsSource& source = GraphicObjectsSource::Instance();
    // The source is a singleton. Its document is kept here and put back at the end, or later tests
    // would work on this one.
    const VisuGraphicObjects before = source.GetGraphicObjects();
    set.PublishAsCurrent();
    EXPECT_TRUE(source.GetGraphicObjects() == document);
    // The new set has to own a document of its own; sharing this one would let changes to the
    // "empty" set reach it.
    const auto empty = set.CreateEmpty();
    ASSERT_NE(dynamic_cast<VisuGraphicObjectSet*>(empty.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<VisuGraphicObjectSet&>(*empty).GetDocument() != document);
    source.SetGraphicObjects(before);
}

TEST(ObjectSetFactory, TheInstalledFactoryMakesSetsOverDocumentsUntilItsTokenGoes) {
    {
        // The factory stays installed as long as this token lives. Locals go in reverse order, so
        // the set made below is destroyed before the token, and Create gives null after the block.
        const Orvane::ServiceToken token = InstallGraphicObjectSets();
        const std::unique_ptr<IGraphicObjectSet> made = IGraphicObjectSet::Create();
        EXPECT_NE(dynamic_cast<VisuGraphicObjectSet*>(made.get()), nullptr);
    }
    EXPECT_EQ(IGraphicObjectSet::Create(), nullptr);
}

} // namespace
