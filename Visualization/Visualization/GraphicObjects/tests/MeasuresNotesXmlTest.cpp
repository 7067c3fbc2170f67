// The XML of the measures and notes: one object's element, the "Measures" and "Notes" elements of their
// collections, damaged elements among good ones, and texts that independent tools and other locales read
// alike.
#include "TestGraphicObjects.h"

#include "CommaLocale.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using K = GraphicObjectKind;
using P = PipelineType;

// Attributes and content go in as they are, with no escaping, so callers pass quoted attributes
// and complete child elements. It gives the plain element, so a test that needs a MeasureOffset
// spells it out.
std::string Measure(const std::string& attributes, const std::string& content) {
    return "<Measure " + attributes + ">" + content + "</Measure>";
}

// std::to_string writes six decimals, so {10, 0} gives x="10.000000" y="0.000000". An empty list
// gives an empty string, and the order of the list is the order of the points in the measure.
std::string Points(const std::vector<std::pair<double, double>>& points) {
    std::string text;
    for (const auto& point : points)
        text += "<Point x=\"" + std::to_string(point.first) + "\" y=\"" + std::to_string(point.second) +
                "\" z=\"0\"/>";
    return text;
}

// Has neither a colour nor a viewindex, so each measure built from it also relies on the reader
// accepting an element without them.
const std::string Segment =
    "objecttype=\"e_Measure2D_Segment\" pipelinetype=\"PL_Z\" active=\"1\" visibility=\"1\"";

// The visibility of a kind and the voxel spacing are kept outside the objects under test and
// outlive a single test. The fixture therefore clears the type states before and after each test,
// so that no result depends on the order in which tests run.
class MeasuresNotesXml : public ::testing::Test {
protected:
    MeasuresNotesXml() { ClearTypeStates(); }
    ~MeasuresNotesXml() override {
        ClearTypeStates();
        // The spacing belongs to a singleton. Without this line the 0.1 set by the comma locale
        // test would still be there for later tests in the same process.
        CVisuPreferences::Instance().SetVoxelSpacing(-1, -1, -1);
    }

    static std::vector<Measure2D> MeasuresOf(const Measure2DCollection& collection) {
        std::vector<Measure2D> measures;
        for (unsigned i = 0; i < collection.GetCount(); ++i)
            measures.push_back(collection.GetAt(i));
        return measures;
    }
    static std::vector<std::string> LabelsOf(const NoteCollection& collection) {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < collection.GetCount(); ++i)
            labels.push_back(collection.GetAt(i).GetLabel());
        return labels;
    }

    // A measures collection of two measures (one in another view, one with a dragged label) and a notes
    // collection of two notes, one with a line break in its text.
    static void Fill(Measure2DCollection& measures, NoteCollection& notes) {
        // View index 0 makes this a plain Measure element, while index 3 of the angle below makes
        // a MeasureOffset. Having one of each lets the queries on the written text tell the two
        // apart by element name.
        Measure2D segment = Measure2D::Create(Measure2D::Segment, P::PL_Z, 0);
        segment.AddPoint(Vector3d(1.5, 2.25, 0));
        // Has two decimals on purpose. The distance to the first point is 10.04 - 1.5 = 8.54, and
        // a reader that stops at the decimal point would return 10.
        segment.AddPoint(Vector3d(10.04, 2.25, 0));
        segment.SetColor(Visualization::Entities::Color(0.125, 0.5, 1));
        segment.GetState().SetVisible(true);
        // Gives label 0 a position of its own, which is what makes the element carry a
        // LabelPositioner record.
        segment.MoveItem(0, Vector3d(40.5, 60.25, 0), 2);
        measures.Add(segment);
        Measure2D angle = Measure2D::Create(Measure2D::Angle, P::PL_PANO, 3);
        // The order of the points matters: the two arms meet at the second one, so these three
        // make a right angle at the origin.
        for (const Vector3d& point : {Vector3d(10, 0, 0), Vector3d(0, 0, 0), Vector3d(0, 10, 0)})
            angle.AddPoint(point);
        measures.Add(angle);

        Note note = Note::Create(Note::WithCaption, P::PL_Z, 1, LayoutType::LYT_3DACS);
        note.SetArrowPoint(5.5, 6, 0);
        note.SetCaptionPoint(20, 30.75, 0);
        // Both characters of the line break must survive. They are written as {-cr-}{-lf-},
        // because an XML parser would turn a raw CR LF into a single LF.
        note.SetText("first line\r\nsecond line");
        note.SetShape(Note::EllipseBox);
        notes.Add(note);
        // Gets no points, label or text, so the collection must also be able to write a note that
        // was never placed.
        Note arrow = Note::Create(Note::SimpleArrow, P::PL_X, 0, LayoutType::LYT_REVIEW);
        notes.Add(arrow);
    }
};

