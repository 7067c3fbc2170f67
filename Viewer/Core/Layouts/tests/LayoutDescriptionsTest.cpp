// The layout descriptions the viewer carries: their texts as the viewer writes them, checked against
// the view modes' own tables (which views a mode shows, which layout builds it), read by the
// visualization library's description reader and built by its facade over fake views, and judged
// well-formed by xmllint.
#include "Core/Layouts/BuiltInLayouts.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "ExternalTool.h"
#include "FakeViewFactory.h"
#include "QueuedWindowSystem.h"
#include "ScopedTempDir.h"
#include "VisuCore/Application/CVisuLayoutCallbackHandler.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/LayoutDescription.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace VeloCore::CanvasLayout;

// One text to check: what it is and the view mode it serves.
struct Variant {
    // Printed in the failure messages and, with its blanks turned to hyphens, used as a file name
    // for xmllint, so two variants of one name would write to the same file.
    std::string name;
    int viewMode;
    // A copy of the text, because the tables in AllVariants are locals that are rewritten or gone
    // by the time a test reads the variant.
    wxString text;
    // Whether the 3D views of the mode are left out.
    bool without3D;
    // Whether it shows only some of the mode's views (one side of a segment layout, a review without
    // localizers).
    bool partial;
};

// Builds the list afresh for its caller from four sources: the built-in catalogue with its rewrite
// for scenes without 3D, the 4-views quadrants, the segment layouts and the review layouts. A mode
// can thus come up several times under different names, as 4097 does in the catalogue, without 3D
// and once per quadrant.
std::vector<Variant> AllVariants() {
    std::vector<Variant> variants;
    // Adds one variant per mode and ends its name with the mode number: "quadrant 2" with modes
    // 4097 and 4102 gives "quadrant 2 4097" and "quadrant 2 4102".
    const auto add = [&variants](const std::string& name, const DescriptionTable& table,
                                 const std::vector<int>& modes, bool without3D, bool partial = false) {
        for (const int mode : modes)
            variants.push_back({name + " " + std::to_string(mode), mode, table.at(mode), without3D, partial});
    };
    // Modes 4101 and 4106 are missing here because the catalogue holds empty texts for them, which
    // would fail the checks. The texts of 4106 come from WriteReviewLayout in the last loop.
    std::vector<int> catalogue = {4097, 4098, 4099, 4100, 4102, 4103, 4104, 4105};
    for (int mode = VeloViewMode::FirstSingle; mode <= VeloViewMode::LastSingle; ++mode)
        catalogue.push_back(mode);
    std::vector<int> maximised;
    for (int mode = VeloViewMode::FirstMaximised; mode <= VeloViewMode::LastMaximised; ++mode)
        maximised.push_back(mode);
    catalogue.insert(catalogue.end(), maximised.begin(), maximised.end());
    // The modes checked after ApplyNo3DLayouts, whose texts must then hold no 3D view. Of the
    // maximised modes, 16385 to 16387 and 16401 and 16402 are not listed; for 16385 the layout
    // manager's tests show that the 3D view stays.
    std::vector<int> replacedWithout3D = {4097, 4100, 4102, 4104};
    for (int mode = 16388; mode <= 16400; ++mode)
        replacedWithout3D.push_back(mode);
    replacedWithout3D.push_back(16403);
    replacedWithout3D.push_back(16404);
    for (const bool rightToLeft : {false, true}) {
        const std::string side = rightToLeft ? " right to left" : "";
        DescriptionTable table;
        FillBuiltInLayouts(table, rightToLeft);
        add("catalogue" + side, table, catalogue, false);
        // Rewrites the same table in place, so the catalogue variants have to be copied out before
        // this call; after it their 3D texts would be lost.
        ApplyNo3DLayouts(table, rightToLeft);
        add("without 3D" + side, table, replacedWithout3D, true);
    }
    for (int quadrant = 0; quadrant <= 4; ++quadrant) {
        // Starts from an empty table, so the two modes read back from it can only hold what this
        // one call wrote.
        DescriptionTable table;
        WriteFourViewsLayouts(table, quadrant);
        add("quadrant " + std::to_string(quadrant), table, {4097, 4102}, false);
    }
    for (const int kind : {0, 1, 16, 17})
        for (const bool frontToBack : {false, true}) {
            DescriptionTable table;
            WriteSegmentLayouts(table, kind, frontToBack);
            const std::string name = "segment kind " + std::to_string(kind) + (frontToBack ? " front" : "");
            // A volume of one side shows one side's views only.
            const bool oneSide = kind == 1 || kind == 16;
            // One call writes both texts: 4104 is checked with its 3D views and 4105 without them.
            // Four kinds, two orientations and two modes give 16 variants.
            add(name, table, {4104}, false, oneSide);
            add(name, table, {4105}, true, oneSide);
        }
    for (int images = 0; images <= 4; ++images) {
        DescriptionTable table;
        WriteReviewLayout(table, images);
        // Three images give the full review, the stack and two localizers. The other counts show
        // the stack alone and so are checked as partial.
        add("review of " + std::to_string(images), table, {4106}, false, images != 3);
    }
    return variants;
}

