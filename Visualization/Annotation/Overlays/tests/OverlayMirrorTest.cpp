// The overlay of an image stored with its columns in the other order: each object drawn in its pixels
// lands where the same anatomy lies in the mirrored picture, read back by the layers reader.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnnotationXmlTesting.h"
#include "Annotation/Overlays/OverlayMirror.h"

using namespace Annotation;
using namespace AnnotationTest;

namespace {

constexpr int Width = 100;

std::string Layer(const std::string& attributes, const std::string& objects) {
    return "<Layer " + attributes + "><GraphicObjects>" + objects + "</GraphicObjects></Layer>";
}

// The object's element after mirroring the layers document that holds it in a layer of id 1 (left to
// right unless told).
std::unique_ptr<TiXmlDocument> MirroredDocument(const std::string& layers,
                                                bool (*mirror)(const std::string&, int, std::string&) = MirrorOverlayLeftRight) {
    std::string mirrored;
    if (!mirror(layers, Width, mirrored)) {
        ADD_FAILURE() << "refused: " << layers;
        return nullptr;
    }
    return ParseXml(mirrored);
}

const TiXmlElement* Object(const TiXmlDocument& document, int index = 0) {
    const TiXmlElement* object = FirstObjectElement(document.RootElement());
    for (int i = 0; i < index && object != nullptr; ++i)
        object = object->NextSiblingElement("GraphicObject");
    return object;
}

// The first object of each layer, in layer order.
std::vector<const GraphicObjectBase*> FirstObjects(const LayerSet& layers) {
    std::vector<const GraphicObjectBase*> objects;
    for (const GraphicObjectContainerSorted* layer : layers.GetObjects())
        objects.push_back(layer->GetObjects().empty() ? nullptr : layer->GetObjects().front());
    return objects;
}

std::string AttributeOf(const TiXmlElement* element, const char* name) {
    const char* value = element != nullptr ? element->Attribute(name) : nullptr;
    return value != nullptr ? value : "(none)";
}

// Each kind of object drawn in pixels, as the slicing views write them, and where its points go: a
// point at x lands at 100 - x, a box keeps its size (its corners swap), an arc keeps its sweep (its
// start and end swap), a turned box or text its turn the other way, a text its anchor's side.
TEST(OverlayMirror, EveryObjectInPixelsLandsWhereTheMirroredPictureHoldsItsPlace) {
    const struct {
        const char* name;
        std::string object;
        std::vector<std::string> points;
        const char* attribute;
        const char* value;
    } cases[] = {
        {"a measure's line", R"(<GraphicObject type="note" unit="pixel" color="0,255,0" label="3.8mm">)"
                             R"(<Point x="77.9328" y="63.3542"/><Point x="58.9806" y="63.3542"/></GraphicObject>)",
         {"22.0672,63.3542", "41.0194,63.3542"}, "label", "3.8mm"},
        {"an outline", R"(<GraphicObject type="polyline" unit="pixel" color="1,2,3">)"
                       R"(<Point x="0" y="1.5"/><Point x="10.25" y="2"/><Point x="100" y="3"/></GraphicObject>)",
         {"100,1.5", "89.75,2", "0,3"}, "type", "polyline"},
        {"a box", R"(<GraphicObject type="rectangle" unit="pixel" color="1,2,3" angle="30.00">)"
                  R"(<Point x="10" y="20"/><Point x="40" y="50"/></GraphicObject>)",
         {"60,20", "90,50"}, "angle", "-30.00"},
        {"an ellipse", R"(<GraphicObject type="ellipse" unit="pixel" color="1,2,3" angle="0.00">)"
                       R"(<Point x="0" y="0"/><Point x="25" y="10"/></GraphicObject>)",
         {"75,0", "100,10"}, "type", "ellipse"},
        {"an arc", R"(<GraphicObject type="arc" unit="pixel" color="1,2,3">)"
                   R"(<Point x="50" y="50"/><Point x="60" y="50"/><Point x="50" y="60"/></GraphicObject>)",
         {"50,50", "50,60", "40,50"}, "type", "arc"},
        {"an oriented grid", R"(<GraphicObject type="gridorient" unit="pixel" color="1,2,3" orientationx="0.6")"
                             R"( orientationy="0.8" directionx="-1" directiony="0"><Point x="30" y="40"/>)"
                             R"(</GraphicObject>)",
         {"70,40"}, "orientationx", "-0.6"},
        {"a text", R"(<GraphicObject type="text" unit="pixel" color="1,2,3" textorigin="topleft" value="7">)"
                   R"(<Point x="5" y="6"/></GraphicObject>)",
         {"95,6"}, "textorigin", "topright"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = MirroredDocument("<Layers>" + Layer(R"(id="3" name="measures")", c.object) + "</Layers>");
        ASSERT_NE(document, nullptr);
        const TiXmlElement* object = Object(*document);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(PointTexts(object), c.points);
        EXPECT_EQ(AttributeOf(object, c.attribute), c.value);
    }
}

// The same objects in a picture whose rows were put in the other order: a point at y lands at 100 - y, a
// box keeps its size (its corners' rows swap), an arc its sweep, a turned box its turn the other way, an
// oriented grid its vectors mirrored top to bottom, a text its anchor below where it was above.
TEST(OverlayMirror, EveryObjectInPixelsLandsWhereThePictureMirroredTopToBottomHoldsItsPlace) {
    const struct {
        const char* name;
        std::string object;
        std::vector<std::string> points;
        const char* attribute;
        const char* value;
    } cases[] = {
        {"a measure's line", R"(<GraphicObject type="note" unit="pixel" color="0,255,0" label="3.8mm">)"
                             R"(<Point x="77.9328" y="63.3542"/><Point x="58.9806" y="20"/></GraphicObject>)",
         {"77.9328,36.6458", "58.9806,80"}, "label", "3.8mm"},
        {"a box", R"(<GraphicObject type="rectangle" unit="pixel" color="1,2,3" angle="30.00">)"
                  R"(<Point x="10" y="20"/><Point x="40" y="50"/></GraphicObject>)",
         {"10,50", "40,80"}, "angle", "-30.00"},
        {"an arc", R"(<GraphicObject type="arc" unit="pixel" color="1,2,3">)"
                   R"(<Point x="50" y="50"/><Point x="60" y="50"/><Point x="50" y="60"/></GraphicObject>)",
         {"50,50", "50,40", "60,50"}, "type", "arc"},
        {"an oriented grid", R"(<GraphicObject type="gridorient" unit="pixel" color="1,2,3" orientationx="0.6")"
                             R"( orientationy="0.8" directionx="-1" directiony="0.5"><Point x="30" y="40"/>)"
                             R"(</GraphicObject>)",
         {"30,60"}, "orientationy", "-0.8"},
        {"a text", R"(<GraphicObject type="text" unit="pixel" color="1,2,3" textorigin="topright" value="7">)"
                   R"(<Point x="5" y="6"/></GraphicObject>)",
         {"5,94"}, "textorigin", "bottomright"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document =
            MirroredDocument("<Layers>" + Layer(R"(id="3" name="measures")", c.object) + "</Layers>", MirrorOverlayTopBottom);
        ASSERT_NE(document, nullptr);
        const TiXmlElement* object = Object(*document);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(PointTexts(object), c.points);
        EXPECT_EQ(AttributeOf(object, c.attribute), c.value);
        if (std::string(c.name) == "an oriented grid") {
            EXPECT_EQ(AttributeOf(object, "directiony"), "-0.5");
        }
    }
}

// The oriented grid's other vector turns too, and the reader takes the mirrored document back with
// the objects where they were put.
TEST(OverlayMirror, TheMirroredDocumentReadsBackAndMirroredAgainIsTheFirst) {
    const std::string layers =
        "<Layers>" +
        Layer(R"(id="4" name="grids" treatmentfree="0")",
              R"(<GraphicObject type="gridorient" unit="pixel" color="1,2,3" orientationx="0.6" orientationy="0.8")"
              R"( directionx="-1" directiony="0"><Point x="30" y="40"/></GraphicObject>)") +
        Layer(R"(id="3" name="measures" treatmentfree="false")",
              R"(<GraphicObject type="line" unit="pixel" color="0,255,0"><Point x="12.5" y="3"/>)"
              R"(<Point x="80" y="9"/></GraphicObject>)") +
        "</Layers>";
    std::string once, twice;
    ASSERT_TRUE(MirrorOverlayLeftRight(layers, Width, once));
    ASSERT_TRUE(MirrorOverlayLeftRight(once, Width, twice));
    const auto first = ParseXml(once);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AttributeOf(Object(*first), "directionx"), "1");
    OwnedLayers read, original, back;
    ASSERT_TRUE(ReadLayersText(once, read));
    ASSERT_TRUE(ReadLayersText(layers, original));
    ASSERT_TRUE(ReadLayersText(twice, back));
    const std::vector<const GraphicObjectBase*> mirrored = FirstObjects(read), before = FirstObjects(original),
                                                 after = FirstObjects(back);
    ASSERT_EQ(mirrored.size(), 2u);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < before.size(); ++i) {
        ASSERT_TRUE(mirrored[i] != nullptr && before[i] != nullptr && after[i] != nullptr) << "layer " << i;
        EXPECT_NE(Describe(*mirrored[i]), Describe(*before[i])) << "layer " << i << " not mirrored";
        EXPECT_EQ(Describe(*after[i]), Describe(*before[i])) << "layer " << i << " not mirrored back";
    }
}

// Labels and numbers (treatment-free layers) and objects placed by the picture's frame ("display"
// unit) read the same whatever the mirroring: they stay where they were.
TEST(OverlayMirror, TreatmentFreeLayersAndObjectsPlacedByTheFrameStay) {
    const std::string label = R"(<GraphicObject type="text" unit="display" color="1,1,1" value="B"><Point x="2")"
                              R"( y="50"/></GraphicObject>)";
    const std::string number = R"(<GraphicObject type="point" unit="pixel" color="1,1,1"><Point x="10" y="10"/>)"
                               R"(</GraphicObject>)";
    const auto document = MirroredDocument("<Layers>" + Layer(R"(id="1" name="index" treatmentfree="1")", number) +
                                           Layer(R"(id="2" name="objects")", label) + "</Layers>");
    ASSERT_NE(document, nullptr);
    const TiXmlElement* layers = document->RootElement();
    const TiXmlElement* index = layers->FirstChildElement("Layer");
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(PointTexts(FirstObjectElement(layers)), std::vector<std::string>{"10,10"}) << "the treatment-free layer";
    const TiXmlElement* objects = index->NextSiblingElement("Layer");
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(PointTexts(objects->FirstChildElement("GraphicObjects")->FirstChildElement("GraphicObject")),
              std::vector<std::string>{"2,50"})
        << "an object in display unit";
}

// A document under an outer root (as the overlay side file holds it) is mirrored inside it; text that is
// not XML or holds no layer is refused, the output untouched.
TEST(OverlayMirror, AnOuterRootIsKeptAndWhatHoldsNoLayerIsRefused) {
    std::string mirrored = "untouched";
    ASSERT_TRUE(MirrorOverlayLeftRight(
        "<Overlay><Layers>" +
            Layer(R"(id="1")", R"(<GraphicObject type="point" unit="pixel" color="1,2,3"><Point x="1" y="2"/>)"
                               R"(</GraphicObject>)") +
            "</Layers></Overlay>",
        Width, mirrored));
    const auto document = ParseXml(mirrored);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->RootElement()->ValueStr(), "Overlay");
    EXPECT_EQ(PointTexts(FirstObjectElement(document->RootElement()->FirstChildElement("Layers"))),
              std::vector<std::string>{"99,2"});
    for (const std::string& refused : {std::string(), std::string("<Layers"), std::string("<Layers/>"),
                                       std::string("<Other><Layer id=\"1\"/></Other>")}) {
        mirrored = "untouched";
        EXPECT_FALSE(MirrorOverlayLeftRight(refused, Width, mirrored)) << refused;
        EXPECT_EQ(mirrored, "untouched") << refused;
    }
}

} // namespace
