// The patient dialog as the viewer opens it: the viewer's start-up runs in the test's process on an X
// server of the test's own and an installation of the test's own, and the dialog is used with real
// input (XTest) while it runs modally, its screenshots kept beside the test and their pixels checked.
// Loads that are slow, fail or cannot start come from readers the test gives the dialog.
#include "Tools/Patient/LoadingThread.h"
#include "Tools/Patient/PatientDialog.h"
#include "Tools/Services/ToolDialogs.h"
#include "Tools/Settings/SettingsDialog.h"

#include "App/Export/SnapshotManager.h"
#include "App/Manager/AppManager.h"
#include "App/Reformat/ReformatPanel.h"
#include "App/Start/ApplicationStartUp.h"
#include "App/Views/VeloView3D.h"
#include "App/Views/VeloViewServices.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "App/Windows/MainFrame.h"
#include "Core/Context/VeloAnalyses.h"
#include "Core/Context/VeloContext.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"
#include "DataSources/IOWrapperText.h"
#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloVolumeDescription.h"
#include "VolumeLoading/VolumeMessageChannel.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/TextCtrl.h"
#include "Controls/Button.h"
#include "Windows/Notebook.h"

#include "GuiTest.h"
#include "OnScreenInput.h"
#include "UnreadableFile.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using OrvaneTest::PumpEventsUntil;
using Velo::PatientDialog;

namespace {

std::string U(const wxString& text) {
    return std::string(text.utf8_str());
}

// The volume reader, with the description it hands over edited first.
class EditedReader : public Velo::IVolumeReader {
public:
    using Edit = std::function<void(VeloVolumeDescription&)>;
    explicit EditedReader(Edit edit) : m_Edit(std::move(edit)) {}
    bool Load(VeloMedicalObject3DCallback* object, const std::vector<std::string>& files) override {
        Forward forward(*object, m_Edit);
        return m_Reader.Load(&forward, files);
    }
    void Cancel() override { m_Reader.Cancel(); }
    int GetStatus() const override { return m_Reader.GetStatus(); }

private:
    class Forward : public VeloMedicalObject3DCallback {
    public:
        Forward(VeloMedicalObject3DCallback& target, const Edit& edit) : m_Target(target), m_Edit(edit) {}
        bool AllocateVolume(int w, int h, int d, int bits, bool isSigned) override {
            return m_Target.AllocateVolume(w, h, d, bits, isSigned);
        }
        bool SetSlice(int index, const void* data, int64_t bytes) override { return m_Target.SetSlice(index, data, bytes); }
        void* GetSliceBuffer(int index, int64_t bytes) override { return m_Target.GetSliceBuffer(index, bytes); }
        bool SetDescription(const VeloVolumeDescription& description) override {
            VeloVolumeDescription edited = description;
            m_Edit(edited);
            return m_Target.SetDescription(edited);
        }
        bool Reset() override { return m_Target.Reset(); }

    private:
        VeloMedicalObject3DCallback& m_Target;
        const Edit& m_Edit;
    };
    Edit m_Edit;
    VeloCore::DCMReader m_Reader;
};

// A reader that describes the volume, reports the first half of its frames at once, then reads
// nothing until it is cancelled; or that fails with a status once it has described the volume.
class HeldReader : public Velo::IVolumeReader {
public:
    explicit HeldReader(int failure = 0, bool volumeSeries = true) : m_Failure(failure), m_VolumeSeries(volumeSeries) {}
    bool Load(VeloMedicalObject3DCallback* object, const std::vector<std::string>&) override {
        VeloVolumeDescription description;
        description.volumeSeries = m_VolumeSeries;
        object->SetDescription(description);
        if (m_Failure != 0) {
            m_Status = m_Failure;
            return false;
        }
        for (int frame = 1; frame <= HalfOfTheFrames; ++frame)
            VolumeMessageChannel::PostStatus("Reading dicom frames", frame / (2.0 * HalfOfTheFrames));
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Cancelled; });
        m_Status = -2;
        return false;
    }
    void Cancel() override {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Cancelled = true;
        m_Changed.notify_all();
    }
    int GetStatus() const override { return m_Status; }
    static constexpr int HalfOfTheFrames = 200;

private:
    int m_Failure;
    bool m_VolumeSeries;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Cancelled = false;
    int m_Status = 0;
};

// The steps of a patient dialog's own loop, each given the dialog.
class Script {
public:
    using Step = std::function<bool(PatientDialog&)>;
    void Add(const std::string& what, Step step) {
        m_Steps.Add(what, [this, step] { return step(*m_Dialog); });
    }
    void Begin(PatientDialog* dialog) {
        m_Dialog = dialog;
        m_Steps.Begin(*dialog);
    }
    void Stop() { m_Steps.Stop(); }
    bool IsDone() const { return m_Steps.IsDone(); }
    std::string Pending() const { return m_Steps.Pending(); }

private:
    ToolsTest::ModalSteps m_Steps;
    PatientDialog* m_Dialog = nullptr;
};

using ToolsTest::CentreOf;

struct Pixels {
    int red = 0, white = 0, lit = 0, total = 0;
};

// Red (text of errors), white and other lit pixels of a picture.
Pixels Count(const wxImage& image, const wxRect& rect) {
    Pixels pixels;
    for (int y = rect.y; y < rect.GetBottom() + 1 && y < image.GetHeight(); ++y)
        for (int x = rect.x; x < rect.GetRight() + 1 && x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            ++pixels.total;
            pixels.red += r > 150 && g < 90 && b < 90 ? 1 : 0;
            pixels.white += r > 200 && g > 200 && b > 200 ? 1 : 0;
            pixels.lit += r + g + b > 60 ? 1 : 0;
        }
    return pixels;
}

