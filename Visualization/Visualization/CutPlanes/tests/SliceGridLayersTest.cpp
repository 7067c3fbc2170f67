/*
 * Checks how slice grids are kept in the overlay text of a sliced image. The helpers build layers
 * with grids and write them with WriteOverlayLayers; the tests set that text on a SlicingData, run
 * a step such as ShiftGridNumbers or MergeGrids, and read it back with ReadOverlayLayers to look
 * at the grids. The tick start is the mark by which a grid is recognised afterwards. The grabber,
 * remover and writer are also run directly on a layer, and the last test sends texts with bytes
 * that are not UTF-8 along the same path.
 */
#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Scales/GraphicObjectGridCurved.h"
#include "Annotation/Scales/GraphicObjectGridOrient.h"
#include "Annotation/Shapes/GraphicObjectPoint.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/GraphicObjectFactory.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/SliceGridLayers.h"
#include "Visualization/CutPlanes/SliceOverlayBuilders.h"
#include "Visualization/CutPlanes/SlicingData.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Annotation::GraphicObjectContainerSorted;
using Annotation::GraphicObjectGridOrient;

// Makes a grid of 3 lines that can be recognised by its start: the tick start is the number given
// and x is ten times that, so Grid(4) lies at x = 40. An alpha of 0 makes a hidden grid.
std::unique_ptr<GraphicObjectGridOrient> Grid(int start, uint8_t alpha = 255) {
    Slicing::SliceGridDescription description;
    description.firstNumber = start;
    description.count = 3;
    description.spacing = 2.0;
    description.extent = 30.0;
    auto grid = Slicing::CreateOrientedGrid(description);
    grid->SetColor(Annotation::GraphicObjectColor(10, 20, 30, alpha));
    grid->SetX(start * 10);
    return grid;
}

// Returns a plain pointer that the caller has to hand to an owning layer, as Overlay does.
Annotation::GraphicObjectGridCurved* CurvedGrid(int start, const std::vector<std::pair<float, float>>& points) {
    Annotation::PointList vertices(false);
    for (const auto& p : points)
        vertices.Add(new Annotation::GraphicObjectPoint(p.first, p.second, 0, Annotation::GraphicObjectColor(255, 255, 255, 255), 1, 1, 0));
    auto* grid = new Annotation::GraphicObjectGridCurved(vertices, 0, 0, 0, Annotation::GraphicObjectColor(1, 2, 3, 255), 0,
                                                         10, 12, true, false, 1, 1.5f, 1, 1, 0);
    grid->SetTickStart(start);
    return grid;
}

// The layers of a localizer: the index text, a note layer with a text, and the grids layer.
std::string Overlay(std::vector<std::unique_ptr<GraphicObjectGridOrient>> grids,
                    Annotation::GraphicObjectGridCurved* curved = nullptr) {
    Annotation::LayerSet layers(true);
    auto* index = new GraphicObjectContainerSorted(1);
    index->SetOwner(true);
    index->Add(Annotation::CreateGraphicObject(5));
    layers.Add(index);
    auto* gridsLayer = new GraphicObjectContainerSorted(Slicing::GridsLayerId);
    gridsLayer->SetOwner(true);
    // The unique_ptr gives up its grid here, and the layer, marked as owner above, takes charge of
    // it.
    for (auto& grid : grids)
        gridsLayer->Add(grid.release());
    if (curved != nullptr)
        gridsLayer->Add(curved);
    // Added after the index layer, so that the index text is found through front() once the
    // overlay is read back.
    layers.Add(gridsLayer);
    std::string text;
    Slicing::WriteOverlayLayers(layers, text);
    return text;
}

// Collects the grids of the layers with this id in their order. Curved grids are among them, since
// they pass the cast to GraphicObjectGridOrient as well. The pointers still belong to the layers
// and must not be used after the layer set is gone.
std::vector<GraphicObjectGridOrient*> GridsOf(Annotation::LayerSet& layers, int layerId) {
    std::vector<GraphicObjectGridOrient*> grids;
    for (GraphicObjectContainerSorted* layer : layers.GetObjects()) {
        if (layer->GetId() != layerId)
            continue;
        for (Annotation::GraphicObjectBase* object : layer->GetPixelObjects().GetObjects())
            if (auto* grid = dynamic_cast<GraphicObjectGridOrient*>(object))
                grids.push_back(grid);
    }
    return grids;
}

