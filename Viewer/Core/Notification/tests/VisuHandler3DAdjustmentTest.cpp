// The visualization handler's report of a 3D rendering: the rendering's colour set is named after the
// scanner's favourite that holds the same colours, or becomes the rendering manager's context colour
// set, and reaches the tabs of the primary source as the adjustment and then its classes.
#include "NotificationTestSupport.h"

#include "ConfigTestSupport.h"
#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloVisuNotificationHandler.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/R3DContainersXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace NotificationTest;
using R3D::Container::AnatomicClass;
using R3D::Container::ColorSet;
using R3D::Container::Rendering;

namespace {

// Colour sets told apart by their hue.
ColorSet MakeSet(double hue) {
    // The hue sets only the two class colours, the second 5 above the first, while opacity,
    // gradient and light stay fixed. For 15, 45, 200 and 300 the pairs are 15/20, 45/50, 200/205
    // and 300/305, so no two sets compare equal and a lookup by colours can match one set at most.
    ColorSet set;
    set.Opacity = 90;
    set.Gradient = 0.5;
    set.Light = R3D::Container::LightParameters(0.3, 0.2, 0.8, 20);
    set.Classes = {AnatomicClass(R3D::Container::Flesh, hue, 40, 80, 25, 10, 30),
                   AnatomicClass(R3D::Container::Enamel, hue + 5, 5, 100, 75, 70, 100)};
    return set;
}

// The first three hues are written to palette files in SetUp. UnknownHue has no file, so a
// rendering with it matches nothing in the catalogue. A new hue must stay apart from these, or the
// cases below stop telling favourites from other sets.
constexpr double SoftHue = 15;
constexpr double BoneHue = 45;
constexpr double HiddenHue = 200;
constexpr double UnknownHue = 300;

// The scanner "Acme" has the favourites "Soft" and "Bone" and the colour set "Hidden", which is none.
const char* const Catalogue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<RenderingParameters version=\"3.0\">\n"
    " <Directories><Directory name=\"Palettes\" value=\"Palettes/\"/></Directories>\n"
    " <ManufacturerAkas><ManufacturerAka key=\"Acme\" idManufacturer=\"M1\"/></ManufacturerAkas>\n"
    " <Manufacturers><Manufacturer key=\"M1\" filename=\"m1.xml\"/></Manufacturers>\n"
    " <ColorSets>\n"
    "  <ColorSet key=\"CS-soft\" filename=\"soft.xml\" issystem=\"0\" label=\"Soft\"/>\n"
    "  <ColorSet key=\"CS-bone\" filename=\"bone.xml\" issystem=\"1\" label=\"Bone\"/>\n"
    "  <ColorSet key=\"CS-hidden\" filename=\"hidden.xml\" issystem=\"1\" label=\"Hidden\"/>\n"
    " </ColorSets>\n"
    " <Associations>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-hidden\" default=\"1\" favorite=\"0\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-soft\" default=\"0\" favorite=\"1\"/>\n"
    "  <Association keyManufacturer=\"M1\" keyColorSet=\"CS-bone\" default=\"0\" favorite=\"1\"/>\n"
    " </Associations>\n"
    " <Defaults/>\n"
    "</RenderingParameters>\n";

// What the primary tab heard of the two requests.
class AdjustmentListener : public VeloNotificationHandlerDefault {
public:
    // Keeps a reference to the caller's list, which has to outlive the listener.
    explicit AdjustmentListener(Events& events) : m_Events(events) {}
    // The event is recorded before the null check, so an empty message still counts as heard. The
    // value is copied because the test reads it after the handler has returned.
    void On3DAdjustment(const VeloParam3DAdjustment* adjustment, bool) override {
        m_Events.push_back("heard:58");
        if (adjustment != nullptr) {
            heardAdjustment = *adjustment;
        }
    }
    // Goes into the same list as the adjustment, which is how the tests see that the classes come
    // second.
    void On3DClasses(const VeloParam3DClasses* classes, bool) override {
        m_Events.push_back("heard:59");
        if (classes != nullptr) {
            heardClasses = *classes;
        }
    }
    // Stays default-constructed until a message arrives, so an empty m_Uid can mean that this
    // listener was not reached.
    VeloParam3DAdjustment heardAdjustment;
    VeloParam3DClasses heardClasses;

private:
    Events& m_Events;
};

// One tab on the volume "primary" sits in the primary source slot, and a real rendering manager
// reads a catalogue written to the test's own files. Tests change one part of this, either the
// rendering manager or the notification handler, and compare what is heard.
class VisuHandler3DAdjustment : public VeloTest::FreshStores {
protected:
    // The order matters: the stores come first, the tab gets its volume before it is attached as
    // the source, and the palettes and catalogue are on disk before the rendering manager loads
    // them.
    void SetUp() override {
        FreshStores::SetUp();
        VeloCore::AppManager::GetInstance().SetAppManager(&manager);
        registry.Add(wxS("primary"));
        tab.SetMedicalObject(VeloParamMedicalObject(wxS("primary")), true);
        listener.AttachTo(&tab);
        VeloVisuNotificationHandler::GetInstance().AttachSource(true, &tab);

        // The directory has to exist before the palettes are written, and its name has to agree
        // with the "Palettes/" value in the catalogue.
        std::filesystem::create_directories(File("Palettes"));
        const std::pair<const char*, double> palettes[] = {
            {"soft.xml", SoftHue}, {"bone.xml", BoneHue}, {"hidden.xml", HiddenHue}};
        for (const auto& palette : palettes) {
            std::string text;
            // A failed assertion leaves SetUp at once and the test body is not run, so a test does
            // not go on with a half-written catalogue. TearDown still runs.
            ASSERT_TRUE(R3D::Container::ColorSetToXml(text, MakeSet(palette.second)));
            OrvaneTest::WriteFile(File(std::string("Palettes/") + palette.first), text);
        }
        OrvaneTest::WriteFile(File("RenderingConfigParameters.xml"), Catalogue);
        // Last, because it also clears the events that the set-up above may have left in the list.
        StartRenderingManager();
    }
    // A fresh rendering manager on the catalogue, with the scanner "Acme"; nothing heard yet.
    void StartRenderingManager() {
        // The manager is a singleton that keeps its context colour set and its stored classes, so
        // a former case would show through if it were merely loaded again.
        VeloRenderingManager::DestroyInstance();
        VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
        rendering.SetConfigurationPath(File("RenderingConfigParameters.xml"));
        ASSERT_TRUE(rendering.Load());
        // Selects the favourites: "Acme" leads to "M1", whose associations mark CS-soft and
        // CS-bone as favourites and CS-hidden as the default but no favourite.
        rendering.SetManufacturer("Acme");
        events.clear();
        listener.heardAdjustment = VeloParam3DAdjustment();
        listener.heardClasses = VeloParam3DClasses();
    }
    // The singletons go while the fixture's members still exist. The application manager was given
    // the address of the member manager, which is destroyed only after TearDown.
    void TearDown() override {
        VeloRenderingManager::DestroyInstance();
        VeloVisuNotificationHandler::DestroyInstance();
        VeloCore::AppManager::DeleteInstance();
        FreshStores::TearDown();
    }

