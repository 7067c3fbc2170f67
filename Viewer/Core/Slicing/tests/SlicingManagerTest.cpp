// The slicing manager over a fake 3D view of its own graphical object, which answers the slicing
// request (24) with the count it can use and the extraction (64) with a result (65), in a configuration
// of the test's own with a 0.25 mm volume of 100 x 80 x 60 voxels.
#include "Core/Application/AppManager.h"
#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Presets/PresetFileAccess.h"
#include "Core/Slicing/ISlicingView.h"
#include "Core/Slicing/SlicingManager.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "ConfigTestSupport.h"
#include "ExternalTool.h"
#include "NotificationTestSupport.h"
#include "ScopedTempDir.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace VeloCore::SlicingTool;
namespace fs = std::filesystem;

namespace {

// The volume's numbers are what the expectations below are worked out from: with a 0.25 mm voxel,
// 50 mm of slices make 200, and a spacing of 0.1 mm is too fine to be taken.
class FakeVolume : public VeloMedicalObject3DInfo {
public:
    FakeVolume() {
        VeloVolumeDescription description;
        description.rowSpacing = description.columnSpacing = description.sliceThickness = 0.25;
        description.spacingValid = true;
        SetDescription(description);
    }
    bool HoldsVolume() const override { return true; }
    void GetVolumeDimensions(int dimensions[3]) const override {
        dimensions[0] = 100;
        dimensions[1] = 80;
        dimensions[2] = 60;
    }
};

// The 3D view of the tool's object: uses at most `limit` slices and answers an extraction with its
// images.
class FakeView : public VeloNotificationHandlerDefault {
public:
    // The default stands far above the counts the tests ask for, so a view limits nothing until a
    // test lowers it.
    int limit = 1000;
    std::vector<std::string> requests;
    // Must be filled before the extraction is asked for, because the view sends it from inside
    // that request.
    VeloParamSlicingResult answer;
    VeloParamPrint extraction;

