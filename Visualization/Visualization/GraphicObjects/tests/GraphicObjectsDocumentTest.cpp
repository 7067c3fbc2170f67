// The graphic-objects document as XML (written, read back, read inside a volume context, refused whole)
// and the objects the document makes from the application's descriptions.
#include "FakeDataImporter.h"
#include "LayoutTestSupport.h"
#include "TestGraphicObjects.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CPointsBasedObjectContainer.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/Guide.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/Overlay.h"
#include "Visualization/GraphicObjects/Resample.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/Segment.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using GraphicObjectsTesting::CylinderObject3D;
using GraphicObjectsTesting::FakeDataImporter;
using GraphicObjectsTesting::MeshItem;
using K = GraphicObjectKind;
using O = ObjectType;
using P = PipelineType;

// The order matters as well as the membership: the round-trip test joins the new ids kind by kind
// in this order and expects the document to announce them in exactly that sequence. The eleven
// entries also match the eleven child elements that the xmllint test counts under the root.
constexpr K DocumentKinds[] = {K::Measure2D, K::Overlay, K::Grid, K::RootCanal, K::Implant,    K::Guide,
                               K::Resample,  K::Segment, K::Mesh, K::Note,      K::ClipSurface};

// Strips NULs from the end, one at a time, so that a written text can be put in the middle of a
// longer string or saved as a file without carrying a NUL into it. NULs elsewhere stay, and a text
// made of nothing but NULs becomes empty.
std::string WithoutNul(std::string text) {
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

// Tool output ends with a line break, so "11\n" becomes "11" and can be compared directly. Leading
// blanks and carriage returns are left alone.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The layers of a localizer: its index text and a grids layer with one grid.
const char* const LocalizerLayers =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><Layers version=\"1.1\">"
    "<Layer id=\"1\" name=\"index\" treatmentfree=\"1\"><GraphicObjects><GraphicObject version=\"1\" "
    "type=\"text\" unit=\"display\" color=\"#ffffffff\" value=\"1\" /></GraphicObjects></Layer>"
    "<Layer id=\"4\" name=\"grids\" treatmentfree=\"0\"><GraphicObjects><GraphicObject version=\"1\" "
    "type=\"gridorient\" unit=\"pixel\" color=\"#0a141eff\" tickstart=\"1\" tickcount=\"3\" />"
    "</GraphicObjects></Layer></Layers>";

// Builds an importable description with a fixed colour, whose green of 0.5 a test reads back from
// the finished measure. The number of points and the type are not checked here, because the tests
// also pass descriptions the document has to pass over, such as one with a single point.
CMeasureObjectContainer MeasureDescription(int type, std::vector<CVisuPoint> points, int view = P::PL_Z,
                                           int viewIndex = 0) {
    CMeasureObjectContainer description;
    description.objectType = type;
    description.view = view;
    // The view index travels in the label offset: a 3 given here comes back from GetViewIndex() of
    // the measure the document makes.
    description.labelOffset = viewIndex;
    description.red = 0.0;
    description.green = 0.5;
    description.blue = 1.0;
    description.points = std::move(points);
    return description;
}

// A canal description needs no view, unlike a measure's; any number of points is accepted here so
// that a refused one can be described too.
CPointsBasedObjectContainer CanalDescription(std::vector<CVisuPoint> points) {
    CPointsBasedObjectContainer description;
    description.objectType = O::e_RootCanal;
    description.points = std::move(points);
    return description;
}

// The texts of a kind's objects, in the document's order; their ids beside them.
std::vector<std::string> TextsOf(const VisuGraphicObjects& document, K kind,
                                 std::vector<int>* ids = nullptr) {
    std::vector<GraphicObjectRef> entries;
    document.GetCollection(kind).GetList().GetEntries(entries);
    std::vector<std::string> texts;
    for (const GraphicObjectRef& entry : entries) {
        // The toolkit's writer keeps the ranges it computes with the arrays it writes and writes them from
        // then on: the second text of an object is its settled one.
        entry->Write();
        texts.push_back(entry->Write());
        // Ids are appended, one for each text, so ids and texts match index by index when the
        // caller passes an empty vector.
        if (ids != nullptr)
            ids->push_back(entry->GetId());
    }
    return texts;
}

// Writes down the document's announcements: the id of each object added, with the number of objects
// the document held when it was announced, and each completion.
class Announcements : public VisuObject {
public:
    // The copy kept in the member shares its objects and signals with the watched document, so
    // what is done through the other handle is recorded here. Objects that were in the document
    // before this point are not recorded.
    explicit Announcements(const VisuGraphicObjects& watched) : document(watched) {
        GraphicObjectsSignals& signals = document.GetSignals();
        signals.ObjectAdded.Connect(this, &Announcements::OnAdded);
        signals.ObjectCompleted.Connect(this, &Announcements::OnCompleted);
    }
    void OnAdded(GraphicObjectRef object) {
        added.push_back(object->GetId());
        // The count is taken inside the slot, at the moment of the announcement. That is what
        // tells a document that announces while still filling (1, 2, 3 and so on) from one that
        // announces when complete (15 each time).
        heldWhenAdded.push_back(document.GetAllObjects().GetCount());
    }
    // A repeated completion adds the id again, so comparing with a vector of one id also proves
    // that the object was announced once.
    void OnCompleted(int id) { completed.push_back(id); }

    VisuGraphicObjects document;
    std::vector<int> added;
    std::vector<unsigned> heldWhenAdded;
    std::vector<int> completed;
};

// A follower of a state that fails whenever it changes.
class FailingSlot : public VisuObject {
public:
    // The exception leaves through whatever call changed the state. A test uses this to make the
    // reading of one kind fail midway.
    void Fail() { throw std::runtime_error("the follower fails"); }
};

// Gives each test an empty set, a handle on that set's document, and an importer with prepared
// answers. Tests that need content call Fill() themselves.
class ObjectsDocument : public ::testing::Test {
protected:
    ObjectsDocument() {
        // Type states are looked up by kind alone, without a document, so they outlast the
        // documents of one test. They are cleared here and again in the destructor, or a kind
        // hidden by one test would start hidden in the next.
        ClearTypeStates();
        // The preferences are one shared instance, so the spacing is set here rather than taken
        // from whatever ran before.
        CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
        importer.ServeImplantParts({0});
        // The key must equal the name that Fill() hands to AddMesh, since the importer finds the
        // mesh under it.
        importer.meshes["scan 7"] = {MeshItem(1, CylinderObject3D())};
    }
    ~ObjectsDocument() override { ClearTypeStates(); }

    // A document with objects of every kind that has some, two of most, each made as the application
    // or the user makes them.
    void Fill() {
        // The totals in the tests come from this list: two measures, two canals, two implants, two
        // notes, and one each of guide, resample, segment, mesh, overlay, grid and clip surface,
        // 15 in all. Adding or removing an object here means changing those numbers too.
        document.CreateMeasures(
            {MeasureDescription(O::e_Measure2D_Angle, {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}}),
             MeasureDescription(O::e_Measure2D_Segment, {{1, 2, 0}, {30, 2, 0}}, P::PL_X, 2)});
        document.CreateRootCanals({CanalDescription({{1, 2, 3}, {4, 5, 6}}),
                                   CanalDescription({{7, 8, 9}, {10, 11, 12}, {13, 14, 16}})});
        // Sixteen values row by row: no rotation or scaling, and a shift of (20, 18, 16) in the
        // last column.
        const IGraphicObjectSet::Matrix placement{{1, 0, 0, 20, 0, 1, 0, 18, 0, 0, 1, 16, 0, 0, 0, 1}};
        Visualization::ImplantDescription model;
        model.info.modelName = "first";
        model.info.length = 10.0;
        model.info.diameter = 4.0;
        model.info.apicalDiameter = 4.0;
        set.AddImplant(model, placement, &importer);
        // Both implants share size and placement and differ by name alone, so a mix-up of their
        // order shows in the texts only through the name.
        model.info.modelName = "second";
        set.AddImplant(model, placement, &importer);
        // The guide, the resample and the segment go straight into the lists of their kinds, while
        // the measures, canals, implants and mesh come in through calls of the document or the
        // set.
        Guide guide = Guide::Create();
        guide.SetModel("guide 3", {});
        document.GetCollection(K::Guide).GetList().Append(GraphicObjectRef(new Guide(guide)));
        document.GetCollection(K::Resample)
            .GetList()
            .Append(GraphicObjectRef(new Resample(Resample::Create(0))));
        document.GetCollection(K::Segment)
            .GetList()
            .Append(GraphicObjectRef(new Segment(Segment::Create(1))));
        set.AddMesh("scan 7", &importer);
        NoteCollection notes = document.GetNotes();
        Note note = Note::Create(Note::WithCaption, P::PL_Z, 1, LayoutType::LYT_3DACS);
        // The fractions 5.5 here and 30.75 below have exact binary values, so a decimal text can
        // give them back without rounding.
        note.SetArrowPoint(5.5, 6, 0);
        note.SetCaptionPoint(20, 30.75, 0);
        // XML parsers turn a raw carriage return and line feed into one line feed. With this break
        // in the caption, the comparison of texts before and after reading covers that case.
        note.SetText("first line\r\nsecond line");
        notes.Add(note);
        notes.Add(Note::Create(Note::SimpleArrow, P::PL_X, 0, LayoutType::LYT_REVIEW));
        Overlay overlay;
        overlay.SetPipelineType(P::PL_Z);
        overlay.SetViewIndex(2);
        auto points = vtkSmartPointer<vtkPoints>::New();
        points->InsertNextPoint(0, 0, 0);
        points->InsertNextPoint(10, 5, 0);
        auto cells = vtkSmartPointer<vtkCellArray>::New();
        // The ids index the points inserted above, so the cell is one line from (0, 0, 0) to (10,
        // 5, 0). InsertNextCell copies them, which lets this array end with the function.
        const vtkIdType ends[2] = {0, 1};
        cells->InsertNextCell(2, ends);
        auto line = vtkSmartPointer<vtkPolyData>::New();
        line->SetPoints(points);
        line->SetLines(cells);
        Visualization::Entities::VisuPolyDataCollection entities;
        entities.Add(Visualization::Entities::VisuPolyData(line, Visualization::Entities::Color(1, 0, 0)));
        overlay.SetPolyDatas(entities);
        // OverlayCollection, like GridCollection below, is a typed view of the kind's general
        // collection: what is added through the temporary stays in the document.
        OverlayCollection(document.GetCollection(K::Overlay)).Add(overlay);
        Grid grid;
        grid.SetPipelineType(P::PL_X);
        // The layers text has "GraphicObjects" elements of its own, so a filled document contains
        // that element name at more than one depth. The tests that look for the root element have
        // to allow for it.
        grid.SetLayerXml(LocalizerLayers);
        GridCollection(document.GetCollection(K::Grid)).Add(grid);
        ClipSurface surface(1);
        surface.SetName("chin");
        // The line repeats its first point at the end, so four entries describe a closed triangle.
        surface.AddCut(Visualization::Entities::Line({{10, 0, 0}, {12, 0, 0}, {10, 2, 0}, {10, 0, 0}}),
                       {0, 1, 0}, false);
        document.GetClipSurfaces().Add(surface);
    }

    FakeDataImporter importer;
    VisuGraphicObjectSet set;
    // Must stay below the set: members are initialised in the order of their declaration, and this
    // initialiser calls the set. It is a handle, so objects added through the set are seen here as
    // well.
    VisuGraphicObjects document = set.GetDocument();
};

