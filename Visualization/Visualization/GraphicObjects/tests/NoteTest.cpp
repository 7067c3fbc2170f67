// Notes: placing one, its description, and the caption numbers its collection gives.
#include "TestGraphicObjects.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Preferences/GlobalColorFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using K = GraphicObjectKind;
using L = LayoutType;
using P = PipelineType;

// Lists the labels in collection order, with an empty string for a note that has none, so one
// comparison checks the numbers and the order together.
std::vector<std::string> LabelsOf(const NoteCollection& collection) {
    std::vector<std::string> labels;
    for (unsigned i = 0; i < collection.GetCount(); ++i)
        labels.push_back(collection.GetAt(i).GetLabel());
    return labels;
}

// With the default empty label the number is left to the collection that the note is added to. No
// points are set, so these notes are incomplete, and the collections take them all the same.
Note Captioned(int layoutType, const std::string& label = "", int pipelineType = P::PL_Z) {
    Note note = Note::Create(Note::WithCaption, pipelineType, 0, layoutType);
    note.SetLabel(label);
    return note;
}

// The creating and visible flags of the kind and the colour of the note type are shared by the
// whole process, so each test starts from cleared states and puts the colour back.
class NoteTest : public ::testing::Test {
protected:
    NoteTest() { ClearTypeStates(); }
    ~NoteTest() override {
        ClearTypeStates();
        Visualization::SetObjectTypeColor(ObjectType::e_Note, m_NoteColor);
    }

private:
    // Members are initialised before the test body runs, so this holds the colour from before any
    // change the test makes.
    const Visualization::Entities::Color m_NoteColor = Visualization::GetObjectTypeColor(ObjectType::e_Note);
};

TEST_F(NoteTest, ANoteIsCompleteWithTwoDistinctPoints) {
    Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, L::LYT_3DACS);
    EXPECT_TRUE(note.GetState().IsVisible());
    EXPECT_TRUE(note.GetState().IsSelected());
    EXPECT_FALSE(note.IsComplete());
    note.SetArrowPoint(5, 5, 0);
    EXPECT_FALSE(note.IsComplete()) << "one point";
    // Having both points is not enough: they must differ, so a click without a drag does not make
    // a finished note. A difference of 1 in y is sufficient.
    note.SetCaptionPoint(5, 5, 0);
    EXPECT_FALSE(note.IsComplete()) << "two equal points";
    note.SetCaptionPoint(5, 6, 0);
    EXPECT_TRUE(note.IsComplete());
}

TEST_F(NoteTest, ANoteBeingPlacedIsWhiteUntilCompleteGivesItTheNoteColourAgain) {
    // Green is neither the white of a note being placed nor likely to be mistaken for it, so each
    // change of colour can be seen.
    Visualization::SetObjectTypeColor(ObjectType::e_Note, Visualization::Entities::Color(0, 1, 0));
    Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, L::LYT_3DACS);
    EXPECT_EQ(note.GetColor(), Visualization::Entities::Color(0, 1, 0));
    // Without an arrow point there is nothing to drag a caption from, so the call changes neither
    // the points nor the colour.
    note.UpdateCreation(Vector3d(9, 9, 0));
    EXPECT_FALSE(note.HasCaptionPoint()) << "nothing before the arrow point";
    EXPECT_EQ(note.GetColor(), Visualization::Entities::Color(0, 1, 0));

    note.SetArrowPoint(1, 1, 0);
    note.UpdateCreation(Vector3d(9, 9, 0));
    EXPECT_EQ(note.GetCaptionPoint().x, 9.0);
    EXPECT_EQ(note.GetColor(), Visualization::Entities::Color(1, 1, 1));

    // Both flags are raised by hand so that the checks after Complete show that it lowers them.
    KindTypeState(K::Note).SetCreating(true);
    note.GetState().SetManipulated(true);
    int completed = 0;
    // The receiver has to derive from VisuObject to be connected. It counts through a pointer, so
    // the result stays in a local variable of the test.
    struct Counter : VisuObject {
        int* count;
        void OnCompleted(int) { ++*count; }
    } counter;
    counter.count = &completed;
    note.GetSignals().Completed.Connect(&counter, &Counter::OnCompleted);
    note.Complete();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(note.GetColor(), Visualization::Entities::Color(0, 1, 0));
    EXPECT_FALSE(KindTypeState(K::Note).IsCreating());
    EXPECT_FALSE(note.GetState().IsManipulated());
}