// The library layout a mode's description names: that of the mode's own layout, or, for a single
// view, of the first multi-view layout it belongs to.
int ExpectedLayoutType(int viewMode) {
    // The layouts are tried in ascending order and the first match wins. The text of the single
    // view 8198, for example, names LYT_3DACS, the type that 4097, the first one tried, names too.
    // A single view that no layout claims falls through to its own conversion below.
    if ((viewMode & VeloViewMode::SingleFamily) != 0)
        for (int layout = 4097; layout <= 4106; ++layout)
            if (IsSingleViewOfViewMode(layout, viewMode))
                return LayoutType::GetMainKind(ViewModeToLayoutType(layout));
    return LayoutType::GetMainKind(ViewModeToLayoutType(viewMode));
}

// The expectation comes from the view modes' tables and not from the texts: it walks the known
// view types, keeps those the mode shows and drops the 3D family where the variant leaves it out.
std::set<int> ShownViewTypes(int viewMode, bool without3D) {
    std::set<int> shown;
    for (const int viewType : GetAllViewTypes())
        if (IsViewTypeInViewMode(viewMode, viewType) && !(without3D && (viewType & VeloViewType::Family3D) != 0))
            shown.insert(viewType);
    return shown;
}

// Compares whole texts character by character, so a change in blanks, attribute order or the way a
// number is written fails here even if the layout it describes stays the same. The samples cover
// both styles, with and without a blank before the closing marks.
TEST(BuiltInLayouts, TheSingleAxialViewIsWrittenAsTheViewerAlwaysWroteIt) {
    DescriptionTable table;
    FillBuiltInLayouts(table, false);
    EXPECT_EQ(table.at(8198).utf8_string(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LayoutDescription version=\"1.000000\"><LayoutType "
              "type=\"LYT_3DACS\"/><Group><View type=\"PL_Z\" posX=\"0.0\" posY=\"0.0\" sizeX=\"1.0\" "
              "sizeY=\"1.0\"/></Group></LayoutDescription>");
    EXPECT_EQ(table.at(4099).utf8_string(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><LayoutDescription version=\"1.000000\"><LayoutType "
              "type=\"LYT_PANORAMIC\" /><Group><View type=\"PL_PANO\" posX=\"0.0\" posY=\"0.0\" sizeX=\"1.0\" "
              "sizeY=\"1.0\" /></Group><Group><View type=\"PL_PATH\" posX=\"0.0\" posY=\"0.5\" sizeX=\"1.0\" "
              "sizeY=\"1.0\" /></Group><Group><View type=\"PL_Z\" posX=\"0.5\" posY=\"0.5\" sizeX=\"1.0\" "
              "sizeY=\"1.0\" /></Group></LayoutDescription>");
    EXPECT_EQ(table.at(4097).utf8_string(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LayoutDescription version=\"1.000000\"><LayoutType "
              "type=\"LYT_3DACS\"/><Group><View type=\"PL_X\" posX=\"0.5\" posY=\"0.5\" sizeX=\"0.5\" "
              "sizeY=\"0.5\"/><View type=\"PL_Y\" posX=\"0.0\" posY=\"0.5\" sizeX=\"0.5\" sizeY=\"0.5\"/><View "
              "type=\"PL_Z\" posX=\"0.0\" posY=\"0.0\" sizeX=\"0.5\" sizeY=\"0.5\"/></Group><Group><View "
              "type=\"PL_3D\" posX=\"0.5\" posY=\"0.0\" sizeX=\"0.5\" sizeY=\"0.5\"/></Group></LayoutDescription>");
    // The fractions of a maximised layout have to fill the window: widths 0.8 and 0.2 make 1, and
    // the three heights in the side column, 0.33, 0.33 and 0.34, make 1 as well, which is why the
    // last one differs.
    EXPECT_EQ(table.at(16396).utf8_string(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><LayoutDescription version=\"1.000000\"><LayoutType "
              "type=\"LYT_ORIENTED\"/><Group><View type=\"PL_O3\" posX=\"0.0\" posY=\"0.0\" sizeX=\"0.8\" "
              "sizeY=\"1.0\"/></Group><Group><View type=\"PL_O1\" posX=\"0.8\" posY=\"0.0\" sizeX=\"0.2\" "
              "sizeY=\"0.33\"/></Group><Group><View type=\"PL_O2\" posX=\"0.8\" posY=\"0.33\" sizeX=\"0.2\" "
              "sizeY=\"0.33\"/></Group><Group><View type=\"PL_3D\" posX=\"0.8\" posY=\"0.66\" sizeX=\"0.2\" "
              "sizeY=\"0.34\"/></Group></LayoutDescription>");
    // Written into the table that was filled above, where mode 4106 has an empty text until this
    // call.
    WriteReviewLayout(table, 3);
    EXPECT_EQ(table.at(4106).utf8_string(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><LayoutDescription version=\"1.000000\"><LayoutType "
              "type=\"LYT_REVIEW\" /><Group><View type=\"PL_STACK\" posX=\"0.0\" posY=\"0.0\" sizeX=\"0.67\" "
              "sizeY=\"1.0\" /></Group><Group><View type=\"PL_LOCALIZER1\" posX=\"0.67\" posY=\"0.0\" "
              "sizeX=\"0.33\" sizeY=\"0.5\" /></Group><Group><View type=\"PL_LOCALIZER2\" posX=\"0.67\" "
              "posY=\"0.5\" sizeX=\"0.33\" sizeY=\"0.5\" /></Group></LayoutDescription>");
}

TEST(BuiltInLayouts, OnlyThePanoramicAndSegmentLayoutsAndTheirRewritesCarryBlanksBeforeTheirEnds) {
    // The modes whose texts end their tags with a blank before the closing marks. The two styles
    // must not be mixed within one text, so the test looks for the right declaration and for the
    // absence of the other style's tag end.
    const std::set<int> spaced = {4099, 4100, 4104, 4105, 4106};
    for (const Variant& variant : AllVariants()) {
        const std::string text = variant.text.utf8_string();
        const bool blanks = spaced.count(variant.viewMode) != 0;
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for the beginning of the text: 0 when it begins with the declaration, npos otherwise.
        EXPECT_EQ(text.rfind(blanks ? "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" : "<?xml version=\"1.0\" "
                                                                                     "encoding=\"UTF-8\"?>",
                             0),
                  0u)
            << variant.name;
        EXPECT_EQ(text.find(blanks ? "\"/>" : "\" />"), std::string::npos) << variant.name;
        EXPECT_EQ(text.find_first_of("\r\n\t"), std::string::npos) << variant.name << ": one line";
    }
    DescriptionTable table;
    FillBuiltInLayouts(table, false);
    // Counts entries and not texts: modes 0, 4101 and 4106 are in the table too, with empty texts.
    EXPECT_EQ(table.size(), 50u);
    for (const int empty : {0, 4101, 4106})
        EXPECT_TRUE(table.at(empty).empty()) << empty;
}

TEST(BuiltInLayouts, EachTextShowsTheViewsOfItsModeInTheLayoutThatBuildsIt) {
    for (const Variant& variant : AllVariants()) {
        const LayoutDescription description(variant.text.utf8_string());
        // Both sides are reduced to their main kind before they are compared, so a difference
        // within one main kind does not fail here.
        EXPECT_EQ(LayoutType::GetMainKind(description.GetLayoutType()), ExpectedLayoutType(variant.viewMode))
            << variant.name;
        // A multiset keeps repeated views, which a set would swallow; comparing its size with that
        // of the set built from it below reveals a view shown twice.
        std::multiset<int> views;
        for (const LayoutDescription::Group& group : description.GetGroups())
            for (const LayoutDescription::ViewEntry& view : group)
                views.insert(GetTemplate3DViewType(view.pipelineType, variant.viewMode));
        // The conversion yields 0 for a pipeline that has no view type in the mode, so counting
        // zeros finds views that do not belong there.
        EXPECT_EQ(views.count(0), 0u) << variant.name << ": a view its mode does not show";
        const std::set<int> distinct(views.begin(), views.end());
        EXPECT_EQ(distinct.size(), views.size()) << variant.name << ": a view shown twice";
        const std::set<int> shown = ShownViewTypes(variant.viewMode, variant.without3D);
        if (variant.partial) {
            // A partial variant has to show a subset of the mode's views. The full ones below must
            // match in both directions, so that a missing view fails as well.
            for (const int view : distinct)
                EXPECT_EQ(shown.count(view), 1u) << variant.name << " " << view;
        } else {
            EXPECT_EQ(distinct, shown) << variant.name;
        }
        EXPECT_EQ(description.GetViewCount(), views.size()) << variant.name;
    }
}

TEST(BuiltInLayouts, XmllintFindsEveryTextWellFormed) {
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    // One run over a file per text, each named after its variant.
    const OrvaneTest::ScopedTempDir folder;
    // With --noout xmllint does not print the documents it parses, so whatever it writes is a
    // complaint, and the output can be expected to be empty at the end.
    std::vector<std::string> command = {"xmllint", "--noout"};
    for (const Variant& variant : AllVariants()) {
        std::string name = variant.name + ".xml";
        // Turns "without 3D right to left 4097.xml" into "without-3D-right-to-left-4097.xml".
        std::replace(name.begin(), name.end(), ' ', '-');
        OrvaneTest::WriteFile(folder.File(name), variant.text.utf8_string());
        command.push_back(folder.File(name));
    }
    const OrvaneTest::ToolResult lint = OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(lint.Succeeded()) << lint.output;
    EXPECT_EQ(lint.output, "");
}

// The native windows the facade asks for, each known to the test's window system.
class Windows : public CVisuLayoutCallbackHandler {
public:
    // Keeps a reference only, so the window system has to outlive this object; the test below
    // declares it first for that reason.
    explicit Windows(QueuedWindowSystem& system) : m_System(system) {}
    // Makes up a distinct handle from the running count, 0x2010 for the first window and 0x2020
    // for the second, and registers a client area of 300 by 200 for it. The handle is a mere
    // number to this code and is not dereferenced here.
    bool CreateViewWindow(VisuViewInfo view, int) override {
        ++created;
        auto* handle = reinterpret_cast<VisuUtils::WindowHandle>(static_cast<std::uintptr_t>(0x2000 + 16 * created));
        view.SetWindowHandle(handle);
        m_System.SetClientRect(handle, 0, 0, 300, 200);
        return true;
    }
    int created = 0;

private:
    QueuedWindowSystem& m_System;
};

TEST(BuiltInLayouts, TheFacadeBuildsAViewForEachViewOfEachText) {
    Visualization::SetVolumeChargingOff(true);
    {
        // This inner block sets the lifetimes: the facade's instance is destroyed as its last
        // statement, while the window system, the factory and the callback handler that the
        // layouts were built with still exist.
        QueuedWindowSystem system;
        FakeViewFactory factory;
        Windows windows(system);
        std::int64_t key = 1;
        for (const Variant& variant : AllVariants()) {
            // The factory and the handler gather over the whole loop, so the counts are taken
            // before each layout and only the difference is compared with the number of views in
            // its text.
            const std::size_t before = factory.views2D.size() + factory.views3D.size();
            const int windowsBefore = windows.created;
            ASSERT_TRUE(VisuContext::Instance().CreateLayout(key, &windows, variant.text.utf8_string(), "",
                                                             VisuLayoutOptions()))
                << variant.name << ": " << VisuContext::Instance().GetLastError();
            const std::size_t expected = LayoutDescription(variant.text.utf8_string()).GetViewCount();
            EXPECT_EQ(factory.views2D.size() + factory.views3D.size() - before, expected) << variant.name;
            EXPECT_EQ(static_cast<std::size_t>(windows.created - windowsBefore), expected) << variant.name;
            // Destroys the layout under the current key and then moves on, so that each variant is
            // built under a key not used before.
            VisuContext::Instance().DestroyLayout(key++);
        }
        VisuContext::DestroyInstance();
    }
    Visualization::SetVolumeChargingOff(false);
}

} // namespace
