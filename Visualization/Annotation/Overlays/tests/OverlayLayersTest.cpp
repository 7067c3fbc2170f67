// The overlay of one 2D image: the layers of its XML under their ids, and the rulers, orientation
// labels and frame number generated under the keys the film composer knows.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnnotationXmlTesting.h"
#include "Annotation/Overlays/OverlayDecorations.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Annotation/Scales/GraphicObjectRuler.h"
#include "Annotation/Texts/GraphicObjectText.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

// The object has no Point child, so the tests use it as plain filler: what counts is that it makes
// a layer non-empty and can be counted.
const std::string PointObject = R"(<GraphicObject type="point" unit="pixel" color="1,2,3"/>)";

// The attributes go in as written, so a test can leave out the name or add the treatment-free
// flag. With no objects the GraphicObjects element stays, but empty, which is how a test writes a
// layer that is to be dropped.
std::string LayerXml(const std::string& attributes, const std::string& objects) {
    return "<Layer " + attributes + "><GraphicObjects>" + objects + "</GraphicObjects></Layer>";
}

// The value is pasted in unescaped, so it must hold no quotes, ampersands or angle brackets. The
// coordinates decide whether the text can serve as an orientation label.
std::string LabelText(int x, int y, const std::string& value) {
    return R"(<GraphicObject type="text" unit="display" color="1,1,1" value=")" + value + R"("><Point x=")" +
           std::to_string(x) + R"(" y=")" + std::to_string(y) + R"("/></GraphicObject>)";
}

// The result of GetLayerNames can be ignored here: for an overlay without layers the local map
// stays empty, and so does the vector. Otherwise the keys come out ascending, as the map holds
// them.
std::vector<int> Keys(const OverlayLayers& overlay) {
    std::map<int, std::string> names;
    overlay.GetLayerNames(names);
    std::vector<int> keys;
    for (const auto& entry : names)
        keys.push_back(entry.first);
    return keys;
}

// These are the layers' own ids, listed in the order of the set. For generated layers they differ
// from the keys under which the overlay holds them.
std::vector<int> Ids(const LayerSet& layers) {
    std::vector<int> ids;
    for (const GraphicObjectContainerSorted* layer : layers.GetObjects())
        ids.push_back(layer->GetId());
    return ids;
}

// The two layers of id 3 hold one and two objects, so a count of 1 further down proves that the
// first was kept and that the second was neither merged into it nor put in its place. The id -7
// shows that negative ids from the document are accepted.
TEST(OverlayLayers, KeepsTheFirstOfEachLayerIdAndDropsEmptyLayers) {
    const auto document = ParseXml("<Layers>" + LayerXml(R"(id="3")", PointObject) +
                                   LayerXml(R"(id="3" name="B")", PointObject + PointObject) +
                                   LayerXml(R"(id="5" name="Five")", PointObject) + LayerXml(R"(id="6")", "") +
                                   LayerXml(R"(id="-7")", PointObject) + "</Layers>");
    const OverlayLayers overlay(document->RootElement(), false);
    // A successful call replaces the map's content: the entry 99 must be gone afterwards.
    std::map<int, std::string> names{{99, "stale"}};
    ASSERT_TRUE(overlay.GetLayerNames(names));
    EXPECT_EQ(names, (std::map<int, std::string>{{-7, "Draws #-7"}, {3, "Draws #3"}, {5, "Five"}}));
    const LayerSet three = overlay.GetLayers(1, {3});
    ASSERT_EQ(three.Count(), 1);
    EXPECT_EQ(three.GetObjects().front()->Count(), 1);
    // The set must not delete the layers when it goes out of scope, since the overlay still owns
    // them.
    EXPECT_FALSE(three.IsOwner());
}

