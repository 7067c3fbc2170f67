// Overlays (entities and the drawings of an image's layers) and grids (the scales of a grids layer):
// what they draw, where they draw it, and their elements.
#include "TestGraphicObjects.h"

#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GridPimpl.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/OverlayPimpl.h"
#include "Visualization/GraphicObjects/TypeState.h"

#include <gtest/gtest.h>
#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkCoordinate.h>
#include <vtkLineSource.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTextMapper.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace TestGraphicObjects;
using P = PipelineType;
using Visualization::Entities::VisuPolyData;
using Visualization::Entities::VisuPolyDataCollection;

// A layers document whose layer 2 has the given name, each layer holding one polyline, the grids layer
// also a text in pixels (an angle) and one in millimetres.
std::string Layers(const std::string& layer2Name) {
    // The grids layer holds one polyline with points and one without, so tests can tell entities
    // that are read from props that are drawn. The y of 12 shared by the first points and the
    // pixel text makes the flip easy to follow: with an image height of 512 it becomes 500.
    return "<?xml version=\"1.0\"?><Layers version=\"1.1\">"
           "<Layer id=\"2\" name=\"" +
           layer2Name +
           "\"><GraphicObjects>"
           "<GraphicObject type=\"polyline\" unit=\"pixel\" color=\"255,0,0,128\"><Point x=\"1\" y=\"12\"/>"
           "<Point x=\"5\" y=\"20\"/></GraphicObject></GraphicObjects></Layer>"
           "<Layer id=\"4\" name=\"grids\"><GraphicObjects>"
           "<GraphicObject type=\"polyline\" unit=\"pixel\" color=\"0,255,0\"><Point x=\"3\" y=\"12\"/>"
           "<Point x=\"9\" y=\"12\"/></GraphicObject>"
           "<GraphicObject type=\"polyline\" unit=\"pixel\" color=\"0,0,255\"/>"
           "<GraphicObject type=\"text\" unit=\"pixel\" color=\"0,0,255\" value=\"90\xC2\xB0 and "
           "45\xC2\xB0\">"
           "<Point x=\"7\" y=\"12\"/></GraphicObject>"
           "<GraphicObject type=\"text\" unit=\"mm\" value=\"left out\"><Point x=\"1\" "
           "y=\"1\"/></GraphicObject>"
           "</GraphicObjects></Layer></Layers>";
}

// Update must run before GetOutput, since nothing downstream would trigger the source and its
// output would still be empty. The x bound of the result equals `length`, which lets a test
// recognise which line it was given.
VisuPolyData Line(double length) {
    auto line = vtkSmartPointer<vtkLineSource>::New();
    line->SetPoint1(0, 0, 0);
    line->SetPoint2(length, 0, 0);
    line->Update();
    return VisuPolyData(line->GetOutput(), Visualization::Entities::Color(1, 1, 0));
}

std::vector<vtkProp*> PropsOf(vtkRenderer* renderer) {
    std::vector<vtkProp*> props;
    vtkPropCollection* all = renderer->GetViewProps();
    // The collection keeps its traversal position between calls, so it has to be rewound before
    // each walk. The returned pointers are borrowed from the renderer; take a new list after
    // objects are built again, because props of the previous list may be gone.
    all->InitTraversal();
    while (vtkProp* prop = all->GetNextProp())
        props.push_back(prop);
    return props;
}

// Sets only the renderers and the two values by which an object decides whether it belongs in the
// view; the other fields keep their defaults.
ObjectViewDescription View(vtkRenderer* layer1, vtkRenderer* layer4, int pipelineType, int viewIndex) {
    ObjectViewDescription view;
    view.layer1 = layer1;
    view.layer4 = layer4;
    view.pipelineType = pipelineType;
    view.viewIndex = viewIndex;
    return view;
}

