// The note collector walked over an image's overlay.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Annotation/Containers/LayerCallback.h"
#include "Annotation/Overlays/OverlayLayers.h"
#include "Annotation/Texts/GraphicObjectNote.h"
#include "AnnotationXmlTesting.h"
#include "FcLib/Document/OP.h"

using namespace Annotation;

TEST(NoteCollector, FindsTheNotesOfAnOverlayAmongItsRulers) {
    const std::string note = R"(<GraphicObject type="note" unit="pixel" color="255,0,0" label="1">)"
                             R"(<Point x="1" y="2"/><Point x="30" y="40"/></GraphicObject>)";
    const std::string line = R"(<GraphicObject type="line" unit="pixel" color="1,2,3">)"
                             R"(<Point x="0" y="0"/><Point x="5" y="5"/></GraphicObject>)";
    // The same note stands in both layers and the line only in the first, so a full walk should
    // gather two notes and pass over the line.
    const auto document = AnnotationTest::ParseXml("<Layers><Layer id=\"1\"><GraphicObjects>" + note + line +
                                                   "</GraphicObjects></Layer>"
                                                   "<Layer id=\"2\"><GraphicObjects>" +
                                                   note + "</GraphicObjects></Layer></Layers>");
    ASSERT_NE(document, nullptr);
    // With the rulers: three more layers, of scales.
    const OverlayLayers overlay(document->RootElement(), true);
    std::map<int, std::string> names;
    ASSERT_TRUE(overlay.GetLayerNames(names));
    std::set<int> keys;
    for (const auto& entry : names)
        keys.insert(entry.first);
    // The ruler layers have negative keys and the XML layers keep their ids 1 and 2, so the two
    // kinds cannot collide. This set then selects the layers to walk.
    ASSERT_EQ(keys, (std::set<int>{-4, -3, -2, 1, 2}));

    FcLib::OP collector;
    LayerCallback walk(&collector);
    // With 0 as first argument the walk succeeds without meeting a note; with 1 the same keys
    // yield both. The walk holds the collector by address, so the collector has to outlive it.
    EXPECT_TRUE(overlay.GetLayers(0, keys).ForEach(walk));
    EXPECT_TRUE(collector.GetNotes().empty());
    EXPECT_TRUE(overlay.GetLayers(1, keys).ForEach(walk));
    ASSERT_EQ(collector.GetNotes().size(), 2u);
    for (const GraphicObjectNote* found : collector.GetNotes())
        EXPECT_EQ(found->GetLabel(), "1");
    // A copy keeps a list of its own.
    FcLib::OP copy(collector);
    LayerCallback again(&copy);
    EXPECT_TRUE(overlay.GetLayers(1, keys).ForEach(again));
    EXPECT_EQ(copy.GetNotes().size(), 4u);
    EXPECT_EQ(collector.GetNotes().size(), 2u);
}