TEST(OverlayLayers, RulersWithoutXmlTakeTheirKeysAndIds) {
    const OverlayLayers overlay(true);
    std::map<int, std::string> names;
    ASSERT_TRUE(overlay.GetLayerNames(names));
    EXPECT_EQ(names, (std::map<int, std::string>{{-4, "RULER -4"}, {-3, "RULER -3"}, {-2, "RULER -2"}}));
    // The keys are a std::set, so the order written here has no effect: the layers come back for
    // -4, -3, -2. The first ruler made, -2, got -999, the next -998 and the last -997.
    const LayerSet rulers = overlay.GetLayers(0, {-2, -3, -4});
    // Made in the order -2, -3, -4, each one above the largest id then held.
    EXPECT_EQ(Ids(rulers), (std::vector<int>{-997, -998, -999}));
    // One flag serves two checks, as the ruler with labels is also the one that shows its unit at
    // the first label only.
    struct Expected {
        int key;
        int placement;
        bool labels;
        std::string units;
    };
    for (const Expected& e : {Expected{-4, PlacementLeft, false, ""}, Expected{-3, PlacementBottom, true, "mm"},
                              Expected{-2, PlacementBottom, false, ""}}) {
        const LayerSet one = overlay.GetLayers(0, {e.key});
        ASSERT_EQ(one.Count(), 1);
        const GraphicObjectContainerSorted* layer = one.GetObjects().front();
        EXPECT_TRUE(layer->IsTreatmentFree());
        ASSERT_EQ(layer->Count(), 1);
        const auto* ruler = dynamic_cast<const GraphicObjectRuler*>(layer->GetObjects().front());
        ASSERT_NE(ruler, nullptr);
        EXPECT_EQ(ruler->GetPlacement(), e.placement) << e.key;
        EXPECT_EQ(ruler->GetShowLabels(), e.labels) << e.key;
        EXPECT_EQ(ruler->GetUnits(), e.units) << e.key;
        EXPECT_EQ(ruler->GetShowFirstUnitOnly(), e.labels) << e.key;
        EXPECT_TRUE(ruler->GetShowSecondaryLabels());
        EXPECT_FALSE(ruler->GetShowBaseline());
        EXPECT_FALSE(ruler->GetShowZero());
        EXPECT_EQ(ruler->GetFontSize(), 8);
        EXPECT_EQ(ruler->GetUnit(), GraphicObjectUnitPixel);
    }

    const OverlayLayers bare(false);
    // The entry put in beforehand shows that a failing call leaves the map alone, where a
    // successful one would have cleared it.
    std::map<int, std::string> untouched{{1, "kept"}};
    EXPECT_FALSE(bare.GetLayerNames(untouched));
    EXPECT_EQ(untouched, (std::map<int, std::string>{{1, "kept"}}));
    EXPECT_TRUE(bare.GetLayers(0, {-2}).IsEmpty());
}

// An incomplete set of labels is still kept and handed back; it is just the layer under -5 that
// needs all four. The null source stands for an image without overlay XML.
TEST(OverlayLayers, FourOrientationLabelsMakeTheirLayerThreeDoNot) {
    const std::map<int, std::string> three{{0, "R"}, {1, "L"}, {2, "P"}};
    const OverlayLayers partial(nullptr, three, false);
    EXPECT_EQ(Keys(partial), std::vector<int>{});
    EXPECT_EQ(partial.GetOrientationLabels(), three);

    const std::map<int, std::string> four{{0, "R"}, {1, "L"}, {2, "P"}, {3, "A"}};
    const OverlayLayers full(nullptr, four, false);
    ASSERT_EQ(Keys(full), std::vector<int>{-5});
    const LayerSet labels = full.GetLayers(0, {-5});
    ASSERT_EQ(labels.Count(), 1);
    EXPECT_EQ(labels.GetObjects().front()->GetName(), "Orientations");
    // No other layer is held, so the numbering starts at its lowest value.
    EXPECT_EQ(labels.GetObjects().front()->GetId(), -999);
    struct Expected {
        std::string value;
        int x;
        int y;
        int origin;
    };
    // The rows follow the side codes 0 to 3, because the loop below compares the layer's texts by
    // position.
    const std::vector<Expected> expected = {{"R", 3, 50, TextOriginTopLeft},
                                            {"L", 98, 50, TextOriginTopRight},
                                            {"P", 50, 98, TextOriginTopLeft},
                                            {"A", 50, 3, TextOriginBottomLeft}};
    std::size_t index = 0;
    for (const GraphicObjectBase* object : labels.GetObjects().front()->GetObjects()) {
        const auto* text = dynamic_cast<const GraphicObjectText*>(object);
        ASSERT_NE(text, nullptr);
        // Stops the test before a fifth text could read past the table.
        ASSERT_LT(index, expected.size());
        EXPECT_EQ(text->GetValue(), expected[index].value);
        EXPECT_EQ(text->GetX(), expected[index].x);
        EXPECT_EQ(text->GetY(), expected[index].y);
        EXPECT_EQ(text->GetTextOrigin(), expected[index].origin);
        EXPECT_EQ(text->GetUnit(), GraphicObjectUnitDisplay);
        EXPECT_EQ(text->GetColor(), GraphicObjectColor(255, 158, 64, 255));
        EXPECT_EQ(text->GetFontWeight(), FontWeightBold);
        ++index;
    }
    // The loop alone would pass with too few texts, or none, so their number is checked
    // afterwards.
    EXPECT_EQ(index, 4u);
}