    // The name given here appears in none of the expected labels: a label comes from the matching
    // favourite or is empty.
    static Rendering Reported(double hue) {
        Rendering rendering;
        rendering.Name = "Rendering3D";
        rendering.Set = MakeSet(hue);
        return rendering;
    }

    // Declared first because manager and listener take a reference to it. Members are built in
    // this order and destroyed in reverse, so the list outlives both.
    Events events;
    RecordingManager manager{events};
    FakeMedicalObjects registry;
    VeloGraphicalObject tab;
    AdjustmentListener listener{events};
};

// The label stands before the uid in the line, the reverse of the parameters. Opacity 90 and
// gradient 0.5 are the fixed values of MakeSet and must change with it.
std::string LogLine(const std::string& uid, const std::string& label) {
    return "log3:VeloVisuNotificationHandler::On3DAdjustment : @Label : " + label + "@UID : " + uid +
           "@Opacity : 90@Gradient : 0.5";
}

} // namespace

TEST_F(VisuHandler3DAdjustment, NamesTheRenderingAfterTheFavouriteWithItsColoursOrKeepsItAsTheContextSet) {
    // In these rows flag 0 marks the first report, whose classes the rendering manager stores, and
    // flag 1 a later one, whose classes it does not. The context is expected exactly where the uid
    // is empty. So BoneHue with flag 1 gives CS-bone, no context set and no stored classes.
    const struct Case {
        const char* what;
        double hue;
        int flag;
        std::string uid, label;
        bool context;
        bool classesStored;
    } cases[] = {
        {"the second favourite's colours, a later report", BoneHue, 1, "CS-bone", "Bone", false, false},
        {"the first favourite's colours, the first report", SoftHue, 0, "CS-soft", "Soft", false, true},
        {"the colours of a set that is no favourite", HiddenHue, 1, "", "", true, false},
        {"colours of no catalogue set, the first report", UnknownHue, 0, "", "", true, true},
    };
    for (const Case& c : cases) {
        // Needed for each case: the classes stored by the second case would otherwise still be
        // there in the third, which expects none.
        StartRenderingManager();
        VeloVisuNotificationHandler::GetInstance().On3DAdjustment(Reported(c.hue), c.flag);

        // The whole list is compared, so this checks the order, log line first, and also that
        // nothing was sent twice.
        EXPECT_EQ(events, (Events{LogLine(c.uid, c.label), "heard:58", "heard:59"})) << c.what;
        const VeloParam3DAdjustment& heard = listener.heardAdjustment;
        EXPECT_EQ(heard.m_Uid.utf8_string() + "|" + heard.m_Label.utf8_string(), c.uid + "|" + c.label)
            << c.what;
        // The adjustment is converted back to a colour set, so one comparison covers what survived
        // the way through the handler.
        ColorSet heardSet;
        AdjustmentToColorSet(heard, heardSet);
        EXPECT_EQ(heardSet, MakeSet(c.hue)) << c.what << ": the rendering's colours";
        // Stops the test here on a wrong count, since the next line reads the second class by
        // index.
        ASSERT_EQ(heard.m_Classes.size(), 2u) << c.what;
        EXPECT_EQ(heard.m_Classes[1].m_Name, "Enamel") << c.what;
        EXPECT_EQ(listener.heardClasses.m_Classes, heard.m_Classes) << c.what;

        VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
        EXPECT_EQ(rendering.HasContextColorSet(), c.context) << c.what;
        // The tabs get an empty uid for such a set, yet the manager makes it current under a key
        // of its own. Both sides are checked because they differ.
        if (c.context) {
            ColorSetEntry current;
            rendering.GetCurrentColorSet(current);
            EXPECT_EQ(current.GetKey(), "00CTX00") << c.what;
            EXPECT_EQ(current.colorSet, MakeSet(c.hue)) << c.what;
        }
        VeloParam3DClasses stored;
        // The return value tells whether classes were stored at all. Their content is compared
        // only when it is true.
        EXPECT_EQ(rendering.GetAnatomicClasses(stored), c.classesStored) << c.what;
        if (c.classesStored) {
            EXPECT_EQ(stored.m_Classes, heard.m_Classes) << c.what;
        }
    }
}