class OverlayGrid : public ::testing::Test {
protected:
    // The state of a kind is shared by the whole process, so it is cleared before and after each
    // test. Otherwise a test that hides a kind would affect the ones that run later.
    OverlayGrid() { ClearTypeStates(); }
    ~OverlayGrid() override { ClearTypeStates(); }

    // The test framework builds a new fixture for each test, so both renderers start without
    // props.
    vtkSmartPointer<vtkRenderer> layer1 = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderer> layer4 = vtkSmartPointer<vtkRenderer>::New();
};

TEST_F(OverlayGrid, AnOverlayDrawsLayerTwoUnlessItHoldsTheObjectsAndTheGridsLayerAlways) {
    struct Case {
        const char* layer2;
        std::size_t lines;
        std::size_t texts;
    };
    // Texts in millimetres are not drawn; a layer 2 named "grids" is the grids layer, drawn twice.
    for (const Case& c : {Case{"objects", 2, 1}, Case{"measures", 3, 1}, Case{"grids", 2, 0}}) {
        std::vector<VisuPolyData> lines;
        std::vector<OverlayText> texts;
        // With "objects" layer 2 is skipped, leaving the two polylines and the pixel text of the
        // grids layer. With "measures" its own polyline makes three. With "grids" layer 2 is found
        // by name in place of layer 4, so its one polyline counts twice and the text of layer 4 is
        // not reached.
        ReadOverlayDrawings(Layers(c.layer2), 0, lines, texts);
        EXPECT_EQ(lines.size(), c.lines) << c.layer2;
        EXPECT_EQ(texts.size(), c.texts) << c.layer2;
    }
    std::vector<VisuPolyData> lines;
    std::vector<OverlayText> texts;
    // An image height turns y into height minus y: 512 - 12 = 500, for lines and texts alike.
    ReadOverlayDrawings(Layers("objects"), 512, lines, texts);
    ASSERT_EQ(lines.size(), 2u);
    double point[3];
    lines[0].GetPolyData()->GetPoint(0, point);
    EXPECT_EQ(point[1], 500.0) << "y flipped about the image height";
    // The document's 0 to 255 channels arrive as 0 to 1, so 255 reads as 1.0.
    EXPECT_EQ(lines[0].GetColor().GetGreen(), 1.0);
    EXPECT_EQ(lines[1].GetPolyData()->GetNumberOfPoints(), 0) << "a polyline without points stays an entity";
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].position.y, 500.0);
    EXPECT_EQ(texts[0].text, "90\xC2\xB0 and 45\xC2\xB0") << "the toolkit draws UTF-8 as it is";

    // The vectors still hold the previous reading. Index 0 has to be the red line of layer 2 now,
    // so a reading replaces their contents, and layer 2 comes before the grids layer.
    ReadOverlayDrawings(Layers("measures"), 0, lines, texts);
    lines[0].GetPolyData()->GetPoint(0, point);
    EXPECT_EQ(point[1], 12.0) << "without an image height y stays";
    EXPECT_EQ(lines[0].GetColor().GetRed(), 1.0);
    EXPECT_EQ(lines[0].GetColor().GetGreen(), 0.0) << "red at full opacity: the alpha is not used";

    // The document breaks off inside a tag. Reading it must not throw, and it must also empty the
    // vectors filled by the call before, or stale drawings would stay.
    ReadOverlayDrawings("<Layers><Layer id=\"2\" name=\"x\"><GraphicObject type=\"polyline\"><Point", 0,
                        lines, texts);
    EXPECT_TRUE(lines.empty()) << "a broken document draws nothing";
}