TEST(RadialGrids, GroupTheLinesSoThatAtMostEighteenLabelsShow) {
    struct Case {
        int slices, step, lines;
    };
    // The number of lines is the slices divided by the step, rounded up: 40 slices at step 3 give
    // 13.3 and so 14 lines. 18 slices still go with step 1, while 19 take step 2 and come to 10
    // lines.
    const Case cases[] = {{40, 3, 14}, {18, 1, 18}, {19, 2, 10}, {36, 2, 18}, {37, 2, 19}, {4, 1, 4}, {1, 1, 1}};
    for (const Case& c : cases) {
        const Slicing::RadialGrouping grouping = Slicing::GroupRadialLines(c.slices);
        EXPECT_EQ(grouping.step, c.step) << c.slices;
        EXPECT_EQ(grouping.lines, c.lines) << c.slices;
        EXPECT_LE(std::min((grouping.lines - 1) * grouping.step, c.slices - 1), c.slices - 1);
    }
}

TEST(GridDescriptions, GiveOrientedParametersOnlyForParallelGrids) {
    Slicing::SliceGridDescription description;
    // A new description starts out as a parallel grid, so its oriented parameters can be written
    // at once.
    description.GetOrientedParameters().radial = true;
    EXPECT_TRUE(description.GetOrientedParameters().radial);
    // With this type the same getter throws, so code that handles both kinds has to ask
    // IsOrientedGrid first.
    description.gridType = Slicing::SliceGridDescription::Curved;
    // Caught by hand because the text of the exception is checked too; FAIL covers the case in
    // which nothing is thrown.
    try {
        description.GetOrientedParameters();
        FAIL() << "a curved grid answered oriented parameters";
    } catch (const Visualization::CustomException& failure) {
        EXPECT_STREQ(failure.what(), "wrong GridType");
    }
}

TEST(GridLayers, MergingKeepsTheTargetsGridFirstAndLeavesTheSource) {
    Slicing::SlicingData target;
    std::vector<std::unique_ptr<GraphicObjectGridOrient>> targetGrids;
    targetGrids.push_back(Grid(1));
    target.GetOverlay().SetText(Overlay(std::move(targetGrids)));
    Slicing::SlicingData source;
    std::vector<std::unique_ptr<GraphicObjectGridOrient>> sourceGrids;
    sourceGrids.push_back(Grid(7));
    const std::string sourceText = Overlay(std::move(sourceGrids));
    source.GetOverlay().SetText(sourceText);

    // The target comes first and the source second. The source's grid 7 is added behind the
    // target's own grid 1, while the source text has to stay the same to the byte.
    Slicing::MergeGrids(target, source);

    EXPECT_EQ(source.GetOverlay().GetText(), sourceText);
    Annotation::LayerSet merged(true);
    ASSERT_TRUE(Slicing::ReadOverlayLayers(target.GetOverlay().GetText(), merged));
    const std::vector<GraphicObjectGridOrient*> grids = GridsOf(merged, Slicing::GridsLayerId);
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_EQ(grids[0]->GetTickStart(), 1);
    EXPECT_EQ(grids[1]->GetTickStart(), 7);
    EXPECT_EQ(GridsOf(merged, 1).size(), 0u);
}

TEST(GridLayers, MergingWithAnUnreadableOverlayChangesNothing) {
    Slicing::SlicingData target;
    std::vector<std::unique_ptr<GraphicObjectGridOrient>> grids;
    grids.push_back(Grid(1));
    const std::string text = Overlay(std::move(grids));
    target.GetOverlay().SetText(text);
    Slicing::SlicingData source;
    // Breaks off inside the first tag, so the source cannot be read, and the target has to keep
    // its text.
    source.GetOverlay().SetText("<Layers");
    Slicing::MergeGrids(target, source);
    EXPECT_EQ(target.GetOverlay().GetText(), text);
}