TEST_F(MeasuresNotesXml, AMeasureIsReadBackAsANewMeasureWithItsViewPointsColourAndDraggedLabel) {
    Measure2D measure = Measure2D::Create(Measure2D::Polyline, P::PL_PANO, 0);
    // The coordinates and the colour below are exact binary fractions, such as 8.25 and 0.75, so
    // the values read back can be compared with EXPECT_EQ and need no tolerance.
    for (const Vector3d& point : {Vector3d(1, 2, 0), Vector3d(3.5, 4, 0), Vector3d(7, 8.25, 0)})
        measure.AddPoint(point);
    measure.SetColor(Visualization::Entities::Color(0.25, 0.5, 0.75));
    measure.GetState().SetVisible(true);
    measure.MoveItem(2, Vector3d(11, 12, 0), 2);
    const std::string text = measure.Write();
    // rfind with position 0 can match just at the start, so a result of 0 means that the text
    // begins with this opening tag. The order of the attributes is fixed by this check too.
    EXPECT_EQ(text.rfind("<Measure objecttype=\"e_Measure2D_Polyline\" pipelinetype=\"PL_PANO\" active=\"1\" "
                         "visibility=\"1\" R=\"0.25\" G=\"0.5\" B=\"0.75\" viewindex=\"0\">",
                         0),
              0u)
        << text;

    Measure2D read;
    read.Read(text);
    // Reading makes a new object and does not take over the identity of the one written, so a copy
    // can stand next to its source in one collection.
    EXPECT_NE(read.GetId(), measure.GetId());
    EXPECT_EQ(read.GetVariant(), Measure2D::Polyline);
    EXPECT_EQ(read.GetPipelineType(), P::PL_PANO);
    ASSERT_EQ(read.GetPoints().size(), 3u);
    EXPECT_EQ(read.GetPoints()[2].y, 8.25);
    EXPECT_EQ(read.GetColor().GetBlue(), 0.75);
    EXPECT_TRUE(read.GetState().IsVisible());
    EXPECT_TRUE(read.HasCustomLabelPosition(2));
    EXPECT_EQ(read.GetLabelPosition(2).x, 11.0);
    // Just the dragged label has a stored position. The label of point 1 must not gain one by
    // being written and read.
    EXPECT_FALSE(read.HasCustomLabelPosition(1));
}

