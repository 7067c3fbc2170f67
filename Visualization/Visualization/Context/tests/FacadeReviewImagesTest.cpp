/*
 * Follows review images from hand-over to return, starting with the payload that stores their
 * drawn objects. ReviewInfo compresses an object document, encodes it as Base64 and wraps it in a
 * reviewInfo element; it can also mirror the objects inside. SetImagesForReview gives images their
 * stack positions and index labels and puts the stored objects into the review set. Edits of that
 * set or of the window count as changes, and GetReviewedImages returns images only when something
 * differs from its last successful hand-over, so the images must be set before they are asked for.
 */
#include "FacadeTestSupport.h"

#include "Security/Data.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/Context/ReviewData.h"
#include "Visualization/Documents/ReviewInfo.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "VisuCore/Entities/VisuPolyDataCollection.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"

#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "Visualization/Layouts/LayoutObjectsSource.h"

namespace {

using namespace LayoutTestSupport;
using O = ObjectType;
using P = PipelineType;

// An image carries its drawing layers as XML in the second name and its review information in the
// third. The view type decides which image list it belongs to.
VisuImageContainer Image(int viewType, const std::string& layers = "", const std::string& reviewInfo = "") {
    VisuImageContainer image;
    image.SetViewType(viewType);
    image.SetSecondName(layers);
    image.SetThirdName(reviewInfo);
    return image;
}

std::string Layers(const std::string& content) {
    return "<Layers>" + content + "</Layers>";
}

// The payload is broken into lines, and reading has to undo this. Index 0 is a line break, 1 to
// 2048 hold the first line, and 2049 is the next break.
TEST(ReviewInfoTest, ObjectsSurviveTheCompressedWrappedPayload) {
    std::string document = "<GraphicObjects>";
    // So many objects with differing ids keep the text longer than one line of 2048 characters
    // even after compression.
    for (int i = 0; i < 600; ++i)
        document += "<Object id=\"" + std::to_string(i) + "\" type=\"e_Note\"/>";
    document += "</GraphicObjects>";
    const std::string info = ReviewInfo::Write(document);

    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(info.c_str()));
    const pugi::xml_node root = parsed.child("reviewInfo");
    EXPECT_EQ(std::string(root.attribute("version").value()), "1");
    // The parser keeps white space around text that has other content, so the line breaks can be
    // checked by index here.
    const std::string text = root.text().get();
    ASSERT_GT(text.size(), 2050u) << "long enough to be wrapped";
    EXPECT_EQ(text[0], '\n');
    EXPECT_EQ(text[2049], '\n') << "a line break after every 2048 characters";
    EXPECT_EQ(text.back(), '\n');

    std::string read;
    ASSERT_TRUE(ReviewInfo::Read(info, read));
    EXPECT_EQ(read, document);
}

// Reading has to fail on each damaged payload and leave the output string alone. The first payload
// is built with an explicit length of 6, since a plain C string would end at its zero byte.
TEST(ReviewInfoTest, CraftedPayloadsAreRefusedBeforeAnythingLargeIsAllocated) {
    // A snappy stream begins with its uncompressed length as a varint: this one claims about 4 GiB
    // in five bytes and carries nothing.
    Security::Data gigabytes(std::string("\xff\xff\xff\xff\x0f\x00", 6));
    // An intact payload, compressed and then encoded. Two rows below damage it, one with a foreign
    // character after 8 characters and one by cutting it in half.
    Security::Data valid(std::string("<GraphicObjects/>"));
    valid.Compress();
    const std::string good = valid.ToBase64();
    const struct {
        const char* name;
        std::string payload;
    } rows[] = {
        {"snappy header claiming gigabytes", gigabytes.ToBase64()},
        {"not Base64", "@@@@not*base64"},
        {"Base64 broken in the middle", good.substr(0, 8) + "!" + good.substr(8)},
        {"truncated stream", good.substr(0, good.size() / 2)},
        {"empty payload", ""},
    };
    for (const auto& row : rows) {
        // The marker text would be lost if a failing read cleared or partly filled its output.
        std::string read = "untouched";
        EXPECT_FALSE(ReviewInfo::Read("<reviewInfo version=\"1\">" + row.payload + "</reviewInfo>", read))
            << row.name;
        EXPECT_EQ(read, "untouched") << row.name;
    }
    std::string read;
    EXPECT_FALSE(ReviewInfo::Read("<other>" + good + "</other>", read)) << "no reviewInfo element";
    // The same payload is accepted here, so the refusals of its damaged forms come from the damage
    // and not from the payload itself.
    EXPECT_TRUE(ReviewInfo::Read("<reviewInfo version=\"1\">\n\t" + good + " \r\n</reviewInfo>", read))
        << "white space around the payload is no damage";
}