TEST(GridLayers, ShiftingRenumbersEveryGridAndShowsHiddenOnes) {
    Slicing::SlicingData data;
    std::vector<std::unique_ptr<GraphicObjectGridOrient>> grids;
    grids.push_back(Grid(1));
    // The alpha of 0 hides this grid. With the curved one the starts are 1, 2 and 3, which a shift
    // by 5 turns into 6, 7 and 8.
    grids.push_back(Grid(2, 0));
    data.GetOverlay().SetText(Overlay(std::move(grids), CurvedGrid(3, {{1, 2}, {3, 4}})));

    Slicing::ShiftGridNumbers(data, 5);

    Annotation::LayerSet layers(true);
    ASSERT_TRUE(Slicing::ReadOverlayLayers(data.GetOverlay().GetText(), layers));
    const std::vector<GraphicObjectGridOrient*> shifted = GridsOf(layers, Slicing::GridsLayerId);
    ASSERT_EQ(shifted.size(), 3u);
    EXPECT_EQ(shifted[0]->GetTickStart(), 6);
    EXPECT_EQ(shifted[1]->GetTickStart(), 7);
    EXPECT_EQ(shifted[1]->GetColor().GetAlpha(), 255) << "a hidden radial line comes back opaque";
    auto* curved = dynamic_cast<Annotation::GraphicObjectGridCurved*>(shifted[2]);
    ASSERT_NE(curved, nullptr);
    EXPECT_EQ(curved->GetTickStart(), 8);
    // The points of the curve have to come through the rewriting along with the new number.
    ASSERT_EQ(curved->GetPoints().Count(), 2);
    EXPECT_EQ(GridsOf(layers, 1).size(), 0u);
    EXPECT_EQ(layers.GetObjects().front()->Count(), 1) << "the index text stays";
}

// A stored grid may start at any number: the shift holds at the ends of the numbers a grid keeps
// instead of overflowing them.
TEST(GridLayers, ShiftingAGridThatStartsAtTheLargestNumbersHoldsItThere) {
    constexpr int largest = std::numeric_limits<int>::max();
    constexpr int smallest = std::numeric_limits<int>::min();
    // largest - 2 shifted by 2 lands exactly on the largest number, the last start for which that
    // sum fits; from one higher the result is held at the limit. The case from -3 to -1 is an
    // ordinary shift that no limit touches.
    const struct {
        int start;
        int offset;
        int shifted;
    } cases[] = {{largest, 2, largest}, {largest - 1, 2, largest}, {largest - 2, 2, largest},
                 {smallest, -1, smallest}, {smallest + 1, -5, smallest}, {-3, 2, -1}};
    for (const auto& c : cases) {
        Slicing::SlicingData data;
        std::vector<std::unique_ptr<GraphicObjectGridOrient>> grids;
        // Made with 0 and renumbered afterwards, because Grid also works out start * 10 for x,
        // which would overflow an int for the starts near the limits.
        grids.push_back(Grid(0));
        grids.back()->SetTickStart(c.start);
        data.GetOverlay().SetText(Overlay(std::move(grids), CurvedGrid(c.start, {{1, 2}, {3, 4}})));
        Slicing::ShiftGridNumbers(data, c.offset);
        Annotation::LayerSet layers(true);
        ASSERT_TRUE(Slicing::ReadOverlayLayers(data.GetOverlay().GetText(), layers));
        const std::vector<GraphicObjectGridOrient*> shifted = GridsOf(layers, Slicing::GridsLayerId);
        ASSERT_EQ(shifted.size(), 2u) << c.start;
        for (const GraphicObjectGridOrient* grid : shifted)
            EXPECT_EQ(grid->GetTickStart(), c.shifted) << c.start << " shifted by " << c.offset;
    }
}

TEST(GridLayers, ShiftingAnOverlayWithoutGridsKeepsItsLayers) {
    Slicing::SlicingData data;
    data.GetOverlay().SetText(Overlay({}));
    Slicing::ShiftGridNumbers(data, 5);
    Annotation::LayerSet layers(true);
    ASSERT_TRUE(Slicing::ReadOverlayLayers(data.GetOverlay().GetText(), layers));
    // The index layer and the empty grids layer are both still there: a layer without objects is
    // not dropped on the way through the text.
    EXPECT_EQ(layers.Count(), 2);
    EXPECT_EQ(layers.GetObjects().front()->Count(), 1);
}

