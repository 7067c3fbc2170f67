// The annotation layers of an image frame's cells (rulers, orientation letters, frame numbers), the
// visibilities read from templates, and the notes legend.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "Annotation/Overlays/OverlayLayers.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Data/ImageData.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcTesting.h"
#include "Image/NxImage.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"

using namespace FcLib;

namespace {

const std::map<int, std::string> Letters{{0, "R"}, {1, "L"}, {2, "F"}, {3, "H"}};

// A frame of 100 x 100 pixels whose overlay has the rulers, the orientation letters and its frame
// number, and the layers of the XML given (a Layers element, or nothing).
std::shared_ptr<ImageData> AnnotatedFrame(int number, const std::string& layersXml = "") {
    auto picture = std::make_shared<NxImage>();
    picture->Create(100, 100, 1, 8);
    TiXmlDocument document;
    if (!layersXml.empty())
        document.Parse(layersXml.c_str());
    auto overlay = std::make_shared<Annotation::OverlayLayers>(document.RootElement(), Letters, true);
    overlay->SetFrameNumber(number);
    overlay->AddFrameNumberLayer();
    ImageDataInfo info;
    info.m_PixelSpacingX = info.m_PixelSpacingY = 0.2;
    info.m_PixelSpacingKnown = true;
    return std::make_shared<ImageData>(picture, overlay, info);
}

// An image frame of 200 x 200 mm with a fixed grid showing the frames.
std::unique_ptr<ParameterFrameImage> GridFrame(int columns, int rows, const std::vector<std::shared_ptr<ImageData>>& frames) {
    FcTest::UseDefaultDisplayConventions();
    auto frame = std::make_unique<ParameterFrameImage>();
    frame->SetRectFields(0, 0, 200, 200);
    frame->SetFixedGrid(true);
    frame->SetColumns(columns);
    frame->SetRows(rows);
    frame->SetImageContainer(FcTest::Container(frames), {});
    frame->Relayout(-1, -1);
    return frame;
}

std::vector<std::shared_ptr<ImageData>> Frames(int count) {
    std::vector<std::shared_ptr<ImageData>> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(AnnotatedFrame(i + 1));
    return frames;
}

// Looks an entry up by layer name and returns its key. Keys may be negative, -1 among them, so a
// missing name is reported as -100; the tests assert against that value before they use the key.
int EntryId(ParameterFrameImage& frame, const std::string& name) {
    const auto found = frame.GetOverlayTable().find(name);
    return found != frame.GetOverlayTable().end() ? found->second.id : -100;
}

// The number goes into the label attribute and the text into the Annotation element, both
// unescaped, so neither may contain markup characters. The colour 0,0,255 is the one the legend
// test expects back from its lines.
std::string Note(const std::string& number, const std::string& text) {
    return R"(<GraphicObject type="note" unit="pixel" color="0,0,255" label=")" + number +
           R"("><Annotation>)" + text + R"(</Annotation><Point x="1" y="2"/><Point x="30" y="40"/></GraphicObject>)";
}

// The layer's name, "Notes", is what the frame's overlay table is searched by later; its id in the
// XML is 1.
std::string NotesLayer(const std::string& notes) {
    return "<Layers><Layer id=\"1\" name=\"Notes\"><GraphicObjects>" + notes + "</GraphicObjects></Layer></Layers>";
}

// The legend lines are direct children of the image frame. Children of another type fail the cast
// and are skipped, and the texts keep the order of the children.
std::vector<wxString> LegendTexts(const ParameterFrameImage& frame) {
    std::vector<wxString> texts;
    for (ParameterFrame* child : frame.GetChildren())
        if (auto* text = dynamic_cast<ParameterFrameText*>(child))
            texts.push_back(text->GetText());
    return texts;
}

} // namespace

