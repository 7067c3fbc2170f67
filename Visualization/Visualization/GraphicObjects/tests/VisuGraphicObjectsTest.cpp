// The graphic-objects document: its interaction mode and the kinds' states it sets, the current
// object, lookups, visibility, deletion and the active clip surface.
#include "TestGraphicObjects.h"
#include "TestRecorders.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using K = GraphicObjectKind;
using O = ObjectType;

// Writes down the document's signals as "Name(argument)".
class DocumentSignals : public VisuObject {
public:
    // Listens to the document directly, without a set in between. Connecting does not replay
    // earlier events, so a test has to create this before the steps it wants recorded.
    explicit DocumentSignals(const VisuGraphicObjects& document) {
        GraphicObjectsSignals& s = document.GetSignals();
        s.ObjectAdded.Connect(this, &DocumentSignals::OnAdded);
        s.ClipSurfacesChanged.Connect(this, &DocumentSignals::OnClipSurfacesChanged);
        s.ActiveClipSurfaceSet.Connect(this, &DocumentSignals::OnActiveSet);
        s.ActiveClipSurfaceCleared.Connect(this, &DocumentSignals::OnActiveCleared);
    }
    // Only the id is written down. The recorder keeps no handle, so the handle counts checked in
    // the tests are not disturbed.
    void OnAdded(GraphicObjectRef object) {
        calls.push_back("Added(" + std::to_string(object->GetId()) + ")");
    }
    void OnClipSurfacesChanged() { calls.emplace_back("ClipSurfacesChanged()"); }
    void OnActiveSet(int id) { calls.push_back("ActiveSet(" + std::to_string(id) + ")"); }
    void OnActiveCleared() { calls.emplace_back("ActiveCleared()"); }
    // In order of arrival, which lets a test check that one event comes before another.
    std::vector<std::string> calls;
};

// The document is tested without the facade. The type states are shared by everything in the
// process, so a flag left by an earlier test would distort the strings built by Kinds; hence the
// clearing before and after.
class Document : public ::testing::Test {
protected:
    Document() { ClearTypeStates(); }
    ~Document() override { ClearTypeStates(); }

    // A new object of the kind put into the document's collection of that kind.
    TestShape Put(K kind, int pipelineType = 0) {
        TestShape shape(kind, pipelineType);
        document.GetCollection(kind).GetList().Append(RefTo(shape));
        return shape;
    }
    // The object enters no collection; the document holds it as current only. While it does, two
    // handles exist, the document's and the returned one.
    TestShape MakeCurrent(K kind) {
        TestShape shape(kind);
        document.SetCurrentObject(RefTo(shape));
        return shape;
    }
    // Reads one flag of each kind's type state into a string with a '1' or '0' per kind, in enum
    // order. With just the notes creating, the result is "00010000000", so a failed comparison
    // shows at once which kinds are off.
    static std::string Kinds(bool (TypeState::*flag)() const) {
        std::string on;
        for (int kind = 0; kind < GraphicObjectKindCount; ++kind)
            on += (KindTypeState(static_cast<K>(kind)).*flag)() ? '1' : '0';
        return on;
    }

    // Declared before the document, so it exists while the document is built and outlives it.
    TestRecorders::RecordingNotification notes;
    VisuGraphicObjects document;
};

TEST_F(Document, ANewDocumentIsIdleAndEmpty) {
    EXPECT_EQ(document.GetMode(), 0);
    EXPECT_EQ(document.GetMask(), 0);
    // The starting variants are 2 for a segment, 1 for a captioned note and 1 for a 3D clip
    // surface.
    EXPECT_EQ(document.GetMeasureVariant(), 2);
    EXPECT_EQ(document.GetNoteVariant(), 1);
    EXPECT_EQ(document.GetClipSurfaceKind(), 1);
    EXPECT_EQ(document.GetOwnerKey(), -1);
    EXPECT_FALSE(document.HasCurrentObject());
    EXPECT_FALSE(document.HasActiveClipSurface());
    EXPECT_EQ(document.GetAllObjects().GetCount(), 0u);
    for (int kind = 0; kind < GraphicObjectKindCount; ++kind)
        EXPECT_TRUE(document.GetCollection(static_cast<K>(kind)).IsVisible()) << kind;
    // Without a current object, or with an unknown id, the getters throw instead of giving null.
    // Callers have to ask HasCurrentObject or Contains first.
    EXPECT_THROW(document.GetCurrentObject(), Visualization::VisuNullPointerException);
    EXPECT_THROW(document.GetObjectById(12), Visualization::VisuNullPointerException);
}