// The slice a measure was drawn on goes with it into the analysis; a measure written without one (by
// an earlier build) or with one without axes reads without one, shown on every slice as before.
TEST_F(MeasuresNotesXml, AMeasureKeepsTheSliceItWasDrawnOnThroughItsElement) {
    Measure2D measure = Measure2D::Create(Measure2D::Polyline, P::PL_Z, 0);
    for (const Vector3d& point : {Vector3d(1, 2, 0), Vector3d(30, 4, 0), Vector3d(7, 25, 0)})
        measure.AddPoint(point);
    // The arguments are the origin of the slice, its x axis and its y axis. The y axis points
    // towards lower y in the volume, so a mistake in the sign shows up in the results below.
    measure.SetSlice(Vector3d(0, 127, 149), Vector3d(1, 0, 0), Vector3d(0, -1, 0));
    const std::string text = measure.Write();
    Measure2D read;
    read.Read(text);
    ASSERT_TRUE(read.HasSlice()) << text;
    // A point maps to origin + x * first axis + y * second axis. For (30, 4) that is (0 + 30, 127
    // - 4, 149) = (30, 123, 149).
    const Vector3d volume = read.SliceToVolume(read.GetPoints()[1]);
    EXPECT_EQ(volume.x, 30.0);
    EXPECT_EQ(volume.y, 123.0);
    EXPECT_EQ(volume.z, 149.0);
    // The two objects have different ids, so the texts can be equal just because the id is not
    // part of the element.
    EXPECT_EQ(read.Write(), text) << "written again the same";

    // The 8 is the length of "</Slice>", so the substring runs from the opening tag to the end of
    // the closing one.
    const std::string slice =
        text.substr(text.find("<Slice"), text.find("</Slice>") + 8 - text.find("<Slice"));
    std::string without = text;
    without.erase(without.find(slice), slice.size());
    // The same handle held a slice from the read before, so this also shows that a read replaces
    // the old slice and does not keep it when the element has none.
    read.Read(without);
    EXPECT_FALSE(read.HasSlice());
    // Without a slice the point comes back unchanged: y stays 4 and is not turned into 123.
    EXPECT_EQ(read.SliceToVolume(Vector3d(30, 4, 0)).y, 4.0);

    std::string damaged = text;
    const std::size_t axis = damaged.find("<AxisX");
    // Takes the attributes away but leaves "/>" in place, so the text is still well-formed XML and
    // just the axis lacks its values.
    damaged.replace(axis, damaged.find("/>", axis) - axis, "<AxisX ");
    read.Read(damaged);
    EXPECT_FALSE(read.HasSlice()) << damaged;
    // A slice that cannot be used costs the measure its slice and nothing else: all three points
    // are still read.
    EXPECT_EQ(read.GetPoints().size(), 3u);
}

TEST_F(MeasuresNotesXml, AMeasureOfAnotherViewIsAnOffsetMeasure) {
    // View index 3 alone changes the element name. The same segment with index 0 would be written
    // as Measure.
    Measure2D measure = Measure2D::Create(Measure2D::Segment, P::PL_Z, 3);
    measure.AddPoint(Vector3d(0, 0, 0));
    measure.AddPoint(Vector3d(5, 0, 0));
    const std::string text = measure.Write();
    EXPECT_EQ(text.rfind("<MeasureOffset ", 0), 0u) << text;
    Measure2D read;
    read.Read(text);
    EXPECT_EQ(read.GetViewIndex(), 3);
}

TEST_F(MeasuresNotesXml, AMeasureElementThatCannotBeReadLeavesTheHandleAsItWas) {
    // Each row fails for another reason: too few points for a segment, a measure type that is not
    // read, an object type that is no measure, and text that is not XML.
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"one point", Measure(Segment, Points({{1, 1}}))},
        {"a curved measure", Measure("objecttype=\"e_Measure2D_Curved\"", Points({{1, 1}, {5, 5}}))},
        {"another kind", Measure("objecttype=\"e_Note\"", Points({{1, 1}, {5, 5}}))},
        {"no element", "not XML at all"},
    };
    for (const auto& row : rows) {
        Measure2D measure = Measure2D::Create(Measure2D::Angle, P::PL_X, 0);
        // A successful read gives the handle a new id, so an unchanged id shows that the object
        // behind it was not replaced before the error was found.
        const int id = measure.GetId();
        EXPECT_THROW(measure.Read(row.text), Visualization::VisuException) << row.name;
        EXPECT_EQ(measure.GetId(), id) << row.name;
        EXPECT_EQ(measure.GetVariant(), Measure2D::Angle) << row.name;
    }
}