TEST(ImageLayers, RulersRunAlongTheLeftColumnAndTheBottomRowOfA2x2Grid) {
    auto frame = GridFrame(2, 2, Frames(4));
    const int rulers = EntryId(*frame, "Rulers");
    ASSERT_NE(rulers, -100);
    // Cells are counted row by row: 0 and 1 on top, 2 and 3 below. Layer -4 belongs to both cells
    // of the left column, -3 joins it only in the bottom-left corner, and -2 serves the bottom row
    // to the right of that corner.
    EXPECT_EQ(frame->GetEntryLayerIds(0, rulers), (std::set<int>{-4}));
    EXPECT_EQ(frame->GetEntryLayerIds(1, rulers), (std::set<int>{})) << "the top-right cell has no rulers";
    EXPECT_EQ(frame->GetEntryLayerIds(2, rulers), (std::set<int>{-4, -3}));
    EXPECT_EQ(frame->GetEntryLayerIds(3, rulers), (std::set<int>{-2}));
    // The single entry "Rulers" covers several layers, so the ids shown in a cell are the ones
    // chosen for its place in the grid, not the whole group.
    EXPECT_EQ(frame->GetShownLayerIds(3).count(-2), 1u);
    EXPECT_EQ(frame->GetShownLayerIds(3).count(-4), 0u);
}

TEST(ImageLayers, OrientationLettersOnlyInTheFirstCellOfEachPage) {
    auto frame = GridFrame(2, 2, Frames(8));
    const int letters = EntryId(*frame, "Orientations");
    ASSERT_NE(letters, -100);
    // Eight images in a 2 x 2 grid fill two pages, so layer -5 is expected for images 0 and 4 and
    // for no other.
    for (int image = 0; image < 8; ++image)
        EXPECT_EQ(frame->GetShownLayerIds(image).count(-5), image % 4 == 0 ? 1u : 0u) << "image " << image;
}

TEST(ImageLayers, AppendedBlankImagesShowNoFrameNumber) {
    // Three images in a 2 x 2 grid: the grid appends one blank image in the last cell.
    auto frame = GridFrame(2, 2, Frames(3));
    // Both assertions stop the test early, since the checks below ask for image 3, which exists
    // only if the blank was appended.
    ASSERT_EQ(frame->GetImageContainer()->GetFrameCount(), 4);
    ASSERT_TRUE(frame->GetImageContainer()->IsBlankFrame(3));
    for (int image = 0; image < 3; ++image)
        EXPECT_EQ(frame->GetShownLayerIds(image).count(-6), 1u) << "image " << image;
    EXPECT_EQ(frame->GetShownLayerIds(3).count(-6), 0u);
    // Image 3 sits in the bottom-right cell, whose ruler is -2, as with a full grid. A blank loses
    // its frame number, layer -6, but not what its place in the grid gives it.
    EXPECT_EQ(frame->GetShownLayerIds(3).count(-2), 1u) << "the blank image still carries its ruler";
}

TEST(ImageLayers, HidingAnEntryHidesItInEveryImageAndSurvivesARelayout) {
    auto frame = GridFrame(2, 2, Frames(4));
    const int rulers = EntryId(*frame, "Rulers");
    frame->SetOverlayShown(rulers, false);
    EXPECT_FALSE(frame->IsOverlayShown(rulers));
    EXPECT_FALSE(frame->IsLayerVisible(0, rulers));
    // A new layout works out each cell's layers again. The hidden flag has to outlast that, or the
    // rulers would return whenever the frame is laid out.
    frame->Relayout(-1, -1);
    EXPECT_FALSE(frame->IsLayerVisible(2, rulers));
    // Image 2 is the one to ask about here, being the only cell of the grid that has layer -3.
    EXPECT_EQ(frame->GetShownLayerIds(2).count(-3), 0u);
    // The key -1 is accepted like the others, and its flag can be read back.
    frame->SetOverlayShown(-1, false);
    EXPECT_FALSE(frame->IsOverlayShown(-1));
    // With four images, index 9 is refused with an exception and not answered with false, so a
    // wrong index cannot pass for a hidden layer.
    EXPECT_THROW(frame->IsLayerVisible(9, rulers), std::out_of_range);
}