// The mode picks the flag, 2 for creating and 1 for editing, and the mask picks the kinds. Mode 0
// sets neither, even with a full mask.
TEST_F(Document, TheModeAndMaskSetTheKindsCreatingAndEditingFlags) {
    // Kinds in the order of GraphicObjectKind: measures, overlays, grids, notes, canals, implants,
    // guides, resamples, segments, meshes, clip surfaces.
    struct Row {
        int mode;
        int mask;
        const char* creating;
        const char* editing;
    };
    // 1024 and 2048 both reach the segments. 8190 is the sum of the bits from 2 to 4096, so it
    // leaves out the clip surfaces at 8192; the meshes' bit is in it but has no effect, which
    // leaves nine ones.
    const Row rows[] = {
        {2, 2, "10000000000", "00000000000"},         {1, 1024, "00000000000", "00000000100"},
        {2, 1024, "00000000100", "00000000000"},      {2, 2048, "00000000100", "00000000000"},
        {1, 512, "00000000000", "00000001000"},       {1, 8190, "00000000000", "11111111100"},
        {1, 4096, "00000000000", "00000000000"}, // meshes do not follow the mode
        {2, 8192 | 16, "00010000001", "00000000000"}, {0, 8190, "00000000000", "00000000000"},
    };
    // Visibility sits in the same type state as the two flags. One kind is switched on here to
    // show that mode changes leave it alone.
    KindTypeState(K::Grid).SetVisible(true);
    // All rows run on one document, so each also checks that the flags of the row before were
    // taken back. After the row with 8190 in edit mode, for example, nine flags have to fall.
    for (const Row& row : rows) {
        document.SetModeAndMask(row.mode, row.mask);
        EXPECT_EQ(Kinds(&TypeState::IsCreating), row.creating) << row.mode << " " << row.mask;
        EXPECT_EQ(Kinds(&TypeState::IsEditing), row.editing) << row.mode << " " << row.mask;
        EXPECT_EQ(document.GetMode(), row.mode);
        EXPECT_EQ(document.GetMask(), row.mask);
    }
    EXPECT_EQ(Kinds(&TypeState::IsVisible), "00100000000") << "visibility kept";
}

// An object under creation belongs to the mode, mask and variants it was begun with. Changing one
// of them drops it, while setting an equal value must keep it, or a repeated call would throw away
// work in progress.
TEST_F(Document, TheCurrentObjectGoesWhenTheMaskOrTheModeMakesItMeaningless) {
    struct Row {
        const char* what;
        void (*change)(VisuGraphicObjects&);
        bool kept;
    };
    // Each change starts from mode 2 and mask 2, which means creating measures. A different note
    // variant or clip surface kind drops the object too, although neither is what the mask
    // selects.
    const Row rows[] = {
        {"another mask", [](VisuGraphicObjects& d) { d.SetMask(4); }, false},
        {"the same mask", [](VisuGraphicObjects& d) { d.SetMask(2); }, true},
        {"edit mode", [](VisuGraphicObjects& d) { d.SetMode(1); }, false},
        {"create mode again", [](VisuGraphicObjects& d) { d.SetModeAndMask(2, 2); }, true},
        {"an equal measure variant", [](VisuGraphicObjects& d) { d.SetMeasureVariant(2); }, true},
        {"another measure variant", [](VisuGraphicObjects& d) { d.SetMeasureVariant(0); }, false},
        {"an equal note variant", [](VisuGraphicObjects& d) { d.SetNoteVariant(1); }, true},
        {"another note variant", [](VisuGraphicObjects& d) { d.SetNoteVariant(0); }, false},
        {"an equal clip-surface kind", [](VisuGraphicObjects& d) { d.SetClipSurfaceKind(1); }, true},
        {"another clip-surface kind", [](VisuGraphicObjects& d) { d.SetClipSurfaceKind(0); }, false},
    };
    for (const Row& row : rows) {
        // A new document for every row, because a row that drops the object would leave nothing
        // for the next one to test.
        VisuGraphicObjects fresh;
        fresh.SetModeAndMask(2, 2);
        TestShape shape;
        fresh.SetCurrentObject(RefTo(shape));
        row.change(fresh);
        EXPECT_EQ(fresh.HasCurrentObject(), row.kept) << row.what;
        // Two handles are the local shape and the document's own. One means that the document has
        // really let go and not merely stopped reporting the object.
        EXPECT_EQ(shape.GetPimpl().GetHandleCount(), row.kept ? 2 : 1) << row.what;
    }
}