TEST_F(OverlayGrid, AnOverlayDrawsInItsViewAndAGrownOverlayShowsItsNewEntities) {
    Overlay overlay;
    overlay.SetPipelineType(P::PL_Z);
    overlay.SetViewIndex(1);
    overlay.SetImageHeight(512);
    overlay.SetLayerXml(Layers("objects"));
    VisuPolyDataCollection entities;
    entities.Add(Line(10));
    overlay.SetPolyDatas(entities);
    // A cast to a reference throws when the type does not match, so a wrong implementation class
    // fails the test here.
    Overlay::Pimpl& pimpl = dynamic_cast<Overlay::Pimpl&>(overlay.GetPimpl());

    // The first view matches the pipeline type but not the index, the second the index but not the
    // type. An overlay needs both to match.
    pimpl.BuildActors(View(layer1, layer4, P::PL_Z, 0));
    pimpl.BuildActors(View(layer1, layer4, P::PL_X, 1));
    EXPECT_TRUE(PropsOf(layer1).empty()) << "another view index or pipeline type";

    pimpl.BuildActors(View(layer1, layer4, P::PL_Z, 1));
    // The entity, the grids layer's line (its empty polyline draws nothing) and its text.
    std::vector<vtkProp*> props = PropsOf(layer1);
    ASSERT_EQ(props.size(), 3u);
    EXPECT_TRUE(PropsOf(layer4).empty());
    EXPECT_EQ(pimpl.GetPropItemId(props[2]), 3) << "the empty polyline took item 2";
    auto* text = vtkActor2D::SafeDownCast(props[2]);
    ASSERT_NE(text, nullptr);
    // The text's anchor is held by the reference coordinate; the actor's own position is relative
    // to it. The anchor's y is flipped as for the lines, 512 - 12 = 500.
    EXPECT_EQ(text->GetPositionCoordinate()->GetReferenceCoordinate()->GetValue()[1], 500.0);
    EXPECT_STREQ(vtkTextMapper::SafeDownCast(text->GetMapper())->GetInput(), "90\xC2\xB0 and 45\xC2\xB0");

    entities.Add(Line(20));
    overlay.SetPolyDatas(entities);
    // Building again for the same view must replace what is shown there: four props remain, not
    // the earlier three plus four more.
    pimpl.BuildActors(View(layer1, layer4, P::PL_Z, 1));
    props = PropsOf(layer1);
    // The new entity takes item 1, the layers' drawings move on by one: the view shows each once.
    std::vector<int> items;
    for (vtkProp* prop : props)
        items.push_back(pimpl.GetPropItemId(prop));
    std::sort(items.begin(), items.end());
    // The entities are now 0 and 1, the green line moves to 2, the empty polyline to 3 and the
    // text to 4. Number 3 is absent because that polyline has no prop. The numbers are sorted
    // first, so the order of the props in the renderer does not matter.
    EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 4}));
    for (vtkProp* prop : props) {
        if (pimpl.GetPropItemId(prop) != 1)
            continue;
        double bounds[6];
        // Index 1 of the bounds is the largest x, which is the length given to Line: 20 marks the
        // added entity, 10 would be the old one.
        vtkActor::SafeDownCast(prop)->GetMapper()->GetInput()->GetBounds(bounds);
        EXPECT_EQ(bounds[1], 20.0) << "the new entity shows in the view already showing the overlay";
    }
}