// Of the three descriptions one is usable: the first has a single point and the last has the type
// of a canal. The call still returns true, since one measure was made, and the two others are
// passed over without stopping it.
TEST_F(ObjectsDocument, MeasureDescriptionsOfTwoPointsOrMoreBecomeMeasuresAnnouncedOnce) {
    Announcements seen(document);
    EXPECT_TRUE(document.CreateMeasures(
        {MeasureDescription(O::e_Measure2D_Segment, {{1, 1, 0}}),
         MeasureDescription(O::e_Measure2D_Polyline, {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, P::PL_PANO, 3),
         MeasureDescription(O::e_RootCanal, {{0, 0, 0}, {5, 0, 0}})}));
    const Measure2DCollection measures = document.GetMeasures2D();
    ASSERT_EQ(measures.GetCount(), 1u);
    const Measure2D measure = measures.GetAt(0);
    EXPECT_EQ(seen.completed, std::vector<int>{measure.GetId()});
    EXPECT_EQ(measure.GetVariant(), Measure2D::Segment) << "every type but the angle makes a segment";
    EXPECT_EQ(measure.GetPipelineType(), P::PL_PANO);
    // The 3 was given as the description's label offset.
    EXPECT_EQ(measure.GetViewIndex(), 3);
    EXPECT_EQ(measure.GetPoints().size(), 3u);
    EXPECT_EQ(measure.GetColor().GetGreen(), 0.5);
    // An import yields finished measures, so the kind must not be left in its creating state, as
    // if the user were still placing points.
    EXPECT_FALSE(KindTypeState(K::Measure2D).IsCreating());

    document.CreateMeasures({MeasureDescription(O::e_Measure2D_Angle, {{10, 0, 0}, {0, 0, 0}, {0, 10, 0}})});
    ASSERT_EQ(document.GetMeasures2D().GetCount(), 2u);
    EXPECT_EQ(document.GetMeasures2D().GetAt(1).GetVariant(), Measure2D::Angle);
    // The middle point is the vertex: the arms run from (0, 0, 0) to (10, 0, 0) and to (0, 10, 0),
    // which are perpendicular. The tolerance allows for rounding in the computed angle.
    EXPECT_NEAR(document.GetMeasures2D().GetAt(1).GetValue(0), 90.0, 1e-9);
}

// The one-point description is passed over and the three-point one becomes a canal, with the call
// returning true as for measures.
TEST_F(ObjectsDocument, CanalDescriptionsOfTwoPointsOrMoreBecomeFinishedCanals) {
    Announcements seen(document);
    EXPECT_TRUE(document.CreateRootCanals(
        {CanalDescription({{1, 1, 1}}), CanalDescription({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})}));
    std::vector<GraphicObjectRef> canals;
    document.GetCollection(K::RootCanal).GetList().GetEntries(canals);
    ASSERT_EQ(canals.size(), 1u);
    // Casting to a reference throws if the list holds another type, which fails the test at once
    // instead of going on with a null pointer. The size is asserted before, as canals[0] needs an
    // entry.
    const auto& canal = dynamic_cast<const RootCanal&>(canals[0].Get());
    EXPECT_EQ(canal.GetNumberOfPoints(), 3);
    EXPECT_EQ(seen.completed, std::vector<int>{canal.GetId()});
    EXPECT_EQ(seen.added, std::vector<int>{}) << "imports are completed, not added as current objects";
}

// Goes through the set's import calls rather than the document's and finds the results by object
// type, which shows that both work on the same objects.
TEST_F(ObjectsDocument, TheSetImportsMeasuresCanalsAndThePanoramicCurveThroughTheDocument) {
    CMeasureObjectContainer measure = MeasureDescription(O::e_Measure2D_Segment, {{0, 0, 0}, {9, 0, 0}});
    EXPECT_TRUE(set.ImportMeasures({measure}));
    EXPECT_EQ(set.GetObjectIds(O::e_Measure2D).size(), 1u);
    EXPECT_TRUE(set.ImportRootCanals({{4, CanalDescription({{0, 0, 0}, {0, 0, 9}})}}));
    EXPECT_EQ(set.GetObjectIds(O::e_RootCanal).size(), 1u);

    // The planes are not passed to the set, which finds them by itself, so this fake has to exist
    // before a curve is imported. The curves it receives are kept in curvesGiven.
    LayoutTestSupport::FakeCutPlanes planes;
    planes.pano.lower = 0.0;
    planes.pano.upper = 40.0;
    CPointsBasedObjectContainer curve;
    curve.points = {{1, 2, 32}, {3, 4, 35}, {5, 6, 7}};
    // An empty list and a curve of one point are both refused, and neither reaches the planes:
    // after the accepted curve below, curvesGiven holds exactly one entry.
    EXPECT_FALSE(set.ImportPanoramicCurve({}));
    CPointsBasedObjectContainer single;
    single.points = {{1, 2, 3}};
    EXPECT_FALSE(set.ImportPanoramicCurve({single}));
    EXPECT_TRUE(set.ImportPanoramicCurve({curve}));
    ASSERT_EQ(planes.pano.curvesGiven.size(), 1u);
    ASSERT_EQ(planes.pano.curvesGiven[0].size(), 3u);
    EXPECT_EQ(planes.pano.curvesGiven[0][1].x, 3.0);
    // The range 0 to 40 gives a height of 20, which replaces the 7 that the last point came with.
    // The x of the points is kept, as the check above shows.
    EXPECT_EQ(planes.pano.curvesGiven[0].back().z, 20.0) << "half the range lies inside it";

    // Half of 30..40 is 5, outside: the first point inside the range gives the height.
    planes.pano.lower = 30.0;
    EXPECT_TRUE(set.ImportPanoramicCurve({curve}));
    // The heights are 32, 35 and 7; 32 is the first between 30 and 40, so the last point gets 32
    // in place of its 7.
    EXPECT_EQ(planes.pano.curvesGiven[1].back().z, 32.0);
}

// Compares the objects by their written texts, kind by kind, so a property that is lost or altered
// in reading shows up as a differing text. Ids are compared apart, because the read objects must
// get new ones.
TEST_F(ObjectsDocument, WrittenObjectsReadBackAsNewObjectsOfTheSameKindsInTheSameOrder) {
    Fill();
    const std::string text = document.Write();

    VisuGraphicObjectSet other;
    VisuGraphicObjects read = other.GetDocument();
    // Set before reading, to a value the text has no part in choosing, so that the check after the
    // read can tell a kept key from a replaced one.
    read.SetOwnerKey(1);
    Announcements seen(read);
    {
        const GraphicObjectsSource& source = GraphicObjectsSource::Instance();
        ASSERT_TRUE(source.HasLoadingContext());
        read.Read(text);
    }
    EXPECT_EQ(read.GetOwnerKey(), 1) << "the document keeps its owner key";
    std::vector<int> expectedAdded;
    for (const K kind : DocumentKinds) {
        std::vector<int> before;
        std::vector<int> after;
        EXPECT_EQ(TextsOf(read, kind, &after), TextsOf(document, kind, &before)) << static_cast<int>(kind);
        // Bounded by both sizes: if the counts differ, the comparison of texts has already
        // reported it, and this loop must not run past the shorter list.
        for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
            EXPECT_NE(after[i], before[i]) << "a new id";
        // Builds the expected sequence of announcements: the kinds in the order of DocumentKinds
        // and, within a kind, the objects in list order.
        expectedAdded.insert(expectedAdded.end(), after.begin(), after.end());
    }
    // The number of objects Fill() makes.
    EXPECT_EQ(read.GetAllObjects().GetCount(), 15u);
    EXPECT_EQ(seen.added, expectedAdded) << "announced in the kinds' order";
    for (const unsigned held : seen.heldWhenAdded)
        EXPECT_EQ(held, 15u) << "announced once every kind was read";

    // The read objects are the document's own: their completion reaches its relay, a guide its implants.
    Measure2D measure = read.GetMeasures2D().GetAt(0);
    measure.Complete();
    EXPECT_EQ(seen.completed, std::vector<int>{measure.GetId()});
    std::vector<GraphicObjectRef> guides;
    read.GetCollection(K::Guide).GetList().GetEntries(guides);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(dynamic_cast<const Guide&>(guides[0].Get()).GetImplants().GetCount(), 2u);
}

// Reads the same element three ways: alone, wrapped in a larger document, and with two of its
// kinds taken out.
TEST_F(ObjectsDocument, TheElementIsFoundInsideAVolumeContextAndMissingKindsReadEmpty) {
    Fill();
    // As the checks further down show, this mask hides the notes and leaves the measures visible,
    // so the read document has one kind of each state to bring back.
    document.SetVisibilityByMask(16, false);
    // The element is placed between other text below, where a NUL left at its end would interrupt
    // the XML.
    const std::string element = WithoutNul(document.Write());
    VisuGraphicObjects alone;
    alone.Read(element);
    VisuGraphicObjects nested;
    // The element sits one level down with a sibling before it, so the reader has to search for it
    // and cannot take the root or the first child.
    nested.Read("<?xml version=\"1.0\"?><VolumeContext version=\"3\"><Tools/>" + element +
                "</VolumeContext>");
    for (const K kind : DocumentKinds)
        EXPECT_EQ(TextsOf(nested, kind), TextsOf(alone, kind)) << static_cast<int>(kind);
    EXPECT_FALSE(nested.GetCollection(K::Note).IsVisible()) << "the kinds' visibility is read with them";
    EXPECT_TRUE(nested.GetCollection(K::Measure2D).IsVisible());

    // Without "Guides" and "Meshes" those two read empty, the others as written.
    VisuUtils::XmlHandler handler(element);
    const VisuUtils::XmlHandlerAccessor accessor(handler);
    // The grid's layers hold deeper elements of the same name. The one wanted here is the
    // outermost, whose children are the kinds.
    pugi::xml_node root = accessor.SelectNode("//GraphicObjects");
    // A pugixml node is a handle into the parsed document, so removing the children changes what
    // NodeToString writes from the same node below.
    root.remove_child("Guides");
    root.remove_child("Meshes");
    VisuGraphicObjects partial;
    partial.Read(VisuUtils::NodeToString(root));
    EXPECT_EQ(partial.GetCollection(K::Guide).GetCount(), 0u);
    EXPECT_EQ(partial.GetCollection(K::Mesh).GetCount(), 0u);
    EXPECT_EQ(partial.GetCollection(K::Implant).GetCount(), 2u);
    EXPECT_EQ(partial.GetCollection(K::ClipSurface).GetCount(), 1u);
    ASSERT_EQ(partial.GetCollection(K::Grid).GetCount(), 1u);
    // The layers text has an index text and one "gridorient" object, so one scale comes out. It
    // also shows that the grid's nested layers survived the cut and the second writing.
    EXPECT_EQ(GridCollection(partial.GetCollection(K::Grid)).GetAt(0).GetScales().size(), 1u);
}

// A read either replaces all objects or none. The target holds one measure of its own, whose text
// and id are noted first, so that a partial replacement or a rebuilt copy would be noticed.
TEST_F(ObjectsDocument, AKindThatFailsLeavesThePreviousObjectsAndAnnouncesNothing) {
    Fill();
    const std::string text = document.Write();
    VisuGraphicObjects target;
    target.CreateMeasures({MeasureDescription(O::e_Measure2D_Segment, {{0, 0, 0}, {4, 0, 0}})});
    const std::vector<std::string> before = TextsOf(target, K::Measure2D);
    const int id = target.GetMeasures2D().GetAt(0).GetId();
    Announcements seen(target);
    {
        // Reading the meshes fails as a whole: showing their kind again fails.
        VisuUtils::XmlHandler handler(text);
        // Asks for visible meshes in the text, while the kind is hidden just below. Both are
        // needed: reading must really change the state, because it is the change that calls the
        // failing follower.
        VisuUtils::XmlHandlerAccessor(handler)
            .SelectNode("//Meshes/Global")
            .attribute("visibility")
            .set_value("1");
        KindTypeState(K::Mesh).SetVisible(false);
        // Connected after the kind was hidden, or SetVisible(false) would itself throw here. The
        // follower ends with this block, before the second read below.
        FailingSlot failing;
        KindTypeState(K::Mesh).StateChanged.Connect(&failing, &FailingSlot::Fail);
        // The follower throws a runtime_error, but the caller of Read() gets a VisuException.
        EXPECT_THROW(
            target.Read(VisuUtils::NodeToString(VisuUtils::XmlHandlerAccessor(handler).GetRootNode())),
            Visualization::VisuException);
    }
    EXPECT_EQ(TextsOf(target, K::Measure2D), before);
    EXPECT_EQ(target.GetMeasures2D().GetAt(0).GetId(), id);
    EXPECT_EQ(target.GetAllObjects().GetCount(), 1u);
    EXPECT_TRUE(seen.added.empty());

    // A text that does not parse reads as no object at all: the objects go.
    target.Read(text.substr(0, text.size() / 2));
    // Unlike the failing kind above, a text cut off in the middle raises no exception here: the
    // read succeeds with an empty result, and the target's measure is gone.
    EXPECT_EQ(target.GetAllObjects().GetCount(), 0u);
}

// Has an outside parser judge the text, so that a mistake shared by the program's own writer and
// reader cannot hide. The test is skipped where the tool is not installed.
TEST_F(ObjectsDocument, TheTextIsWellFormedAndHoldsOneElementPerKindWritten) {
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    struct Case {
        const char* name;
        bool filled;
        const char* query;
    };
    // Every kind writes its element even when empty, with its visibility. A grid's layers document has
    // elements named "GraphicObjects" of its own: the filled document counts from its root.
    for (const Case& c : {Case{"empty", false, "count(//GraphicObjects/*)"},
                          Case{"filled", true, "count(/GraphicObjects/*)"}}) {
        VisuGraphicObjectSet fresh;
        VisuGraphicObjects written = fresh.GetDocument();
        if (c.filled) {
            // Fills the fixture's document, then makes the handle refer to it; the fresh set stays
            // empty and serves the first case alone.
            Fill();
            written = document;
        }
        OrvaneTest::ScopedTempDir folder;
        const std::string path = folder.File("objects.xml");
        // The trailing NUL has to go, as XML does not allow that character in a document.
        ASSERT_TRUE(VisuUtils::SaveXmlText(path, WithoutNul(written.Write()))) << c.name;
        // With --noout the tool parses and prints nothing, so its success means the file is well
        // formed.
        EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", path}).Succeeded()) << c.name;
        const OrvaneTest::ToolResult count = OrvaneTest::RunTool({"xmllint", "--xpath", c.query, path});
        // One element for each entry of DocumentKinds, in the empty document as in the filled one.
        EXPECT_EQ(Trimmed(count.output), "11") << c.name;
        const OrvaneTest::ToolResult version =
            OrvaneTest::RunTool({"xmllint", "--xpath", "string(/GraphicObjects/@version)", path});
        EXPECT_EQ(Trimmed(version.output), "2") << c.name;
    }
}

// Covers loading in two steps: the text is read into a separate set, then the contents are
// exchanged. Handles taken from the target before the exchange must see the new objects
// afterwards.
TEST_F(ObjectsDocument, TheSetReadsIntoAnEmptySetAndTakesItsObjectsWithoutLosingItsHolders) {
    Fill();
    const std::string text = set.Serialize();
    VisuGraphicObjectSet target;
    target.SetModeAndMask(1, 2);
    // Taken before anything is read and used for the checks after the exchange, so it stands for
    // the parts of a program that keep the document for a long time.
    VisuGraphicObjects held = target.GetDocument();
    GraphicObjectsSource::Instance().SetGraphicObjects(held);
    struct Completions : VisuObject {
        void On(int id) { ids.push_back(id); }
        std::vector<int> ids;
    } completions;
    // Follows the set's signal, not the document's. In this test it reports the measure completed
    // at the end, and not the 15 objects brought by the exchange: ids ends up with that single id.
    target.ObjectAdded.Connect(&completions, &Completions::On);
    Announcements seen(held);

    // Reading into a second set leaves the target untouched until SwapObjects, so neither its
    // objects nor its followers see a half-read state.
    std::unique_ptr<IGraphicObjectSet> read = target.CreateEmpty();
    read->Deserialize(text, &importer);
    EXPECT_TRUE(seen.added.empty()) << "nothing reaches the target before the exchange";
    target.SwapObjects(*read);
    EXPECT_EQ(held.GetAllObjects().GetCount(), 15u);
    EXPECT_EQ(seen.added.size(), 15u);
    EXPECT_TRUE(GraphicObjectsSource::Instance().GetGraphicObjects() == held);
    EXPECT_EQ(target.GetMode(), 1) << "the mode stays with the set";
    // An exchange works both ways: the other set now has what the target held before, which was
    // nothing. GetDocument() is reached through the concrete class, as the pointer is to the
    // interface.
    EXPECT_EQ(dynamic_cast<VisuGraphicObjectSet&>(*read).GetDocument().GetAllObjects().GetCount(), 0u);

    // The objects now relay to the target set.
    Measure2D measure = held.GetMeasures2D().GetAt(1);
    measure.Complete();
    EXPECT_EQ(completions.ids, std::vector<int>{measure.GetId()});
    // The source is shared by all tests in the process, so it is given an empty document instead
    // of one whose set ends with this test.
    GraphicObjectsSource::Instance().SetGraphicObjects(VisuGraphicObjects());
}

// Follows one reviewed image through its whole course: overlay in, objects in, objects back out,
// and finally the layers written for it. The image is at place 2 of the stack view and has 300
// rows.
TEST_F(ObjectsDocument, AReviewedImageBringsItsOverlayAndObjectsAndGivesThemBack) {
    const int stack = P::PL_STACK;
    // The height comes before the view and place here, while AddReviewObjects and WriteImageLayer
    // take it last. All three are integers, so a wrong order would still compile.
    set.AddReviewOverlay(LocalizerLayers, 300, stack, 2);
    ASSERT_EQ(document.GetCollection(K::Overlay).GetCount(), 1u);
    const Overlay overlay = OverlayCollection(document.GetCollection(K::Overlay)).GetAt(0);
    EXPECT_EQ(overlay.GetPipelineType(), stack);
    EXPECT_EQ(overlay.GetViewIndex(), 2);
    EXPECT_EQ(overlay.GetImageHeight(), 300);
    EXPECT_EQ(overlay.GetLayerXml(), LocalizerLayers);

    // An image's document: a measure, a note and a grid of the view it was made in.
    VisuGraphicObjects image;
    // Made in another view (PL_Z) at place 0, so the view and index checked later can come from
    // the review call and not from the measure itself. Both ends lie on row 20.
    image.CreateMeasures({MeasureDescription(O::e_Measure2D_Segment, {{10, 20, 0}, {40, 20, 0}})});
    Note note = Note::Create(Note::WithCaption, P::PL_Z, 0, LayoutType::LYT_3DACS);
    note.SetArrowPoint(5, 6, 0);
    note.SetCaptionPoint(20, 30, 0);
    image.GetNotes().Add(note);
    Grid grid;
    grid.SetPipelineType(P::PL_Z);
    grid.SetLayerXml(LocalizerLayers);
    GridCollection(image.GetCollection(K::Grid)).Add(grid);
    set.AddReviewObjects(image.Write(), stack, 2, 300);

    const Measure2DCollection measures = document.GetMeasures2D();
    ASSERT_EQ(measures.GetCount(), 1u);
    EXPECT_EQ(measures.GetAt(0).GetPipelineType(), stack);
    EXPECT_EQ(measures.GetAt(0).GetViewIndex(), 2);
    const NoteCollection notes = document.GetNotes();
    ASSERT_EQ(notes.GetCount(), 1u);
    // The note was made for LYT_3DACS: joining the review changes its layout as well as its view.
    EXPECT_EQ(notes.GetAt(0).GetLayoutType(), LayoutType::LYT_REVIEW);
    EXPECT_EQ(notes.GetAt(0).GetPipelineType(), stack);
    ASSERT_EQ(document.GetCollection(K::Grid).GetCount(), 1u);
    EXPECT_EQ(GridCollection(document.GetCollection(K::Grid)).GetAt(0).GetPipelineType(), stack);

    // The image's objects back, its grid with them, and nothing of it with another image of its view.
    VisuGraphicObjects back;
    // Reading the result into a new document shows that it is complete by itself, with the overlay
    // among the objects given back.
    back.Read(set.SerializeImageObjects(stack, 2));
    EXPECT_EQ(back.GetMeasures2D().GetCount(), 1u);
    EXPECT_EQ(back.GetNotes().GetCount(), 1u);
    EXPECT_EQ(back.GetCollection(K::Overlay).GetCount(), 1u);
    EXPECT_EQ(back.GetCollection(K::Grid).GetCount(), 1u);
    VisuGraphicObjects first;
    // Place 0 is where the measure was first made, so this also shows that objects are chosen by
    // their place in the review and not by their former one.
    first.Read(set.SerializeImageObjects(stack, 0));
    EXPECT_EQ(first.GetMeasures2D().GetCount(), 0u);
    EXPECT_EQ(first.GetCollection(K::Grid).GetCount(), 0u);

    // The measures and notes layers of the image: each object on the rows it lies on in the image, as
    // the overlay written when the image was captured counts them; they had been counted from the other
    // edge of its 300 rows, and every save after a review edit mirrored them.
    KindTypeState(K::Measure2D).SetVisible(true);
    // Visibility is set for the kind and for the object, so that neither can keep the measure out
    // of the layer written next.
    document.GetMeasures2D().GetAt(0).GetState().SetVisible(true);
    const std::string layer = set.WriteImageLayer("measures", stack, 2, 300);
    pugi::xml_document written;
    ASSERT_TRUE(written.load_string(layer.c_str()));
    const pugi::xml_node measuresLayer =
        written.select_node("/Layers/Layer[@id='3'][@name='measures']").node();
    ASSERT_TRUE(measuresLayer);
    EXPECT_GE(measuresLayer.select_nodes(".//GraphicObject").size(), 2u) << "captions and positioners";
    // Both ends of the measure have y 20, so all written points must say 20; counted from the
    // other edge of 300 rows they would be near 280. The comparison is of text, so a change in
    // number format would fail too.
    for (const pugi::xpath_node& point : measuresLayer.select_nodes(".//Point"))
        EXPECT_EQ(std::string(point.node().attribute("y").value()), "20") << "the measure's row";
    KindTypeState(K::Note).SetVisible(true);
    document.GetNotes().GetAt(0).GetState().SetVisible(true);
    pugi::xml_document notesWritten;
    ASSERT_TRUE(notesWritten.load_string(set.WriteImageLayer("notes", stack, 2, 300).c_str()));
    std::vector<std::string> noteRows;
    for (const pugi::xpath_node& point : notesWritten.select_nodes("//Layer[@name='notes']//Point"))
        noteRows.push_back(point.node().attribute("y").value());
    ASSERT_FALSE(noteRows.empty()) << "no note drawn";
    // Row 6 is the arrow point and row 30 the caption point of the note made above.
    for (const std::string& row : noteRows)
        EXPECT_TRUE(row == "6" || row == "30") << "the note at row " << row << ", drawn at 6 and 30";
    // The space after the name matters: it finds a "GraphicObject" element with attributes and
    // passes over the enclosing "GraphicObjects", which may be there even when empty.
    EXPECT_TRUE(set.WriteImageLayer("notes", stack, 1, 300).find("GraphicObject ") == std::string::npos)
        << "no note at another place";

    struct Announced : VisuObject {
        void On(GraphicObjectRef object) { ids.push_back(object->GetId()); }
        std::vector<int> ids;
    } seen;
    // Connected this late so that the objects added earlier in the test are not recorded, and the
    // overlay's id is the one entry expected.
    document.GetSignals().ObjectAdded.Connect(&seen, &Announced::On);
    set.AnnounceObject(overlay.GetId());
    EXPECT_EQ(seen.ids, std::vector<int>{overlay.GetId()});
}

// The two frames of the joints' lateral localizer, reviewed side by side (places -1 and 0 of their
// view): each frame's measure and grid stay with that frame and go back to it alone. Both had come in at
// the place 0 of the view: every frame showed the drawings of all, and each went back with all of them.
TEST_F(ObjectsDocument, EachFrameOfAReviewedLocalizerKeepsItsOwnObjects) {
    const int localizer = P::PL_LOCALIZER2;
    // The place -1 is an ordinary place here, not a sign for "none". The two frames share their
    // view and differ by place alone.
    for (const int frame : {-1, 0}) {
        VisuGraphicObjects image;
        // A row for each frame, 20 for place -1 and 70 for place 0, lets the check below tell
        // which frame's measure came back.
        const double row = frame == -1 ? 20 : 70;
        // Both measures are described at the default place 0, so the frame they end up in can come
        // from AddReviewObjects alone.
        image.CreateMeasures({MeasureDescription(O::e_Measure2D_Segment, {{10, row, 0}, {40, row, 0}}, P::PL_PATH1)});
        Grid grid;
        grid.SetPipelineType(P::PL_PATH1);
        grid.SetLayerXml(LocalizerLayers);
        GridCollection(image.GetCollection(K::Grid)).Add(grid);
        set.AddReviewObjects(image.Write(), localizer, frame, 128);
    }
    // Both frames' measures live in one document; the separation is made when an image's objects
    // are written out.
    ASSERT_EQ(document.GetMeasures2D().GetCount(), 2u);
    for (const int frame : {-1, 0}) {
        // Adds the place to the message of any failure in this pass, which the checks alone would
        // not name.
        SCOPED_TRACE(frame);
        VisuGraphicObjects back;
        back.Read(set.SerializeImageObjects(localizer, frame));
        const Measure2DCollection measures = back.GetMeasures2D();
        ASSERT_EQ(measures.GetCount(), 1u) << "the frame's own measure alone";
        EXPECT_EQ(measures.GetAt(0).GetPoints().front().y, frame == -1 ? 20 : 70);
        EXPECT_EQ(back.GetCollection(K::Grid).GetCount(), 1u) << "the frame's own grid alone";
    }
}

} // namespace