// Lookups by id search the current object as well as the collections, while the lists are built
// from the collections alone. That is why two objects are found here but only one is counted.
TEST_F(Document, ACurrentObjectIsFoundByIdThoughNoCollectionHoldsIt) {
    document.SetModeAndMask(2, 2);
    const TestShape stored = Put(K::Measure2D);
    const TestShape current = MakeCurrent(K::Measure2D);
    EXPECT_TRUE(document.Contains(current.GetId()));
    EXPECT_EQ(document.GetObjectById(current.GetId())->GetId(), current.GetId());
    EXPECT_EQ(document.GetObjectById(stored.GetId())->GetId(), stored.GetId());
    EXPECT_EQ(document.GetAllObjects().GetCount(), 1u) << "the current object is in no list";
    // No collection held the object, so clearing takes it out of reach: its id is now as unknown
    // as one that never existed.
    document.ClearCurrentObject();
    EXPECT_FALSE(document.Contains(current.GetId()));
    EXPECT_THROW(document.GetObjectById(current.GetId()), Visualization::VisuNullPointerException);
}

TEST_F(Document, ANewCurrentObjectIsAnnouncedAndReportedAfterTheOneItReplaces) {
    // The key turns up as the third argument of the OnCreation calls for new objects. The call for
    // the replaced object carries -1 there instead.
    document.SetOwnerKey(1);
    DocumentSignals signals(document);
    const TestShape first = MakeCurrent(K::Note);
    // Replacing gives two reports in a fixed order: first the note with a leading 1, then the
    // measure with a leading 0. Only the new object raises ObjectAdded.
    const TestShape second = MakeCurrent(K::Measure2D);
    EXPECT_EQ(signals.calls, (std::vector<std::string>{"Added(" + std::to_string(first.GetId()) + ")",
                                                       "Added(" + std::to_string(second.GetId()) + ")"}));
    const std::string note = std::to_string(O::e_Note);
    const std::string measure = std::to_string(O::e_Measure2D);
    EXPECT_EQ(notes.CallsOf("OnCreation"),
              (std::vector<std::string>{"OnCreation(0," + note + ",1,0)", "OnCreation(1," + note + ",-1,0)",
                                        "OnCreation(0," + measure + ",1,0)"}));
    EXPECT_EQ(first.GetPimpl().GetHandleCount(), 1) << "the replaced object is released";
}

// The lists join the collections in a fixed order, whatever the order in which the objects were
// made.
TEST_F(Document, TheListsFollowTheCollectionOrder) {
    std::vector<int> order;
    // Starts with the clip surface and ends with the measure, roughly the reverse of the list
    // order, so following insertion order would fail.
    const K kinds[] = {K::ClipSurface, K::Note,      K::Mesh, K::Segment, K::Resample, K::Guide,
                       K::Implant,     K::RootCanal, K::Grid, K::Overlay, K::Measure2D};
    std::vector<TestShape> shapes;
    for (const K kind : kinds)
        shapes.push_back(Put(kind));
    // Finds the shape by its kind, which is enough because exactly one of each was made. The 0 at
    // the end is there for a kind without a shape.
    auto idOf = [&](K kind) {
        for (const TestShape& shape : shapes) {
            if (shape.GetPimpl().kind == kind)
                return shape.GetId();
        }
        return 0;
    };
    auto idsOf = [](const ObjectList& list) {
        std::vector<int> ids;
        for (unsigned i = 0; i < list.GetCount(); ++i)
            ids.push_back(list.GetAt(i)->GetId());
        return ids;
    };
    // This is not the enum's order: notes stand fourth there, but here they come after the meshes,
    // just before the clip surfaces.
    const std::vector<int> all{idOf(K::Measure2D), idOf(K::Overlay), idOf(K::Grid),       idOf(K::RootCanal),
                               idOf(K::Implant),   idOf(K::Guide),   idOf(K::Resample),   idOf(K::Segment),
                               idOf(K::Mesh),      idOf(K::Note),    idOf(K::ClipSurface)};
    EXPECT_EQ(idsOf(document.GetAllObjects()), all);
    std::vector<int> shown = all;
    // Positions 6 and 7 are the resample and the segment; the end of the range is exclusive. These
    // two are not among the display objects, though they do count as 3D objects.
    shown.erase(shown.begin() + 6, shown.begin() + 8);
    EXPECT_EQ(idsOf(document.GetDisplayObjects()), shown);
    EXPECT_EQ(idsOf(document.Get3DObjects()),
              (std::vector<int>{idOf(K::RootCanal), idOf(K::Implant), idOf(K::Guide), idOf(K::Resample),
                                idOf(K::Segment), idOf(K::Mesh)}));
}