    // Each request is noted as "24:type:count" before it is answered, so the list holds the count
    // the manager sent and not the one the view gave back.
    void OnViewSlicing(const VeloParamViewSlicing* p, bool) override {
        requests.push_back("24:" + std::to_string(p->m_SliceType) + ":" + std::to_string(p->m_SliceCount));
        // The flag is up while the view's own request is on its way. Should a slicing request
        // above the limit come in meanwhile, it is noted but not answered, which keeps the two
        // sides from answering each other without end.
        if (p->m_SliceCount > limit && !m_Answering) {
            m_Answering = true;
            // Type, spacing and mode go back as they came, so only the count differs. The last
            // argument marks the answer as one cut down to the limit.
            VeloMediator::GetInstance().Request(
                this, VeloNotificationId::ViewSlicing,
                VeloParamViewSlicing(p->m_SliceType, p->m_SliceSpacing, p->m_SlicingMode, limit, true));
            m_Answering = false;
        }
    }
    void OnMouseMode(const VeloParamMouseMode* p, bool) override {
        requests.push_back("61:" + std::to_string(p->m_Left) + ":" + std::to_string(p->m_Wheel));
    }
    // The parameters are copied, so a test can look at them after the extraction has returned. The
    // result is sent before this handler ends, which lets a test check the outcome right after its
    // call.
    void OnPrintGraphicObject(const VeloParamPrint* p, bool) override {
        requests.push_back("64:" + std::to_string(p->m_Count));
        extraction = *p;
        VeloMediator::GetInstance().Request(this, VeloNotificationId::SlicingPreset, answer);
    }

private:
    bool m_Answering = false;
};

// Stands in for the tool's panel: it hands the manager the view's notification handler and counts
// the updates.
class Panel : public ISlicingView {
public:
    explicit Panel(VeloNotificationHandler* handler) : m_Handler(handler) {}
    int updates = 0;
    void Update(bool) override { ++updates; }
    VeloNotificationHandler* GetNotificationHandler() override { return m_Handler; }

private:
    VeloNotificationHandler* m_Handler;
};

// Records events as its base does and also holds the last presets handed to the application. They
// stay empty as long as nothing was handed over.
class Manager : public NotificationTest::RecordingManager {
public:
    using RecordingManager::RecordingManager;
    Presets kept;
    void SetSlicingPresets(const Presets& presets) override { kept = presets; }
};

// Ties the pieces together for each test: settings in a folder of their own, a registry with the
// one volume, the recording application manager, and one view with its panel. A test gets its
// manager from Open and owns it, so the manager goes at the end of the test body, before TearDown
// takes the registry and the application manager away.
class Slicing : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        // StoredFile builds its path under this same folder, so a preset file a test writes there
        // is the one the manager finds.
        Put(false, "AppDataPath", File("config"));
        Put(false, "Shared/TemplateDir", File("templates"));
        fs::create_directories(File("templates"));
        token = VeloCore::Services::MedicalObjects().Install(&registry);
        // The name must be the one that Open passes as the medical object, or the manager would
        // have no volume to fit its presets to.
        ASSERT_TRUE(registry.Adopt("Volume", std::make_unique<FakeVolume>()));
        VeloCore::AppManager::GetInstance().SetAppManager(&appManager);
    }
    // Undoes SetUp in reverse: the application manager is a member of the fixture and must not
    // stay installed past it, and the registry is emptied while it is still the installed one.
    void TearDown() override {
        VeloCore::AppManager::GetInstance().SetAppManager(nullptr);
        registry.Clear();
        token.Release();
        FreshStores::TearDown();
    }
    // The manager of a tab of the layout, its view attached to its object, its panel registered.
    std::unique_ptr<SlicingManager> Open(int layoutMode, bool implantsAllowed = false,
                                         const Presets& application = Presets()) {
        // The view is attached and the panel registered before Initialise, so both are in place
        // for what it sends out. A preset file or an export folder that the opening should find
        // has to be written before this call.
        auto manager = std::make_unique<SlicingManager>();
        view.AttachTo(manager->GetGraphicalObject());
        manager->RegisterView(&panel);
        VeloParameters set;
        // The set is keyed by notification number: 4 carries the layout that decides the kind of
        // tab, 11 the volume, and 13 is added once for each of three views, told apart by their
        // view type.
        set.Add(4, VeloParamMode3D(layoutMode, 0, false, false), true);
        set.Add(11, VeloParamMedicalObject("Volume"), true);
        // The slabs of the tab's views: one voxel each.
        for (const int viewType : {0x200001, 0x200008, 0x200010})
            set.Add(13, VeloParamViewIntegration(viewType, 1, 0), false);
        VeloParamPrint print;
        print.m_Name = "Volume";
        // This flag of the print parameters is what allows the implant slice type. With false, a
        // preset that selects type 8 falls back to type 5.
        print.m_Selection = implantsAllowed;
        manager->Initialise(set, print, application);
        // Drops what the opening itself asked of the view, so a test finds only the requests of
        // its own steps and may look at the first one.
        view.requests.clear();
        return manager;
    }
    // Loads the section before changing the one path, so that its other values are saved back as
    // they were. A failed assertion leaves only this helper, and the test that called it goes on.
    static void SetExportFolder(const std::string& folder) {
        VeloParamAdvance advance;
        advance.Load(wxString());
        advance.m_SlicesPresetPath = wxString::FromUTF8(folder);
        ASSERT_TRUE(advance.Save(wxString()));
    }
    std::string StoredFile() const { return File("config") + "/" + "Tessaly/SlicePresets/SlicePresets.xml"; }
    // Picks the events that begin with the prefix, in the order they came, and returns them
    // without it. A match further inside an event does not count.
    std::vector<std::string> Logged(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& event : events)
            if (event.rfind(prefix, 0) == 0)
                lines.push_back(event.substr(prefix.size()));
        return lines;
    }

    // The order of the members matters: the application manager is built on the events and the
    // panel on the view. The token is declared after the registry it was given for, so it is
    // destroyed first.
    VeloMedicalObjectRegistry registry{nullptr};
    Orvane::ServiceToken token;
    NotificationTest::Events events;
    Manager appManager{events};
    FakeView view;
    Panel panel{&view};
};