class PatientDialogOnScreen : public ViewerTest::ViewerInstallation {
protected:
    void SetUp() override {
        if (!OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "needs an X server of the test's own";
        ViewerInstallation::SetUp();
        m_ToolsToken = Velo::Services::ViewerDialogs().Install(&m_Tools);
        m_Dialogs.answer = [this](wxDialog* dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        if (!OrvaneTest::HasPrivateDisplay())
            return;
        m_Script->Stop();
        ViewerTest::CloseViewer(m_StartUp);
        PatientDialog::SetLoadingMaker(nullptr);
        m_ToolsToken.Release();
        ViewerInstallation::TearDown();
    }

    // Called with the patient dialog as it is about to be shown (its load started).
    std::function<void(PatientDialog&)> m_BeforeShown;

    int Answer(wxDialog* dialog) {
        if (auto* patient = dynamic_cast<PatientDialog*>(dialog)) {
            if (m_BeforeShown)
                m_BeforeShown(*patient);
            m_Script->Begin(patient);
            return wxID_NONE;
        }
        return m_OtherAnswer ? m_OtherAnswer(dialog) : wxID_OK;
    }

    // The viewer started in the test's process on the phantom (its start opens the patient dialog and
    // returns once the dialog has ended); whether the start-up went through.
    bool StartOn(const std::string& phantom) {
        std::vector<wxString> arguments{"velo2-bellmoor"};
        if (!phantom.empty())
            arguments.push_back(wxString::FromUTF8(phantom));
        m_StartUp = std::make_unique<Velo::ApplicationStartUp>(wxString::FromUTF8(ProgramFolder()));
        const bool started = m_StartUp->Run(arguments);
        m_Script->Stop();
        EXPECT_TRUE(m_Script->IsDone()) << "left undone: " << m_Script->Pending();
        return started;
    }
    // The viewer gone (its frame first, when it still shows), for the next start in the same test.
    void Restart() {
        ViewerTest::CloseViewer(m_StartUp);
        m_Script = std::make_unique<Script>();
        m_Dialogs.shown.clear();
    }
    std::string Phantom(int side = 32) { return WritePhantom(File("patient"), side, side, side / 2); }

    // The loads the dialog runs read through this reader.
    static void ReadWith(std::function<std::unique_ptr<Velo::IVolumeReader>()> reader) {
        PatientDialog::SetLoadingMaker([reader] { return std::make_unique<Velo::LoadingThread>(reader()); });
    }

    void WaitForMode(PatientDialog::Mode mode) {
        m_Script->Add("mode " + std::to_string(mode), [mode](PatientDialog& dialog) {
            return dialog.GetMode() == mode && dialog.IsShownOnScreen();
        });
    }
    // A screenshot of the dialog after it had a moment to draw, kept under the name.
    void Shoot(const std::string& name, wxImage& shot, wxRect* where = nullptr) {
        auto ticks = std::make_shared<int>(0);
        m_Script->Add("screenshot " + name, [&shot, name, where, ticks](PatientDialog& dialog) {
            if (++*ticks < 6)
                return false;
            shot = OrvaneTest::GrabScreen(dialog.GetScreenRect());
            if (where != nullptr)
                *where = dialog.GetScreenRect();
            OrvaneTest::SaveScreenshot(shot, name);
            return true;
        });
    }
    // The pointer onto the window, then a click of the left button at the next tick.
    void Click(const std::string& what, std::function<wxWindow*(PatientDialog&)> window) {
        m_Script->Add("move to " + what, [this, window](PatientDialog& dialog) {
            wxWindow* target = window(dialog);
            if (target == nullptr || !target->IsShownOnScreen() || !target->IsEnabled())
                return false;
            m_Input.MouseMove(CentreOf(*target));
            return true;
        });
        m_Script->Add("click " + what, [this](PatientDialog&) {
            m_Input.MouseClick();
            return true;
        });
    }
    void Check(const std::string& what, std::function<void(PatientDialog&)> check) {
        m_Script->Add(what, [check](PatientDialog& dialog) {
            check(dialog);
            return true;
        });
    }

    // The phantom's data source, the volume's default analysis made of the text; its identifier.
    std::string MakeDefaultAnalysis(const std::string& phantom, const std::string& text) {
        int32_t mode = IOWrapperManager::FileSystem;
        EXPECT_TRUE(IOWrapperManager::Instance().Create(mode, wxString::FromUTF8(phantom), "Lumetra", "3.5.7.0"));
        IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
        wxString uid;
        if (source != nullptr) {
            wxMemoryInputStream stream(text.data(), text.size());
            IOWrapper::ObjectDescription description;
            description.Name = "Crafted";
            EXPECT_TRUE(source->CreateAnalysis3D(stream, description, uid));
            EXPECT_TRUE(source->SetDefaultAnalysis3D(uid));
        }
        IOWrapperManager::Instance().Release();
        return U(uid);
    }
    // A context document of a volume of that series; without the series at all when empty.
    static std::string ContextText(const std::string& series) {
        VeloContext context;
        EXPECT_TRUE(context.CreateNew(wxString::FromUTF8(series.empty() ? "1.2.3" : series)));
        context.SetName("Crafted");
        context.SetComment("Crafted");
        wxMemoryOutputStream out;
        EXPECT_TRUE(context.SaveToStream(out));
        std::string text = IOWrapper::MemoryText(out);
        if (series.empty())
            text = std::regex_replace(text, std::regex("<Reference>[^<]*</Reference>|<Reference/>"), "");
        return text;
    }
    static wxString CurrentAnalysis() {
        wxString analysis;
        GetDefaultAnalysis(analysis);
        return analysis;
    }
    Velo::MainFrame* Frame() const { return m_StartUp ? m_StartUp->GetMainFrame() : nullptr; }
    bool FrameCloses() {
        return PumpEventsUntil([this] { return Frame() == nullptr; }, 10000);
    }

    ViewerTest::DialogAnswers m_Dialogs;
    std::function<int(wxDialog*)> m_OtherAnswer;
    Velo::ToolDialogs m_Tools;
    Orvane::ServiceToken m_ToolsToken;
    std::unique_ptr<Velo::ApplicationStartUp> m_StartUp;
    std::unique_ptr<Script> m_Script = std::make_unique<Script>();
    wxUIActionSimulator m_Input;
};

std::vector<std::string> Kinds(const ViewerTest::DialogAnswers& dialogs) {
    std::vector<std::string> kinds;
    for (const auto& shown : dialogs.shown)
        kinds.push_back(shown.kind);
    return kinds;
}

TEST(PatientLoadingMessages, EachFailureOfTheReaderHasItsTextAndTheUnrecognisedModalityComesFirst) {
    const struct {
        int status;
        bool modality;
        const char* text;
    } cases[] = {
        {-3, false, "Invalid DICOM file : Invalid spacing between slices."},
        {-6, false, "Invalid DICOM file : non isotropic volume."},
        {-1, false, "Invalid DICOM file : Can't load the volume."},
        {-2, false, "Invalid DICOM file : Can't load the volume."},
        {-10, false, "Invalid DICOM file : Can't load the volume."},
        {-3, true, "Invalid DICOM file : Modality doesn't recognized."},
        {-6, true, "Invalid DICOM file : Modality doesn't recognized."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(U(Velo::LoadingErrorText(c.status, c.modality)), c.text) << c.status << " " << c.modality;
}

// The phantom without analysis: read, a new analysis made and opened as the volume's default, volume
// and analysis announced to the main frame, and the dialog ends with OK by itself; no patient
// information dialog, since the volume raised no warning; the snapshot manager holds the analysis.
TEST_F(PatientDialogOnScreen, APhantomOpensWithANewDefaultAnalysisAndTheDialogEndsByItself) {
    OfferReformat(false);
    const std::string phantom = Phantom();
    ASSERT_TRUE(StartOn(phantom));
    EXPECT_EQ(Kinds(m_Dialogs), std::vector<std::string>{"PatientDialog"});
    ASSERT_NE(Frame(), nullptr);
    const wxString analysis = CurrentAnalysis();
    EXPECT_FALSE(analysis.empty());
    EXPECT_EQ(Frame()->GetContextPath(), analysis) << "notification 2 reached the frame";
    EXPECT_EQ(U(Frame()->GetPatientInformation().patientName), "Phantom Head") << "notification 1 reached the frame";
    EXPECT_EQ(CompareAnalysisReference(IOWrapperManager::Instance().GetWrapper()->GetVolumeUID(), analysis), 0);
    EXPECT_EQ(VeloCore::SnapshotManager::GetInstance().GetAnalysisUid(), analysis)
        << "snapshots and cross sections are stored under the opened analysis";
}

// The main frame's preferences button, clicked in the running viewer, opens the preferences dialog
// over the frame with the pages of the installation.
TEST_F(PatientDialogOnScreen, ThePreferencesButtonOpensThePreferencesDialog) {
    OfferReformat(false);
    ASSERT_TRUE(StartOn(Phantom()));
    ASSERT_NE(Frame(), nullptr);
    int pages = 0;
    wxWindow* parent = nullptr;
    m_OtherAnswer = [&](wxDialog* dialog) {
        if (auto* preferences = dynamic_cast<Velo::SettingsDialog*>(dialog)) {
            pages = preferences->GetPageCount();
            parent = preferences->GetParent();
        }
        return wxID_CANCEL;
    };
    m_Dialogs.shown.clear();
    wxWindow* button = Frame()->GetNotebook()->GetButton(Frame()->GetPreferencesButton());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PumpEventsUntil([button] { return button->IsShownOnScreen() && button->IsEnabled(); }));
    EXPECT_FALSE(Frame()->IsFrozen()) << "the frame stays held after the load";
    OrvaneTest::PumpEvents(200);
    m_Input.MouseMove(CentreOf(*button));
    OrvaneTest::PumpEvents(100);
    m_Input.MouseClick();
    ASSERT_TRUE(PumpEventsUntil([this] { return !m_Dialogs.shown.empty(); }));
    EXPECT_EQ(m_Dialogs.shown[0].kind, "VeloSettingsDialog");
    EXPECT_EQ(m_Dialogs.shown[0].title, "Preferences");
    EXPECT_EQ(parent, static_cast<wxWindow*>(Frame()));
    EXPECT_GE(pages, 4);
}

// A slow read cancelled with a click on Cancel: the load stops, the dialog says so, and the end the
// load's thread posts afterwards changes nothing; OK then closes the viewer. While it reads, the status
// it reported last shows, however fast its reports came.
TEST_F(PatientDialogOnScreen, ASlowLoadCancelledByItsButtonSaysSoAndItsLateEndChangesNothing) {
    ReadWith([] { return std::make_unique<HeldReader>(); });
    wxImage loading, cancelled;
    // The loading look is laid out as the load starts as it then shows: a row the toolkit moved as
    // the dialog was shown made it size the window once more, asking the window system, before the
    // first paint.
    const auto places = [](PatientDialog& dialog) {
        std::vector<wxRect> rects;
        for (wxWindow* child : dialog.GetChildren())
            rects.push_back(child->GetRect());
        return rects;
    };
    std::vector<wxRect> laidOut;
    m_BeforeShown = [&laidOut, places](PatientDialog& dialog) { laidOut = places(dialog); };
    WaitForMode(PatientDialog::Loading);
    Check("laid out before it was shown", [&laidOut, places](PatientDialog& dialog) {
        const std::vector<wxRect> shown = places(dialog);
        ASSERT_EQ(shown.size(), laidOut.size());
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], laidOut[i]) << "child " << i << " moved as the dialog was shown";
    });
    m_Script->Add("the last status reported", [](PatientDialog& dialog) {
        return U(dialog.GetStatusText()) == "Reading dicom frames" && dialog.GetGauge()->IsShown() &&
               dialog.GetGauge()->GetValue() == 50;
    });
    Shoot("patient-dialog-loading", loading);
    Check("loading texts", [](PatientDialog& dialog) {
        EXPECT_EQ(U(dialog.GetTitleText()), "Loading");
        EXPECT_EQ(U(dialog.GetText()), "Please wait...");
        EXPECT_FALSE(dialog.GetOkButton()->IsShown());
        EXPECT_EQ(dialog.GetSize(), wxSize(432, 356));
        // Each of its changes during the load would repaint the whole frame on the GUI thread.
        ASSERT_NE(dialog.GetParent(), nullptr);
        EXPECT_TRUE(dialog.GetParent()->IsFrozen()) << "the frame behind the dialog repaints during the load";
    });
    Click("Cancel", [](PatientDialog& dialog) { return dialog.GetCancelButton(); });
    WaitForMode(PatientDialog::Error);
    Shoot("patient-dialog-cancelled", cancelled);
    // The load's posted end comes and goes.
    auto ticks = std::make_shared<int>(0);
    m_Script->Add("late end", [ticks](PatientDialog&) { return ++*ticks > 10; });
    Check("still the cancel", [](PatientDialog& dialog) {
        EXPECT_EQ(dialog.GetMode(), PatientDialog::Error);
        EXPECT_EQ(U(dialog.GetErrorText()), "Volume loading has been canceled.");
        EXPECT_EQ(MedicalObjectRegistry::Find3D(), nullptr);
        EXPECT_TRUE(dialog.GetVolumeName().empty());
        EXPECT_FALSE(dialog.GetParent()->IsFrozen()) << "the frame stays held after the cancel";
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(Phantom()));
    EXPECT_TRUE(FrameCloses()) << "OK on the error closes the viewer";

    ASSERT_TRUE(loading.IsOk());
    // The white title over the picture and the Cancel button below.
    EXPECT_GT(Count(loading, wxRect(0, 0, loading.GetWidth(), 30)).white, 20) << "no title";
    EXPECT_GT(Count(loading, wxRect(0, 40, loading.GetWidth(), 200)).lit, 1000) << "no picture";
    ASSERT_TRUE(cancelled.IsOk());
    EXPECT_GT(Count(cancelled, wxRect(0, 40, cancelled.GetWidth(), cancelled.GetHeight() - 100)).red, 40)
        << "no red message";
}

TEST_F(PatientDialogOnScreen, AFailedReadShowsItsStatusAndAnUnrecognisedModalityBeforeIt) {
    for (const bool volumeSeries : {true, false}) {
        SCOPED_TRACE(volumeSeries);
        ReadWith([volumeSeries] { return std::make_unique<HeldReader>(-6, volumeSeries); });
        wxImage shot;
        WaitForMode(PatientDialog::Error);
        Shoot(volumeSeries ? "patient-dialog-not-isotropic" : "patient-dialog-modality", shot);
        // The status's words, then the series' first file on a line of its own.
        const std::string first = "\n" + File("patient") + "/ct1.dcm";
        Check("message", [volumeSeries, first](PatientDialog& dialog) {
            EXPECT_EQ(U(dialog.GetErrorText()),
                      (volumeSeries ? "Invalid DICOM file : non isotropic volume."
                                    : "Invalid DICOM file : Modality doesn't recognized.") +
                          first);
            EXPECT_EQ(U(dialog.GetTitleText()), "Warning");
            EXPECT_EQ(U(dialog.GetText()), "Unable to continue...");
            EXPECT_FALSE(dialog.GetCancelButton()->IsShown());
            EXPECT_EQ(MedicalObjectRegistry::Find3D(), nullptr) << "the volume was dropped";
            EXPECT_FALSE(dialog.GetParent()->IsFrozen()) << "the frame stays held after the failed read";
        });
        Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
        ASSERT_TRUE(StartOn(Phantom()));
        EXPECT_TRUE(FrameCloses());
        EXPECT_GT(Count(shot, wxRect(0, 40, shot.GetWidth(), shot.GetHeight() - 100)).red, 40);
        Restart();
    }
}

// A series with a slice cut short: the warning adds the reader's words, which name the file and what
// it lacks, to the failure's text, and its OK ends the viewer with a failure to tell at the exit.
TEST_F(PatientDialogOnScreen, ASliceCutShortIsNamedWithWhatItLacksAndItsOkEndsTheViewerAsAFailure) {
    const std::string phantom = Phantom();
    const std::string cut = File("patient") + "/ct3.dcm";
    const std::string bytes = OrvaneTest::ReadFile(cut);
    OrvaneTest::WriteFile(cut, bytes.substr(0, bytes.size() - 100));
    WaitForMode(PatientDialog::Error);
    Check("message", [&cut](PatientDialog& dialog) {
        EXPECT_EQ(U(dialog.GetErrorText()), "Invalid DICOM file : Can't load the volume.\nThe pixel data of " + cut +
                                                " are cut short: frame 1 lacks 100 of its 2048 bytes");
        EXPECT_FALSE(Velo::AppManager::GetInstance().HasExitFailure()) << "a failure told before the OK";
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(phantom));
    EXPECT_TRUE(FrameCloses());
    EXPECT_TRUE(Velo::AppManager::HasInstance() && Velo::AppManager::GetInstance().HasExitFailure())
        << "the viewer ends as if the volume had opened";
}

// A new analysis that the volume's folder cannot take is told with its cause under "Impossible to create
// an analysis.": here a file stands where the analyses' folder goes, which the message names with the
// system's words. It had said "Impossible to create an analysis." alone.
TEST_F(PatientDialogOnScreen, AnAnalysisThatCannotBeCreatedIsToldWithItsCause) {
    OfferReformat(false);
    const std::string phantom = Phantom();
    const std::string analyses = File("patient") + "/Analyses";
    OrvaneTest::WriteFile(analyses, "not a folder");
    WaitForMode(PatientDialog::Error);
    Check("message", [&analyses](PatientDialog& dialog) {
        EXPECT_EQ(U(dialog.GetErrorText()), "Impossible to create an analysis.\n" + analyses + ": Not a directory");
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(phantom));
    EXPECT_TRUE(FrameCloses());
    EXPECT_EQ(OrvaneTest::ReadFile(analyses), "not a folder");
}

TEST_F(PatientDialogOnScreen, ALoadWhoseThreadCannotStartShowsTheErrorMode) {
    PatientDialog::SetLoadingMaker([] {
        return std::make_unique<Velo::LoadingThread>(nullptr, [](std::function<void()>) -> std::thread {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        });
    });
    WaitForMode(PatientDialog::Error);
    const std::string first = File("patient") + "/ct1.dcm";
    Check("message", [first](PatientDialog& dialog) {
        EXPECT_EQ(U(dialog.GetErrorText()), "Invalid DICOM file : Can't load the volume.\n" + first);
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(Phantom()));
    EXPECT_TRUE(FrameCloses());
}

TEST_F(PatientDialogOnScreen, WithoutAVolumeTheChooserStartsAtTheStoredFileAndItsCancelClosesTheViewer) {
    const std::string folder = File("stored");
    OrvaneTest::WriteFile(folder + "/last.dcm", "x");
    OrvaneTest::WriteFile(File("other") + "/x.dcm", "x");
    const struct {
        const char* key;
        std::string value;
        std::string directory;
        std::string file;
    } cases[] = {{"DefaultFilePath", folder + "/last.dcm", folder, "last.dcm"},
                 {"DirCtrlDefault", File("other"), File("other"), ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Put(true, "Tessaly/Application/DefaultFilePath", "");
        Put(true, std::string("Tessaly/Application/") + c.key, c.value);
        std::string directory, file;
        m_OtherAnswer = [&directory, &file](wxDialog* dialog) {
            if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog)) {
                directory = U(chooser->GetDirectory());
                file = U(chooser->GetFilename());
            }
            return wxID_CANCEL;
        };
        ASSERT_TRUE(StartOn(std::string()));
        EXPECT_EQ(Kinds(m_Dialogs), std::vector<std::string>{"filedlg"}) << "the patient dialog never shows";
        EXPECT_EQ(directory, c.directory);
        EXPECT_EQ(file, c.file);
        EXPECT_TRUE(FrameCloses()) << "the main frame was asked to close";
        Restart();
    }
}

// An analysis that belongs to another series, or whose series is not stored, or that cannot be read,
// or a volume without series: the dialog asks, or says it cannot go on, as its texts tell.
TEST_F(PatientDialogOnScreen, AnAnalysisOfAnotherSeriesAsksAndOkOpensTheVolumeWithANewAnalysis) {
    OfferReformat(false);
    const std::string phantom = Phantom();
    const std::string crafted = MakeDefaultAnalysis(phantom, ContextText("1.2.826.0.1.3680043.99"));
    wxImage shot;
    WaitForMode(PatientDialog::Question);
    Shoot("patient-dialog-question", shot);
    Check("question", [](PatientDialog& dialog) {
        EXPECT_EQ(U(dialog.GetQuestionText()),
                  "Volume and analysis do not match. Would you like to open this volume with a new analysis?");
        EXPECT_EQ(U(dialog.GetTitleText()), "Question");
        EXPECT_TRUE(dialog.GetCancelButton()->IsShown());
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(phantom));
    ASSERT_NE(Frame(), nullptr);
    const wxString opened = CurrentAnalysis();
    EXPECT_NE(U(opened), crafted);
    EXPECT_EQ(Frame()->GetContextPath(), opened);
    EXPECT_GT(Count(shot, wxRect(0, 40, shot.GetWidth(), shot.GetHeight() - 100)).white, 40) << "no question text";
}

TEST_F(PatientDialogOnScreen, AnAnalysisOfAnotherSeriesAsksAndCancelClosesTheViewer) {
    OfferReformat(false);
    const std::string phantom = Phantom();
    MakeDefaultAnalysis(phantom, ContextText("1.2.826.0.1.3680043.99"));
    WaitForMode(PatientDialog::Question);
    Click("Cancel", [](PatientDialog& dialog) { return dialog.GetCancelButton(); });
    ASSERT_TRUE(StartOn(phantom));
    EXPECT_TRUE(FrameCloses());
}

TEST_F(PatientDialogOnScreen, AnAnalysisWithoutItsSeriesIsOpenedAnywayWithOkOrReplacedWithCancel) {
    OfferReformat(false);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        const std::string phantom = WritePhantom(File(ok ? "patient-ok" : "patient-cancel"), 32, 32, 16);
        const std::string crafted = MakeDefaultAnalysis(phantom, ContextText(std::string()));
        WaitForMode(PatientDialog::Question);
        Check("question", [](PatientDialog& dialog) {
            EXPECT_EQ(U(dialog.GetQuestionText()),
                      "Correspondence between volume and analysis can not be guaranteed. Would you like to "
                      "continue anyway?\n(A new analysis will be created otherwise.)");
        });
        Click(ok ? "OK" : "Cancel", [ok](PatientDialog& dialog) {
            return ok ? dialog.GetOkButton() : dialog.GetCancelButton();
        });
        ASSERT_TRUE(StartOn(phantom));
        ASSERT_NE(Frame(), nullptr) << "both answers open the volume";
        if (ok)
            EXPECT_EQ(U(Frame()->GetContextPath()), crafted) << "opened anyway";
        else
            EXPECT_NE(U(Frame()->GetContextPath()), crafted) << "a new analysis";
        EXPECT_EQ(Frame()->GetContextPath(), CurrentAnalysis());
        Restart();
    }
}

TEST_F(PatientDialogOnScreen, AnUnreadableAnalysisOrAVolumeWithoutSeriesGiveTheirTexts) {
    OfferReformat(false);
    const std::string phantom = Phantom();
    const std::string crafted = MakeDefaultAnalysis(phantom, "not a context");
    WaitForMode(PatientDialog::Question);
    Check("question", [&crafted](PatientDialog& dialog) {
        // The document that is no analysis, by its file.
        wxFileName file;
        ASSERT_NE(IOWrapperManager::Instance().GetWrapper(), nullptr);
        ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->GetObjectFileName(wxString::FromUTF8(crafted), file));
        EXPECT_EQ(U(dialog.GetQuestionText()), "Unable to read analysis.\n" + U(file.GetFullPath()) +
                                                   "\nIt stays as it is. Would you like to create a new one?");
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(phantom));
    ASSERT_NE(Frame(), nullptr) << "OK made a new analysis";
    EXPECT_FALSE(CurrentAnalysis().empty());
    Frame()->Destroy();
    PumpEventsUntil([this] { return Frame() == nullptr; });
    Restart();

    // The volume's files carry no series: no analysis can be told to be its own.
    ReadWith([] { return std::make_unique<EditedReader>([](VeloVolumeDescription& d) { d.seriesUid.clear(); }); });
    WaitForMode(PatientDialog::Error);
    Check("error", [](PatientDialog& dialog) {
        EXPECT_EQ(U(dialog.GetErrorText()), "Unable to retrieve series identifier from DICOM volume.");
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(phantom));
    EXPECT_TRUE(FrameCloses());
}

// An analysis opened on the volume loaded already (as Export > Analyses opens one) keeps that volume: the
// same object, not read again (a slice made unreadable meanwhile would have the read refused), the new
// analysis open in the frame, with no dialog shown. One that cannot be opened there (a document that is no
// analysis, its question declined with Cancel) brings the analysis left back, the viewer open: Cancel had
// closed the viewer.
TEST_F(PatientDialogOnScreen, AnAnalysisOpenedOnTheLoadedVolumeKeepsItAndOneDeclinedBringsTheLeftOneBack) {
    OfferReformat(false);
    const std::string phantom = Phantom();
    ASSERT_TRUE(StartOn(phantom));
    ASSERT_NE(Frame(), nullptr);
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    ASSERT_NE(source, nullptr);
    const wxString volume = source->GetVolumeUID();
    const VeloMedicalObject* loaded = MedicalObjectRegistry::Find(volume);
    ASSERT_NE(loaded, nullptr);
    const wxString first = CurrentAnalysis();
    ASSERT_EQ(Frame()->GetContextPath(), first);
    const OrvaneTest::UnreadableFile locked(File("patient") + "/ct8.dcm");
    ASSERT_TRUE(locked.IsSet()) << locked.Failure();

    wxString second, error;
    ASSERT_TRUE(CreateAnalysis(volume, "Second", "", second, error)) << U(error);
    m_Script = std::make_unique<Script>();
    m_Dialogs.shown.clear();
    // Shown, the dialog would wait for the user: a failure, given up after a while.
    m_Script->Add("no dialog on the volume loaded already", [](PatientDialog&) { return false; });
    EXPECT_EQ(Velo::AppManager::GetInstance().OpenOnTheLoadedVolume(volume, second, first), wxID_OK);
    m_Script->Stop();
    EXPECT_TRUE(m_Dialogs.shown.empty()) << "a dialog showed";
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(MedicalObjectRegistry::Find(volume), loaded) << "the volume was read again";
    EXPECT_EQ(Frame()->GetContextPath(), second);
    EXPECT_EQ(CurrentAnalysis(), second);

    wxString crafted;
    {
        const std::string text = "not a context";
        wxMemoryInputStream stream(text.data(), text.size());
        IOWrapper::ObjectDescription description;
        description.Name = "Crafted";
        ASSERT_TRUE(source->CreateAnalysis3D(stream, description, crafted));
    }
    m_Script = std::make_unique<Script>();
    WaitForMode(PatientDialog::Question);
    Click("Cancel", [](PatientDialog& dialog) { return dialog.GetCancelButton(); });
    Velo::AppManager::GetInstance().OpenOnTheLoadedVolume(volume, crafted, second);
    m_Script->Stop();
    EXPECT_TRUE(m_Script->IsDone()) << "left undone: " << m_Script->Pending();
    EXPECT_FALSE(FrameCloses()) << "Cancel closed the viewer";
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(Frame()->GetContextPath(), second) << "the analysis left is not open again";
    EXPECT_EQ(MedicalObjectRegistry::Find(volume), loaded) << "the volume was read again";
}

// A volume that raised a warning (no orientation): the patient information dialog comes before the
// patient dialog's end; it did not for the phantom as it is (above).
TEST_F(PatientDialogOnScreen, AVolumeWithAWarningShowsThePatientInformationDialogOnceOpened) {
    OfferReformat(false);
    ReadWith([] { return std::make_unique<EditedReader>([](VeloVolumeDescription& d) { d.orientationValid = false; }); });
    std::string title;
    m_OtherAnswer = [&title](wxDialog* dialog) {
        title = U(dialog->GetTitle());
        return wxID_OK;
    };
    ASSERT_TRUE(StartOn(Phantom()));
    EXPECT_EQ(Kinds(m_Dialogs), (std::vector<std::string>{"PatientDialog", "PatientInformationDialog"}));
    EXPECT_EQ(title, "Patient information");
    ASSERT_NE(Frame(), nullptr);
    EXPECT_FALSE(Frame()->GetPatientInformation().warnings.empty());
}

// The reformat step of a device family that has it: the voxel sizes from the volume's, the name
// cleaned as it is typed, OK without a name only prompting, and OK with one storing the new volume at
// the chosen size, which the dialog then opens.
TEST_F(PatientDialogOnScreen, TheReformatStepStoresTheNewVolumeWhichTheDialogThenOpens) {
    OfferReformat(true);
    const std::string phantom = Phantom(48);
    wxImage shot;
    wxRect dialogRect;
    WaitForMode(PatientDialog::Reformat);
    Shoot("patient-dialog-reformat", shot, &dialogRect);
    Check("reformat step", [this](PatientDialog& dialog) {
        VeloCore::ReformatTool::ReformatPanel* panel = dialog.GetReformatPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(U(dialog.GetTitleText()), "Reformat");
        EXPECT_EQ(U(dialog.GetCancelButton()->GetLabel()), "Quit");
        EXPECT_TRUE(dialog.GetResetButton()->IsShown());
        EXPECT_TRUE(dialog.GetSkipButton()->IsShown());
        // 90 % of the maximised frame at 16:9.
        const wxSize frame = Frame()->GetSize();
        EXPECT_EQ(dialog.GetSize(), wxSize(static_cast<int>(frame.x * 0.9), static_cast<int>(frame.x * 0.9 * 0.5625)));
        VantelGUIFramework::Basics::BlackComboBox* sizes = panel->GetVoxelSizes();
        std::vector<std::string> items;
        for (unsigned int i = 0; i < sizes->GetCount(); ++i)
            items.push_back(U(sizes->GetString(i)));
        EXPECT_EQ(items, (std::vector<std::string>{"200\xC2\xB5m", "300\xC2\xB5m", "400\xC2\xB5m", "500\xC2\xB5m", "1mm"}));
        EXPECT_EQ(U(panel->GetDescription()->GetValue()), "Reformatted Volume");
    });
    Click("OK without a name", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    auto ticks = std::make_shared<int>(0);
    m_Script->Add("prompt", [ticks](PatientDialog& dialog) {
        if (++*ticks < 4)
            return false;
        EXPECT_EQ(dialog.GetMode(), PatientDialog::Reformat) << "nothing but the prompt";
        EXPECT_EQ(U(dialog.GetReformatPanel()->GetErrorText()), "Please enter a volume name.");
        return true;
    });
    Click("the name", [](PatientDialog& dialog) { return dialog.GetReformatPanel()->GetVolumeName(); });
    m_Script->Add("type", [this](PatientDialog&) {
        m_Input.Char('a');
        m_Input.Char('\\');
        m_Input.Char('b');
        return true;
    });
    auto typed = std::make_shared<int>(0);
    m_Script->Add("typed", [typed](PatientDialog& dialog) {
        wxTextCtrl* name = dialog.GetReformatPanel()->GetVolumeName();
        if (name->GetValue() != "ab" && ++*typed < 60)
            return false;
        EXPECT_EQ(U(name->GetValue()), "ab");
        EXPECT_EQ(name->GetInsertionPoint(), 2) << "the caret where it was, less the character dropped";
        EXPECT_TRUE(dialog.GetReformatPanel()->GetErrorText().empty()) << "typing clears the prompt";
        return true;
    });
    m_Script->Add("400 micrometres", [](PatientDialog& dialog) {
        // The choice is the combo's own; its item is selected as a click on it would.
        VantelGUIFramework::Basics::BlackComboBox* sizes = dialog.GetReformatPanel()->GetVoxelSizes();
        sizes->SetSelection(2);
        wxCommandEvent chosen(wxEVT_COMBOBOX, sizes->GetId());
        chosen.SetEventObject(sizes);
        chosen.SetInt(2);
        sizes->GetEventHandler()->ProcessEvent(chosen);
        EXPECT_DOUBLE_EQ(dialog.GetReformatPanel()->GetManager().GetVoxelSize(), 0.4);
        return true;
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(phantom));
    ASSERT_NE(Frame(), nullptr);
    const auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find3D());
    ASSERT_NE(volume, nullptr);
    // 48 voxels of 0.2 mm at 0.4 mm.
    EXPECT_EQ(volume->GetDimensionX(), 24);
    double x = 0, y = 0, z = 0;
    volume->VeloMedicalObject3DInfo::GetVoxelSize(x, y, z);
    EXPECT_NEAR(x, 0.4, 1e-6);
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(MedicalObjectRegistry::FindName(volume), source->GetVolumeUID()) << "the new volume is registered";
    EXPECT_EQ(CompareAnalysisReference(source->GetVolumeUID(), CurrentAnalysis()), 0)
        << "an analysis of the new volume was opened";

    ASSERT_TRUE(shot.IsOk());
    // The preview shows the volume in the upper part of the dialog.
    EXPECT_GT(Count(shot, wxRect(20, 40, shot.GetWidth() - 40, shot.GetHeight() / 2)).lit, 2000) << "no preview";
}

// The outline of the crop box's cut in one third of the preview (its planes' views side by side): the
// columns and rows of pure white that run along most of a side; empty when no box is drawn.
wxRect CropOutline(const wxImage& preview, int third) {
    const int width = preview.GetWidth() / 3;
    const int x0 = third * width;
    std::vector<int> columns(width, 0), rows(preview.GetHeight(), 0);
    for (int y = 0; y < preview.GetHeight(); ++y)
        for (int x = 0; x < width; ++x)
            if (preview.GetRed(x0 + x, y) > 245 && preview.GetGreen(x0 + x, y) > 245 && preview.GetBlue(x0 + x, y) > 245) {
                ++columns[x];
                ++rows[y];
            }
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < width; ++x)
        if (columns[x] >= 20) {
            left = left < 0 ? x : left;
            right = x;
        }
    for (int y = 0; y < preview.GetHeight(); ++y)
        if (rows[y] >= 20) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    if (left < 0 || top < 0 || right - left < 10 || bottom - top < 10)
        return wxRect();
    return wxRect(x0 + left, top, right - left + 1, bottom - top + 1);
}

// "Crop Box" shows the box's cut in the preview's planes' views (the step has no 3D view), around the
// whole volume; its side dragged in the axial view moves it in the coronal view too, and the volume
// stored is the part inside it.
TEST_F(PatientDialogOnScreen, TheCropBoxShowsInThePreviewAndTheVolumeStoredIsCutToIt) {
    OfferReformat(true);
    const std::string phantom = Phantom(48);
    WaitForMode(PatientDialog::Reformat);
    auto previewShot = [](PatientDialog& dialog) {
        return OrvaneTest::GrabScreen(dialog.GetReformatPanel()->GetPreview()->GetScreenRect());
    };
    Check("no box before the switch", [previewShot](PatientDialog& dialog) {
        const wxImage shot = previewShot(dialog);
        for (int third = 0; third < 3; ++third)
            EXPECT_TRUE(CropOutline(shot, third).IsEmpty()) << "view " << third;
    });
    Click("Crop Box", [](PatientDialog& dialog) { return dialog.GetReformatPanel()->GetCropBox(); });
    auto boxes = std::make_shared<std::array<wxRect, 3>>();
    auto handle = std::make_shared<wxPoint>();
    auto tries = std::make_shared<int>(0);
    m_Script->Add("the box drawn", [previewShot, boxes, handle, tries](PatientDialog& dialog) {
        const wxImage shot = previewShot(dialog);
        for (int third = 0; third < 3; ++third)
            (*boxes)[third] = CropOutline(shot, third);
        const bool drawn = !(*boxes)[1].IsEmpty() && !(*boxes)[2].IsEmpty();
        if (!drawn && ++*tries < 50)
            return false;
        OrvaneTest::SaveScreenshot(shot, "patient-dialog-crop-box");
        EXPECT_TRUE(dialog.GetReformatPanel()->GetManager().IsCropBoxShown());
        EXPECT_TRUE(drawn) << "the box's cut shows in the coronal and axial views";
        const wxRect axial = (*boxes)[2];
        // The phantom's 48 x 48 voxels of the axial plane: a square around the volume.
        EXPECT_NEAR(axial.width, axial.height, 3);
        const wxRect where = dialog.GetReformatPanel()->GetPreview()->GetScreenRect();
        *handle = wxPoint(where.x + axial.GetRight(), where.y + axial.y + axial.height / 2);
        return true;
    });
    const int step = 12;
    m_Script->Add("onto the axial box's right side", [this, handle](PatientDialog&) {
        m_Input.MouseMove(*handle);
        return true;
    });
    m_Script->Add("press", [this](PatientDialog&) {
        m_Input.MouseDown();
        return true;
    });
    auto moved = std::make_shared<int>(0);
    m_Script->Add("drag a quarter of the box inwards", [this, handle, boxes, moved](PatientDialog&) {
        const int quarter = (*boxes)[2].width / 4;
        *moved = std::min(*moved + step, quarter);
        m_Input.MouseMove(wxPoint(handle->x - *moved, handle->y));
        return *moved >= quarter;
    });
    m_Script->Add("release", [this](PatientDialog&) {
        m_Input.MouseUp();
        return true;
    });
    auto after = std::make_shared<int>(0);
    m_Script->Add("both boxes narrower", [previewShot, boxes, after](PatientDialog& dialog) {
        if (++*after < 6)
            return false;
        if ((*boxes)[1].IsEmpty() || (*boxes)[2].IsEmpty())
            return true; // no box to have moved: failed above
        const wxImage shot = previewShot(dialog);
        OrvaneTest::SaveScreenshot(shot, "patient-dialog-crop-box-moved");
        const wxRect axial = CropOutline(shot, 2), coronal = CropOutline(shot, 1);
        const int quarter = (*boxes)[2].width / 4;
        EXPECT_NEAR(axial.width, (*boxes)[2].width - quarter, 3) << "the side followed the pointer";
        EXPECT_NEAR(axial.height, (*boxes)[2].height, 2);
        EXPECT_NEAR(coronal.width, (*boxes)[1].width - quarter * (*boxes)[1].width / (*boxes)[2].width, 3)
            << "the coronal view shows the box moved";
        return true;
    });
    Click("the name", [](PatientDialog& dialog) { return dialog.GetReformatPanel()->GetVolumeName(); });
    m_Script->Add("type", [this](PatientDialog&) {
        m_Input.Char('c');
        return true;
    });
    auto typed = std::make_shared<int>(0);
    m_Script->Add("typed", [typed](PatientDialog& dialog) {
        return dialog.GetReformatPanel()->GetVolumeName()->GetValue() == "c" || ++*typed > 60;
    });
    Click("OK", [](PatientDialog& dialog) { return dialog.GetOkButton(); });
    ASSERT_TRUE(StartOn(phantom));
    ASSERT_NE(Frame(), nullptr);
    const auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find3D());
    ASSERT_NE(volume, nullptr);
    // Three quarters of the 48 columns (9.6 mm) are left across; rows and slices are whole.
    EXPECT_NEAR(volume->GetDimensionX(), 36, 2);
    EXPECT_EQ(volume->GetDimensionY(), 48);
    EXPECT_EQ(volume->GetDimensionZ(), 24);
}

TEST_F(PatientDialogOnScreen, SkipOpensTheVolumeAsLoadedAndQuitClosesTheViewer) {
    OfferReformat(true);
    WaitForMode(PatientDialog::Reformat);
    Click("Skip", [](PatientDialog& dialog) { return dialog.GetSkipButton(); });
    ASSERT_TRUE(StartOn(Phantom()));
    ASSERT_NE(Frame(), nullptr);
    const auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find3D());
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->GetDimensionX(), 32);
    Frame()->Destroy();
    PumpEventsUntil([this] { return Frame() == nullptr; });
    Restart();

    WaitForMode(PatientDialog::Reformat);
    Click("Quit", [](PatientDialog& dialog) { return dialog.GetCancelButton(); });
    ASSERT_TRUE(StartOn(Phantom()));
    EXPECT_TRUE(FrameCloses());
}

TEST_F(PatientDialogOnScreen, AVoxelSizeOfAQuarterMillimetreOffersFiveSizesAndOneAbove1mmOnlyItself) {
    OfferReformat(true);
    const struct {
        double size;
        std::vector<std::string> items;
    } cases[] = {{0.25, {"250\xC2\xB5m", "300\xC2\xB5m", "400\xC2\xB5m", "500\xC2\xB5m", "1mm"}}, {1.2, {"1.2mm"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const double size = c.size;
        ReadWith([size] {
            return std::make_unique<EditedReader>([size](VeloVolumeDescription& d) {
                d.rowSpacing = d.columnSpacing = d.sliceThickness = size;
            });
        });
        WaitForMode(PatientDialog::Reformat);
        Check("sizes", [&c](PatientDialog& dialog) {
            VantelGUIFramework::Basics::BlackComboBox* sizes = dialog.GetReformatPanel()->GetVoxelSizes();
            std::vector<std::string> items;
            for (unsigned int i = 0; i < sizes->GetCount(); ++i)
                items.push_back(U(sizes->GetString(i)));
            EXPECT_EQ(items, c.items);
            EXPECT_EQ(sizes->GetSelection(), 0) << "the volume's own size";
        });
        Click("Quit", [](PatientDialog& dialog) { return dialog.GetCancelButton(); });
        ASSERT_TRUE(StartOn(Phantom()));
        EXPECT_TRUE(FrameCloses());
        Restart();
    }
}

class ReformatOffer : public ViewerTest::ViewerInstallation {};

TEST_F(ReformatOffer, AVolumeWithoutEquipmentCodeTakesTheFlagOfTheOtherDevices) {
    // A fresh installation: the reformat step for families 2 and 7.
    EXPECT_TRUE(PatientDialog::IsReformatEnabled(0));
    EXPECT_TRUE(PatientDialog::IsReformatEnabled(7));
    EXPECT_FALSE(PatientDialog::IsReformatEnabled(1));
    EXPECT_FALSE(PatientDialog::IsReformatEnabled(9)) << "a code without entry";
    OfferReformat(false);
    EXPECT_FALSE(PatientDialog::IsReformatEnabled(0));
    EXPECT_FALSE(PatientDialog::IsReformatEnabled(7));
    EXPECT_TRUE(PatientDialog::IsReformatEnabled(2));
}

} // namespace