TEST_F(NoteTest, TheDescriptionTellsTheTypeLayoutLabelAndText) {
    Note note = Note::Create(Note::SimpleArrow, P::PL_PANO, 2, L::LYT_PANORAMIC);
    note.SetLabel("A");
    note.SetText("text");
    const ObjectInfo info = note.GetObjectInfo();
    const auto& record = dynamic_cast<const CNoteObjectContainer&>(*info.GetContainer());
    EXPECT_EQ(record.objectType, ObjectType::e_Note_SimpleArrow);
    EXPECT_EQ(record.view, P::PL_PANO);
    EXPECT_EQ(record.layout, L::LYT_PANORAMIC);
    // The offset in the record is the view index given to Create.
    EXPECT_EQ(record.offset, 2);
    EXPECT_EQ(record.label, "A");
    EXPECT_EQ(record.caption, "text");
    // The setter takes any number. The invalid type is noticed when the note is described or
    // written, and both then throw.
    note.SetNoteType(5);
    EXPECT_THROW(note.GetObjectInfo(), Visualization::VisuException);
    EXPECT_THROW(note.Write(), Visualization::VisuException);
}

TEST_F(NoteTest, CaptionsAreNumberedPerLayoutType) {
    NoteCollection notes;
    for (int i = 0; i < 3; ++i)
        notes.Add(Captioned(L::LYT_3DACS));
    notes.Add(Captioned(L::LYT_PANORAMIC));
    notes.Add(Note::Create(Note::SimpleArrow, P::PL_Z, 0, L::LYT_3DACS));
    // The panoramic caption starts at 1 again because each layout type has its own counter. The
    // arrow gets no label and uses up no number.
    EXPECT_EQ(LabelsOf(notes), (std::vector<std::string>{"1", "2", "3", "1", ""}));
}

TEST_F(NoteTest, ALabelGivenRaisesTheNumberingAndNeverLowersIt) {
    const struct {
        const char* name;
        std::vector<std::string> labels;
        std::vector<std::string> expected;
    } rows[] = {
        {"7 then an empty label", {"7", ""}, {"7", "8"}},
        {"3 after 7 does not lower", {"7", "3", ""}, {"7", "3", "8"}},
        {"a label without digits counts as 1", {"A", ""}, {"A", "2"}},
        {"leading digits count", {"12b", ""}, {"12b", "13"}},
        {"the largest integer stays", {"99999999999", ""}, {"99999999999", "2147483647"}},
    };
    for (const auto& row : rows) {
        NoteCollection notes;
        for (const std::string& label : row.labels)
            notes.Add(Captioned(L::LYT_3DACS, label));
        EXPECT_EQ(LabelsOf(notes), row.expected) << row.name;
    }
}

TEST_F(NoteTest, RemovingTheLastCaptionOfALayoutTypeStartsItsNumberingAgain) {
    NoteCollection notes;
    const Note first = Captioned(L::LYT_3DACS);
    const Note second = Captioned(L::LYT_3DACS);
    const Note arrow = Note::Create(Note::SimpleArrow, P::PL_Z, 0, L::LYT_3DACS);
    const Note other = Captioned(L::LYT_PANORAMIC);
    for (const Note& note : {first, second, arrow, other})
        notes.Add(note);
    // An arrow has no number, so removing it does not touch the counter of its layout type.
    notes.Remove(arrow);
    notes.Remove(first);
    // The counter is not lowered when a caption goes: it stays at 2 until the last caption of the
    // type is removed, and then it is dropped.
    EXPECT_EQ(notes.GetLabels().GetCounter(L::LYT_3DACS), 2) << "one caption of the type is left";
    notes.Remove(second.GetId());
    EXPECT_FALSE(notes.GetLabels().HasCounter(L::LYT_3DACS));
    EXPECT_TRUE(notes.GetLabels().HasCounter(L::LYT_PANORAMIC));
    notes.Add(Captioned(L::LYT_3DACS));
    // The panoramic note is the one left at index 0, so the new note is at index 1.
    EXPECT_EQ(notes.GetAt(1).GetLabel(), "1");
    // An id that no note has is ignored and does not throw.
    notes.Remove(-5);

    // Unlike Remove, Clear leaves the counters alone. The caption added above had used number 1,
    // so the next one gets 2.
    notes.Clear();
    notes.Add(Captioned(L::LYT_3DACS));
    EXPECT_EQ(notes.GetAt(0).GetLabel(), "2") << "clearing keeps the numbering";
}