// Nothing is stored in the fresh folder and no application presets are passed, so all values here
// are the defaults fitted to the volume. Layout 4100 gives tab kind 1, the number under which the
// other tests store and read their presets.
TEST_F(Slicing, TheDefaultsOfTheCurvedTabFollowTheVolume) {
    const auto manager = Open(4100);
    EXPECT_EQ(manager->GetTabKind(), 1);
    EXPECT_EQ(manager->GetCurrentSliceTypeId(), 5) << "the oblique slices are selected";
    EXPECT_EQ(manager->GetState(), SlicingManager::Stored) << manager->GetCurrentMessage();
    // With true the list has only the slice types offered to the user. With false it also has
    // those that are merely kept, here the axial one.
    const auto listed = manager->ListSliceTypes(true);
    ASSERT_EQ(listed.size(), 3u) << "the axial slice type is kept but not offered";
    EXPECT_EQ(listed[0].first, 4);
    const SliceType oblique = manager->GetCurrentSliceType();
    EXPECT_DOUBLE_EQ(oblique.m_UnitThickness, 0.25);
    EXPECT_EQ(oblique.m_MaximumCount, 200) << "50 mm of 0.25 mm slices";
    EXPECT_DOUBLE_EQ(oblique.m_Spacing, 1.0) << "the preferred 1000 micrometres";
    EXPECT_TRUE(oblique.m_AngularAllowed);
    EXPECT_FALSE(listed[0].second.m_AngularAllowed) << "the panoramic slices are parallel only";
    EXPECT_GT(panel.updates, 0);
}

TEST_F(Slicing, ACountOfZeroBecomesOneWithItsMessageAndTheViewsLimitIsTaken) {
    const auto manager = Open(4100);
    manager->SetSliceCount(0);
    EXPECT_EQ(manager->GetCurrentSliceCount(), 1);
    EXPECT_EQ(manager->GetState(), SlicingManager::CountAdjusted);
    EXPECT_TRUE(manager->HasWarning());
    EXPECT_EQ(manager->GetCurrentMessage(),
              "Specified slice count is incorrect. Nearest allowed value was selected instead.\n");
    // The first request already carries the corrected 1: the zero never reaches the views.
    EXPECT_EQ(view.requests.front(), "24:5:1");

    // More slices than the views can make: their answer is the count, with its own message.
    view.limit = 40;
    // The view answers with its limit of 40, and the manager takes that as it is, although 40 is
    // even and so none of the counts it would choose itself.
    manager->SetSliceCount(50);
    EXPECT_EQ(manager->GetCurrentSliceCount(), 40);
    EXPECT_EQ(manager->GetState(), SlicingManager::CountAdjusted);
    EXPECT_EQ(manager->GetCurrentMessage(),
              "Specified slice count is incorrect. Nearest allowed value was selected instead.\n")
        << "the count differs from the one asked for";
}

TEST_F(Slicing, TheMaxCountMessageGoesInFrontOfAnAdjustmentMessage) {
    // A stored spacing finer than the voxel is raised, with its message.
    Presets stored;
    // The 0.1 is the spacing, finer than the 0.25 mm voxel, and the 21 after it the slice count.
    // The entry is marked as selected, so it is the current slice type after opening.
    SliceType oblique(5, true, false, false, true, 0.0, 0, 0, 0.1, 21, {0.25, 2}, {}, wxFileName("A.rpt"), 16, 1,
                      false);
    // Filed under tab kind 1 and slice type 5, where a tab opened with layout 4100 looks.
    stored.SetSliceType(1, 5, oblique);
    fs::create_directories(fs::path(StoredFile()).parent_path());
    ASSERT_TRUE(PersistentSlicePresets::Write(stored, StoredFile(), 0));
    const auto manager = Open(4100);
    EXPECT_DOUBLE_EQ(manager->GetCurrentSliceType().m_Spacing, 0.25);
    EXPECT_EQ(manager->GetState(), SlicingManager::Adjusted);
    const wxString raised =
        "Parallel spacing preset can not apply on current volume. Nearest allowed value was selected instead.\n";
    // Only the beginning is compared, since messages about other values of the preset may follow.
    EXPECT_TRUE(manager->GetCurrentMessage().StartsWith(raised)) << manager->GetCurrentMessage();

    // Handed straight to the manager and not through the view, with the flag that marks a count
    // cut down by the views. The state stays Adjusted, because the raised spacing still holds, and
    // the new message is put before the old one.
    const VeloParamViewSlicing clamped(5, 0.25, 0, 15, true);
    manager->OnViewSlicing(&clamped, true);
    EXPECT_EQ(manager->GetCurrentSliceCount(), 15);
    EXPECT_EQ(manager->GetState(), SlicingManager::Adjusted);
    EXPECT_TRUE(manager->GetCurrentMessage().StartsWith("Max slice count reached.\n" + raised));
}

