/*
 * Checks how a layout context is written to XML and read back: which elements appear, how numbers
 * are formatted, which defaults fill gaps, and how versions and odd input are handled. Most tests
 * fill a context through its setters or from a hand-written document, then inspect the written
 * text with XPath queries or a second context with getters. The restore-MIP switch and the
 * preferences outlive a single context, so tests that change them set them again afterwards.
 */
#include "CommaLocale.h"
#include "ContextTestSupport.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "VisuCore/Enums/LayoutFormat.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Enums/SynchronizationMode.h"
#include "VisuCore/Layouts/VisuViewInfo.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "Visualization/Documents/CContextLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using ContextTestSupport::Attribute;
using ContextTestSupport::Count;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed write is
// recorded and the test goes on with the text it got.
std::string Written(const CContextLayout& context) {
    std::string text;
    EXPECT_TRUE(context.Write(text));
    return text;
}

// An empty version leaves the attribute out altogether, which is a different case from any version
// number.
std::string Document(const std::string& version, const std::string& body) {
    return "<?xml version=\"1.0\"?><LayoutContext" + (version.empty() ? "" : " version=\"" + version + "\"") +
           ">" + body + "</LayoutContext>";
}

TEST(LayoutContext, ALayoutWithOnlyItsTypeWritesEmptyListsAndNoPosition) {
    CContextLayout context;
    context.SetLayoutType(LayoutType::LYT_PANORAMIC);
    std::string text = Written(context);
    EXPECT_NE(text.back(), '\0');
    EXPECT_EQ(Attribute(text, "/LayoutContext", "version"), "1.3");
    EXPECT_EQ(Attribute(text, "/LayoutContext/LayoutType", "type"), "LYT_PANORAMIC");
    // The predicate matches only an element without child elements, so a count of 1 shows that the
    // list is present and empty.
    EXPECT_EQ(Count(text, "/LayoutContext/PipelineLayoutInfo[not(*)]"), 1u);
    EXPECT_EQ(Count(text, "/LayoutContext/CamerasInfo[not(*)]"), 1u);
    EXPECT_EQ(Count(text, "//AxialPosition"), 0u);
    EXPECT_EQ(Count(text, "//SynchronizationMode"), 0u);

    // A layout that never received a position comes back without one, not at slice 0.
    CContextLayout read;
    ASSERT_TRUE(read.Read(text));
    EXPECT_EQ(read.GetAxialPosition(), -1);
    EXPECT_EQ(read.GetLayoutType(), LayoutType::LYT_PANORAMIC);

    context.SetAxialPosition(42);
    text = Written(context);
    EXPECT_EQ(Attribute(text, "/LayoutContext/AxialPosition", "pos"), "42");
    // The same object is read into a second time, so the position 42 has to replace the -1 from
    // the first read.
    ASSERT_TRUE(read.Read(text));
    EXPECT_EQ(read.GetAxialPosition(), 42);
}

TEST(LayoutContext, NumbersAreWrittenWithSixDigitsAndAPointUnderAnyLocale) {
    OrvaneTest::GlobalLocale comma(OrvaneTest::CommaLocale(true));
    // The name is copied into a string because later setlocale calls may overwrite the buffer that
    // the pointer refers to.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    CContextLayout context;
    context.SetZoom(PipelineType::PL_X, 2.718281828);
    // 1234567 has seven digits, one more than is kept, so it turns into 1.23457e+06 below; -0.125
    // fits and stays exact.
    context.SetPan(PipelineType::PL_X, -0.125, 1234567.0);
    context.SetCamera(1, {0.5, 1e-7, 3}, {0, 0, 0}, {0, 1, 0}, 150.25, true);
    const std::string text = Written(context);
    // The C locale is put back before the checks, once the text has been produced under the
    // changed one.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(Attribute(text, "//PLInfo", "zoom"), "2.71828");
    EXPECT_EQ(Attribute(text, "//PLInfo", "panX"), "-0.125");
    EXPECT_EQ(Attribute(text, "//PLInfo", "panY"), "1.23457e+06");
    EXPECT_EQ(Attribute(text, "//Camera", "pos1"), "1e-07");
    EXPECT_EQ(Attribute(text, "//Camera", "parallelScale"), "150.25");
    EXPECT_EQ(Attribute(text, "//Camera", "parallelProjection"), "1");
    if (!german)
        GTEST_LOG_(INFO) << "the de_DE.UTF-8 locale is not installed: only the stream locale was changed";

    // Read back under the same locales, the values are those written.
    OrvaneTest::GlobalLocale again(OrvaneTest::CommaLocale(false));
    CContextLayout read;
    ASSERT_TRUE(read.Read(text));
    // The expected value is the shortened 2.71828, not the 2.718281828 that was set: digits beyond
    // the sixth are lost on saving.
    EXPECT_DOUBLE_EQ(read.GetZoom(PipelineType::PL_X), 2.71828);
    CContextLayout::Point position{}, focal{}, up{};
    double scale = 0;
    bool parallel = false;
    ASSERT_TRUE(read.GetCamera(1, position, focal, up, scale, parallel));
    EXPECT_DOUBLE_EQ(scale, 150.25);
    EXPECT_TRUE(parallel);
}

