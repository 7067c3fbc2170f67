// The main frame's "Implant Library Updates" button on an X server of the test's own: disabled until
// the implant library's start-up worker finds an update, then enabled as it shows on screen, its tool
// tip following the library's progress, and a click on it (XTest) opening the library wizard.
#include "App/Implants/ImplantDialogs.h"
#include "App/Manager/AppManager.h"
#include "App/Notifier/VeloMessageDispatcher.h"
#include "App/Views/VeloViewServices.h"
#include "App/Windows/MainFrame.h"
#include "Art/ArtProvider.h"
#include "ConfigTestSupport.h"
#include "Controls/Button.h"
#include "Core/Access/AccessController.h"
#include "Core/Parameters/VeloParamWnd.h"
#include "Manager/CImplantManager.h"
#include "Windows/Notebook.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using Velo::MainFrame;

namespace {

// The update check answers that an update is available.
class UpdatingManager : public ImplantLibrary::CImplantManager {
public:
    ~UpdatingManager() override { WaitForWorkers(true); }
    bool CheckUpdates(Versions&) override {
        SetUpdatesAvailable(true);
        return true;
    }
};

// The wizard's maker: counts the wizards run, each ending with OK at once.
class Wizards : public IImplantDialogs {
public:
    class Wizard : public IImplantLibraryWizard {
    public:
        explicit Wizard(Wizards& owner) : m_Owner(owner) {}
        void SetImplantManager(ImplantLibrary::InterfaceManager&) override {}
        int ShowModal() override {
            ++m_Owner.shown;
            return wxID_OK;
        }

    private:
        Wizards& m_Owner;
    };
    std::unique_ptr<IKitImplantDialog> CreateKitImplantDialog(wxWindow*, const wxString&, const wxSize&) override {
        return nullptr;
    }
    std::unique_ptr<IImplantLibraryWizard> CreateLibraryWizard(wxWindow* parent, const wxString&, const wxString&,
                                                               const wxPoint&, const wxSize&) override {
        parents.push_back(parent);
        return std::make_unique<Wizard>(*this);
    }
    int shown = 0;
    std::vector<wxWindow*> parents;
};

// How many pixels of the two pictures of one size differ in red, green or blue by more than 8.
int DifferingPixels(const wxImage& a, const wxImage& b) {
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            if (std::abs(a.GetRed(x, y) - b.GetRed(x, y)) > 8 || std::abs(a.GetGreen(x, y) - b.GetGreen(x, y)) > 8 ||
                std::abs(a.GetBlue(x, y) - b.GetBlue(x, y)) > 8) {
                ++differing;
            }
        }
    }
    return differing;
}

// The button as it draws itself with the pointer elsewhere.
wxImage Rendered(VantelGUIFramework::Basics::Button& button) {
    wxBitmap bitmap(button.GetClientSize(), 24);
    {
        wxMemoryDC dc(bitmap);
        button.Render(dc, false);
    }
    return bitmap.ConvertToImage();
}

class ImplantUpdateButton : public VeloTest::FreshStores {
protected:
    void SetUp() override {
        if (!g_GuiAvailable || !OrvaneTest::HasPrivateDisplay())
            GTEST_SKIP() << "no X server of the test's own";
        FreshStores::SetUp();
        wxInitAllImageHandlers();
        VeloCore::AccessController::DestroyInstance();
        VeloCore::AccessController::GetInstance().Init(false, 0, false, false, false);
        m_Art = new VantelGUIFramework::Managers::ArtProvider();
        wxArtProvider::Push(m_Art);
        m_Token = Velo::Services::ImplantDialogs().Install(&m_Wizards);
    }
    void TearDown() override {
        if (IsSkipped())
            return;
        if (m_Frame != nullptr)
            delete m_Frame;
        PumpEvents(50);
        m_Token.Release();
        wxArtProvider::Delete(m_Art);
        Velo::AppManager::DeleteInstance();
        VeloMessageDispatcher::DestroyInstance();
        VeloCore::AccessController::DestroyInstance();
        FreshStores::TearDown();
    }
    void Click(const wxRect& screen) {
        m_Input.MouseMove(screen.GetPosition() + wxPoint(screen.width / 2, screen.height / 2));
        PumpEvents(100);
        m_Input.MouseClick();
        PumpEvents(200);
    }

    UpdatingManager m_Implants;
    Wizards m_Wizards;
    Orvane::ServiceToken m_Token;
    MainFrame* m_Frame = nullptr;
    wxArtProvider* m_Art = nullptr;
    wxUIActionSimulator m_Input;
};