TEST_F(Document, VisibilityByMaskReachesTheKindsWithAVisibility) {
    const TestShape selected = Put(K::Note);
    // Leaves the note selected, so that the check further down can show that hiding a kind also
    // takes away the selection of its objects.
    selected.GetPimpl().GetState().SetState(true, true, false);
    // Together the two numbers hold every bit from 2 to 8192. Resamples and segments stay visible
    // all the same, since this mask does not govern their collections.
    document.SetVisibilityByMask(8190 | 8192, false);
    for (int kind = 0; kind < GraphicObjectKindCount; ++kind) {
        const K k = static_cast<K>(kind);
        const bool kept = k == K::Resample || k == K::Segment;
        EXPECT_EQ(document.GetCollection(k).IsVisible(), kept) << kind;
    }
    EXPECT_FALSE(selected.GetPimpl().GetState().IsSelected());

    // Showing the notes sets both the collection's flag and the kind's type state. The measures
    // were hidden by the earlier call and stay so, because bits missing from the mask change
    // nothing.
    document.SetVisibilityByMask(16, true);
    EXPECT_TRUE(document.GetCollection(K::Note).IsVisible());
    EXPECT_TRUE(KindTypeState(K::Note).IsVisible());
    EXPECT_FALSE(document.GetCollection(K::Measure2D).IsVisible());
}

// The typed collection shares the document's list but has a visibility flag of its own. To hide a
// kind, the change has to be made on the document; hiding a collection taken from it has no effect
// there.
TEST_F(Document, ACollectionTakenFromTheDocumentAddsToItButKeepsItsOwnVisibility) {
    TestShapeCollection measures(document.GetCollection(K::Measure2D));
    TestShape shape;
    measures.Add(shape);
    EXPECT_TRUE(document.Contains(shape.GetId()));
    measures.SetVisible(false);
    EXPECT_TRUE(document.GetCollection(K::Measure2D).IsVisible());
    // A typed collection accepts only a collection of its own kind, and refuses the notes' one as
    // soon as it is constructed.
    EXPECT_THROW(TestShapeCollection{document.GetCollection(K::Note)}, Visualization::VisuException);
}

// Every deletion of a stored object is reported to the application with its type and id. The
// document's own signal is raised for a clip surface alone, as the empty list after the measure
// shows.
TEST_F(Document, DeletingReportsTheObjectAndOnlyAClipSurfaceChangesTheClipSurfaces) {
    DocumentSignals signals(document);
    const TestShape measure = Put(K::Measure2D);
    const TestShape surface = Put(K::ClipSurface);
    document.DeleteObject(measure.GetId());
    EXPECT_TRUE(signals.calls.empty());
    document.DeleteObject(surface.GetId());
    EXPECT_EQ(signals.calls, std::vector<std::string>{"ClipSurfacesChanged()"});
    EXPECT_EQ(
        notes.CallsOf("OnDeletion"),
        (std::vector<std::string>{
            "OnDeletion(" + std::to_string(O::e_Measure2D) + "," + std::to_string(measure.GetId()) + ")",
            "OnDeletion(" + std::to_string(O::e_ClipSurface) + "," + std::to_string(surface.GetId()) + ")"}));
    EXPECT_EQ(document.GetAllObjects().GetCount(), 0u);
    // The one handle left is the test's, so neither the list nor the report has kept the object.
    EXPECT_EQ(measure.GetPimpl().GetHandleCount(), 1);

    // A repeated deletion is harmless: no exception, and the count of reports stays at two.
    document.DeleteObject(measure.GetId());
    EXPECT_EQ(notes.CallsOf("OnDeletion").size(), 2u) << "an absent id reports nothing";
}