// A measure with its label's place, an overlay of two outline points, a grid of one point and a note,
// as the review information of an image holds them.
// The "x,y" of each node the query finds in a review document.
std::vector<std::string> PointsOf(const pugi::xml_document& document, const char* query) {
    // The attributes are taken as text and not as numbers, so the expected values also fix how a
    // mirrored coordinate is written: 50.0672 without a tail of rounding digits.
    std::vector<std::string> found;
    for (const pugi::xpath_node& node : document.select_nodes(query))
        found.push_back(std::string(node.node().attribute("x").value()) + "," +
                        node.node().attribute("y").value());
    return found;
}

// The outline points of the document's overlay, each "x,y", read through the outlines' own reader.
std::vector<std::string> OverlayPointsOf(const pugi::xml_document& document) {
    Visualization::Entities::VisuPolyDataCollection outlines;
    // The outlines are stored as an XML element inside Data. Their reader takes text, so the
    // element is turned back into a string first.
    outlines.Read(VisuUtils::NodeToString(document.select_node("//Overlay/Data").node().first_child()));
    std::vector<std::string> found;
    // Unless there is exactly one outline the pointer stays null and the loop does not run. The
    // caller then sees an empty list and a failed comparison, not a crash.
    vtkPolyData* surface = outlines.GetCount() == 1 ? outlines.GetItem(0).GetPolyData(0) : nullptr;
    for (vtkIdType i = 0; surface != nullptr && i < surface->GetNumberOfPoints(); ++i) {
        // A stream prints 30.5 as it stands, where std::to_string would give 30.500000.
        std::ostringstream point;
        point << surface->GetPoint(i)[0] << "," << surface->GetPoint(i)[1];
        found.push_back(point.str());
    }
    return found;
}

std::string OneOfEachReviewObject() {
    auto outline = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    // Both points lie off the middle of a 128 pixel picture and differ in x and y, so a missed or
    // wrong mirroring changes the result.
    points->InsertNextPoint(10.0, 20.0, 0.0);
    points->InsertNextPoint(30.5, 40.0, 0.0);
    outline->SetPoints(points);
    Visualization::Entities::VisuPolyDataCollection outlines;
    outlines.Add(Visualization::Entities::VisuPolyData(outline));
    // The outlines' text is inserted without its trailing zero character, because a zero in the
    // middle would end the document early for a parser that reads C strings.
    return
        R"(<GraphicObjects version="2"><Measures version="1.1"><Global visibility="1"/>)"
        R"(<Measure objecttype="e_Measure2D_Segment" pipelinetype="PL_PATH" active="1" visibility="1" R="0" G="1")"
        R"( B="0" viewindex="0"><Point x="77.9328" y="63.3542" z="0"/><Point x="58.9806" y="63.3542" z="0"/>)"
        R"(<LabelPositioner x="70" y="50" z="0" itemId="1"/></Measure></Measures>)"
        R"(<Overlays version="1"><Global visibility="1"/><Overlay objecttype="e_Overlay" pipelinetype="PL_PATH")"
        R"( active="1" visibility="1" R="1" G="1" B="1" viewindex="0"><Data>)" +
        VisuUtils::WithoutTrailingNul(outlines.Write()) +
        R"(</Data></Overlay></Overlays><Grids version="1"><Global visibility="1"/><Grid objecttype="e_Grid")"
        R"( pipelinetype="PL_PATH" active="1" visibility="1" R="1" G="1" B="1"><NxGrid><Layers><Layer id="4")"
        R"( name="grids"><GraphicObjects><GraphicObject type="point" unit="pixel" color="1,2,3"><Point x="8")"
        R"( y="9"/></GraphicObject></GraphicObjects></Layer></Layers></NxGrid></Grid></Grids>)"
        R"(<Notes version="1"><Global visibility="1"/><Note objecttype="e_Note_WithCaption" pipelinetype="PL_PATH" active="1")"
        R"( visibility="1" R="1" G="1" B="0" viewindex="0" label="1" shape="Rectangle" layouttype="LYT_PANORAMIC">)"
        R"(<Text>cheek</Text><Point x="100" y="10" z="0"/><Point x="90" y="20" z="0"/></Note></Notes>)"
        R"(</GraphicObjects>)";
}