// The numbers chosen here fit in six significant digits, so the checks can ask for exact equality
// after the round trip.
TEST(LayoutContext, EveryValueComesBackFromTheSavedDocument) {
    CContextLayout context;
    context.SetLayoutType(LayoutType::LYT_SEGMENT);
    // The mode survives reading only in a segment layout, which is why the type above is
    // LYT_SEGMENT.
    context.SetSynchronizationMode(SynchronizationMode::SM_TMJ_BYSIDE);
    // A negative position other than -1 is an ordinary value: it must be written and come back,
    // while -1 is what a context without a position reports.
    context.SetAxialPosition(-7);
    context.SetFormat(PipelineType::PL_SEG1, LayoutFormat::LYT_FMT_3x3);
    context.SetStep(PipelineType::PL_SEG1, 4);
    context.SetThickness(PipelineType::PL_SEG1, 9);
    context.SetThicknessMode(PipelineType::PL_SEG1, 1);
    context.SetZoom(PipelineType::PL_SEG1, 1.5);
    // A list entry is needed beside the PL_SEG1 one, since column count and view position are
    // saved only with the list format.
    context.SetFormat(PipelineType::PL_STACK, LayoutFormat::LYT_FMT_LIST);
    context.SetColumnCount(PipelineType::PL_STACK, 3);
    context.SetViewPosition(PipelineType::PL_STACK, 0.75);
    context.SetPanY(PipelineType::PL_STACK, 0.2);
    context.SetCamera(0, {1, 2, 3}, {4, 5, 6}, {0, 0, 1}, 2.5, false);

    const std::string text = Written(context);
    EXPECT_EQ(Attribute(text, "//SynchronizationMode", "mode"), "SM_TMJ_BYSIDE");
    EXPECT_EQ(Attribute(text, "//PLInfo[@pipeline='PL_SEG1']", "thicknessmode"), "MIP");
    // List values are written for list entries only.
    EXPECT_EQ(Count(text, "//PLInfo[@pipeline='PL_SEG1'][@columnCount or @viewPosition]"), 0u);
    EXPECT_EQ(Attribute(text, "//PLInfo[@pipeline='PL_STACK']", "columnCount"), "3");

    CContextLayout read;
    ASSERT_TRUE(read.Read(text));
    EXPECT_EQ(read.GetLayoutType(), LayoutType::LYT_SEGMENT);
    EXPECT_EQ(read.GetSynchronizationMode(), SynchronizationMode::SM_TMJ_BYSIDE);
    EXPECT_EQ(read.GetAxialPosition(), -7);
    EXPECT_EQ(read.GetFormat(PipelineType::PL_SEG1), LayoutFormat::LYT_FMT_3x3);
    EXPECT_EQ(read.GetStep(PipelineType::PL_SEG1), 4);
    EXPECT_EQ(read.GetThickness(PipelineType::PL_SEG1), 9u);
    EXPECT_EQ(read.GetThicknessMode(PipelineType::PL_SEG1), 1);
    EXPECT_EQ(read.GetZoom(PipelineType::PL_SEG1), 1.5);
    // The reader's defaults for what a non-list entry does not hold.
    EXPECT_EQ(read.GetColumnCount(PipelineType::PL_SEG1), 1);
    EXPECT_EQ(read.GetViewPosition(PipelineType::PL_SEG1), 1.0);
    EXPECT_EQ(read.GetColumnCount(PipelineType::PL_STACK), 3);
    EXPECT_EQ(read.GetViewPosition(PipelineType::PL_STACK), 0.75);
    EXPECT_EQ(read.GetPanY(PipelineType::PL_STACK), 0.2);
    CContextLayout::Point position{}, focal{}, up{};
    double scale = 0;
    // Starts as the opposite of the stored value, so the false checked below must come from
    // GetCamera.
    bool parallel = true;
    ASSERT_TRUE(read.GetCamera(0, position, focal, up, scale, parallel));
    EXPECT_EQ(focal, (CContextLayout::Point{4, 5, 6}));
    EXPECT_EQ(up, (CContextLayout::Point{0, 0, 1}));
    EXPECT_FALSE(parallel);
    // Camera 1 was never stored, and asking for it reports false.
    EXPECT_FALSE(read.GetCamera(1, position, focal, up, scale, parallel));
    // Writing what was read must give the identical text, which also covers values that have no
    // check of their own above.
    EXPECT_EQ(Written(read), text);
}