TEST_F(OverlayGrid, AnOverlayElementKeepsItsEntitiesViewAndPipelineButNotItsLayers) {
    Overlay overlay;
    overlay.SetPipelineType(P::PL_PANO);
    overlay.SetViewIndex(4);
    overlay.SetImageHeight(300);
    overlay.SetLayerXml(Layers("notes"));
    VisuPolyDataCollection entities;
    entities.Add(Line(7));
    entities.Add(Line(9));
    overlay.SetPolyDatas(entities);
    overlay.GetState().SetVisible(true);
    OverlayCollection overlays;
    overlays.Add(overlay);

    OverlayCollection read;
    // Writes the collection to text and reads it into a new one, so what the copy holds can only
    // have come through the element.
    read.Read(overlays.Write());
    ASSERT_EQ(read.GetCount(), 1u);
    const Overlay copy = read.GetAt(0);
    // An identifier is not restored from the element; the object read is a new one with its own.
    EXPECT_NE(copy.GetId(), overlay.GetId());
    EXPECT_EQ(copy.GetPipelineType(), P::PL_PANO);
    EXPECT_EQ(copy.GetViewIndex(), 4);
    EXPECT_TRUE(copy.GetState().IsVisible());
    ASSERT_EQ(copy.GetPolyDatas().GetCount(), 2);
    EXPECT_EQ(copy.GetPolyDatas().GetItem(1).GetPolyData()->GetNumberOfPoints(), 2);
    // The layers document and the image height that goes with it are not part of the element, so
    // both are back at their empty values after reading.
    EXPECT_EQ(copy.GetImageHeight(), 0);
    EXPECT_TRUE(copy.GetLayerXml().empty());
    EXPECT_EQ(read.SelectByPipeline(P::PL_Z).GetCount(), 0u);

    // The kind is hidden first so that the reading below has something to change: an element
    // without the global settings must make it visible again, not leave the old value.
    KindTypeState(GraphicObjectKind::Overlay).SetVisible(false);
    OverlayCollection without;
    without.Read("<Overlays version=\"1\"/>");
    EXPECT_TRUE(KindTypeState(GraphicObjectKind::Overlay).IsVisible())
        << "without Global the kind is visible";
    EXPECT_THROW(Overlay().Read("no element"), Visualization::VisuException);
}

// A straight scale at (100, 50) advancing along x, its ticks across along y.
Slicing::SliceGridDescription Straight(int count, double tick, bool numbers, bool bothSides) {
    // `tick` is the whole width across the scale, so the two edges lie half of it from the centre
    // line: with 16 they are at 8 on either side of y = 50.
    Slicing::SliceGridDescription scale;
    scale.count = count;
    scale.spacing = 4.0;
    scale.extent = tick;
    scale.firstNumber = 1;
    scale.showLabels = numbers;
    scale.showLabelsBothSides = bothSides;
    Slicing::OrientedGridParameters& oriented = scale.GetOrientedParameters();
    oriented.position = Vector3d(100, 50, 0);
    oriented.direction = Vector3d(1, 0, 0);
    oriented.orientation = Vector3d(0, 1, 0);
    return scale;
}

double LineLength(vtkPolyData* polyData, vtkIdType line) {
    double a[3];
    double b[3];
    // Relies on line i owning points 2i and 2i + 1, which holds for a straight scale. A curved
    // scale stores the points of its curve first, so its ticks need an offset. Only x and y enter
    // the length.
    polyData->GetPoint(2 * line, a);
    polyData->GetPoint(2 * line + 1, b);
    return std::hypot(b[0] - a[0], b[1] - a[1]);
}