TEST_F(VisuHandler3DAdjustment, WithoutARenderingManagerTheAdjustmentStillReachesTheTabs) {
    // SetUp has already made a manager, so it must be removed first. BoneHue matches a favourite
    // in the catalogue, but without a manager there is nothing to look it up in, hence the empty
    // uid and label below.
    VeloRenderingManager::DestroyInstance();
    VeloVisuNotificationHandler::GetInstance().On3DAdjustment(Reported(BoneHue), 0);
    EXPECT_EQ(events, (Events{LogLine("", ""), "heard:58", "heard:59"}));
    // HasInstance is asked because GetInstance would create the manager and spoil the check.
    EXPECT_FALSE(VeloRenderingManager::HasInstance()) << "the report makes no manager";
}

TEST_F(VisuHandler3DAdjustment, WithoutAPrimarySourceOnlyTabsOfNoVolumeHearIt) {
    // Drops the primary source attached in SetUp. The next GetInstance builds a handler with no
    // sources.
    VeloVisuNotificationHandler::DestroyInstance();
    // No medical object is set on this tab, which is what lets it hear a request sent without a
    // requester.
    VeloGraphicalObject empty;
    // Both listeners write the same "heard" texts into one list. A single pair in it shows that
    // one of them was reached, and the stored uids further down show which.
    AdjustmentListener other(events);
    other.AttachTo(&empty);
    VeloVisuNotificationHandler::GetInstance().On3DAdjustment(Reported(SoftHue), 1);
    // The rendering manager from SetUp is untouched, so the colours are still matched to the
    // favourite "Soft".
    EXPECT_EQ(events, (Events{LogLine("CS-soft", "Soft"), "heard:58", "heard:59"}));
    EXPECT_TRUE(listener.heardAdjustment.m_Uid.empty())
        << "the volume's tab is not reached without its requester";
    EXPECT_EQ(other.heardAdjustment.m_Uid, "CS-soft");
}