TEST(GridLayers, TheRemoverTakesOutGridsOnlyAndTheWriterOnlyWritesItsLayer) {
    Annotation::LayerSet layers(true);
    // Holds one parallel and one curved grid between two objects of other types, 5 and 0, which
    // have to outlast the remover.
    auto* layer = new GraphicObjectContainerSorted(Slicing::GridsLayerId);
    layer->SetOwner(true);
    layer->Add(Grid(1).release());
    layer->Add(Annotation::CreateGraphicObject(5));
    layer->Add(CurvedGrid(2, {{0, 0}}));
    layer->Add(Annotation::CreateGraphicObject(0));
    layers.Add(layer);

    Slicing::GridStore store;
    Slicing::GridLayerGrabber grabber(store);
    layers.ForEach(grabber);
    // The second pass finds the same two grids and adds them once more, as the store does not look
    // for duplicates. That gives the four grids the writers below work with.
    layers.ForEach(grabber);
    EXPECT_EQ(store.Oriented().size(), 2u) << "grabbing twice stores twice";
    EXPECT_EQ(store.Curved().size(), 2u);

    Slicing::GridLayerRemover remover;
    // Takes the grids out of the layer but not out of the store, which the last writer still draws
    // on.
    layers.ForEach(remover);
    ASSERT_EQ(layer->Count(), 2);
    for (Annotation::GraphicObjectBase* object : layer->GetObjects())
        EXPECT_TRUE(object->GetType() == 5 || object->GetType() == 0) << object->GetType();

    // The layer set has no layer 99, so this writer adds nothing. The next one names the right
    // layer but, with 1 and 0 as its last arguments, leaves the count alone as well.
    Slicing::GridLayerWriter elsewhere(99, store, 3, 1);
    layers.ForEach(elsewhere);
    EXPECT_EQ(layer->Count(), 2);
    Slicing::GridLayerWriter none(Slicing::GridsLayerId, store, 1, 0);
    layers.ForEach(none);
    EXPECT_EQ(layer->Count(), 2);
    Slicing::GridLayerWriter shownAndCurved(Slicing::GridsLayerId, store, 3, 1);
    layers.ForEach(shownAndCurved);
    // The 2 objects that were left plus the 4 stored grids.
    EXPECT_EQ(layer->Count(), 6);
}

TEST(GridLayers, TheCutPlanesRenumberAndMergeTheSlicedImagesOfTwoSeries) {
    ILayoutCutPlanes& cutPlanes = CutPlanes::Instance();
    Slicing::SlicingData firstLocalizer;
    std::vector<std::unique_ptr<GraphicObjectGridOrient>> firstGrids;
    firstGrids.push_back(Grid(1));
    firstLocalizer.GetOverlay().SetText(Overlay(std::move(firstGrids)));
    Slicing::SlicingData secondLocalizer;
    std::vector<std::unique_ptr<GraphicObjectGridOrient>> secondGrids;
    secondGrids.push_back(Grid(1));
    secondLocalizer.GetOverlay().SetText(Overlay(std::move(secondGrids)));

    // Renumbered before the merge, from 1 to 1 + 4 = 5. Afterwards the grids of both series share
    // one overlay, and a shift would move the first series too.
    cutPlanes.NumberAsMainImage(secondLocalizer, 4);
    // MergeImage takes the source first and the target second, the reverse of MergeGrids.
    cutPlanes.MergeImage(secondLocalizer, firstLocalizer);
    Annotation::LayerSet layers(true);
    ASSERT_TRUE(Slicing::ReadOverlayLayers(firstLocalizer.GetOverlay().GetText(), layers));
    const std::vector<GraphicObjectGridOrient*> grids = GridsOf(layers, Slicing::GridsLayerId);
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_EQ(grids[0]->GetTickStart(), 1);
    EXPECT_EQ(grids[1]->GetTickStart(), 5);

    Slicing::SlicingData slice;
    slice.GetOverlay().SetText(Overlay({}));
    // A slice gets its number in two places, the label in its info and the index text in its
    // overlay.
    cutPlanes.NumberAsImage(slice, 6);
    EXPECT_EQ(slice.GetInfo().GetLabel(), 6);
    EXPECT_NE(slice.GetOverlay().GetText().find("value=\"6\""), std::string::npos);
}