TEST_F(MeasuresNotesXml, AMeasuresElementWithDamagedMeasuresLoadsTheOthers) {
    // Of the four measures here, the segment with a single point and the curved one are dropped,
    // and the Other element is passed over. The first segment and the angle remain, in document
    // order.
    const std::string text = "<Measures version=\"1.1\"><Global visibility=\"0\"/>" +
                             Measure(Segment, Points({{0, 0}, {10, 0}})) +
                             Measure(Segment, Points({{3, 3}})) +
                             Measure("objecttype=\"e_Measure2D_Curved\"", Points({{0, 0}, {1, 1}})) +
                             "<Other/>" + "<MeasureOffset objecttype=\"e_Measure2D_Angle\" viewindex=\"2\">" +
                             Points({{10, 0}, {0, 0}, {0, 10}}) + "</MeasureOffset></Measures>";
    Measure2DCollection collection;
    Measure2D before;
    collection.Add(before);
    // Starts from visible, so the hidden state checked below can come just from the visibility="0"
    // of the Global element.
    KindTypeState(K::Measure2D).SetVisible(true);
    collection.Read(text);
    const std::vector<Measure2D> measures = MeasuresOf(collection);
    ASSERT_EQ(measures.size(), 2u);
    EXPECT_EQ(measures[0].GetVariant(), Measure2D::Segment);
    EXPECT_EQ(measures[1].GetVariant(), Measure2D::Angle);
    EXPECT_EQ(measures[1].GetViewIndex(), 2);
    EXPECT_FALSE(collection.Contains(before.GetId())) << "the measures read replace those held";
    EXPECT_FALSE(collection.IsVisible());
    EXPECT_FALSE(KindTypeState(K::Measure2D).IsVisible());

    // An empty element is valid input. It empties the collection and, as there is no Global, turns
    // visible again what the read before had hidden.
    collection.Read("<Measures/>");
    EXPECT_EQ(collection.GetCount(), 0u);
    EXPECT_TRUE(collection.IsVisible()) << "a missing Global reads as visible";
}

TEST_F(MeasuresNotesXml, TheLaterOfTwoLabelRecordsOfOneKeyIsKept) {
    // The itemId is read as a number and cut to an integer, so 1 and 1.9 share key 1 and the
    // second record replaces the first: x is 5, not 1. The value 1e300 fits no int and its record
    // is dropped.
    const std::string text = Measure(
        Segment, Points({{0, 0}, {10, 0}}) + "<LabelPositioner x=\"1\" y=\"2\" z=\"0\" itemId=\"1\"/>" +
                     "<LabelPositioner x=\"5\" y=\"6\" z=\"0\" itemId=\"1.9\"/>" +
                     "<LabelPositioner x=\"7\" y=\"8\" z=\"0\" itemId=\"1e300\"/>");
    Measure2D measure;
    measure.Read(text);
    EXPECT_EQ(measure.GetLabelPosition(1).x, 5.0) << "itemId 1.9 is key 1";
    EXPECT_FALSE(measure.HasCustomLabelPosition(0)) << "a key beyond the integers is left out, not wrapped";
    const std::string written = measure.Write();
    // Equal results from find and rfind mean at most one match, since both also return npos when
    // there is none. The next check rules that case out.
    EXPECT_EQ(written.find("itemId="), written.rfind("itemId=")) << "one record written: " << written;
    EXPECT_NE(written.find("itemId=\"1\""), std::string::npos) << written;
}

TEST_F(MeasuresNotesXml, ANoteKeepsItsLineBreaksShapeAndPlaceThroughItsElement) {
    Note note = Note::Create(Note::WithCaption, P::PL_Z, 2, LayoutType::LYT_PANORAMIC);
    note.SetArrowPoint(1, 2, 0);
    note.SetCaptionPoint(30, 40.5, 0);
    note.SetLabel("12");
    // Mixes CR LF, a lone LF and a piece in braces that is no line break code. Reading must turn
    // back the two known codes and leave {-x-} as it is.
    note.SetText("a\r\nb\nc{-x-}");
    note.SetShape(Note::EllipseBox);
    const std::string text = note.Write();
    EXPECT_NE(text.find("<Text>a{-cr-}{-lf-}b{-lf-}c{-x-}</Text>"), std::string::npos) << text;
    EXPECT_NE(text.find("label=\"12\" shape=\"Ellipse\" layouttype=\"LYT_PANORAMIC\""), std::string::npos)
        << text;

    Note read;
    read.Read(text);
    EXPECT_NE(read.GetId(), note.GetId());
    EXPECT_EQ(read.GetText(), "a\r\nb\nc{-x-}");
    EXPECT_EQ(read.GetShape(), Note::EllipseBox);
    EXPECT_EQ(read.GetLayoutType(), LayoutType::LYT_PANORAMIC);
    EXPECT_EQ(read.GetViewIndex(), 2);
    EXPECT_EQ(read.GetLabel(), "12");
    EXPECT_TRUE(read.HasCaptionPoint());
    EXPECT_EQ(read.GetCaptionPoint().y, 40.5);
    // A note is visible from its creation, and the element carries that state. A note element
    // without a visibility attribute reads as hidden.
    EXPECT_TRUE(read.GetState().IsVisible());
}