// The objects of an image stored with its columns in the other order (the picture of 128 columns
// mirrored): the measure's points and its label, the note's points, the overlay's outlines and the
// grid's layers lie at 128 - x, their rows where they were, and the document reads back as one measure,
// one note, one overlay and one grid. A payload that does not read is refused.
TEST(ReviewInfoTest, AMirroredPictureKeepsEachObjectOnItsAnatomy) {
    // Mirroring is Width - x and not Width - 1 - x: 128 - 77.9328 = 50.0672 for the measure, 128 -
    // 70 = 58 for its label, and 128 - 30.5 = 97.5 for the second outline point.
    constexpr int Width = 128;
    const std::string objects = OneOfEachReviewObject();
    std::string mirrored = "untouched";
    ASSERT_TRUE(ReviewInfo::MirrorLeftRight(ReviewInfo::Write(objects), Width, mirrored));
    std::string read;
    ASSERT_TRUE(ReviewInfo::Read(mirrored, read));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(read.c_str())) << read;
    // The points keep their order within the object. Only their x changes, so the first point is
    // still the first although it now lies on the other side.
    EXPECT_EQ(PointsOf(document, "//Measure/Point"),
              (std::vector<std::string>{"50.0672,63.3542", "69.0194,63.3542"}));
    EXPECT_EQ(PointsOf(document, "//Measure/LabelPositioner"), std::vector<std::string>{"58,50"});
    EXPECT_EQ(PointsOf(document, "//Note/Point"), (std::vector<std::string>{"28,10", "38,20"}));
    EXPECT_EQ(PointsOf(document, "//NxGrid//Point"), std::vector<std::string>{"120,9"});
    EXPECT_EQ(OverlayPointsOf(document), (std::vector<std::string>{"118,20", "97.5,40"}));

    // Reading the result through the ordinary object reader shows that the document kept its
    // structure, which the queries on single nodes above would not reveal.
    Visualization::GraphicObjects::VisuGraphicObjects reread;
    reread.Read(read);
    EXPECT_EQ(reread.GetCollection(Visualization::GraphicObjects::GraphicObjectKind::Measure2D).GetList().GetCount(), 1u);
    EXPECT_EQ(reread.GetCollection(Visualization::GraphicObjects::GraphicObjectKind::Note).GetList().GetCount(), 1u);
    EXPECT_EQ(reread.GetCollection(Visualization::GraphicObjects::GraphicObjectKind::Overlay).GetList().GetCount(), 1u);
    EXPECT_EQ(reread.GetCollection(Visualization::GraphicObjects::GraphicObjectKind::Grid).GetList().GetCount(), 1u);

    // The marker is set again, because the successful call above has overwritten it.
    mirrored = "untouched";
    EXPECT_FALSE(ReviewInfo::MirrorLeftRight("<reviewInfo version=\"1\">@@@@</reviewInfo>", Width, mirrored));
    EXPECT_EQ(mirrored, "untouched");
}

// The same objects of an image stored with its rows in the other order (128 rows): each point, label
// place, outline point and grid point at 128 - y, its column where it was.
TEST(ReviewInfoTest, APictureMirroredTopToBottomKeepsEachObjectOnItsAnatomy) {
    // The rule is the same for rows: 128 - 63.3542 = 64.6458 for both ends of the level measure,
    // 128 - 50 = 78 for its label, and 128 - 9 = 119 for the grid point.
    constexpr int Height = 128;
    std::string mirrored;
    ASSERT_TRUE(ReviewInfo::MirrorTopBottom(ReviewInfo::Write(OneOfEachReviewObject()), Height, mirrored));
    std::string read;
    ASSERT_TRUE(ReviewInfo::Read(mirrored, read));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(read.c_str())) << read;
    EXPECT_EQ(PointsOf(document, "//Measure/Point"),
              (std::vector<std::string>{"77.9328,64.6458", "58.9806,64.6458"}));
    EXPECT_EQ(PointsOf(document, "//Measure/LabelPositioner"), std::vector<std::string>{"70,78"});
    EXPECT_EQ(PointsOf(document, "//Note/Point"), (std::vector<std::string>{"100,118", "90,108"}));
    EXPECT_EQ(PointsOf(document, "//NxGrid//Point"), std::vector<std::string>{"8,119"});
    EXPECT_EQ(OverlayPointsOf(document), (std::vector<std::string>{"10,108", "30.5,88"}));
}

using FacadeReviewTest = FacadeTest;