TEST_F(OverlayGrid, AStraightScaleMarksEveryFifthAndTenthTickAndNumbersTheTenths) {
    struct Case {
        bool bothSides;
        std::vector<std::string> labels;
    };
    for (const Case& c : {Case{false, {"1", "11", "21"}}, Case{true, {"1", "11", "21", "1", "11", "21"}}}) {
        auto polyData = vtkSmartPointer<vtkPolyData>::New();
        std::vector<GridLabel> labels;
        // A label is the first number plus the tick's index, at ticks 0, 10 and 20: 1, 11 and 21.
        // With both sides on, the whole row is repeated for the second side.
        BuildGridScale(Straight(21, 16.0, true, c.bothSides), 0.0, polyData, labels);
        EXPECT_EQ(polyData->GetNumberOfPoints(), 84);
        EXPECT_EQ(polyData->GetNumberOfLines(), 42);
        std::vector<std::string> texts;
        for (const GridLabel& label : labels)
            texts.push_back(label.text);
        EXPECT_EQ(texts, c.labels);
        for (int side = 0; side < 2; ++side) {
            EXPECT_DOUBLE_EQ(LineLength(polyData, side * 21 + 0), 16.0) << "the ends cross the scale";
            EXPECT_DOUBLE_EQ(LineLength(polyData, side * 21 + 20), 16.0);
            EXPECT_DOUBLE_EQ(LineLength(polyData, side * 21 + 10), 2.0);
            EXPECT_DOUBLE_EQ(LineLength(polyData, side * 21 + 5), 1.0);
            EXPECT_DOUBLE_EQ(LineLength(polyData, side * 21 + 15), 1.0);
            EXPECT_DOUBLE_EQ(LineLength(polyData, side * 21 + 3), 0.5);
        }
        // Before the flip the point is on the edge at y = 50 - 8 = 42. With a height of 0 it
        // becomes -42, which is -50 + 8.
        double outer[3];
        polyData->GetPoint(0, outer);
        EXPECT_EQ(outer[1], -50.0 + 8.0) << "without an image height y is negated, the across direction too";
    }

    // One graduation: one full cross line per side, its number 5 units off the edge.
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    std::vector<GridLabel> labels;
    // A single graduation is both the first and the last tick, so it takes the full width.
    BuildGridScale(Straight(1, 16.0, true, false), 100.0, polyData, labels);
    EXPECT_EQ(polyData->GetNumberOfLines(), 2);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_DOUBLE_EQ(labels[0].position.x, 105.0);
    // The edge at y = 42 flips to 100 - 42 = 58, and the label stands 5 below it at 53, as well as
    // 5 to the right of x = 100.
    EXPECT_DOUBLE_EQ(labels[0].position.y, 50.0 + 8.0 - 5.0);
}

TEST_F(OverlayGrid, ACurvedScaleTicksEveryPointAndNumbersEveryFifthOnBothSides) {
    Slicing::SliceGridDescription scale;
    scale.gridType = Slicing::SliceGridDescription::Curved;
    scale.extent = 10.0;
    scale.showLabels = true;
    scale.firstNumber = 3;
    // Eleven points from x = 0 to x = 100 along a straight line, so that the ticks run along y and
    // their lengths can be read from y alone.
    for (int i = 0; i < 11; ++i)
        scale.points.emplace_back(10.0 * i, 0.0, 0.0);
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    std::vector<GridLabel> labels;
    BuildGridScale(scale, 0.0, polyData, labels);
    // The 11 points of the curve come first, followed by two ends for each of the 11 ticks. The
    // cells are one polyline for the curve and one line for each tick.
    EXPECT_EQ(polyData->GetNumberOfPoints(), 11 + 22);
    EXPECT_EQ(polyData->GetNumberOfCells(), 1 + 11);
    std::vector<std::string> texts;
    for (const GridLabel& label : labels)
        texts.push_back(label.text);
    // Points 0, 5 and 10 are numbered 3, 8 and 13. Both sides of a point come one after the other,
    // unlike the straight scale, which finishes one side before the other.
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "3", "8", "8", "13", "13"}));
    double a[3];
    double b[3];
    // Tick i has its ends at 11 + 2i and the point after it. The extent counts to each side of the
    // curve here, so a whole tick is 2 * 10 = 20 long; the plain tick 3 has a fifth of that, 4.
    polyData->GetPoint(11, a);
    polyData->GetPoint(12, b);
    EXPECT_DOUBLE_EQ(std::abs(b[1] - a[1]), 20.0) << "the first point's tick is whole";
    polyData->GetPoint(11 + 2 * 3, a);
    polyData->GetPoint(11 + 2 * 3 + 1, b);
    EXPECT_DOUBLE_EQ(std::abs(b[1] - a[1]), 4.0);

    // A single point gives the curve no direction, so nothing may be built from it. The labels are
    // cleared first so that the last check sees only what this call adds.
    scale.points.resize(1);
    labels.clear();
    auto nothing = vtkSmartPointer<vtkPolyData>::New();
    BuildGridScale(scale, 0.0, nothing, labels);
    EXPECT_EQ(nothing->GetNumberOfPoints(), 0);
    EXPECT_TRUE(labels.empty());
}