TEST_F(MeasuresNotesXml, NoteAttributesReadTheirDefaults) {
    // Puts together a captioned note with the given attributes. The object type is always present,
    // so the rows vary just the shape, the visibility and the points.
    const auto note = [](const std::string& attributes, const std::string& content) {
        return "<Note objecttype=\"e_Note_WithCaption\" " + attributes + ">" + content + "</Note>";
    };
    const std::string twoPoints = "<Point x=\"1\" y=\"1\" z=\"0\"/><Point x=\"9\" y=\"9\" z=\"0\"/>";
    // The shape is compared with case, so "ellipse" falls back to the rectangle. A visibility of
    // "y" counts as true and a missing one as false. Points are taken just when there are exactly
    // two: with one or three, the note has neither an arrow point nor a caption point.
    const struct {
        const char* name;
        std::string text;
        int shape;
        bool visible;
        bool points;
    } rows[] = {
        {"an ellipse", note("shape=\"Ellipse\" visibility=\"1\"", twoPoints), Note::EllipseBox, true, true},
        {"another case is a rectangle", note("shape=\"ellipse\" visibility=\"1\"", twoPoints),
         Note::RectangleBox, true, true},
        {"no shape, no visibility", note("", twoPoints), Note::RectangleBox, false, true},
        {"one point", note("visibility=\"y\"", "<Point x=\"1\" y=\"1\"/>"), Note::RectangleBox, true, false},
        {"three points", note("", twoPoints + "<Point x=\"3\" y=\"1\"/>"), Note::RectangleBox, false, false},
    };
    for (const auto& row : rows) {
        Note read;
        read.Read(row.text);
        EXPECT_EQ(read.GetShape(), row.shape) << row.name;
        EXPECT_EQ(read.GetState().IsVisible(), row.visible) << row.name;
        EXPECT_EQ(read.HasArrowPoint(), row.points) << row.name;
        EXPECT_EQ(read.HasCaptionPoint(), row.points) << row.name;
    }
    Note refused;
    // An unknown shape has a default, but an object type that is no note has none, so the read
    // throws.
    EXPECT_THROW(refused.Read("<Note objecttype=\"e_Implant\"/>"), Visualization::VisuException);
}

TEST_F(MeasuresNotesXml, ANotesElementSkipsANoteOfAnotherKindAndNumbersFromTheLabelsRead) {
    // The note in the middle is dropped before its label counts. The empty label therefore becomes
    // 4 + 1 = 5; had the 9 been counted, it would be 10.
    const std::string text =
        "<Notes version=\"1\">"
        "<Note objecttype=\"e_Note_WithCaption\" label=\"4\" layouttype=\"LYT_3DACS\" visibility=\"1\"/>"
        "<Note objecttype=\"e_Implant\" label=\"9\" layouttype=\"LYT_3DACS\"/>"
        "<Note objecttype=\"e_Note_WithCaption\" label=\"\" layouttype=\"LYT_3DACS\"/>"
        "</Notes>";
    NoteCollection notes;
    // Starts from hidden, so that the visible state below must have been set by the read.
    KindTypeState(K::Note).SetVisible(false);
    notes.Read(text);
    EXPECT_EQ(LabelsOf(notes), (std::vector<std::string>{"4", "5"}));
    EXPECT_TRUE(notes.IsVisible()) << "a missing Global reads as visible";
    EXPECT_TRUE(KindTypeState(K::Note).IsVisible());
}