// Each image list of the review places its own images about its middle: the stack its slices, a
// localizer its frames (the two frames of the joints' lateral localizer at -1 and 0, between the stack's
// slices in the collection); any other review image at 0. The localizers' frames had all been at 0,
// where the first alone showed, with the drawings of every frame.
TEST_F(FacadeReviewTest, EachImageListPlacesItsImagesAroundItsMiddle) {
    // The position is the index within the image's own list minus half its length, rounded down.
    // Three slices start at -1, four at -2 and a single one at 0. In the mixed row the three
    // slices get -1, 0 and 1, the two frames of PL_LOCALIZER2 get -1 and 0, and the lone
    // PL_LOCALIZER1 gets 0.
    const struct {
        std::vector<int> types;
        std::vector<int> positions;
    } rows[] = {
        {{P::PL_STACK, P::PL_STACK, P::PL_STACK}, {-1, 0, 1}},
        {{P::PL_STACK, P::PL_STACK, P::PL_STACK, P::PL_STACK}, {-2, -1, 0, 1}},
        {{P::PL_STACK}, {0}},
        {{P::PL_STACK, P::PL_LOCALIZER2, P::PL_STACK, P::PL_LOCALIZER1, P::PL_LOCALIZER2, P::PL_STACK},
         {-1, -1, 0, 0, 0, 1}},
    };
    for (const auto& row : rows) {
        VisuImageCollection images{Image(P::PL_REVIEW)};
        for (const int type : row.types)
            images.push_back(Image(type));
        // A value other than 0, so that the 0 expected at the end has to be written by the call.
        images[0].SetStackPosition(5);
        ASSERT_TRUE(Facade().SetImagesForReview(images));
        std::vector<int> positions;
        // Starts at 1 because image 0 is the extra review image, which is checked on its own. The
        // positions are read from the collection that was passed in, so the call writes to the
        // caller's images.
        for (std::size_t i = 1; i < images.size(); ++i)
            positions.push_back(images[i].GetStackPosition());
        EXPECT_EQ(positions, row.positions);
        EXPECT_EQ(images[0].GetStackPosition(), 0) << "a review image of no image list";
    }
}

// The layer named index wins whatever its id, and id 0 is only the fallback. A layer that is found
// but holds no text gives -1, while an image with neither layer keeps the label it had.
TEST_F(FacadeReviewTest, IndexLabelComesFromTheIndexLayerElseTheLayerWithIdZero) {
    const struct {
        const char* name;
        std::string layers;
        int label;
    } rows[] = {
        {"index layer", Layers("<Layer name='index' id='3'><GraphicObject type='text' value='12'/></Layer>"),
         12},
        {"layer with id 0", Layers("<Layer name='x' id='0'><GraphicObject type='text' value='4'/></Layer>"),
         4},
        {"layer without text", Layers("<Layer name='index' id='3'><GraphicObject type='line'/></Layer>"), -1},
        {"neither layer", Layers("<Layer name='measures' id='2'/>"), 77},
    };
    for (const auto& row : rows) {
        VisuImageCollection images{Image(P::PL_REVIEW, row.layers)};
        // 77 appears in no layer, so it can only survive where the label was left unset.
        images[0].SetIntegerD(77);
        ASSERT_TRUE(Facade().SetImagesForReview(images));
        EXPECT_EQ(images[0].GetIntegerD(), row.label) << row.name;
    }
}

TEST_F(FacadeReviewTest, StoredObjectsJoinTheReviewSetAndADamagedPayloadIsLeftOut) {
    // The same document goes to two images, so ids 1 and 2 arrive twice. The counts below show
    // that equal ids from different images are not merged.
    const std::string stored = ReviewInfo::Write(
        "<GraphicObjects><Object id=\"1\" type=\"e_Measure2D_Segment\"/><Object id=\"2\" type=\"e_Note\"/>"
        "</GraphicObjects>");
    VisuImageCollection images{Image(P::PL_STACK, Layers(""), stored), Image(P::PL_STACK, Layers(""), stored),
                               Image(P::PL_STACK, Layers(""), "<reviewInfo version=\"1\">AAAA</reviewInfo>")};
    ASSERT_TRUE(Facade().SetImagesForReview(images));
    FakeGraphicObjectSet& review = ReviewObjects();
    // Each image yields one overlay from its layers, even the one whose payload is damaged.
    // Measures and notes come from the two readable payloads only, which makes 3 + 2 + 2 = 7
    // objects.
    EXPECT_EQ(review.GetObjectIds(O::e_Overlay).size(), 3u);
    EXPECT_EQ(review.GetObjectIds(O::e_Measure2D).size(), 2u);
    ASSERT_EQ(review.GetObjectIds(O::e_Note).size(), 2u);
    const std::vector<int> notesOfReview = review.GetObjectIds(O::e_Note);
    // The stored note names no view, so it takes the view type of the image that carried it.
    EXPECT_EQ(review.GetObjectDescription(notesOfReview[0])->view, P::PL_STACK);
    EXPECT_EQ(review.announced.size(), review.objects.size());
    EXPECT_EQ(notes.CallsOf("OnObjectLoaded").size(), review.objects.size());
    // The visibility is reported once per kind and not once per image or object, and the overlays
    // are not among the reported kinds.
    EXPECT_EQ(
        notes.CallsOf("OnGraphicObjectsVisibility"),
        (std::vector<std::string>{"OnGraphicObjectsVisibility(1," + std::to_string(O::e_Measure2D) + ",1)",
                                  "OnGraphicObjectsVisibility(1," + std::to_string(O::e_Note) + ",1)"}));
}