// The views know no answer of type 8 here: while the implant slices are current, an answer of type
// 5 sets their count and spacing. An answer of type 4 is passed over, so the 3 it carries does not
// replace the 9.
TEST_F(Slicing, TheImplantSliceTypeTakesTheObliqueViewsAnswer) {
    const auto manager = Open(4100, true);
    manager->SelectSliceType(8);
    ASSERT_EQ(manager->GetCurrentSliceTypeId(), 8);
    const VeloParamViewSlicing answer(5, 0.5, 0, 9, false);
    manager->OnViewSlicing(&answer, true);
    EXPECT_EQ(manager->GetCurrentSliceCount(), 9);
    EXPECT_DOUBLE_EQ(manager->GetCurrentSliceType().m_Spacing, 0.5);
    const VeloParamViewSlicing other(4, 0.5, 0, 3, false);
    manager->OnViewSlicing(&other, true);
    EXPECT_EQ(manager->GetCurrentSliceCount(), 9) << "another slice type's answer";
}

TEST_F(Slicing, ImplantsSelectedButNotAllowedFallBackToTheObliqueSlices) {
    Presets application;
    Presets::Tab tab;
    // The two entries carry the same sizes and differ in their selected mark: type 8 has it and
    // type 5 does not. Ending on type 5 is therefore the manager's own fallback and not the
    // preset's choice.
    tab[5] = SliceType(5, false, true, false, true, 0.25, 200, 0, 1.0, 25, {0.25, 2}, {}, wxFileName(), 16, 1, false);
    tab[8] = SliceType(8, true, true, false, true, 0.25, 200, 0, 1.0, 25, {0.25, 2}, {}, wxFileName(), 16, 1, false);
    application.SetTab(1, tab);
    const auto manager = Open(4100, false, application);
    EXPECT_EQ(manager->GetCurrentSliceTypeId(), 5);
    EXPECT_EQ(manager->GetState(), SlicingManager::Adjusted);
    EXPECT_TRUE(
        manager->GetCurrentMessage().StartsWith("Slice type preset can not apply on current volume. Default value "
                                                "was selected instead.\n"));
}

// The state asked for is a request, and the manager weighs it against what is stored. Asking for 5
// gives 1 while the working set equals the stored one, whereas 6 is kept even then. Asking for 4
// leaves the choice to the manager: 5 for a changed set without a message, 3 once there is a
// message.
TEST_F(Slicing, TheStateShowsWhatTheWorkingSetEquals) {
    const auto manager = Open(4100);
    ASSERT_EQ(manager->GetState(), SlicingManager::Stored);
    const int count = manager->GetCurrentSliceCount();
    // A lambda without captures converts to a plain function pointer, which lets the table hold
    // it. It cannot see the local count, so the count is passed as its second argument.
    const struct {
        const char* when;
        void (*change)(SlicingManager&, int);
        int requested;
        int state;
    } steps[] = {
        {"unchanged, modified", [](SlicingManager&, int) {}, 5, 1},
        {"unchanged, count adjusted", [](SlicingManager&, int) {}, 6, 6},
        {"changed count", [](SlicingManager& m, int) { m.SetSliceCount(7); }, 5, 5},
        {"recheck without message", [](SlicingManager&, int) {}, 4, 5},
        {"recheck with message", [](SlicingManager& m, int) { m.CurrentSliceType().m_Message = "x\n"; }, 4, 3},
        {"stored asked for", [](SlicingManager&, int) {}, 1, 1},
        {"count back", [](SlicingManager& m, int c) { m.SetSliceCount(c); }, 5, 1},
    };
    // All steps work on one manager, and each starts from what the step before left: the count of
    // 7 set in the third holds until the last one puts the old count back. The rows cannot be
    // reordered or run alone.
    for (const auto& step : steps) {
        step.change(*manager, count);
        manager->SetState(step.requested);
        EXPECT_EQ(manager->GetState(), step.state) << step.when;
    }
}