TEST_F(MeasuresNotesXml, WrittenElementsAreWellFormedAndCarryTheValuesWritten) {
    Measure2DCollection measures;
    NoteCollection notes;
    Fill(measures, notes);
    // A NUL character is not allowed in XML, so the text has to lose a trailing one before xmllint
    // sees it.
    const std::string measuresText = VisuUtils::WithoutTrailingNul(measures.Write());
    const std::string notesText = VisuUtils::WithoutTrailingNul(notes.Write());
    // The skip comes after both collections are written, so a machine without the tool still runs
    // the writing but checks none of its results.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    for (const std::string& text : {measuresText, notesText}) {
        const auto lint = OrvaneTest::XmlLint(text);
        ASSERT_TRUE(lint.has_value());
        EXPECT_TRUE(lint->Succeeded()) << lint->output << text;
    }
    // Must stay in scope until the last query, because xmllint opens the files by their path.
    OrvaneTest::ScopedTempDir folder;
    OrvaneTest::WriteFile(folder.File("measures.xml"), measuresText);
    OrvaneTest::WriteFile(folder.File("notes.xml"), notesText);
    // XPath counts from 1, so Point[2] is the second point of a measure and the caption point of a
    // note. The path Measures/Measure finds just the segment, since the angle is a MeasureOffset.
    // The label "1" was never set by Fill: the collection gave it when the note was added.
    const struct {
        const char* file;
        const char* query;
        const char* value;
    } rows[] = {
        {"measures.xml", "string(/Measures/@version)", "1.1"},
        {"measures.xml", "string(/Measures/Global/@visibility)", "1"},
        {"measures.xml", "string(/Measures/Measure/Point[2]/@x)", "10.04"},
        {"measures.xml", "string(/Measures/Measure/@G)", "0.5"},
        {"measures.xml", "string(/Measures/Measure/LabelPositioner/@y)", "60.25"},
        {"measures.xml", "string(/Measures/MeasureOffset/@objecttype)", "e_Measure2D_Angle"},
        {"measures.xml", "string(/Measures/MeasureOffset/@viewindex)", "3"},
        {"notes.xml", "string(/Notes/@version)", "1"},
        {"notes.xml", "string(/Notes/Note[1]/@label)", "1"},
        {"notes.xml", "string(/Notes/Note[1]/Point[2]/@y)", "30.75"},
        {"notes.xml", "string(/Notes/Note[1]/Text)", "first line{-cr-}{-lf-}second line"},
        {"notes.xml", "string(/Notes/Note[2]/@objecttype)", "e_Note_SimpleArrow"},
        {"notes.xml", "string(/Notes/Note[2]/@layouttype)", "LYT_REVIEW"},
    };
    for (const auto& row : rows) {
        const OrvaneTest::ToolResult result =
            OrvaneTest::RunTool({"xmllint", "--xpath", row.query, folder.File(row.file)});
        EXPECT_TRUE(result.Succeeded()) << row.query;
        // xmllint ends its output with a newline, so the expected value needs one too.
        EXPECT_EQ(result.output, std::string(row.value) + "\n") << row.query;
    }
}

TEST_F(MeasuresNotesXml, TheTextsAreTheSameByteForByteUnderACommaLocale) {
    // Has to come before the value is formatted, because the length in millimetres is worked out
    // from this spacing.
    CVisuPreferences::Instance().SetVoxelSpacing(0.1, 0.1, 0.1);
    Measure2DCollection measures;
    NoteCollection notes;
    Fill(measures, notes);
    // These texts must be taken before the locale changes, as they are what the later ones are
    // compared with.
    const std::string plainMeasures = measures.Write();
    const std::string plainNotes = notes.Write();
    const std::string plainValue = measures.GetAt(0).FormatValue(measures.GetAt(0).GetValue(0), true);
    // From here to the end of the test numbers are written and read with a comma as the global
    // decimal sign. Code that used the global locale would give "10,04" for the x of the second
    // point.
    OrvaneTest::GlobalLocale comma(OrvaneTest::CommaLocale(true));
    EXPECT_EQ(measures.Write(), plainMeasures);
    EXPECT_EQ(notes.Write(), plainNotes);
    EXPECT_EQ(measures.GetAt(0).FormatValue(measures.GetAt(0).GetValue(0), true), plainValue);
    // 8.54 voxels times 0.1 is 0.854, shown with one decimal as 0.9. Comparing with a fixed text
    // also catches the case where both results are equally wrong.
    EXPECT_EQ(plainValue, "0.9mm");

    Measure2DCollection read;
    read.Read(plainMeasures);
    ASSERT_EQ(read.GetCount(), 2u);
    // Under a comma locale a plain number parser would stop at the point and return 10.
    EXPECT_EQ(read.GetAt(0).GetPoints()[1].x, 10.04) << "read back under the comma locale";
}

} // namespace