// A grids layer document with a straight scale and, when asked, a curved one through the points.
std::string GridLayers(const std::vector<std::pair<float, float>>& curve = {}) {
    Annotation::LayerSet layers(true);
    auto* grids = new Annotation::GraphicObjectContainerSorted(Slicing::GridsLayerId);
    grids->SetOwner(true);
    grids->SetName("grids");
    Slicing::SliceGridDescription description;
    description.firstNumber = 4;
    description.count = 3;
    description.spacing = 2.0;
    description.extent = 30.0;
    description.showLabels = true;
    // Numbering, count, spacing and extent are taken from the description, while the place and the
    // directions are set on the created grid afterwards.
    auto oriented = Slicing::CreateOrientedGrid(description);
    oriented->SetX(40);
    oriented->SetY(60);
    oriented->SetDirection(1.0f, 0.0f);
    oriented->SetOrientation(0.0f, 1.0f);
    // release() hands the grid over to the container, which was made the owner above; the smart
    // pointer must not delete it as well.
    grids->Add(oriented.release());
    if (!curve.empty()) {
        Annotation::PointList vertices(false);
        for (const auto& p : curve)
            vertices.Add(new Annotation::GraphicObjectPoint(
                p.first, p.second, 0, Annotation::GraphicObjectColor(255, 255, 255, 255), 1, 1, 0));
        // The curved scale is added after the straight one, and the tests count on that order:
        // GetScales()[0] is the straight scale and GetScales()[1] the curved one.
        grids->Add(new Annotation::GraphicObjectGridCurved(vertices, 0, 0, 0,
                                                           Annotation::GraphicObjectColor(1, 2, 3, 255), 0,
                                                           10, 12, true, false, 1, 1.5f, 1, 1, 0));
    }
    layers.Add(grids);
    std::string text;
    // The text comes from the slicing tool's own writer, so the grids are tested on what that
    // writer produces, not on a document put together by hand.
    Slicing::WriteOverlayLayers(layers, text);
    return text;
}

TEST_F(OverlayGrid, AGridKeepsTheGridsLayerAloneAndReadsItBackFromItsElement) {
    Grid grid;
    grid.SetPipelineType(P::PL_X);
    grid.SetLayerXml(GridLayers({{0, 0}, {10, 0}, {20, 5}}));
    ASSERT_EQ(grid.GetScales().size(), 2u);
    EXPECT_EQ(grid.GetScales()[0].firstNumber, 4);
    EXPECT_EQ(grid.GetScales()[1].gridType, Slicing::SliceGridDescription::Curved);
    EXPECT_TRUE(Grid::HasGrids(grid.GetLayerXml()));

    GridCollection grids;
    grids.Add(grid);
    GridCollection read;
    // In contrast to an overlay, a grid carries its layers document through its element: both
    // scales, the three points of the curve and the position come back.
    read.Read(grids.Write());
    ASSERT_EQ(read.GetCount(), 1u);
    const Grid copy = read.GetAt(0);
    EXPECT_NE(copy.GetId(), grid.GetId());
    EXPECT_EQ(copy.GetPipelineType(), P::PL_X);
    ASSERT_EQ(copy.GetScales().size(), 2u);
    EXPECT_EQ(copy.GetScales()[1].points.size(), 3u);
    EXPECT_EQ(copy.GetScales()[0].GetOrientedParameters().position.y, 60.0);

    Grid empty;
    // A grids layer without a scale counts as no grid, so the document is not kept.
    empty.SetLayerXml(
        "<Layers version=\"1.1\"><Layer id=\"4\" name=\"grids\"><GraphicObjects/></Layer></Layers>");
    EXPECT_TRUE(empty.GetLayerXml().empty());
    // Neither a document without a grids layer nor text that is no document raises an error; the
    // answer is simply false.
    EXPECT_FALSE(Grid::HasGrids("<Layers version=\"1.1\"><Layer id=\"3\" name=\"measures\"/></Layers>"));
    EXPECT_FALSE(Grid::HasGrids("not a document"));
}