// The text at (10, 10) and the point object stand before the last label, so the search has to skip
// what does not match and go on to the end of the layer.
TEST(OverlayLayers, TextsOfLayerZeroAtTheFourSidesSupplyTheLabels) {
    const auto document = ParseXml(
        "<Layers>" +
        LayerXml(R"(id="0" name="Marks")", LabelText(3, 50, "D") + LabelText(98, 50, "G") + LabelText(50, 98, "I") +
                                               LabelText(10, 10, "ignored") + PointObject + LabelText(50, 3, "S")) +
        LayerXml(R"(id="8")", PointObject) + "</Layers>");
    const OverlayLayers overlay(document->RootElement(), true);
    EXPECT_EQ(overlay.GetOrientationLabels(),
              (std::map<int, std::string>{{0, "D"}, {1, "G"}, {2, "I"}, {3, "S"}}));
    EXPECT_EQ(Keys(overlay), (std::vector<int>{-5, -4, -3, -2, 0, 8}));
    // Generated layers take ids above the largest read one.
    EXPECT_EQ(Ids(overlay.GetLayers(0, {-5, -4, -3, -2})), (std::vector<int>{12, 11, 10, 9}));
    // The layer read stays under its own key, not treatment-free.
    EXPECT_EQ(overlay.GetLayers(1, {0}).GetObjects().front()->Count(), 6);

    // Labels given win over those of the document.
    const OverlayLayers given(document->RootElement(), {{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}}, false);
    EXPECT_EQ(given.GetOrientationLabels().at(0), "a");

    // Five texts at the label places are no set of labels, for the overlay as for its copy.
    const auto fiveSides = ParseXml("<Layers>" +
                                    LayerXml(R"(id="0")", LabelText(3, 50, "D") + LabelText(98, 50, "G") +
                                                              LabelText(50, 98, "I") + LabelText(50, 3, "S") +
                                                              LabelText(3, 50, "again")) +
                                    "</Layers>");
    const OverlayLayers five(fiveSides->RootElement(), false);
    EXPECT_EQ(five.GetOrientationLabels().size(), 4u);
    EXPECT_EQ(Keys(five), std::vector<int>{0});
    // The original holds four labels yet has no orientation layer. A copy that went by the size of
    // that map would gain the key -5 and differ from its source.
    EXPECT_EQ(Keys(OverlayLayers(five)), std::vector<int>{0});

    // Three texts at the sides are kept but make no layer.
    const auto threeSides =
        ParseXml("<Layers>" + LayerXml(R"(id="0")", LabelText(3, 50, "D") + LabelText(98, 50, "G") + LabelText(50, 98, "I")) +
                 "</Layers>");
    const OverlayLayers partial(threeSides->RootElement(), false);
    EXPECT_EQ(partial.GetOrientationLabels().size(), 3u);
    EXPECT_EQ(Keys(partial), std::vector<int>{0});
}

// One above the largest id would overflow an int here, so the id stays at the maximum and all the
// generated layers share it. Ids are therefore not unique, and a layer has to be looked up by its
// key.
TEST(OverlayLayers, GeneratedLayersAfterTheLargestIdKeepIt) {
    const auto document = ParseXml("<Layers>" + LayerXml(R"(id="2147483647")", PointObject) + "</Layers>");
    const OverlayLayers overlay(document->RootElement(), true);
    EXPECT_EQ(Keys(overlay), (std::vector<int>{-4, -3, -2, INT32_MAX}));
    EXPECT_EQ(Ids(overlay.GetLayers(0, {-4, -3, -2})), (std::vector<int>{INT32_MAX, INT32_MAX, INT32_MAX}));
}

TEST(OverlayLayers, SelectsLayersByKeyAndTreatmentFreeFlag) {
    const auto document =
        ParseXml("<Layers>" + LayerXml(R"(id="7")", PointObject) + LayerXml(R"(id="9" treatmentfree="1")", PointObject) +
                 "</Layers>");
    const OverlayLayers overlay(document->RootElement(), true);
    // The ids 7 and 9 are read, so the rulers -2, -3 and -4 hold 10, 11 and 12. Layer 7 is asked
    // for but is not treatment-free, so mode 0 leaves it out.
    EXPECT_EQ(Ids(overlay.GetLayers(0, {-4, -2, 7})), (std::vector<int>{12, 10}));
    // Key 42 does not exist and is passed over without spoiling the rest; 9 and the rulers drop
    // out as treatment-free.
    EXPECT_EQ(Ids(overlay.GetLayers(1, {-4, -2, 7, 9, 42})), (std::vector<int>{7}));
    EXPECT_EQ(Ids(overlay.GetLayers(0, {9})), (std::vector<int>{9}));
    EXPECT_TRUE(overlay.GetLayers(2, {-4, -2, 7}).IsEmpty());
    EXPECT_TRUE(overlay.GetLayers(-1, {7}).IsEmpty());
}

