// The patient dialog's load: the reader fills the registry's volume on the dialog's own thread, which the
// dialog joins before it sets the volume up in the visualization library; the dialog then ends by
// itself. Threads meet here; the thread sanitizer cannot run it (see scripts/run-tsan-tests.sh).
#include "App/Windows/PatientDialog.h"
#include "App/Volume/VeloMedicalObject3D.h"

#include "Core/Application/VeloCoreServices.h"
#include "Core/MedicalObjects/VeloMedicalObjectRegistry.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuWx/WxWindowSystem.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisuContext.h"
#include "Visualization/Volume/AsyncVolume3DCharger.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeEvent.h"

#include "GuiTest.h"
#include "HeldProgress.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <filesystem>

namespace {

class PatientLoad : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no display";
        ViewerInstallation::SetUp();
        tokens.Add(Visualization::CoreServices::WindowSystem().Install(&windowSystem));
        tokens.Add(VeloCore::Services::MedicalObjects().Install(&registry));
        frame = new wxFrame(nullptr, wxID_ANY, "patient");
    }
    void TearDown() override {
        if (frame != nullptr)
            frame->Destroy();
        OrvaneTest::PumpEvents(50);
        registry.Clear();
        IOWrapperManager::Instance().Release();
        tokens.Release();
        ViewerInstallation::TearDown();
    }

    VisuWx::WxWindowSystem windowSystem;
    VeloMedicalObjectRegistry registry{[] { return std::make_unique<VeloMedicalObject3D>(); }};
    Orvane::ServiceTokens tokens;
    wxFrame* frame = nullptr;
    ViewerTest::DialogAnswers dialogs;
};

TEST_F(PatientLoad, TheDialogLoadsTheSourcesVolumeIntoTheRegistrysVolumeAndSetsItUp) {
    const std::string file = WritePhantom(File("patient"), 40, 36, 12);
    ASSERT_FALSE(file.empty());
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(file), "Viewer", "1.0.0.0"));
    const wxString volume = IOWrapperManager::Instance().GetWrapper()->GetVolumeUID();
    ASSERT_FALSE(volume.empty());
    // The dialog runs for real: it loads and ends by itself.
    dialogs.answer = [](wxDialog*) { return wxID_NONE; };
    auto* dialog = new Velo::PatientDialog(frame, wxID_ANY);
    dialog->Prepare(volume, wxString());
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_EQ(dialog->GetLoadedSlices(), 12);
    dialog->Destroy();
    const auto* loaded = dynamic_cast<VeloMedicalObject3D*>(registry.Find(volume));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetDimensionX(), 40);
    EXPECT_EQ(loaded->GetDimensionY(), 36);
    EXPECT_EQ(loaded->GetDimensionZ(), 12);
    EXPECT_TRUE(CVisuManager::Exists()) << "the volume is set up in the library";
}

TEST_F(PatientLoad, AVolumeTheReaderRefusesLeavesTheRegistryEmpty) {
    const std::string file = WritePhantom(File("patient"));
    ASSERT_FALSE(file.empty());
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(file), "Viewer", "1.0.0.0"));
    const wxString volume = IOWrapperManager::Instance().GetWrapper()->GetVolumeUID();
    // The series' files are cut short after the data source listed them.
    IOWrapper::FileNameList files;
    ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->GetVolumeFileNames(files));
    for (const wxFileName& name : files)
        std::filesystem::resize_file(std::filesystem::u8path(std::string(name.GetFullPath().utf8_str())),
                                     200);
    dialogs.answer = [](wxDialog*) { return wxID_NONE; };
    auto* dialog = new Velo::PatientDialog(frame, wxID_ANY);
    dialog->Prepare(volume, wxString());
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    EXPECT_EQ(dialog->GetLoadedSlices(), 0);
    dialog->Destroy();
    EXPECT_EQ(registry.Find(volume), nullptr);
    EXPECT_EQ(registry.Find3D(), nullptr);
}

// Cancel while the read runs: the read stops, its volume goes, and the load's end, posted from its
// thread, sets nothing up afterwards.
TEST_F(PatientLoad, CancelStopsTheLoadAndNothingIsSetUpAfterwards) {
    const std::string file = WritePhantom(File("patient"), 64, 64, 48);
    ASSERT_FALSE(file.empty());
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(file), "Viewer", "1.0.0.0"));
    const wxString volume = IOWrapperManager::Instance().GetWrapper()->GetVolumeUID();
    dialogs.answer = [](wxDialog*) { return wxID_NONE; };
    auto* dialog = new Velo::PatientDialog(frame, wxID_ANY);
    dialog->Prepare(volume, wxString());
    // Right after the load has started (the dialog queues its start as it shows): its Cancel button.
    dialog->CallAfter([dialog] {
        dialog->CallAfter([dialog] {
            wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
            click.SetEventObject(dialog);
            dialog->ProcessWindowEvent(click);
        });
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    OrvaneTest::PumpEvents(300);
    EXPECT_EQ(dialog->GetLoadedSlices(), 0);
    EXPECT_EQ(registry.Find(volume), nullptr);
    EXPECT_FALSE(CVisuManager::Exists()) << "a volume set up after the cancel";
    dialog->Destroy();
    OrvaneTest::PumpEvents(100);
    EXPECT_EQ(registry.Find3D(), nullptr);
}

class LoadedCount : public VisuObject {
public:
    void On() { ++count; }
    int count = 0;
};

// The volume goes (as at a cancel, a new patient or the exit) while its 3D image is being prepared: the
// charge is cancelled and waited for, and the hand-over it may have queued finds nothing to draw.
TEST_F(PatientLoad, AVolumeThatGoesWhileItsThreeDImageIsPreparedIsNeverDrawn) {
    const std::string file = WritePhantom(File("patient"), 64, 64, 48);
    ASSERT_FALSE(file.empty());
    int32_t mode = IOWrapperManager::FileSystem;
    ASSERT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(file), "Viewer", "1.0.0.0"));
    const wxString volume = IOWrapperManager::Instance().GetWrapper()->GetVolumeUID();
    HeldProgress hold;
    LoadedCount loaded;
    auto* charger = dynamic_cast<AsyncVolume3DCharger*>(VisuContext::Instance().GetVolume().GetCharger());
    ASSERT_NE(charger, nullptr);
    charger->SetProgress(&hold);
    VisuContext::Instance().GetVolume().GetEvent().Loaded.Connect(&loaded, &LoadedCount::On);
    dialogs.answer = [](wxDialog*) { return wxID_NONE; };
    auto* dialog = new Velo::PatientDialog(frame, wxID_ANY);
    dialog->Prepare(volume, wxString());
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    ASSERT_TRUE(hold.WaitUntilHeld());
    ASSERT_NE(registry.Find(volume), nullptr);
    EXPECT_EQ(VisuContext::Instance().GetVolume().GetRenderedImageData(), nullptr) << "drawn while it charges";
    // The volume goes from another thread's point of view too: let the charge go once it is cancelled.
    std::thread release([&hold, charger] {
        while (!charger->IsCancelRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        hold.Release();
    });
    registry.Clear();
    release.join();
    dialog->Destroy();
    OrvaneTest::PumpEvents(300);
    EXPECT_EQ(loaded.count, 0) << "a charge handed over after its volume went";
    EXPECT_EQ(registry.Find3D(), nullptr);
}

} // namespace