// A view's slab changed in the slicing dialog (notification 22 of its own view) becomes the localiser
// integration of the current slice type for that view: the slab's count snapped to the counts of the
// view's own slice type, times its unit thickness, with the slab's mode; the state tells whether the
// count was taken as it was. Another object's view, and a view that is no localiser, change nothing.
TEST_F(Slicing, AViewsSlabChangedInTheDialogBecomesItsLocaliserIntegration) {
    const auto manager = Open(4100);
    const SliceType::Localisers before = manager->GetCurrentSliceType().GetLocalisers();
    ASSERT_FALSE(before.empty()) << "the oblique slices show localisers";
    // The first localiser will do, since the expected values below are worked out from its own
    // slice type.
    const int localiser = before.begin()->first;
    const int sliceType = ViewTypeToSliceType(localiser);
    // Unit and maximum are looked up in the slice type that belongs to the localiser's view, not
    // in the current oblique one. The full list is searched, because that type may be one that is
    // kept but not offered.
    double unit = 0.0;
    unsigned maximum = 0;
    for (const auto& [type, entry] : manager->ListSliceTypes(false))
        if (type == sliceType) {
            unit = entry.m_UnitThickness;
            maximum = entry.m_MaximumCount;
        }
    ASSERT_GT(unit, 0.0) << "the working set holds the localiser's own slice type " << sliceType;
    // Makes sure that a slab of 3 is among the allowed counts, so that the first row below is
    // taken unchanged.
    ASSERT_GT(maximum, 4u);

    // Reads the entry anew at each call and returns a copy, so a value held from an earlier call
    // does not follow later changes.
    const auto slab = [&manager, localiser] { return manager->GetCurrentSliceType().GetLocalisers().at(localiser); };
    // Slab counts are odd, the largest the maximum rounded up to odd; one slice of the average is what
    // the presets hold.
    const unsigned largest = maximum % 2 == 1 ? maximum : maximum + 1;
    // With a unit of 0.25 mm and a maximum of 100, the rows would give 0.75 mm taken as asked,
    // then 150 slices cut to 101 and so 25.25 mm, then 0.25 mm. The last row brings back the
    // stored integration, so the state returns to Stored.
    const struct {
        int count, mode;
        double thickness;
        int state;
    } slabs[] = {{3, 1, 3 * unit, SlicingManager::Modified},
                 {static_cast<int>(maximum) + 50, 1, largest * unit, SlicingManager::Adjusted},
                 {1, 0, unit, SlicingManager::Stored}};
    for (const auto& asked : slabs) {
        SCOPED_TRACE(asked.count);
        VeloMediator::GetInstance().Request(&view, VeloNotificationId::ViewIntegration,
                                            VeloParamViewIntegration(localiser, asked.count, asked.mode));
        EXPECT_NEAR(slab().thickness, asked.thickness, 1e-9);
        EXPECT_EQ(slab().mode, asked.mode);
        EXPECT_EQ(manager->GetState(), asked.state);
    }

    // The same view type of another object's view, and a view of the tool that is no localiser.
    const SliceType::Integration kept = slab();
    // A second object on the same volume: only the object differs from the tool's own, so the
    // volume alone must not be enough for the manager to take a slab.
    VeloGraphicalObject tab;
    tab.SetMedicalObject(VeloParamMedicalObject("Volume"), true);
    FakeView other;
    other.AttachTo(&tab);
    VeloMediator::GetInstance().Request(&other, VeloNotificationId::ViewIntegration,
                                        VeloParamViewIntegration(localiser, 2, 0));
    EXPECT_NEAR(slab().thickness, kept.thickness, 1e-9) << "another tab's slab";
    EXPECT_EQ(slab().mode, kept.mode);
    // Finds a view type the current slice type has no localiser for. If all six were localisers it
    // would stay 0, and the assertion stops the test before a meaningless request is sent.
    int outside = 0;
    for (const int viewType : {0x200001, 0x200002, 0x200004, 0x200008, 0x200010, 0x200020})
        if (before.count(viewType) == 0)
            outside = viewType;
    ASSERT_NE(outside, 0);
    VeloMediator::GetInstance().Request(&view, VeloNotificationId::ViewIntegration,
                                        VeloParamViewIntegration(outside, 2, 0));
    EXPECT_EQ(manager->GetCurrentSliceType().GetLocalisers().count(outside), 0u);
}