TEST_F(Document, MeasuresAndNotesOfAPipelineAreDeletedOneByOne) {
    const TestShape onX = Put(K::Measure2D, PipelineType::PL_X);
    const TestShape onY = Put(K::Measure2D, PipelineType::PL_Y);
    const TestShape noteOnX = Put(K::Note, PipelineType::PL_X);
    const TestShape otherNote = Put(K::Note, PipelineType::PL_Z);
    // Both conditions have to hold, measure and pipeline. The measure on Y and the note on X each
    // meet just one and stay.
    document.DeleteMeasuresOfPipeline(PipelineType::PL_X);
    EXPECT_FALSE(document.Contains(onX.GetId()));
    EXPECT_TRUE(document.Contains(onY.GetId()));
    EXPECT_TRUE(document.Contains(noteOnX.GetId())) << "notes are not measures";
    // Passing 0 takes the notes of every pipeline, here X and Z, instead of looking for a pipeline
    // with that number.
    document.DeleteNotesOfPipeline(0);
    EXPECT_FALSE(document.Contains(noteOnX.GetId()));
    EXPECT_FALSE(document.Contains(otherNote.GetId()));
    // One measure and two notes: each deleted object has its own report, not one for the whole
    // call.
    EXPECT_EQ(notes.CallsOf("OnDeletion").size(), 3u);
}

TEST_F(Document, TheActiveClipSurfaceIsTheCurrentOneOrTheOneOfTheActiveId) {
    DocumentSignals signals(document);
    const TestShape first = Put(K::ClipSurface);
    const TestShape second = Put(K::ClipSurface);
    const TestShape measure = Put(K::Measure2D);

    // The id is stored and announced without a look at what it names. It is the later questions
    // that check for a clip surface, so code reacting to ActiveSet cannot take one for granted.
    document.SetActiveClipSurface(measure.GetId());
    EXPECT_FALSE(document.IsActiveClipSurfaceIdValid()) << "a measure is no clip surface";
    EXPECT_FALSE(document.HasActiveClipSurface());

    document.SetActiveClipSurface(first.GetId());
    EXPECT_TRUE(document.HasActiveClipSurface());
    // ActiveCleared comes before the new ActiveSet because the old id named a real clip surface.
    // Moving from the measure's id to the first surface gave no such signal, as the expected list
    // shows.
    document.SetActiveClipSurface(second.GetId());
    const std::string ids[] = {std::to_string(measure.GetId()), std::to_string(first.GetId()),
                               std::to_string(second.GetId())};
    EXPECT_EQ(signals.calls,
              (std::vector<std::string>{"ActiveSet(" + ids[0] + ")", "ActiveSet(" + ids[1] + ")",
                                        "ActiveCleared()", "ActiveSet(" + ids[2] + ")"}));
    EXPECT_EQ(document.GetActiveClipSurfaceId(), second.GetId());

    // With a measure under creation the active id still names the clip surface.
    document.SetModeAndMask(2, 2);
    // The current object counts only if it is itself a clip surface. A measure does not, so the
    // question falls through to the active id.
    MakeCurrent(K::Measure2D);
    EXPECT_TRUE(document.HasActiveClipSurface());
    document.ClearActiveClipSurface();
    // A cleared id reads 0 here, whereas the object set answers -1 to its callers when no surface
    // is active.
    EXPECT_EQ(document.GetActiveClipSurfaceId(), 0);
    EXPECT_FALSE(document.HasActiveClipSurface());
    // The id is still cleared, so the answer rests on the current object alone.
    MakeCurrent(K::ClipSurface);
    EXPECT_TRUE(document.HasActiveClipSurface()) << "a clip surface under creation";
}