TEST_F(ImplantUpdateButton, IsEnabledOnceTheStartUpWorkerFindsAnUpdateAndThenOpensTheWizard) {
    VeloParamWnd(0, 0, 1000, 760, false).Save("MainFrame");
    m_Frame = new MainFrame(nullptr, wxID_ANY, "Implants", wxDefaultPosition, wxSize(900, 700), &m_Implants);
    Velo::AppManager::GetInstance().SetMainFrame(m_Frame);
    m_Frame->Show(true);
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Frame->IsShownOnScreen(); }));
    m_Input.MouseMove(wxPoint(500, 500));
    PumpEvents(300);

    auto* button = m_Frame->GetNotebook()->GetButton(m_Frame->GetImplantUpdateButton());
    ASSERT_NE(button, nullptr);
    const wxRect place = button->GetScreenRect();
    ASSERT_FALSE(place.IsEmpty());
    EXPECT_FALSE(button->IsEnabled());
    const wxImage disabled = OrvaneTest::GrabScreen(place);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1000, 760)), "main-frame-implant-update-disabled");
    EXPECT_EQ(0, DifferingPixels(disabled, Rendered(*button))) << "the disabled look on screen";
    Click(place);
    EXPECT_EQ(0, m_Wizards.shown) << "a disabled button opens nothing";

    m_Implants.StartStartupTasks();
    m_Implants.WaitForWorkers(false);
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Frame->IsImplantUpdateAvailable(); }));
    EXPECT_FALSE(m_Frame->IsImplantUpdateRunning());
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_EQ("Update available", button->GetToolTipText());
    m_Input.MouseMove(wxPoint(500, 500));
    PumpEvents(300);
    const wxImage enabled = OrvaneTest::GrabScreen(place);
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(wxRect(0, 0, 1000, 760)), "main-frame-implant-update-enabled");
    EXPECT_EQ(0, DifferingPixels(enabled, Rendered(*button))) << "the enabled look on screen";
    EXPECT_GT(DifferingPixels(enabled, disabled), place.width * place.height / 10) << "the look changed";

    // A library update at work shows its progress.
    m_Implants.NotifyWorkStarted();
    m_Implants.SetMessage("Updating libraries in progress");
    m_Implants.SetProgress(0.5);
    PumpEvents(100);
    EXPECT_EQ("Processing implant library update: 50%", button->GetToolTipText());
    m_Implants.NotifyWorkFinished();
    PumpEvents(100);

    Click(place);
    EXPECT_EQ(1, m_Wizards.shown);
    ASSERT_EQ(1u, m_Wizards.parents.size());
    EXPECT_EQ(m_Frame, m_Wizards.parents.front()) << "over the main frame";
}

using Check = ImplantLibrary::CImplantManager::UpdateCheck;
using Failure = ImplantLibrary::TransferFailure;

// What the update check found: no update, or the server's list out of reach and why.
struct Found {
    Check check;
    Failure failure;
    const char* told;
};

// The update check finds no update, or no list from the server.
class CheckedManager : public ImplantLibrary::CImplantManager {
public:
    explicit CheckedManager(const Found& found) : m_Found(found) {}
    ~CheckedManager() override { WaitForWorkers(true); }
    bool CheckUpdates(Versions&) override {
        SetUpdateCheck(m_Found.check, m_Found.failure);
        return false;
    }

private:
    Found m_Found;
};

Failure Failed(Failure::Kind kind, const std::string& reason = std::string(), long number = 0) {
    Failure failure;
    failure.kind = kind;
    failure.server = "http://updates.example:8080";
    failure.reason = reason;
    failure.number = number;
    return failure;
}

class ImplantUpdateButtonWithoutUpdate : public ImplantUpdateButton,
                                         public testing::WithParamInterface<Found> {};

// Without an update the button stays disabled and its tool tip says what the start-up's check found,
// and before that no progress: the library's start-up work done (its progress at 100 %) is no update
// at work. (The tool tip said "Processing implant library update: 100%", and then "The implant library
// update server cannot be reached" for every list that did not come, whatever the reason.)
TEST_P(ImplantUpdateButtonWithoutUpdate, SaysThatNoUpdateIsAvailableOrWhyTheServersListDidNotCome) {
    const Found& found = GetParam();
    const char* const told = found.told;
    CheckedManager implants(found);
    implants.SetMessage("Initialization of the implant database");
    implants.SetProgress(1.0);
    VeloParamWnd(0, 0, 1000, 760, false).Save("MainFrame");
    m_Frame = new MainFrame(nullptr, wxID_ANY, "Implants", wxDefaultPosition, wxSize(900, 700), &implants);
    m_Frame->Show(true);
    ASSERT_TRUE(PumpEventsUntil([this] { return m_Frame->IsShownOnScreen(); }));
    PumpEvents(100);
    auto* button = m_Frame->GetNotebook()->GetButton(m_Frame->GetImplantUpdateButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ("Implant Library Updates", button->GetToolTipText().utf8_string()) << "before any check";

    implants.StartStartupTasks();
    implants.WaitForWorkers(false);
    const std::string expected = told;
    PumpEventsUntil([&] { return button->GetToolTipText().utf8_string() == expected; });
    EXPECT_EQ(expected, button->GetToolTipText().utf8_string());
    EXPECT_FALSE(button->IsEnabled());
    EXPECT_FALSE(m_Frame->IsImplantUpdateAvailable());
    EXPECT_FALSE(m_Frame->IsImplantUpdateRunning());
    // The frame goes before the manager it observes.
    delete m_Frame;
    m_Frame = nullptr;
    PumpEvents(50);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, ImplantUpdateButtonWithoutUpdate,
    testing::Values(
        Found{Check::UpToDate, Failure(), "No implant library update is available"},
        Found{Check::ServerUnreachable, Failed(Failure::Kind::NoServer),
              "No implant library update server is set"},
        Found{Check::ServerUnreachable, Failed(Failure::Kind::Unreachable, "Connection refused"),
              "The implant library update server http://updates.example:8080 cannot be reached: Connection "
              "refused"},
        Found{Check::ServerUnreachable, Failed(Failure::Kind::Status, "", 500),
              "The implant library update server http://updates.example:8080 answered with the error 500"},
        Found{
            Check::ServerUnreachable, Failed(Failure::Kind::NotAList),
            "The answer of the implant library update server http://updates.example:8080 is no update list"},
        Found{Check::ServerUnreachable, Failed(Failure::Kind::Silent, "", 60),
              "The implant library update server http://updates.example:8080 did not answer within 60 "
              "seconds"}));

} // namespace