TEST(ImageLayers, TemplateVisibilitiesHideRulersAndAnEntryThatIsNotANumberDropsTheFrame) {
    const char* text = R"(<Page w="210" h="297">
        <Frame type="image" x="0" y="0" w="100" h="100"><ImageProp/><Layers><Rulers>0</Rulers><Default>1</Default></Layers></Frame>
        <Frame type="image" x="0" y="100" w="100" h="100"><ImageProp/><Layers><Rulers>no</Rulers></Layers></Frame>
    </Page>)";
    TiXmlDocument document;
    document.Parse(text);
    std::vector<std::string> warnings;
    // The outputter writes into the local vector by address. It must be registered before the
    // frames are read and removed before the vector goes out of scope.
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&warnings, TraceLog::LevelWarning)));
    ParameterFrame page;
    page.SetRectFields(0, 0, 210, 297);
    ReadChildFrames(document.RootElement(), &page, nullptr);
    // Removal comes ahead of the remaining assertions, because a failing ASSERT leaves the test at
    // once and would keep an outputter registered that points to a dead vector.
    TraceLog::RemoveOutputters();
    // Two frames are read but one is kept: the second has "no" where a number is needed. A bad
    // visibility costs the whole frame, not just that entry, and the page goes on being read.
    ASSERT_EQ(page.GetChildren().size(), 1u);
    auto* frame = dynamic_cast<ParameterFrameImage*>(page.GetChildren().front());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->IsLayerNameVisible("Rulers"));
    EXPECT_TRUE(frame->IsLayerNameVisible("Orientations")) << "a default completes what the template leaves out";
    // A name found neither in the template nor among the defaults falls back to "Default", which
    // the template sets to 1.
    EXPECT_TRUE(frame->IsLayerNameVisible("Anything"));
    EXPECT_EQ(FcTest::CountStartingWith(warnings, "An image frame is left out"), 1);
}

TEST(ImageLayers, TheLegendListsEachNoteNumberOnceAboveTheFrameEdge) {
    // The first image brings notes 3, 1 and an empty 2, the second another 3. Dropping the empty
    // note and the repeated number leaves 3 and 1, hence two legend lines.
    std::vector<std::shared_ptr<ImageData>> frames{
        AnnotatedFrame(1, NotesLayer(Note("3", "first") + Note("1", "one") + Note("2", ""))),
        AnnotatedFrame(2, NotesLayer(Note("3", "second")))};
    auto frame = GridFrame(2, 1, frames);
    const std::vector<wxString> texts = LegendTexts(*frame);
    ASSERT_EQ(texts.size(), 2u) << "the note without text is not listed";
    const wxString nbsp(wxUniChar(0x00A0));
    // The children stand from the bottom line upwards, so index 0 is the lowest line and index 1
    // the one above it.
    std::vector<ParameterFrameText*> lines;
    for (ParameterFrame* child : frame->GetChildren())
        lines.push_back(dynamic_cast<ParameterFrameText*>(child));
    // The largest number lowest, against the frame's bottom edge; the first note of a number wins.
    EXPECT_EQ(lines[0]->GetText(), " 3 :" + nbsp + " first");
    // wxRect's GetBottom() is the last row inside the rectangle, so adding 1 gives the edge
    // itself: 200, the height of the frame.
    EXPECT_EQ(lines[0]->GetRect().GetBottom() + 1, 200);
    EXPECT_EQ(lines[1]->GetText(), " 1 :" + nbsp + " one");
    // The upper line ends exactly where the lower one begins, without gap or overlap.
    EXPECT_EQ(lines[1]->GetRect().GetBottom() + 1, lines[0]->GetRect().y);
    EXPECT_EQ(lines[0]->GetTextColour(), wxColour(0, 0, 255));
    EXPECT_LT(frame->GetImageArea().height, 200) << "the legend takes its room from the images";

    // Hiding the notes' entry takes the legend away.
    const int notes = EntryId(*frame, "Notes");
    ASSERT_NE(notes, -100);
    EXPECT_TRUE(frame->HasNotes(notes));
    frame->SetOverlayShown(notes, false);
    EXPECT_TRUE(LegendTexts(*frame).empty());
    // The image area gets its full height back, so hiding the entry must also lay the frame out
    // again and not merely drop the text children.
    EXPECT_EQ(frame->GetImageArea().height, 200);
}