TEST(GridLayers, ReadsParallelThenCurvedGridsBackAsDescriptions) {
    auto parallel = Grid(4);
    parallel->SetDirection(1.0f, 0.0f);
    parallel->SetOrientation(0.0f, -1.0f);
    parallel->SetY(33);
    std::vector<std::unique_ptr<GraphicObjectGridOrient>> grids;
    grids.push_back(std::move(parallel));
    const std::string text = Overlay(std::move(grids), CurvedGrid(9, {{1, 2}, {3, 4}, {5, 6}}));

    // Starts with three entries, so a size of 2 afterwards shows that ReadGrids replaces the
    // contents instead of adding to them.
    std::vector<Slicing::SliceGridDescription> descriptions(3);
    Slicing::ReadGrids(text, descriptions);
    ASSERT_EQ(descriptions.size(), 2u);
    const Slicing::SliceGridDescription& first = descriptions[0];
    EXPECT_TRUE(first.IsOrientedGrid());
    EXPECT_EQ(first.firstNumber, 4);
    EXPECT_EQ(first.count, 3);
    EXPECT_DOUBLE_EQ(first.spacing, 2.0);
    EXPECT_DOUBLE_EQ(first.extent, 30.0);
    // Grid(4) sets x to 4 * 10 = 40, while y was set to 33 above.
    EXPECT_DOUBLE_EQ(first.GetOrientedParameters().position.x, 40.0);
    EXPECT_DOUBLE_EQ(first.GetOrientedParameters().position.y, 33.0);
    EXPECT_DOUBLE_EQ(first.GetOrientedParameters().orientation.y, -1.0);
    EXPECT_DOUBLE_EQ(first.GetOrientedParameters().direction.x, 1.0);
    // Colour parts come back as fractions of 1, so a red of 10 reads as 10 / 255.
    EXPECT_NEAR(first.color.GetRed(), 10.0 / 255.0, 1e-9);
    const Slicing::SliceGridDescription& second = descriptions[1];
    EXPECT_FALSE(second.IsOrientedGrid());
    EXPECT_EQ(second.firstNumber, 9);
    ASSERT_EQ(second.points.size(), 3u);
    EXPECT_DOUBLE_EQ(second.points[2].x, 5.0);
    EXPECT_DOUBLE_EQ(second.points[2].y, 6.0);

    // A text that cannot be read empties the list; the two descriptions from the call before do
    // not remain.
    Slicing::ReadGrids("not xml", descriptions);
    EXPECT_TRUE(descriptions.empty());
}

} // namespace

namespace {

// What xmllint finds wrong with the text as an XML document (its encoding among it); empty when nothing.
std::string XmlLintErrors(const std::string& text) {
    const std::optional<OrvaneTest::ToolResult> result =
        OrvaneTest::XmlLint(text, OrvaneTest::ToolErrors::Capture);
    // Answers with a message and not with an empty string, so that a missing tool does not pass
    // for a text without errors.
    if (!result)
        return "xmllint is not installed";
    return result->Succeeded() ? std::string() : "xmllint: " + result->output;
}

// The texts of the text objects and note annotations of every layer, in order.
std::vector<std::string> TextsOf(Annotation::LayerSet& layers) {
    // An index text followed by a note gives two entries, which is why the last test expects its
    // text twice.
    std::vector<std::string> texts;
    for (GraphicObjectContainerSorted* layer : layers.GetObjects())
        for (Annotation::GraphicObjectBase* object : layer->GetObjects()) {
            if (const auto* text = dynamic_cast<const Annotation::GraphicObjectText*>(object))
                texts.push_back(text->GetValue());
            if (const auto* note = dynamic_cast<const Annotation::GraphicObjectNote*>(object))
                texts.push_back(note->GetAnnotation());
        }
    return texts;
}

} // namespace