TEST_F(Slicing, OnlyAMouseModeChangedMeanwhileIsSentBackWhenTheManagerGoes) {
    auto manager = Open(4100);
    // The other tabs' views of the volume hear what goes out.
    VeloGraphicalObject tab;
    // Bound to the same volume, this object's view hears the mouse mode that the manager sends as
    // it is destroyed. The tool's own view could not show this as well, since it hangs on the
    // object that goes with the manager.
    tab.SetMedicalObject(VeloParamMedicalObject("Volume"), true);
    FakeView other;
    other.AttachTo(&tab);
    manager.reset();
    EXPECT_TRUE(other.requests.empty()) << "the stored mouse mode is the one of the opening";

    manager = Open(4100);
    // Leaves only what the coming destruction sends to be compared.
    other.requests.clear();
    VeloParamMouseMode stored;
    stored.Load(wxString());
    VeloParamMouseMode changed = stored;
    // Picks a wheel value that differs from the stored one whichever that is: 256 becomes 16, and
    // anything else becomes 256.
    changed.m_Wheel = stored.m_Wheel == 256 ? 16 : 256;
    ASSERT_TRUE(changed.Store(wxString()));
    manager.reset();
    // One request with the values from the opening, not the changed ones: the views are given back
    // the mode they had.
    EXPECT_EQ(other.requests, std::vector<std::string>{"61:" + std::to_string(stored.m_Left) + ":" +
                                                       std::to_string(stored.m_Wheel)});
}

TEST_F(Slicing, AnExtractionWithoutSlicesAsksNothing) {
    const auto manager = Open(4100);
    // Written into the working set directly, because SetSliceCount would turn the zero into 1 and
    // the refusal could not be reached.
    manager->CurrentSliceType().m_SliceCount = 0;
    wxString error;
    EXPECT_FALSE(manager->Extract(true, error));
    EXPECT_EQ(error, "Invalid slice count.");
    // The refusal comes before anything goes out: the view is not asked and the application is
    // given no presets.
    EXPECT_TRUE(view.requests.empty());
    EXPECT_TRUE(appManager.kept.IsEmpty());
}