TEST_F(FacadeReviewTest, AReviewLayoutFindsItsObjectsInTheLayoutsObjectSource) {
    ASSERT_TRUE(Facade().SetImagesForReview({Image(P::PL_STACK, Layers(""))}));
    IGraphicObjectSet* first = LayoutObjectsSource::Instance().GetObjects();
    EXPECT_EQ(first, &ReviewObjects());
    // A second hand-over builds a new review set, and the source used by the layouts has to follow
    // it. Otherwise a review layout would go on drawing the objects of the previous images.
    ASSERT_TRUE(Facade().SetImagesForReview({Image(P::PL_STACK, Layers("")), Image(P::PL_STACK, Layers(""))}));
    EXPECT_EQ(LayoutObjectsSource::Instance().GetObjects(), &ReviewObjects()) << "the new review set replaces the old";
    EXPECT_NE(LayoutObjectsSource::Instance().GetObjects(), nullptr);
}

// The images as loaded come back only once something changed: a measure added, then a note moved (its
// points, which its description does not tell), each once. The first hand-over of a run had given the
// images back untouched, and a note or a measure's value dragged as the only change had been lost.
TEST_F(FacadeReviewTest, ReviewedImagesComeBackOnlyAfterAChange) {
    // The note names its view and stack position 0, which is the place of the only image below.
    const std::string stored =
        ReviewInfo::Write("<GraphicObjects><Object id=\"7\" type=\"e_Note_WithCaption\" value=\"1\" view=\"" +
                          std::to_string(P::PL_STACK) + "\" stack=\"0\"/></GraphicObjects>");
    VisuImageCollection images{Image(
        P::PL_STACK, Layers("<Layer name='measures' id='2'><GraphicObject type='old'/></Layer>"), stored)};
    ASSERT_TRUE(Facade().SetImagesForReview(images));
    // One image is already in the collection, so finding it empty after the call shows that old
    // content is removed when there is nothing to hand back.
    VisuImageCollection reviewed{Image(P::PL_X)};
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    EXPECT_TRUE(reviewed.empty()) << "the images as loaded came back";

    FakeObject measure(50, O::e_Measure2D_Segment);
    measure.view = P::PL_STACK;
    // The measure is put straight into the set without any signal, so the change has to be found
    // by comparing the objects with the state last handed over.
    ReviewObjects().objects.push_back(measure);
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    ASSERT_EQ(reviewed.size(), 1u);
    pugi::xml_document layers;
    ASSERT_TRUE(layers.load_string(reviewed[0].GetSecondName().c_str()));
    // The image came with a measures layer holding an old object. One layer whose first object is
    // number 50 means that it was replaced and that no second one was added beside it.
    EXPECT_EQ(layers.select_nodes("//Layer[@name='measures']").size(), 1u);
    EXPECT_EQ(
        std::string(
            layers.select_node("//Layer[@name='measures']/GraphicObject").node().attribute("value").value()),
        "50");
    std::string objects;
    ASSERT_TRUE(ReviewInfo::Read(reviewed[0].GetThirdName(), objects));
    EXPECT_NE(objects.find("id=\"50\""), std::string::npos);

    // A successful hand-over becomes the new state to compare with, so the same edit does not go
    // out twice.
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    EXPECT_TRUE(reviewed.empty()) << "the second call without a change";

    // The note dragged: its value stands for its points.
    ASSERT_EQ(ReviewObjects().GetObjectIds(O::e_Note).size(), 1u);
    // The stored note came in with the value 1. Changing it to 2 leaves the number of objects and
    // their ids as they were, so a comparison of those alone would miss it.
    for (FakeObject& object : ReviewObjects().objects)
        if (ObjectType::IsKindOf(object.type, O::e_Note))
            object.value = 2.0;
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    ASSERT_EQ(reviewed.size(), 1u) << "the moved note does not go out";
    ASSERT_TRUE(ReviewInfo::Read(reviewed[0].GetThirdName(), objects));
    EXPECT_NE(objects.find("value=\"2\""), std::string::npos) << objects;
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    EXPECT_TRUE(reviewed.empty()) << "the call after the move without a change";
}