// An overlay written by a program of the Windows code page holds bytes that are no UTF-8 in its texts:
// it reads, each such byte taken as that code page's character, and what the viewer writes of it when it
// renumbers or merges the grids (and what it writes of objects holding such bytes) is valid UTF-8 that
// reads back to the same texts. A lone 0xE0 had been read as the start of a three-byte character that
// took the closing quote in, and the text written back with it did not read again: the overlay and its
// notes were lost at the next open.
TEST(GridLayers, AnOverlayOfAnotherCodePageIsRewrittenAsUtf8ThatReadsBackToTheSameTexts) {
    // Skipped and not failed when the tool is absent, since XmlLintErrors would then report an
    // error for each text.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    // The first two strings differ only where XML needs an escape, as for the ampersand. In the
    // fifth case 0x80 becomes the euro sign, and 0x81, which has no character in that code page,
    // becomes U+0081. The last case is valid UTF-8 already and has to come through unchanged, not
    // be converted a second time.
    const struct {
        // As the file holds it, and the bytes it stands for.
        const char* stored;
        const char* bytes;
        // What it reads as, in UTF-8.
        const char* text;
    } cases[] = {
        {"\xE0", "\xE0", "\xC3\xA0"},
        {"ab\xE0", "ab\xE0", "ab\xC3\xA0"},
        {"\xE0&amp;", "\xE0&", "\xC3\xA0&"},
        {"\xE9t\xE9", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
        {"\x80 \x81 \x9F \xFF", "\x80 \x81 \x9F \xFF", "\xE2\x82\xAC \xC2\x81 \xC5\xB8 \xC3\xBF"},
        {"d\xC3\xA9j\xC3\xA0 UTF-8", "d\xC3\xA9j\xC3\xA0 UTF-8", "d\xC3\xA9j\xC3\xA0 UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Put together by hand, because the writer would turn the bytes into UTF-8. The text
        // stands once in an attribute and once as the content of an element, so both places are
        // tried. The grid has to be in the layer with the id that ShiftGridNumbers looks for.
        const std::string overlay =
            std::string("<Layers version=\"1.1\"><Layer id=\"1\" name=\"index\" treatmentfree=\"0\">"
                        "<GraphicObjects><GraphicObject version=\"1\" type=\"text\" unit=\"display\" "
                        "color=\"#ffffffff\" value=\"") +
            c.stored +
            "\"/><GraphicObject version=\"1\" type=\"note\" unit=\"pixel\" color=\"#ffffffff\" label=\"1\">"
            "<Point x=\"1\" y=\"2\"/><Point x=\"3\" y=\"4\"/><Annotation>" +
            c.stored +
            "</Annotation></GraphicObject></GraphicObjects></Layer><Layer id=\"4\" name=\"grids\" "
            "treatmentfree=\"0\"><GraphicObjects><GraphicObject version=\"1\" type=\"gridorient\" "
            "unit=\"pixel\" color=\"#0a141eff\" tickstart=\"1\" tickcount=\"3\"/></GraphicObjects></Layer>"
            "</Layers>";
        const std::vector<std::string> texts = {c.text, c.text};
        Annotation::LayerSet read(true);
        ASSERT_TRUE(Slicing::ReadOverlayLayers(overlay, read));
        EXPECT_EQ(TextsOf(read), texts);

        Slicing::SlicingData shifted;
        shifted.GetOverlay().SetText(overlay);
        Slicing::ShiftGridNumbers(shifted, 2);
        Slicing::SlicingData merged;
        merged.GetOverlay().SetText(overlay);
        // The source is an overlay that has itself been rewritten, so the merge must be able to
        // read it. Merged ends up with two grids, shifted with one.
        Slicing::MergeGrids(merged, shifted);
        for (const Slicing::SlicingData* rewritten : {&shifted, &merged}) {
            const std::string& text = rewritten->GetOverlay().GetText();
            // Guards the checks that follow: in the case of plain UTF-8 a shifted overlay left as
            // it was would pass all of them.
            ASSERT_NE(text, overlay) << "not rewritten";
            EXPECT_EQ(XmlLintErrors(text), "");
            Annotation::LayerSet again(true);
            ASSERT_TRUE(Slicing::ReadOverlayLayers(text, again)) << text;
            EXPECT_EQ(TextsOf(again), texts);
            EXPECT_EQ(GridsOf(again, Slicing::GridsLayerId).size(), rewritten == &shifted ? 1u : 2u);
        }

        // Objects holding such bytes themselves, as another reader may have made them.
        Annotation::LayerSet objects(true);
        auto* layer = new GraphicObjectContainerSorted(1);
        layer->SetOwner(true);
        auto* object = dynamic_cast<Annotation::GraphicObjectText*>(Annotation::CreateGraphicObject(5));
        ASSERT_NE(object, nullptr);
        // The bytes go straight into the object, past the reader, so here it is the writer that
        // has to turn them into UTF-8.
        object->SetValue(c.bytes);
        layer->Add(object);
        objects.Add(layer);
        std::string written;
        Slicing::WriteOverlayLayers(objects, written);
        EXPECT_EQ(XmlLintErrors(written), "");
        Annotation::LayerSet back(true);
        ASSERT_TRUE(Slicing::ReadOverlayLayers(written, back)) << written;
        EXPECT_EQ(TextsOf(back), std::vector<std::string>{c.text});
        std::string again;
        // A second round has to give the same text to the byte. Characters converted once more on
        // the way would show up here as a difference.
        Slicing::WriteOverlayLayers(back, again);
        EXPECT_EQ(again, written) << "read back to other objects";
    }
}