// Clicks come in by id and leave as a report of owner key, object type and id. A view may still
// hold the id of a deleted note, so an unknown one must neither throw nor report.
TEST_F(Document, NoteClicksAreReportedWithTheOwnerKeyAndAbsentIdsAreIgnored) {
    document.SetOwnerKey(0);
    const TestShape note = Put(K::Note);
    document.NotifyNoteClicked(note.GetId());
    // No object has an id this far up, so of the three notifications just the first is reported.
    document.NotifyNoteClicked(note.GetId() + 1000);
    document.NotifyNoteActivated(note.GetId() + 1000);
    EXPECT_EQ(notes.CallsOf("OnNoteClicked"),
              std::vector<std::string>{"OnNoteClicked(0," + std::to_string(O::e_Note) + "," +
                                       std::to_string(note.GetId()) + ")"});
}

// Copying gives a second handle on the same document, not a second document. Equality asks whether
// two handles share one, not whether their contents match.
TEST_F(Document, HandlesShareOneDocumentAndTheSourceHoldsTheCurrentOne) {
    VisuGraphicObjects copy(document);
    EXPECT_TRUE(copy == document);
    copy.SetOwnerKey(5);
    EXPECT_EQ(document.GetOwnerKey(), 5);
    VisuGraphicObjects other;
    // Assigning turns the handle to another document and leaves the first one as it was.
    copy = other;
    EXPECT_TRUE(copy != document);
    // Self-assignment must not release the document before taking it again, or the handle would be
    // left with nothing.
    copy = copy;
    EXPECT_TRUE(copy == other);

    GraphicObjectsSource& source = GraphicObjectsSource::Instance();
    // The source is shared by the whole process, so the document it held is put back at the end.
    const VisuGraphicObjects before = source.GetGraphicObjects();
    source.SetGraphicObjects(document);
    EXPECT_TRUE(source.GetGraphicObjects() == document);
    EXPECT_FALSE(source.HasLoadingContext());
    // As with the current object, the getter throws when there is nothing to give, so
    // HasLoadingContext has to be asked first.
    EXPECT_THROW(source.GetLoadingContext(), Visualization::VisuNullPointerException);
    source.SetGraphicObjects(before);
}

// The numbers overlap between the families: 0 is an angle, a simple arrow or a 2D clip surface,
// depending on the function. Each row therefore names the function along with the type.
TEST(GraphicObjectVariants, ObjectTypesMapToTheVariantsAndBack) {
    struct Row {
        int (*toVariant)(int);
        int objectType;
        int variant;
    };
    const Row rows[] = {{ObjectTypeToMeasureVariant, O::e_Measure2D_Segment, 2},
                        {ObjectTypeToMeasureVariant, O::e_Measure2D_Polyline, 1},
                        {ObjectTypeToMeasureVariant, O::e_Measure2D_Angle, 0},
                        {ObjectTypeToNoteVariant, O::e_Note_SimpleArrow, 0},
                        {ObjectTypeToNoteVariant, O::e_Note_WithCaption, 1},
                        {ObjectTypeToClipSurfaceKind, O::e_ClipSurface_2D, 0},
                        {ObjectTypeToClipSurfaceKind, O::e_ClipSurface_3D, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(row.toVariant(row.objectType), row.variant) << O::ToString(row.objectType);
    EXPECT_EQ(MeasureVariantToObjectType(1), O::e_Measure2D_Polyline);
    EXPECT_EQ(NoteVariantToObjectType(0), O::e_Note_SimpleArrow);

    // A measure needs a precise type. Refused are the general measure type, the curved one, which
    // has no variant, and a type from another family. The int casts give the list a single element
    // type.
    for (const int refused : {int(O::e_Measure2D), int(O::e_Measure2D_Curved), int(O::e_Note)})
        EXPECT_THROW(ObjectTypeToMeasureVariant(refused), Visualization::VisuException) << refused;
    EXPECT_THROW(ObjectTypeToNoteVariant(O::e_Note), Visualization::VisuException);
    EXPECT_THROW(ObjectTypeToClipSurfaceKind(O::e_ClipSurface), Visualization::VisuException);
    // Measure variants run from 0 to 2, so 3 is the first value past the end; the -1 below lies
    // just under the range of the notes. Both throw instead of giving some default type.
    EXPECT_THROW(MeasureVariantToObjectType(3), Visualization::VisuException);
    EXPECT_THROW(NoteVariantToObjectType(-1), Visualization::VisuException);
}

} // namespace
