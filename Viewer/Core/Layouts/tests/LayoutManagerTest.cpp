// The layout manager over stores of the test's own: the view rectangles it reads from its
// descriptions, the template files that replace them, the variants chosen by the 3D scene, the
// 4-views template, the display orientation, the volume kind and the review images, and the top
// window's direction.
#include "Core/Layouts/LayoutManager.h"
#include "Core/Layouts/LayoutTemplates.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamTemplates.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "VisuCore/Layouts/LayoutDescription.h"

#include "LayoutsTestSupport.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace {

using namespace VeloCore::CanvasLayout;
using namespace VeloViewType;

// A view type, as the modes' conversion names it, and the fractions of the window expected for it.
struct Expected {
    int viewType;
    LayoutRect rect;
};

// Equal sizes and a hit for each expected entry together mean that there are no further views,
// provided the expected types are distinct. The fatal assertion leaves this helper only; the
// calling test goes on.
void ExpectRects(const ViewRectMap& rects, const std::vector<Expected>& expected, const std::string& what) {
    EXPECT_EQ(rects.size(), expected.size()) << what;
    for (const Expected& entry : expected) {
        const auto found = rects.find(entry.viewType);
        ASSERT_NE(found, rects.end()) << what << ": no rectangle for " << std::hex << entry.viewType;
        const LayoutRect& rect = found->second;
        // Compared exactly, without a tolerance: a fraction read from a text, such as 0.33, has to
        // be the same double as the literal in the test. As vectors, all four numbers are printed
        // on a failure.
        EXPECT_EQ((std::vector<double>{rect.x, rect.y, rect.width, rect.height}),
                  (std::vector<double>{entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height}))
            << what << ": " << std::hex << entry.viewType;
    }
}