TEST(LayoutContext, VersionsBelowOneTwoKeepZoomPanAndModeAtTheirDefaults) {
    // The same body is read under each version, so differences in the results come from the
    // version alone. The camera has no parallelScale or parallelProjection, which leaves those two
    // to the reader's defaults.
    const std::string body =
        "<LayoutType type='LYT_SEGMENT'/><PipelineLayoutInfo>"
        "<PLInfo pipeline='PL_X' format='LYT_FMT_1x3' step='3' zoom='2' panX='0.5'/>"
        "</PipelineLayoutInfo><CamerasInfo><Camera id='1' active='1' pos0='1' pos1='2' "
        "pos2='3' focal0='0' focal1='0' focal2='0' vup0='0' vup1='1' vup2='0'/></CamerasInfo>"
        "<SynchronizationMode mode='SM_ALL'/>";
    struct Case {
        const char* version;
        double zoom;
        int mode;
    };
    // Only 1.1 lies below 1.2 and loses zoom, pan and mode. A document without a version, and one
    // with the unknown higher version 7.5, are read in full.
    const Case cases[] = {{"1.1", 1.0, SynchronizationMode::SM_UNDEF},
                          {"", 2.0, SynchronizationMode::SM_ALL},
                          {"1.2", 2.0, SynchronizationMode::SM_ALL},
                          {"1.3", 2.0, SynchronizationMode::SM_ALL},
                          {"7.5", 2.0, SynchronizationMode::SM_ALL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CContextLayout context;
        ASSERT_TRUE(context.Read(Document(c.version, body)));
        EXPECT_EQ(context.GetFormat(PipelineType::PL_X), LayoutFormat::LYT_FMT_1x3);
        EXPECT_EQ(context.GetStep(PipelineType::PL_X), 3);
        EXPECT_EQ(context.GetZoom(PipelineType::PL_X), c.zoom);
        // The expected pan follows from the zoom column: a row expecting zoom 1.0 had its values
        // ignored, so pan is 0; the others take 0.5 from the body.
        EXPECT_EQ(context.GetPanX(PipelineType::PL_X), c.zoom == 1.0 ? 0.0 : 0.5);
        EXPECT_EQ(context.GetSynchronizationMode(), c.mode);
        CContextLayout::Point position{}, focal{}, up{};
        double scale = 0;
        bool parallel = true;
        EXPECT_TRUE(context.GetCamera(1, position, focal, up, scale, parallel));
        EXPECT_EQ(position, (CContextLayout::Point{1, 2, 3}));
        // These are the defaults for the attributes the camera lacks; parallel was set to true
        // beforehand so that the false is seen to be assigned.
        EXPECT_EQ(scale, 1.0);
        EXPECT_FALSE(parallel);
    }
}

TEST(LayoutContext, EntriesAreReadWithTheRulesOfTheirViewKind) {
    // Each entry stands for one rule: no format given, a mode by name, two entries of one kind, an
    // unknown mode, and pipelines that cannot be used. The cameras do the same for a negative, an
    // absent and a valid number.
    const std::string text = Document(
        "1.3",
        "<LayoutType type='LYT_OBLIQUE'/><PipelineLayoutInfo>"
        "<PLInfo pipeline='PL_STACK'/><PLInfo pipeline='PL_Y'/>"
        "<PLInfo pipeline='PL_X' thicknessmode='MIP' zoom='3'/><PLInfo pipeline='PL_X' step='6' zoom='4'/>"
        "<PLInfo pipeline='PL_Z' thicknessmode='whatever'/><PLInfo pipeline='PL_NONE'/><PLInfo "
        "pipeline='bad'/>"
        "</PipelineLayoutInfo><CamerasInfo><Camera id='-1' active='1'/><Camera active='1'/>"
        "<Camera id='2' active='1' pos0='1'/></CamerasInfo><AxialPosition pos='41.6'/>"
        "<SynchronizationMode mode='SM_ALL'/>");
    CContextLayout context;
    ASSERT_TRUE(context.Read(text));
    // LYT_OBLIQUE in a document is read as LYT_ORIENTED.
    EXPECT_EQ(context.GetLayoutType(), LayoutType::LYT_ORIENTED);
    // Without a format attribute the default depends on the pipeline: the list format for
    // PL_STACK, none for PL_Y.
    EXPECT_EQ(context.GetFormat(PipelineType::PL_STACK), LayoutFormat::LYT_FMT_LIST);
    EXPECT_EQ(context.GetFormat(PipelineType::PL_Y), LayoutFormat::LYT_FMT_NONE);
    EXPECT_EQ(context.GetThicknessMode(PipelineType::PL_X), 1);
    // A mode text that is not recognised gives 2, not an error.
    EXPECT_EQ(context.GetThicknessMode(PipelineType::PL_Z), 2);
    // Lookups take the first of two entries of a kind.
    EXPECT_EQ(context.GetStep(PipelineType::PL_X), 1);
    EXPECT_EQ(context.GetZoom(PipelineType::PL_X), 3.0);
    // Seven entries are in the text; PL_NONE and the unknown name are dropped, and both PL_X
    // entries are kept.
    EXPECT_EQ(Count(Written(context), "//PLInfo"), 5u);
    // Both PL_X entries are written with the zoom of the first, so the 4 of the second does not
    // survive a read and a write.
    EXPECT_EQ(Count(Written(context), "//PLInfo[@pipeline='PL_X'][@zoom='3']"), 2u);
    // An incomplete camera is kept inactive with the defaults; cameras without a number are skipped.
    CContextLayout::Point position{}, focal{}, up{};
    double scale = 0;
    bool parallel = true;
    EXPECT_FALSE(context.GetCamera(2, position, focal, up, scale, parallel));
    // The pos0 of 1 in the text is not taken over: one missing coordinate makes the whole camera
    // fall back to its defaults.
    EXPECT_EQ(position, (CContextLayout::Point{0, 0, 1}));
    EXPECT_EQ(Count(Written(context), "//Camera"), 1u);
    // The fractional 41.6 is rounded to 42, not cut to 41.
    EXPECT_EQ(context.GetAxialPosition(), 42);
    // Only a segment layout keeps a mode.
    EXPECT_EQ(context.GetSynchronizationMode(), SynchronizationMode::SM_UNDEF);

    CContextLayout::SetRestoreMip(false);
    ASSERT_TRUE(context.Read(text));
    // The switch is static and so applies to every context; it is turned on again before the check
    // so that later tests find it that way.
    CContextLayout::SetRestoreMip(true);
    // With the switch off, the MIP in the same text gives mode 0 where it gave 1 above.
    EXPECT_EQ(context.GetThicknessMode(PipelineType::PL_X), 0);
}

TEST(LayoutContext, TextsThatAreNoLayoutContextReadAsEmptyDocuments) {
    CContextLayout context;
    context.SetLayoutType(LayoutType::LYT_3DACS);
    // An empty text is refused, yet the context is still reset: the layout type set before is gone
    // afterwards.
    EXPECT_FALSE(context.Read(""));
    EXPECT_EQ(context.GetLayoutType(), LayoutType::LYT_NONE);
    // These are plain text, another top element, a document cut off in the middle, and a layout
    // type outside any LayoutContext. Each counts as read, with nothing found in it.
    for (const char* text : {"not xml at all", "<LayoutDescription/>", "<LayoutContext><LayoutType",
                             "<A><LayoutType type='LYT_3D'/></A>"}) {
        SCOPED_TRACE(text);
        // Set anew in each round, so that the -1 below shows that this read cleared the position.
        context.SetAxialPosition(5);
        ASSERT_TRUE(context.Read(text));
        EXPECT_EQ(context.GetLayoutType(), LayoutType::LYT_NONE);
        EXPECT_EQ(context.GetAxialPosition(), -1);
        EXPECT_EQ(Count(Written(context), "//PLInfo"), 0u);
    }
    // The layout context need not be the document's top element.
    ASSERT_TRUE(context.Read(
        "<Patient><LayoutContext version='1.3'><LayoutType type='LYT_3D'/></LayoutContext></Patient>"));
    EXPECT_EQ(context.GetLayoutType(), LayoutType::LYT_3D);
}

TEST(LayoutContext, SettersMakeEntriesOnlyForValuesThatSaySomething) {
    // The preferences are one shared instance, so the 4 set here would reach later tests; the last
    // line of this test sets 5.
    CVisuPreferences::Instance().SetReviewColumnCount(4);
    CContextLayout context;
    // Without an entry for the pipeline, the column count comes from the preferences.
    EXPECT_EQ(context.GetColumnCount(PipelineType::PL_STACK), 4);
    // None of these five values creates an entry, so the document still has no PLInfo after them.
    context.SetFormat(PipelineType::PL_X, LayoutFormat::LYT_FMT_1x1);
    context.SetFormat(PipelineType::PL_X, LayoutFormat::LYT_FMT_NONE);
    context.SetStep(PipelineType::PL_X, 1);
    context.SetThickness(PipelineType::PL_X, 0);
    context.SetThicknessMode(PipelineType::PL_X, 2);
    EXPECT_EQ(Count(Written(context), "//PLInfo"), 0u);

    // Mode 0 does create an entry, unlike the 2 above. The fields not set then hold format 1x1,
    // the preferred column count of 4 and view position 0, which differ from the 1 and 1.0 given
    // to an entry read from a document.
    context.SetThicknessMode(PipelineType::PL_X, 0);
    ASSERT_EQ(Count(Written(context), "//PLInfo"), 1u);
    EXPECT_EQ(context.GetFormat(PipelineType::PL_X), LayoutFormat::LYT_FMT_1x1);
    EXPECT_EQ(context.GetColumnCount(PipelineType::PL_X), 4);
    EXPECT_EQ(context.GetViewPosition(PipelineType::PL_X), 0.0);
    // Once the entry exists every value is set in it.
    context.SetStep(PipelineType::PL_X, 1);
    // The same call was ignored while there was no entry; now it replaces the 1x1 format.
    context.SetFormat(PipelineType::PL_X, LayoutFormat::LYT_FMT_NONE);
    EXPECT_EQ(context.GetFormat(PipelineType::PL_X), LayoutFormat::LYT_FMT_NONE);

    VisuViewInfo view(PipelineType::PL_PANO, LayoutType::LYT_PANORAMIC, false, 0, 0, 1, 1);
    view.SetSplitFormat(LayoutFormat::LYT_FMT_1x5);
    view.SetSplitSpacing(3);
    view.SetSlabThicknessAndMode(7, 1);
    context.SetFromViewInfo(view);
    // Compared with what the view reports, not with the literals passed in, so the test holds even
    // if the view adjusts a value.
    EXPECT_EQ(context.GetFormat(PipelineType::PL_PANO), view.GetSplitFormat());
    EXPECT_EQ(context.GetStep(PipelineType::PL_PANO), view.GetSplitSpacing());
    EXPECT_EQ(context.GetThickness(PipelineType::PL_PANO),
              static_cast<std::uint32_t>(view.GetSlabThickness()));
    EXPECT_EQ(context.GetThicknessMode(PipelineType::PL_PANO), view.GetIntegrationMode());
    CVisuPreferences::Instance().SetReviewColumnCount(5);
}

TEST(LayoutContext, TheSavedFileIsWellFormedXml) {
    // An outside parser judges the file, so the result does not rest on the library's own reader;
    // without the tool the test is skipped, not failed.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    CContextLayout context;
    context.SetLayoutType(LayoutType::LYT_SEGMENT);
    // Zoom, camera and position are set so that the file holds entries in both lists as well as
    // the optional position element.
    context.SetZoom(PipelineType::PL_SEG2, 0.5);
    context.SetCamera(3, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, 1, false);
    context.SetAxialPosition(12);
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("layout.xml");
    ASSERT_TRUE(VisuUtils::SaveXmlText(path, Written(context)));
    // With --noout the tool parses the file without printing the document, so its output is
    // limited to messages, which are shown if the check fails.
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool({"xmllint", "--noout", path});
    EXPECT_TRUE(result.Succeeded()) << result.output;
}

} // namespace