TEST_F(Slicing, AnExtractionListsItsImagesAndExportsItsPresetEvenWithTheStoreRefused) {
    SetExportFolder(File("exports"));
    // Refuses the store's file and its folder and leaves every other path to the normal checks, so
    // the export folder stays usable.
    class Refusing : public PresetFileAccess {
    public:
        std::string file;
        bool IsWritable(const std::string& path) override { return path != file && PresetFileAccess::IsWritable(path); }
        bool IsFolderWritable(const std::string& folder) override {
            return fs::path(file).parent_path() != folder && PresetFileAccess::IsFolderWritable(folder);
        }
    } refusing;
    refusing.file = StoredFile();
    // Installed before the manager opens, so the refusal holds from its first access. The object
    // is local to the test, so the previous access is put back at the end.
    PresetFileAccess* previous = PresetFileAccess::Install(&refusing);
    const auto manager = Open(4100);
    manager->SetSeriesName("Cuts");
    // The three b images are plain slices, as a new map entry is no reference. The two a images
    // are marked as references and so are listed as localizers, each group with its own numbering
    // from 1.
    view.answer = VeloParamSlicingResult(true);
    view.answer.m_Source = 0;
    for (const char* name : {"/s/b1.dcm", "/s/b2.dcm", "/s/b3.dcm"})
        view.answer.m_Images[name];
    for (const char* name : {"/s/a1.dcm", "/s/a2.dcm"})
        view.answer.m_Images[name].reference = true;
    const int state = manager->GetState();
    wxString error;
    ASSERT_TRUE(manager->Extract(false, error)) << error;
    EXPECT_EQ(view.requests.back(), "64:5");
    EXPECT_EQ(view.extraction.m_Description, "Cuts");
    EXPECT_FALSE(view.extraction.m_Final);
    // The refused store does not keep the presets from the application, which gets all four slice
    // types of the tab, the one not offered included.
    EXPECT_EQ(appManager.kept.GetTab(1).size(), 4u) << "the application keeps the tab's presets";
    const wxString key = manager->GetCurrentSliceType().GetKeyText();
    const std::string k = key.utf8_string();
    EXPECT_EQ(Logged("log3:OnSlicingResult "),
              (std::vector<std::string>{k + "|Localizer1|XRay3D|/s/a1.dcm\n", k + "|Localizer2|XRay3D|/s/a2.dcm\n",
                                        k + "|Slice1|XRay3D|/s/b1.dcm\n", k + "|Slice2|XRay3D|/s/b2.dcm\n",
                                        k + "|Slice3|XRay3D|/s/b3.dcm\n"}));
    // The export is named after the last slice and holds the one slice type, whatever the store says.
    const std::string exported = File("exports/b3.preset.xml");
    ASSERT_TRUE(fs::exists(exported));
    if (const auto lint = OrvaneTest::XmlLint(OrvaneTest::ReadFile(exported))) {
        EXPECT_TRUE(lint->Succeeded());
    }
    Presets read;
    ASSERT_TRUE(PersistentSlicePresets::Read(exported, read));
    EXPECT_EQ(read.GetTab(1).size(), 1u);
    EXPECT_EQ(Logged("log3:OnSlicingPreset "), std::vector<std::string>{k + "|" + exported + "\n"});
    // Confirms that the refusal took effect, so the export above was indeed made without the
    // store.
    EXPECT_FALSE(fs::exists(StoredFile()));
    EXPECT_EQ(manager->GetState(), state) << "the working set still equals what was stored; the export changes nothing";
    PresetFileAccess::Install(previous);
}

TEST_F(Slicing, WithoutAnExportFolderNothingIsExportedAndOnlyLocalizersNameTheExportByKey) {
    const auto manager = Open(4100);
    VeloParamSlicingResult result(true);
    // A path is listed as it is meant, with its dots resolved but no variable of it expanded.
    result.m_Images["/s/x/../$HOME/a1.dcm"].reference = true;
    // The result is handed over directly, without an extraction before it: listing the images
    // needs nothing but the result and the current slice type.
    manager->OnSlicingResult(&result, true);
    const std::string key = manager->GetCurrentSliceType().GetKeyText().utf8_string();
    EXPECT_EQ(Logged("log3:OnSlicingResult "), std::vector<std::string>{key + "|Localizer1|XRay3D|/s/$HOME/a1.dcm\n"});
    EXPECT_TRUE(Logged("log3:OnSlicingPreset ").empty());
    // Set after the manager opened and still followed by the next result, so the folder is looked
    // up when a result arrives. With no slice to name the file after, the key text of the slice
    // type is used.
    SetExportFolder(File("exports"));
    manager->OnSlicingResult(&result, true);
    const std::string name = manager->GetCurrentSliceType().GetKeyText().utf8_string();
    EXPECT_TRUE(fs::exists(File("exports/" + name + ".preset.xml")));
}

} // namespace