TEST_F(NoteTest, DeletingANoteFromTheDocumentRestartsTheNumberingToo) {
    VisuGraphicObjects document;
    NoteCollection notes = document.GetNotes();
    const Note note = Captioned(L::LYT_3DACS);
    notes.Add(note);
    // The note is deleted through the document and not through the collection handle, and this way
    // must drop the counter as well. Otherwise the next label would be 2.
    document.DeleteObject(note.GetId());
    document.GetNotes().Add(Captioned(L::LYT_3DACS));
    EXPECT_EQ(LabelsOf(document.GetNotes()), std::vector<std::string>{"1"});
}

TEST_F(NoteTest, CollectionsFromOneDocumentShareTheNumbers) {
    VisuGraphicObjects document;
    // Each call to GetNotes gives a handle to the same notes and counters, so the second note
    // continues at 2 although the first handle is gone.
    document.GetNotes().Add(Captioned(L::LYT_3DACS));
    document.GetNotes().Add(Captioned(L::LYT_3DACS));
    EXPECT_EQ(LabelsOf(document.GetNotes()), (std::vector<std::string>{"1", "2"}));
}

TEST_F(NoteTest, SortingOrdersByTheNumberOfTheLabels) {
    NoteCollection notes;
    for (const char* label : {"10", "2", "x", "1"})
        notes.Add(Captioned(L::LYT_3DACS, label));
    notes.SortByLabel();
    // Compared as text, "10" would come before "2". The label without digits ends up in front of
    // the numbers.
    EXPECT_EQ(LabelsOf(notes), (std::vector<std::string>{"x", "1", "2", "10"}));
}

TEST_F(NoteTest, SelectionsNumberTheirNotesAfresh) {
    NoteCollection notes;
    notes.Add(Captioned(L::LYT_3DACS, "5", P::PL_Z));
    notes.Add(Captioned(L::LYT_PANORAMIC, "6", P::PL_Z));
    notes.Add(Captioned(L::LYT_3DACS, "7", P::PL_X));
    notes.Add(Note::Create(Note::SimpleArrow, P::PL_Z, 0, L::LYT_3DACS));
    // LYT_NONE stands for no restriction on the layout type. The arrow counts here too, so the
    // three are labels 5, 6 and the arrow.
    const NoteCollection inZ = notes.SelectByPipeline(P::PL_Z, L::LYT_NONE);
    EXPECT_EQ(inZ.GetCount(), 3u) << "every layout type";
    EXPECT_EQ(notes.SelectByPipeline(P::PL_Z, L::LYT_3DACS).GetCount(), 2u);
    EXPECT_EQ(notes.SelectByNoteType(Note::WithCaption, L::LYT_NONE).GetCount(), 3u);

    // A note whose label was emptied is numbered by the selection's own counters, and keeps it.
    notes.GetAt(0).SetLabel("");
    // Building the selection changes the note itself: it is shared with the source collection,
    // where the new label 1 is seen. The source's own counter is at 7 and would have given 8.
    const NoteCollection selected = notes.SelectByPipeline(P::PL_Z, L::LYT_3DACS);
    EXPECT_EQ(notes.GetAt(0).GetLabel(), "1");
    EXPECT_EQ(selected.GetLabels().GetCounter(L::LYT_3DACS), 1);
}

TEST_F(NoteTest, HidingTheNotesDropsTheirSelection) {
    NoteCollection notes;
    const Note note = Captioned(L::LYT_3DACS);
    notes.Add(note);
    KindTypeState(K::Note).SetVisible(true);
    // A note is selected from its creation, so the selection checked below was dropped by this
    // call.
    notes.SetVisible(false);
    EXPECT_FALSE(KindTypeState(K::Note).IsVisible());
    EXPECT_FALSE(note.GetState().IsSelected());
    // The collection holds one note, so index 3 is out of range and GetAt throws.
    EXPECT_THROW(notes.GetAt(3), Visualization::VisuOutOfBoundException);
}

} // namespace