TEST(OverlayLayers, ACopyReadsItsOwnLayersAndOutlivesItsSource) {
    const auto document = ParseXml("<Layers>" + LayerXml(R"(id="4" name="Four")", PointObject + PointObject) + "</Layers>");
    // Held by pointer so that the original can be destroyed halfway through the test, while the
    // copy lives on.
    auto first = std::make_unique<OverlayLayers>(document->RootElement(), true);
    // This asks for the frame-number layer without making it, so the copy is taken while the
    // request is still open.
    first->SetFrameNumber(12);
    const OverlayLayers copy(*first);
    const LayerSet mine = first->GetLayers(1, {4});
    const LayerSet theirs = copy.GetLayers(1, {4});
    ASSERT_EQ(theirs.Count(), 1);
    // Both the layers and the objects inside them are compared by address, since new layers around
    // shared objects would dangle as soon as the original goes.
    EXPECT_NE(mine.GetObjects().front(), theirs.GetObjects().front());
    EXPECT_NE(mine.GetObjects().front()->GetObjects().front(), theirs.GetObjects().front()->GetObjects().front());
    // From here on the set taken from the original points at deleted layers and must not be
    // touched; the one from the copy stays valid.
    first.reset();
    EXPECT_EQ(Keys(copy), (std::vector<int>{-4, -3, -2, 4}));
    EXPECT_EQ(theirs.GetObjects().front()->GetName(), "Four");
    EXPECT_EQ(theirs.GetObjects().front()->Count(), 2);
    EXPECT_EQ(Describe(*theirs.GetObjects().front()->GetObjects().back()),
              Describe(*theirs.GetObjects().front()->GetObjects().front()));
    // The number came along; the wish for its layer did not.
    EXPECT_EQ(copy.GetFrameNumber(), 12);
    // The first copy is const, so a second one is needed to call the method. Its refusal shows
    // that holding a number is not enough: SetFrameNumber has to be called on the object itself.
    OverlayLayers again(copy);
    EXPECT_FALSE(again.AddFrameNumberLayer());
}

// The same call fails for two different reasons: at first no number has been asked for, and after
// the layer is made its key -6 is taken.
TEST(OverlayLayers, AFrameNumberLayerIsMadeOnlyWhenANumberIsWanted) {
    OverlayLayers overlay(false);
    EXPECT_EQ(overlay.GetFrameNumber(), -1);
    EXPECT_FALSE(overlay.AddFrameNumberLayer());
    overlay.SetFrameNumber(7);
    ASSERT_TRUE(overlay.AddFrameNumberLayer());
    EXPECT_FALSE(overlay.AddFrameNumberLayer());
    std::map<int, std::string> names;
    ASSERT_TRUE(overlay.GetLayerNames(names));
    EXPECT_EQ(names, (std::map<int, std::string>{{-6, "Frame number"}}));
    const LayerSet layer = overlay.GetLayers(0, {-6});
    const auto* text = dynamic_cast<const GraphicObjectText*>(layer.GetObjects().front()->GetObjects().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), "7");
    EXPECT_EQ(text->GetX(), 98);
    EXPECT_EQ(text->GetY(), 98);
    EXPECT_EQ(text->GetTextOrigin(), TextOriginTopRight);
    EXPECT_EQ(text->GetUnit(), GraphicObjectUnitDisplay);
    EXPECT_EQ(text->GetFontSize(), 8);
}

TEST(OverlayLayers, DecorationsNeedALayer) {
    EXPECT_FALSE(AddRuler(nullptr, PlacementBottom, true));
    EXPECT_FALSE(AddOrientationLabel("R", 0, nullptr));
    EXPECT_FALSE(AddFrameNumberText(nullptr, 3));
    GraphicObjectContainerSorted layer(1);
    // The functions under test create the texts, so the layer has to own them for them to be
    // deleted with it.
    layer.SetOwner(true);
    // Fewer than four labels are refused before anything is added, so the layer is not left half
    // filled.
    EXPECT_FALSE(AddOrientationLabels(&layer, {{0, "a"}, {1, "b"}}));
    EXPECT_TRUE(layer.IsEmpty());
    // Four entries, though not the four sides: the missing sides get empty texts.
    EXPECT_TRUE(AddOrientationLabels(&layer, {{0, "a"}, {1, "b"}, {5, "c"}, {6, "d"}}));
    ASSERT_EQ(layer.Count(), 4);
    // The last text belongs to side 3, which the map above lacks; the entries under 5 and 6 count
    // towards the four but are not shown in its place.
    EXPECT_EQ(dynamic_cast<const GraphicObjectText*>(layer.GetObjects().back())->GetValue(), "");
    // A side outside 0 to 3 is not refused: its label goes to the middle, at (50, 50).
    EXPECT_TRUE(AddOrientationLabel("mid", 9, &layer));
    const auto* middle = dynamic_cast<const GraphicObjectText*>(layer.GetObjects().back());
    EXPECT_EQ(middle->GetX(), 50);
    EXPECT_EQ(middle->GetY(), 50);
    EXPECT_EQ(middle->GetTextOrigin(), TextOriginTopLeft);
}

} // namespace