// A document's elements as pugixml reads and writes them, without its declaration or layout.
std::string AsXml(const std::string& text) {
    // Two texts that differ only in indentation, line ends or blanks inside their tags come out
    // equal: the parser drops text made of blanks alone, and raw output adds none of its own. The
    // multi-line template file can thus be compared with the toolkit's single writing of it.
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        return "not well-formed";
    std::ostringstream out;
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// The setters change one field of a stored section and save it again, leaving the section's other
// fields as loaded. The tests store their settings first and construct the manager they check
// afterwards.
class Layouts : public LayoutsTest {
protected:
    static void StartWithout3D(bool without) {
        Store<VeloParam3DScene>([without](VeloParam3DScene& scene) { scene.m_InitNo3D = without; });
    }
    static void SetQuadrant(int quadrant) {
        Store<VeloParamTemplates>([quadrant](VeloParamTemplates& stored) { stored.m_Quadrant3D = quadrant; });
    }
    static void SetTemplateFiles(const std::map<int, wxString>& files) {
        Store<VeloParamTemplates>([&files](VeloParamTemplates& stored) { stored.m_LayoutTemplates = files; });
    }
    static void SetFrontToBack(bool frontToBack) {
        Store<VeloParamViewOrientation>(
            [frontToBack](VeloParamViewOrientation& orientation) { orientation.m_FrontToBack = frontToBack; });
    }
    // The only setting here that goes through a configuration key and not through a parameter
    // section. An empty string stands for no folder, as the tests below use it.
    void SetTemplateDirectory(const std::string& directory) { Put(false, "Tessaly/Tessaly/TemplateDir", directory); }

    // A new folder per test, since the test framework constructs the fixture anew for each one;
    // files of the same name in two tests do not meet.
    OrvaneTest::ScopedTempDir templates;
};

TEST_F(Layouts, TheFourViewsPlaceTheirViewsByTheirPipelines) {
    const LayoutManager layouts;
    ViewRectMap rects;
    ASSERT_TRUE(layouts.GetViewRects(4097, rects));
    // PL_X, PL_Y and PL_Z in the text come back as sagittal, coronal and axial: the PL_X entry at
    // 0.5, 0.5 is the sagittal rectangle here.
    ExpectRects(rects,
                {{Sagittal, {0.5, 0.5, 0.5, 0.5}},
                 {Coronal, {0, 0.5, 0.5, 0.5}},
                 {Axial, {0, 0, 0.5, 0.5}},
                 {View3D, {0.5, 0, 0.5, 0.5}}},
                "4 views");
    rects.clear();
    ASSERT_TRUE(layouts.GetViewRects(4102, rects));
    // The view type depends on the mode as well as on the pipeline, so the 3D view of the oriented
    // layout has to appear under a type of its own and not under that of the 4 views.
    EXPECT_EQ(rects.count(View3DOrient), 1u) << "the oriented layout's 3D view";
    EXPECT_EQ(rects.count(View3D), 0u);
    rects.clear();
    ASSERT_TRUE(layouts.GetViewRects(16389, rects));
    ExpectRects(rects,
                {{Axial, {0, 0, 0.8, 1}},
                 {Panoramic, {0.8, 0, 0.2, 0.33}},
                 {Oblique, {0.8, 0.33, 0.2, 0.33}},
                 {View3DPano, {0.8, 0.66, 0.2, 0.34}}},
                "maximised axial of the panoramic layout");
}

TEST_F(Layouts, ModesWithoutADescriptionAnswerNoRectangles) {
    const LayoutManager layouts;
    ViewRectMap rects;
    // Three modes with empty texts and a number that is no mode of these tests. Mode 4106 belongs
    // here because ApplyReviewLayout has not been called yet.
    for (const int mode : {4101, 4106, 0, 12345}) {
        EXPECT_TRUE(layouts.GetLayoutDescription(mode).empty()) << mode;
        EXPECT_FALSE(layouts.GetViewRects(mode, rects)) << mode;
        EXPECT_FALSE(layouts.GetSliceMakerViewRects(mode, rects, 1)) << mode;
    }
    // The same map went through all the failing calls, so this shows that none of them left an
    // entry behind.
    EXPECT_TRUE(rects.empty());
}

TEST_F(Layouts, DescriptionsReadFirstViewsFractionsWithEitherSeparatorAndNothingFromOutsideAGroup) {
    // Each oddity has its result below: the PL_Y view outside a group is not read, "0,5" gives
    // 0.5, the second PL_Z loses to the first, the element Other is passed over, "x" and missing
    // attributes give 0, and "0.3abc" gives 0.3. The element Row counts as a group although it is
    // not called Group.
    const wxString description = wxString::FromUTF8(
        "<LayoutDescription><View type=\"PL_Y\" posX=\"0.9\"/><Group><View type=\"PL_Z\" posX=\"0,5\" "
        "posY=\"0.25\" sizeX=\"1.5\"/><View type=\"PL_Z\" posX=\"0.1\"/><Other type=\"PL_X\"/></Group>"
        "<Row><View type=\"PL_X\" posX=\"-0.2\" posY=\"x\" sizeX=\"0.3abc\" sizeY=\"1\"/><View type=\"PL_PANO\"/>"
        "<View type=\"PL_O1\" posX=\"0.7\"/></Row></LayoutDescription>");
    ViewRectMap rects;
    ASSERT_TRUE(ReadViewRects(description, 4097, rects));
    // The panoramic and oriented views are no views of the four-view layout: the first of them counts,
    // under no view type. Nothing is clamped.
    ExpectRects(rects,
                {{Axial, {0.5, 0.25, 1.5, 0}}, {Sagittal, {-0.2, 0, 0.3, 1}}, {0, {0, 0, 0, 0}}},
                "read");
    for (const char* malformed : {"", "<LayoutDescription><Group>", "not xml"}) {
        // Starts with an entry, so that a failing read that cleared or extended the caller's map
        // would show.
        ViewRectMap untouched{{1, {1, 2, 3, 4}}};
        EXPECT_FALSE(ReadViewRects(wxString::FromUTF8(malformed), 4097, untouched)) << malformed;
        EXPECT_EQ(untouched.size(), 1u);
    }
}

TEST_F(Layouts, AFourViewsTemplateFileReplacesTheBuiltInTextUntilTheNextTemplatesNotification) {
    const std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LayoutDescription version=\"1.000000\">\n"
                             "    <LayoutType type=\"LYT_3DACS\"/>\n    <Group>\n"
                             "        <View type=\"PL_Z\" posX=\"0.0\" posY=\"0.0\" sizeX=\"1.0\" sizeY=\"1.0\"/>\n"
                             "    </Group>\n</LayoutDescription>\n";
    // Constructed before the template settings are stored, so it holds the built-in texts that the
    // others are compared with.
    const LayoutManager builtIn;
    OrvaneTest::WriteFile(templates.File("one-view.xml"), file);
    OrvaneTest::WriteFile(templates.File("broken.xml"), "<LayoutDescription><Group>");
    // Deeper than any description, and than the reader frees safely.
    std::string deep = "<LayoutDescription>";
    // As many closing tags follow as opening ones, which makes the file well-formed: it can be
    // refused for its depth alone and not for a syntax error.
    for (int level = 0; level < 300; ++level)
        deep += "<Group>";
    for (int level = 0; level < 300; ++level)
        deep += "</Group>";
    OrvaneTest::WriteFile(templates.File("deep.xml"), deep + "</LayoutDescription>");
    SetTemplateDirectory(templates.Path());
    // The entries name their files with folders of their own, which are not looked in.
    SetTemplateFiles({{4097, wxS("C:\\Templates\\one-view.xml")},
                      {4100, wxS("/elsewhere/broken.xml")},
                      {4102, wxS("missing.xml")},
                      {4103, wxS("deep.xml")},
                      {4101, wxS("one-view.xml")}});
    LayoutManager layouts;
    EXPECT_EQ(AsXml(layouts.GetLayoutDescription(4097).utf8_string()), AsXml(file));
    EXPECT_TRUE(layouts.GetLayoutDescription(4097).StartsWith(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")))
        << "the toolkit's own writing of the document";
    // Mode 4101 has no built-in text, so a template does not merely replace a text but can also
    // supply one.
    EXPECT_EQ(AsXml(layouts.GetLayoutDescription(4101).utf8_string()), AsXml(file)) << "a mode without a text";
    // One reason per mode: 4100 names a file that is not well-formed, 4102 one that does not exist
    // and 4103 the one nested too deeply. In all three cases the built-in text stays.
    for (const int kept : {4100, 4102, 4103})
        EXPECT_EQ(layouts.GetLayoutDescription(kept), builtIn.GetLayoutDescription(kept)) << kept;
    ViewRectMap rects;
    ASSERT_TRUE(layouts.GetViewRects(4097, rects));
    ExpectRects(rects, {{Axial, {0, 0, 1, 1}}}, "template");

    // Writes the 4-views text anew from the stored quadrant, which overwrites the text taken from
    // the template file.
    layouts.ApplyFourViewsTemplate();
    EXPECT_EQ(layouts.GetLayoutDescription(4097), builtIn.GetLayoutDescription(4097));
}

TEST_F(Layouts, ATemplateInAnotherEncodingIsKeptWholeAsUnicode) {
    // The byte E9 is an accented e in ISO-8859-1 and becomes the two bytes C3 A9 in UTF-8, which
    // the test looks for below. The escape ends before the t because that is no hexadecimal digit.
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><LayoutDescription><LayoutType "
                               "type=\"LYT_3DACS\"/><Group name=\"\xe9t\xe9\"><View type=\"PL_Z\" posX=\"0.0\" "
                               "posY=\"0.0\" sizeX=\"1.0\" sizeY=\"1.0\"/></Group></LayoutDescription>";
    OrvaneTest::WriteFile(templates.File("latin1.xml"), latin1);
    const wxString text = ReadLayoutTemplate(wxString::FromUTF8(templates.File("latin1.xml")));
    EXPECT_NE(text.Find(wxString::FromUTF8("name=\"\xc3\xa9t\xc3\xa9\"")), wxNOT_FOUND) << text;
    // The declaration has to change along with the text: left at ISO-8859-1, it would no longer
    // fit the converted characters when the text is read as UTF-8 again.
    EXPECT_TRUE(text.StartsWith(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))) << text;
    ViewRectMap rects;
    ASSERT_TRUE(ReadViewRects(text, 4097, rects)) << text;
    ExpectRects(rects, {{Axial, {0, 0, 1, 1}}}, "latin-1 template");
}

// The byte 0xAA is a letter that starts a name in ISO-8859-1 and a character that no name holds in
// UTF-8: such a template would be kept as a text the viewer cannot read, in place of the built-in one.
TEST_F(Layouts, ATemplateWhoseNamesUtf8CannotCarryIsRefusedAndTheBuiltInTextStays) {
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><LayoutDescription><LayoutType "
                               "type=\"LYT_3DACS\"/><Group name=\"g\"><View \xaa=\"1\" type=\"PL_Z\" posX=\"0.0\" "
                               "posY=\"0.0\" sizeX=\"1.0\" sizeY=\"1.0\"/></Group></LayoutDescription>";
    OrvaneTest::WriteFile(templates.File("latin1-name.xml"), latin1);
    // An empty string is how the reader reports a refusal, here as for a file that cannot be used
    // at all.
    EXPECT_EQ(ReadLayoutTemplate(wxString::FromUTF8(templates.File("latin1-name.xml"))), wxString());
    SetTemplateFiles({{4097, wxS("latin1-name.xml")}});
    SetTemplateDirectory(templates.Path() + "/");
    const wxString kept = LayoutManager().GetLayoutDescription(4097);
    // Without a folder the stored file name has no effect, so the manager constructed next gives
    // the built-in text to compare with.
    SetTemplateDirectory(std::string());
    EXPECT_EQ(kept, LayoutManager().GetLayoutDescription(4097));
    ViewRectMap rects;
    EXPECT_TRUE(ReadViewRects(kept, 4097, rects));
}

TEST_F(Layouts, TemplateFilesCountOnlyInAnExistingTemplateFolder) {
    // Well-formed but without a single view: the last check of this test shows that such a file
    // still replaces the built-in text.
    OrvaneTest::WriteFile(templates.File("one-view.xml"), "<LayoutDescription><Group/></LayoutDescription>");
    SetTemplateFiles({{4097, wxS("one-view.xml")}});
    const LayoutManager builtIn;
    // A path that does not exist and no path at all; both leave the template entry without effect.
    for (const std::string& directory : {templates.File("none"), std::string()}) {
        SetTemplateDirectory(directory);
        EXPECT_EQ(LayoutManager().GetLayoutDescription(4097), builtIn.GetLayoutDescription(4097)) << directory;
    }
    // The folder is accepted with a separator at its end here, and without one in the test of the
    // 4-views template file.
    SetTemplateDirectory(templates.Path() + "/");
    EXPECT_NE(LayoutManager().GetLayoutDescription(4097), builtIn.GetLayoutDescription(4097));
}

TEST_F(Layouts, TheFourViewsFollowTheStoredQuadrantUnlessTheSceneStartedWithout3D) {
    const struct {
        int quadrant;
        // Only quadrant 1 moves the axial view: the 3D view takes its place at the top left and
        // the axial view goes to the top right. Quadrants 0 and 4 give the same places as the
        // built-in text.
        LayoutRect threeD, axial;
    } cases[] = {{0, {0.5, 0, 0.5, 0.5}, {0, 0, 0.5, 0.5}},
                 {1, {0, 0, 0.5, 0.5}, {0.5, 0, 0.5, 0.5}},
                 {2, {0.5, 0.5, 0.5, 0.5}, {0, 0, 0.5, 0.5}},
                 {3, {0, 0.5, 0.5, 0.5}, {0, 0, 0.5, 0.5}},
                 {4, {0.5, 0, 0.5, 0.5}, {0, 0, 0.5, 0.5}}};
    for (const auto& test : cases) {
        SetQuadrant(test.quadrant);
        const LayoutManager layouts;
        ViewRectMap rects;
        ASSERT_TRUE(layouts.GetViewRects(4097, rects));
        EXPECT_EQ(rects.at(View3D).x, test.threeD.x) << test.quadrant;
        EXPECT_EQ(rects.at(View3D).y, test.threeD.y) << test.quadrant;
        EXPECT_EQ(rects.at(Axial).x, test.axial.x) << test.quadrant;
        rects.clear();
        // The oriented layout follows the same quadrant, with Orient3 in the place that the axial
        // view has in the 4 views.
        ASSERT_TRUE(layouts.GetViewRects(4102, rects));
        EXPECT_EQ(rects.at(View3DOrient).y, test.threeD.y) << test.quadrant;
        EXPECT_EQ(rects.at(Orient3).x, test.axial.x) << test.quadrant;
    }
    // Quadrant 1 would put the 3D view at the top left. With a scene started without 3D it must
    // have no effect, even when the template is applied again after construction.
    SetQuadrant(1);
    StartWithout3D(true);
    LayoutManager without3D;
    without3D.ApplyFourViewsTemplate();
    ViewRectMap rects;
    ASSERT_TRUE(without3D.GetViewRects(4097, rects));
    // The axial view takes over the width of the missing 3D view, 1 instead of 0.5, while the
    // lower two views keep their places.
    ExpectRects(rects,
                {{Sagittal, {0.5, 0.5, 0.5, 0.5}}, {Coronal, {0, 0.5, 0.5, 0.5}}, {Axial, {0, 0, 1, 0.5}}},
                "without 3D");
}

TEST_F(Layouts, WithoutA3DSceneTheMaximisedPlanesLoseTheir3DViewButThe3DViewsKeepTheirs) {
    StartWithout3D(true);
    const LayoutManager layouts;
    // In mode 16385 the 3D view is itself the large one, with a width of 0.8, so its text keeps
    // all four views even without a 3D scene.
    EXPECT_EQ(LayoutDescription(layouts.GetLayoutDescription(16385).utf8_string()).GetViewCount(), 4u);
    ViewRectMap rects;
    ASSERT_TRUE(layouts.GetViewRects(16385, rects));
    EXPECT_EQ(rects.at(View3D).width, 0.8);
    rects.clear();
    ASSERT_TRUE(layouts.GetViewRects(16388, rects));
    // With the 3D view gone, the two remaining side views share the column at 0.5 each, where they
    // had 0.33 with it.
    ExpectRects(rects,
                {{Axial, {0, 0, 0.8, 1}}, {Sagittal, {0.8, 0, 0.2, 0.5}}, {Coronal, {0.8, 0.5, 0.2, 0.5}}},
                "maximised axial without 3D");
    rects.clear();
    ASSERT_TRUE(layouts.GetViewRects(4100, rects));
    EXPECT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects.count(View3DPano), 0u);
}

TEST_F(Layouts, RightToLeftPutsTheMaximisedViewOnTheRight) {
    manager.rightToLeft = true;
    LayoutManager rightToLeft;
    EXPECT_TRUE(rightToLeft.IsRightToLeft());
    ViewRectMap rects;
    ASSERT_TRUE(rightToLeft.GetViewRects(16388, rects));
    // Mirrored in x only: the large view begins at 0.2, which is 1 minus its width of 0.8, and the
    // side column moves from 0.8 to 0. The heights and the order from top to bottom stay.
    ExpectRects(rects,
                {{Axial, {0.2, 0, 0.8, 1}},
                 {Sagittal, {0, 0, 0.2, 0.33}},
                 {Coronal, {0, 0.33, 0.2, 0.33}},
                 {View3D, {0, 0.66, 0.2, 0.34}}},
                "right to left");
    manager.rightToLeft = false;
    rects.clear();
    ASSERT_TRUE(LayoutManager().GetViewRects(16388, rects));
    EXPECT_EQ(rects.at(Axial).x, 0.0);
    EXPECT_EQ(rects.at(Sagittal).x, 0.8);
    // Both settings together: the texts without 3D have to be mirrored as well, which takes a
    // right-to-left version of their own.
    StartWithout3D(true);
    manager.rightToLeft = true;
    rects.clear();
    ASSERT_TRUE(LayoutManager().GetViewRects(16388, rects));
    ExpectRects(rects,
                {{Axial, {0.2, 0, 0.8, 1}}, {Sagittal, {0, 0, 0.2, 0.5}}, {Coronal, {0, 0.5, 0.2, 0.5}}},
                "right to left without 3D");
}

TEST_F(Layouts, TheSegmentLayoutsFollowTheVolumesSidesAndTheDisplayOrientation) {
    const struct {
        int kind;
        bool frontToBack;
        // Where the axial view of the segment layout begins, and how many views it has.
        double axialX;
        // Four views for a volume of one side and seven for both sides. For one side the axial
        // view is at the left or right edge, and the orientation swaps the two; with both sides it
        // stays in the middle at 0.33.
        std::size_t views;
    } cases[] = {{1, false, 0.0, 4}, {1, true, 0.67, 4}, {16, false, 0.67, 4}, {16, true, 0.0, 4},
                 {0, false, 0.33, 7}, {17, true, 0.33, 7}};
    for (const auto& test : cases) {
        SetFrontToBack(test.frontToBack);
        LayoutManager layouts;
        // The volume kind is an argument and not a stored setting, so the segment texts take it up
        // with this call; the orientation was stored before the manager was constructed.
        layouts.ApplySegmentLayout(test.kind);
        ViewRectMap rects;
        ASSERT_TRUE(layouts.GetViewRects(4104, rects));
        EXPECT_EQ(rects.size(), test.views) << test.kind << " " << test.frontToBack;
        EXPECT_EQ(rects.at(Axial).x, test.axialX) << test.kind << " " << test.frontToBack;
        EXPECT_TRUE(layouts.GetLayoutDescription(4105).StartsWith(wxS("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")));
    }
    // Both sides: the first side is on the right when looking from the front.
    SetFrontToBack(true);
    LayoutManager layouts;
    layouts.ApplySegmentLayout(0);
    ViewRectMap rects;
    ASSERT_TRUE(layouts.GetViewRects(4104, rects));
    EXPECT_EQ(rects.at(Segment1).x, 0.67);
    EXPECT_EQ(rects.at(Segment2).x, 0.0);
}

TEST_F(Layouts, AnUnknownVolumeKindKeepsTheSegmentTextsUnlessTheSceneStartedWithout3D) {
    LayoutManager layouts;
    const wxString segment = layouts.GetLayoutDescription(4104), segmentNo3D = layouts.GetLayoutDescription(4105);
    // Kind 5 is none of the four kinds that have segment layouts (0, 1, 16 and 17), so both texts
    // have to stay as they were.
    layouts.ApplySegmentLayout(5);
    EXPECT_EQ(layouts.GetLayoutDescription(4104), segment);
    EXPECT_EQ(layouts.GetLayoutDescription(4105), segmentNo3D);
    StartWithout3D(true);
    LayoutManager without3D;
    const wxString no3D = without3D.GetLayoutDescription(4105);
    without3D.ApplySegmentLayout(5);
    EXPECT_EQ(without3D.GetLayoutDescription(4105), no3D);
    // Without 3D, mode 4104 gets the text of 4105 even though the kind is unknown and 4105 itself
    // is not rewritten.
    EXPECT_EQ(without3D.GetLayoutDescription(4104), no3D);
    without3D.ApplySegmentLayout(1);
    EXPECT_EQ(without3D.GetLayoutDescription(4104), without3D.GetLayoutDescription(4105));
    // A known kind first rewrites 4105 for one side, and 4104 follows it; this line shows that the
    // text really changed and that the two are not just equal because nothing happened.
    EXPECT_NE(without3D.GetLayoutDescription(4104), no3D);
}

TEST_F(Layouts, ThreeReviewImagesShowTwoLocalizersAndAnyOtherCountTheStackAlone) {
    LayoutManager layouts;
    // One manager takes all the counts in turn, so the step from 3 to 4 also shows that the
    // localizers disappear again.
    for (int images = 0; images <= 4; ++images) {
        layouts.ApplyReviewLayout(images);
        ViewRectMap rects;
        ASSERT_TRUE(layouts.GetViewRects(4106, rects)) << images;
        if (images == 3)
            ExpectRects(rects,
                        {{Stack, {0, 0, 0.67, 1}},
                         {Localizer1, {0.67, 0, 0.33, 0.5}},
                         {Localizer2, {0.67, 0.5, 0.33, 0.5}}},
                        "three images");
        else
            ExpectRects(rects, {{Stack, {0, 0, 1, 1}}}, std::to_string(images) + " images");
    }
}

TEST_F(Layouts, MakingSlicesHidesTheSlicedViewsAndMovesTheOthers) {
    const LayoutRect BottomLeft{0, 0.5, 0.5, 0.5}, BottomRight{0.5, 0.5, 0.5, 0.5};
    for (const bool frontToBack : {true, false}) {
        SetFrontToBack(frontToBack);
        const LayoutManager layouts;
        ViewRectMap rects;
        // A sliced view stays in the map with an empty rectangle, so the caller still finds an
        // entry for it and the size remains seven.
        ASSERT_TRUE(layouts.GetSliceMakerViewRects(4104, rects, 7));
        ExpectRects(rects,
                    {{Segment1, {0, 0, 0, 0}},
                     {Segment2, {0, 0, 0, 0}},
                     {Axial, {0, 0, 1, 0.5}},
                     {Oblique1, frontToBack ? BottomRight : BottomLeft},
                     {Oblique2, frontToBack ? BottomLeft : BottomRight},
                     {View3DSeg1, {0.3, 0.5, 0.2, 0.5}},
                     {View3DSeg2, {0.5, 0.5, 0.2, 0.5}}},
                    frontToBack ? "front to back" : "back to front");
    }
    // Three views or fewer: the first two that are not sliced share the window.
    const LayoutManager layouts;
    ViewRectMap rects;
    // Type 4 hides the panoramic view; the axial and the oblique view take the upper and the lower
    // half of the window.
    ASSERT_TRUE(layouts.GetSliceMakerViewRects(4099, rects, 4));
    ExpectRects(rects,
                {{Axial, {0, 0, 1, 0.5}}, {Panoramic, {0, 0, 0, 0}}, {Oblique, {0, 0.5, 1, 0.5}}},
                "panoramic");
    rects.clear();
    // Type 12 hides nothing here, so three views are left for two halves: the axial and the
    // coronal view get them, and the sagittal one is given the whole window.
    ASSERT_TRUE(layouts.GetSliceMakerViewRects(4098, rects, 12));
    ExpectRects(rects,
                {{Axial, {0, 0, 1, 0.5}}, {Coronal, {0, 0.5, 1, 0.5}}, {Sagittal, {0, 0, 1, 1}}},
                "a slice type without views");
}

} // namespace