TEST_F(OverlayGrid, AGridDrawsInEveryViewOfItsPipelineOrOverItsReviewedImageAloneAndADegenerateOneLeavesTheOthersDrawn) {
    Grid grid;
    grid.SetPipelineType(P::PL_Z);
    grid.SetImageHeight(100.0);
    grid.SetLayerXml(GridLayers());
    Grid::Pimpl& pimpl = dynamic_cast<Grid::Pimpl&>(grid.GetPimpl());
    pimpl.BuildActors(View(layer1, layer4, P::PL_X, 0));
    EXPECT_TRUE(PropsOf(layer4).empty()) << "another pipeline type";
    pimpl.BuildActors(View(layer1, layer4, P::PL_Z, 0));
    // The scale and the numbers of its two ends, on both sides as the slicing tool's grids have them.
    ASSERT_TRUE(grid.GetScales()[0].showLabelsBothSides);
    // One prop draws all the ticks and each number is a prop of its own. The scale has three ticks
    // and its two ends are numbered although neither is a tenth after the first in the second
    // end's case, which on two sides gives four numbers.
    EXPECT_EQ(PropsOf(layer4).size(), 1u + 4u);
    EXPECT_TRUE(PropsOf(layer1).empty());
    auto other = vtkSmartPointer<vtkRenderer>::New();
    // A second renderer with another view index receives its own five props, so for this pipeline
    // type only the type decides.
    pimpl.BuildActors(View(layer1, other, P::PL_Z, 3));
    EXPECT_EQ(PropsOf(other).size(), 5u) << "whatever the view index";

    // The grid of a reviewed image (a localizer's frame among others) draws over that image alone.
    Grid reviewed;
    reviewed.SetPipelineType(P::PL_LOCALIZER2);
    // For this pipeline type the view index does count: the grid stays out of the view with index
    // 0 and is drawn in the one with index -1.
    reviewed.SetViewIndex(-1);
    reviewed.SetLayerXml(GridLayers());
    auto own = vtkSmartPointer<vtkRenderer>::New(), next = vtkSmartPointer<vtkRenderer>::New();
    reviewed.GetPimpl().BuildActors(View(layer1, next, P::PL_LOCALIZER2, 0));
    EXPECT_TRUE(PropsOf(next).empty()) << "the grid of the frame before drawn over the next one";
    reviewed.GetPimpl().BuildActors(View(layer1, own, P::PL_LOCALIZER2, -1));
    EXPECT_EQ(PropsOf(own).size(), 5u) << "over its own frame";

    // A curve whose first two points coincide cannot be drawn: that grid adds nothing, the view goes on.
    Grid folded;
    folded.SetPipelineType(P::PL_Z);
    folded.SetLayerXml(GridLayers({{5, 5}, {5, 5}, {9, 9}}));
    // Both scales are read without complaint; the coinciding points only matter once the curve is
    // drawn.
    ASSERT_EQ(folded.GetScales().size(), 2u);
    auto shared = vtkSmartPointer<vtkRenderer>::New();
    EXPECT_NO_THROW(folded.GetPimpl().BuildActors(View(layer1, shared, P::PL_Z, 0)));
    // The straight scale of the same grid would draw by itself, yet it is missing too: a grid is
    // added to the view as a whole or not at all.
    EXPECT_TRUE(PropsOf(shared).empty());
    // The same renderer then takes another grid with its usual five props, so the failed one left
    // the view usable.
    grid.GetPimpl().BuildActors(View(layer1, shared, P::PL_Z, 0));
    EXPECT_EQ(PropsOf(shared).size(), 5u);
}

} // namespace