// The state to compare with may move on only after a hand-over has succeeded. If it moved on
// during a failed one, the edit would count as delivered and would be lost.
TEST_F(FacadeReviewTest, AHandBackThatFailsIsMadeAgainByTheNextCall) {
    ASSERT_TRUE(Facade().SetImagesForReview({Image(P::PL_STACK)}));
    VisuImageCollection reviewed;
    // The first result is not looked at. The second has to be empty, which makes the measure added
    // below the only change.
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    ASSERT_TRUE(reviewed.empty());

    FakeObject measure(50, O::e_Measure2D_Segment);
    measure.view = P::PL_STACK;
    ReviewObjects().objects.push_back(measure);
    // Makes the fake set fail when the objects of an image are asked for, so the call breaks off
    // with the edit still waiting.
    ReviewObjects().failImageObjects = true;
    EXPECT_FALSE(Facade().GetReviewedImages(reviewed));
    ReviewObjects().failImageObjects = false;
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    ASSERT_EQ(reviewed.size(), 1u) << "the edited measure still goes out";
    std::string objects;
    ASSERT_TRUE(ReviewInfo::Read(reviewed[0].GetThirdName(), objects));
    EXPECT_NE(objects.find("id=\"50\""), std::string::npos);
    ASSERT_TRUE(Facade().GetReviewedImages(reviewed));
    EXPECT_TRUE(reviewed.empty()) << "once out, nothing new";
}

// A change of level or width counts in either direction once it reaches about a hundredth. Smaller
// moves are treated as none, so they do not cause the images to be handed back.
TEST(ReviewDataTest, AWindowMoveOfAHundredthIsAChangeAndHalfOfItIsNot) {
    vtkNew<vtkImageData> image;
    image->SetDimensions(2, 1, 1);
    image->AllocateScalars(VTK_SHORT, 1);
    // AllocateScalars does not initialise the memory, so both pixels are written to give the image
    // a known range from 0 to 4095.
    static_cast<short*>(image->GetScalarPointer())[0] = 0;
    static_cast<short*>(image->GetScalarPointer())[1] = 4095;
    const struct {
        double levelMove;
        double widthMove;
        // In floating point 1000.01 - 1000 comes out slightly below 0.01, and so does 2000.01 -
        // 2000. The limit therefore has to lie a little under 0.01, yet above the 0.005 that must
        // not count.
        bool changed;
    } rows[] = {
        {0.005, 0.0, false}, {0.01, 0.0, true}, {0.0, -0.005, false}, {0.0, 0.01, true}, {0.0, 0.0, false}};
    for (const auto& row : rows) {
        // Each row gets its own review data, so the moves do not add up from row to row.
        ReviewData review;
        ASSERT_TRUE(review.levelWidth.Init(image, 1.0, 0.0, 1000.0, 2000.0));
        // The snapshot has to be taken after Init and before the move, as it holds the level 1000
        // and the width 2000 that the next call departs from.
        review.TakeSnapshot();
        review.levelWidth.SetLevelWidth(1000.0 + row.levelMove, 2000.0 + row.widthMove);
        EXPECT_EQ(review.ChangedSinceSnapshot(), row.changed) << row.levelMove << " " << row.widthMove;
    }
}

TEST_F(FacadeReviewTest, EmptyCollectionIsRefusedAndTheReviewStays) {
    ASSERT_TRUE(Facade().SetImagesForReview({Image(P::PL_STACK)}));
    // The address is remembered because a refused hand-over must not even replace the review set
    // by an equal one. The image list also keeps its single image.
    FakeGraphicObjectSet* before = &ReviewObjects();
    EXPECT_FALSE(Facade().SetImagesForReview({}));
    EXPECT_EQ(&ReviewObjects(), before);
    EXPECT_EQ(LayoutImagesSource::Instance().GetImages().size(), 1u);
}

} // namespace
