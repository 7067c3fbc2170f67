// The settings dialog, the wizard and the about box in real windows on an X server of the test's own;
// their modal loops run while a script of the test clicks their buttons (XTest), started from the
// toolkit's modal dialog hook.
#include "Windows/AboutBox.h"
#include "Windows/SettingsDialog.h"
#include "Windows/WizardDialog.h"

#include "Controls/Button2.h"
#include "Controls/ToggleButton.h"
#include "SkinTest.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;
using VantelGUIFramework::Advanced::AboutBox;
using VantelGUIFramework::Advanced::SettingsDialog;
using VantelGUIFramework::Advanced::WizardDialog;
using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::ToggleButton;

namespace {

using Log = std::vector<std::string>;

// While a modal dialog runs, tries each step of the script every 50 ms until it answers true, then
// goes on to the next. Started by the modal dialog hook, which lets the dialog show.
class ModalScript : public wxModalDialogHook {
public:
    explicit ModalScript(std::vector<std::function<bool(wxDialog*)>> steps) : m_Steps(std::move(steps)) {
        m_Timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        Register();
    }
    ~ModalScript() override {
        m_Timer.Stop();
        Unregister();
    }
    bool Finished() const { return m_Next >= m_Steps.size(); }

protected:
    int Enter(wxDialog* dialog) override {
        m_Dialog = dialog;
        m_Timer.Start(50);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override { m_Timer.Stop(); }

private:
    void Tick() {
        if (m_Busy || Finished())
            return;
        m_Busy = true;
        if (m_Steps[m_Next](m_Dialog))
            ++m_Next;
        m_Busy = false;
    }

    std::vector<std::function<bool(wxDialog*)>> m_Steps;
    size_t m_Next = 0;
    wxDialog* m_Dialog = nullptr;
    wxTimer m_Timer;
    bool m_Busy = false;
};

void ClickOn(wxWindow* window) {
    wxUIActionSimulator input;
    input.MouseMove(window->GetScreenRect().GetPosition() + window->GetSize() / 2);
    wxYield();
    input.MouseClick();
}

// A step that waits for the dialog to show and settle.
std::function<bool(wxDialog*)> WhenShown() {
    auto ticks = std::make_shared<int>(0);
    return [ticks](wxDialog* dialog) { return dialog->IsShownOnScreen() && ++*ticks >= 4; };
}

// A step that clicks the dialog's window with that id.
std::function<bool(wxDialog*)> Click(wxWindowID id) {
    return [id](wxDialog* dialog) {
        wxWindow* button = dialog->FindWindow(id);
        if (button == nullptr) {
            ADD_FAILURE() << "no window " << id;
            dialog->EndModal(wxID_ABORT);
            return true;
        }
        ClickOn(button);
        return true;
    };
}

// A page whose sizer asks for that much room.
wxPanel* PageOfSize(wxWindow* parent, const wxSize& least) {
    auto* page = new wxPanel(parent);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->SetMinSize(least);
    page->SetSizer(sizer);
    return page;
}

class RecordingSettings : public SettingsDialog {
public:
    RecordingSettings(wxWindow* parent, Log& log)
        : SettingsDialog(parent, wxID_ANY, "Preferences"), m_Log(log) {}
    // The OKs whose hook refuses to end the dialog, the first ones.
    int refusedOks = 0;

protected:
    void OnPageChanged(const int& current, const int& clicked) override {
        m_Log.push_back("page " + std::to_string(current) + " " + std::to_string(clicked));
    }
    bool OnOk() override {
        m_Log.push_back("ok");
        return refusedOks-- <= 0;
    }
    void OnApply() override { m_Log.push_back("apply"); }
    void OnCancel() override { m_Log.push_back("cancel"); }

private:
    Log& m_Log;
};

class RecordingWizard : public WizardDialog {
public:
    enum NextMode { Default, Keep, Jump };
    RecordingWizard(wxWindow* parent, Log& log)
        : WizardDialog(parent, wxID_ANY, "Manufacturer"), m_Log(log) {}
    NextMode next = Default;

protected:
    void OnFinish() override { m_Log.push_back("finish"); }
    void OnCancel() override { m_Log.push_back("cancel"); }
    bool OnNext() override {
        m_Log.push_back("next");
        if (next == Jump)
            SetPage(2);
        return next == Default;
    }
    bool OnPrevious() override {
        m_Log.push_back("previous");
        return true;
    }

private:
    Log& m_Log;
};

class DialogFrames : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(40, 30), wxSize(700, 650));
        m_Frame->SetBackgroundColour(*wxWHITE);
        ShowFrame(100);
    }
    // Sends the button's click as the button does.
    static void Press(wxWindow* button) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->HandleWindowEvent(click);
    }

    Log m_Log;
};

} // namespace

TEST_F(DialogFrames, SettingsDialogTakesTheSizeOfItsLargestPage) {
    RecordingSettings dialog(m_Frame, m_Log);
    wxPanel* general = PageOfSize(m_Frame, wxSize(300, 200));
    wxPanel* rendering = PageOfSize(m_Frame, wxSize(250, 400));
    EXPECT_EQ(dialog.AddPage(general, "wxART_ADJUSTMENTMPR", "General"), 0);
    EXPECT_EQ(dialog.AddPage(rendering, "wxART_ADJUSTMENT3D", "Rendering"), 1);
    EXPECT_EQ(dialog.AddPage(nullptr, "wxART_ADJUSTMENT3D", "None"), -1);
    EXPECT_EQ(dialog.GetPageCount(), 2);
    EXPECT_EQ(dialog.GetCurrentPage(), 0) << "the first page shows without being selected";
    EXPECT_TRUE(general->IsShown());
    EXPECT_FALSE(rendering->IsShown());
    EXPECT_EQ(general->GetMinSize(), wxSize(300, 400));
    EXPECT_EQ(general->GetParent(), &dialog);
    // The dialog fits around the page: its height is the page's and what lies above and below it.
    EXPECT_EQ(dialog.GetClientSize(), dialog.GetSizer()->GetMinSize());
    EXPECT_EQ(general->GetSize().y, 400);
    EXPECT_GE(general->GetSize().x, 300);
    auto* button = dynamic_cast<ToggleButton*>(dialog.GetPageButtonPanel()->FindWindow(1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetToolTipText(), "Rendering");
    EXPECT_EQ(button->GetNormalBitmap().GetSize(), wxSize(48, 48));
    EXPECT_TRUE(m_Log.empty());

    // A page added with the select flag shows at once.
    wxPanel* third = PageOfSize(m_Frame, wxSize(100, 100));
    EXPECT_EQ(dialog.AddPage(third, "wxART_ADJUSTMENTMOUSE", "Mouse", true), 2);
    EXPECT_EQ(dialog.GetCurrentPage(), 2);
    EXPECT_TRUE(third->IsShown());
    EXPECT_FALSE(general->IsShown());
    EXPECT_EQ(third->GetMinSize(), wxSize(300, 400));
    EXPECT_EQ(dialog.GetPageButtons().GetSelection(), 2);
}

TEST_F(DialogFrames, SettingsPageButtonsSwitchPagesAndTellTheDialog) {
    RecordingSettings dialog(m_Frame, m_Log);
    wxPanel* general = PageOfSize(m_Frame, wxSize(300, 200));
    wxPanel* rendering = PageOfSize(m_Frame, wxSize(300, 200));
    dialog.AddPage(general, "wxART_ADJUSTMENTMPR", "General");
    dialog.AddPage(rendering, "wxART_ADJUSTMENT3D", "Rendering");
    dialog.Show();
    ASSERT_TRUE(PumpEventsUntil([&] { return dialog.IsShownOnScreen(); }));
    PumpEvents(200);
    wxWindow* second = dialog.GetPageButtonPanel()->FindWindow(1);
    ClickOn(second);
    ASSERT_TRUE(PumpEventsUntil([&] { return !m_Log.empty(); }));
    PumpEvents(100);
    EXPECT_EQ(m_Log, Log{"page 1 1"});
    EXPECT_EQ(dialog.GetCurrentPage(), 1);
    EXPECT_TRUE(rendering->IsShown());
    EXPECT_FALSE(general->IsShown());
    // The pressed button shows its selected face, the other its normal one.
    PumpEvents(200);
    const wxImage shot = OrvaneTest::GrabScreen(dialog.GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, "settings-dialog");
    for (const int index : {0, 1}) {
        auto* button = dynamic_cast<ToggleButton*>(dialog.GetPageButtonPanel()->FindWindow(index));
        const wxPoint at = button->GetScreenPosition() - dialog.GetScreenPosition() + wxPoint(44, 44);
        const wxImage face =
            (index == 1 ? button->GetSelectedBitmap() : button->GetNormalBitmap()).ConvertToImage();
        EXPECT_TRUE(SameRgb(PixelOf(shot, at.x, at.y), PixelOf(face, 44, 44))) << index;
    }

    // Past the double-click time, then the pressed button once more: nothing changes, nobody is told.
    PumpEvents(600);
    ClickOn(second);
    PumpEvents(300);
    EXPECT_EQ(m_Log, Log{"page 1 1"});
    EXPECT_TRUE(dynamic_cast<ToggleButton*>(second)->GetValue());
    EXPECT_EQ(dialog.GetCurrentPage(), 1);

    EXPECT_TRUE(dialog.ShowPage(1));
    EXPECT_FALSE(dialog.ShowPage(2)) << "an index that names no page changes nothing";
    EXPECT_FALSE(dialog.ShowPage(-1));
    EXPECT_EQ(dialog.GetCurrentPage(), 1);
    EXPECT_TRUE(rendering->IsShown());
    dialog.Hide();
}

// Apply and an OK whose hook refuses leave the dialog open; OK and Cancel end it with their ids.
TEST_F(DialogFrames, SettingsButtonsCallTheirHooksAndApplyKeepsTheDialogOpen) {
    struct Case {
        std::vector<wxWindowID> clicks;
        int refusedOks;
        Log log;
        int result;
    };
    const Case cases[] = {
        {{wxID_OK}, 0, {"ok"}, wxID_OK},
        {{wxID_CANCEL}, 0, {"cancel"}, wxID_CANCEL},
        {{wxID_APPLY, wxID_OK}, 0, {"apply", "ok"}, wxID_OK},
        {{wxID_OK, wxID_OK}, 1, {"ok", "ok"}, wxID_OK},
        {{wxID_OK, wxID_CANCEL}, 1, {"ok", "cancel"}, wxID_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.log));
        m_Log.clear();
        RecordingSettings dialog(m_Frame, m_Log);
        dialog.refusedOks = c.refusedOks;
        dialog.AddPage(PageOfSize(m_Frame, wxSize(200, 120)), "wxART_ADJUSTMENTMPR", "General");
        std::vector<std::function<bool(wxDialog*)>> steps{WhenShown()};
        for (const wxWindowID id : c.clicks) {
            steps.push_back(Click(id));
            // Each click is seen before the next; the dialog is still up after Apply and a refused OK.
            steps.push_back([this, &c, n = steps.size() / 2](wxDialog* shown) {
                if (m_Log.size() < n)
                    return false;
                if (m_Log.back() == "apply" || n < c.clicks.size()) {
                    EXPECT_TRUE(shown->IsModal()) << m_Log.back() << " leaves the dialog open";
                }
                return true;
            });
            steps.push_back(WhenShown());
        }
        ModalScript script(steps);
        EXPECT_EQ(dialog.ShowModal(), c.result);
        EXPECT_EQ(m_Log, c.log);
        PumpEvents(600);
    }
}

TEST_F(DialogFrames, WizardEnablesItsButtonsByPosition) {
    struct Case {
        int pages;
        int page;
        bool previous, next, ok;
    };
    const Case cases[] = {
        {1, 0, false, false, true},
        {3, 0, false, true, false},
        {3, 1, true, true, false},
        {3, 2, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, page " << c.page);
        RecordingWizard wizard(m_Frame, m_Log);
        EXPECT_EQ(wizard.GetPageCount(), 0);
        EXPECT_EQ(wizard.GetCurrentPage(), nullptr);
        for (int i = 0; i < c.pages; ++i)
            EXPECT_EQ(wizard.AddPage(new wxPanel(m_Frame)), i);
        wizard.SetPage(c.page);
        EXPECT_EQ(wizard.GetCurrentIndex(), c.page);
        EXPECT_EQ(wizard.GetPreviousButton()->IsEnabled(), c.previous);
        EXPECT_EQ(wizard.GetNextButton()->IsEnabled(), c.next);
        EXPECT_EQ(wizard.GetOkButton()->IsEnabled(), c.ok);
        EXPECT_TRUE(wizard.GetCancelButton()->IsEnabled());
        for (int i = 0; i < c.pages; ++i)
            EXPECT_EQ(wizard.GetPage(i)->IsShown(), i == c.page) << i;
        EXPECT_EQ(wizard.GetNextPage(), wizard.GetPage(c.page + 1));
        EXPECT_EQ(wizard.GetPreviousPage(), wizard.GetPage(c.page - 1));
    }
}

TEST_F(DialogFrames, WizardMovesAsItsHooksDecide) {
    RecordingWizard wizard(m_Frame, m_Log);
    for (int i = 0; i < 4; ++i)
        wizard.AddPage(new wxPanel(m_Frame));
    struct Step {
        RecordingWizard::NextMode mode;
        int page;
    };
    const Step steps[] = {
        {RecordingWizard::Default, 1}, {RecordingWizard::Keep, 1}, {RecordingWizard::Jump, 2}};
    for (const Step& step : steps) {
        wizard.next = step.mode;
        Press(wizard.GetNextButton());
        EXPECT_EQ(wizard.GetCurrentIndex(), step.page);
    }
    Press(wizard.GetPreviousButton());
    EXPECT_EQ(wizard.GetCurrentIndex(), 1);
    EXPECT_EQ(m_Log, (Log{"next", "next", "next", "previous"}));

    // No move past either end.
    wizard.SetPage(3);
    EXPECT_FALSE(wizard.Next());
    EXPECT_EQ(wizard.GetCurrentIndex(), 3);
    wizard.SetPage(0);
    EXPECT_FALSE(wizard.Previous());
    EXPECT_EQ(wizard.GetCurrentIndex(), 0);
    wizard.SetPage(7);
    EXPECT_EQ(wizard.GetCurrentIndex(), 0) << "an index that names no page changes nothing";
    EXPECT_FALSE(wizard.GetPreviousButton()->IsEnabled());
}

TEST_F(DialogFrames, AddingAWizardPageReturnsToTheFirstAndTheLargestSizeGoesToAll) {
    RecordingWizard wizard(m_Frame, m_Log);
    wizard.AddPage(PageOfSize(m_Frame, wxSize(100, 80)));
    wizard.AddPage(PageOfSize(m_Frame, wxSize(60, 60)));
    wizard.AddPage(PageOfSize(m_Frame, wxSize(90, 70)));
    wizard.SetPage(2);
    wxPanel* wide = PageOfSize(m_Frame, wxSize(260, 50));
    EXPECT_EQ(wizard.AddPage(wide), 3);
    EXPECT_EQ(wizard.GetCurrentIndex(), 0);
    EXPECT_TRUE(wizard.GetPage(0)->IsShown());
    EXPECT_FALSE(wide->IsShown());
    EXPECT_FALSE(wizard.GetPage(2)->IsShown());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(wizard.GetPage(i)->GetMinSize().x, 260);
        EXPECT_GE(wizard.GetPage(i)->GetMinSize().y, 80);
        EXPECT_EQ(wizard.GetPage(i)->GetMinSize(), wizard.GetPage(0)->GetMinSize());
    }
    EXPECT_EQ(wizard.AddPage(nullptr), -1);
}

TEST_F(DialogFrames, WizardOkAndCancelEndItAfterTheirHooks) {
    struct Case {
        wxWindowID button;
        Log log;
        int result;
    };
    const Case cases[] = {{wxID_OK, {"next", "finish"}, wxID_OK},
                          {wxID_CANCEL, {"next", "cancel"}, wxID_CANCEL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        m_Log.clear();
        RecordingWizard wizard(m_Frame, m_Log);
        wizard.AddPage(PageOfSize(m_Frame, wxSize(240, 120)));
        wizard.AddPage(PageOfSize(m_Frame, wxSize(240, 120)));
        wxImage shot;
        ModalScript script({WhenShown(), Click(wxID_FORWARD),
                            [&](wxDialog*) { return wizard.GetCurrentIndex() == 1; }, WhenShown(),
                            [&](wxDialog* shown) {
                                shot = OrvaneTest::GrabScreen(shown->GetScreenRect());
                                return true;
                            },
                            Click(c.button)});
        EXPECT_EQ(wizard.ShowModal(), c.result);
        EXPECT_EQ(m_Log, c.log);
        ASSERT_TRUE(shot.IsOk());
        OrvaneTest::SaveScreenshot(shot, "wizard-last-page");
        PumpEvents(600);
    }
}

TEST_F(DialogFrames, AboutBoxShowsWhatTheRecordHolds) {
    const wxBitmap logo = SkinTesting::Solid(wxSize(64, 32), *wxBLUE);
    wxIcon icon;
    icon.CopyFromBitmap(SkinTesting::Solid(wxSize(24, 24), *wxRED));
    struct Case {
        const char* name;
        const char* version;
        const char* rights;
        const char* description;
        bool withIcon;
        const wxBitmap* logo;
        wxString title;
        int texts;
        wxSize picture;
    };
    const wxString appName = wxTheApp->GetAppDisplayName();
    const Case cases[] = {
        {"Velo", "", "", "", false, nullptr, "Velo", 1, wxDefaultSize},
        {"Velo", "2.1", "", "", false, nullptr, "Velo 2.1", 1, wxDefaultSize},
        {"", "2.1", "(C) Bellmoor", "Dental imaging", false, nullptr, appName + " 2.1", 3, wxDefaultSize},
        {"Velo", "", "Rights", "", true, nullptr, "Velo", 2, wxSize(24, 24)},
        {"Velo", "", "", "Imaging", true, &logo, "Velo", 2, wxSize(64, 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        wxAboutDialogInfo info;
        info.SetName(c.name);
        if (*c.version != '\0')
            info.SetVersion(c.version);
        info.SetCopyright(c.rights);
        info.SetDescription(c.description);
        if (c.withIcon)
            info.SetIcon(icon);
        AboutBox box(info, 0, c.logo);
        std::vector<wxStaticText*> texts;
        std::vector<wxStaticBitmap*> pictures;
        for (wxWindow* child : box.GetChildren()) {
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                texts.push_back(text);
            if (auto* picture = dynamic_cast<wxStaticBitmap*>(child))
                pictures.push_back(picture);
        }
        ASSERT_EQ(static_cast<int>(texts.size()), c.texts);
        EXPECT_EQ(texts[0]->GetLabel(), c.title);
        EXPECT_EQ(texts[0]->GetFont().GetPointSize(), 13);
        EXPECT_EQ(texts[0]->GetForegroundColour(), *wxWHITE);
        if (c.texts > 1) {
            EXPECT_EQ(texts[1]->GetFont().GetPointSize(), 8);
            EXPECT_EQ(texts[1]->GetLabel(), *c.rights != '\0' ? c.rights : c.description);
        }
        ASSERT_EQ(pictures.size(), c.picture == wxDefaultSize ? 0u : 1u);
        if (!pictures.empty()) {
            EXPECT_EQ(pictures[0]->GetBitmap().GetSize(), c.picture);
        }
        EXPECT_NE(dynamic_cast<Button2*>(box.FindWindow(wxID_OK)), nullptr);
        EXPECT_EQ(box.GetClientSize(), box.GetSizer()->GetMinSize()) << "fitted to its contents";
    }
}

TEST_F(DialogFrames, AboutBoxShownModallyClosesWithOk) {
    wxAboutDialogInfo info;
    info.SetName("Velo");
    info.SetVersion("2.1");
    info.SetCopyright("(C) Bellmoor");
    const wxBitmap logo = SkinTesting::Solid(wxSize(64, 32), *wxBLUE);
    wxImage shot;
    wxRect where;
    ModalScript script({WhenShown(),
                        [&](wxDialog* shown) {
                            where = shown->GetScreenRect();
                            shot = OrvaneTest::GrabScreen(where);
                            return true;
                        },
                        Click(wxID_OK)});
    EXPECT_EQ(AboutBox::ShowAbout(info, 0, &logo), wxID_OK);
    EXPECT_TRUE(script.Finished());
    ASSERT_TRUE(shot.IsOk());
    OrvaneTest::SaveScreenshot(shot, "about-box");
    // The logo centred 15 + 5 pixels under the top; white type under it on black; the grey line.
    EXPECT_TRUE(SameRgb(PixelOf(shot, where.width / 2, 20 + 16), *wxBLUE));
    int white = 0, line = 0;
    for (int y = 20 + 32; y < where.height; ++y)
        for (int x = 0; x < where.width; ++x) {
            const wxColour c = PixelOf(shot, x, y);
            white += SameRgb(c, *wxWHITE) ? 1 : 0;
            line += SameRgb(c, wxColour(114, 114, 114)) ? 1 : 0;
        }
    EXPECT_GT(white, 30) << "the title and the rights notice";
    EXPECT_GT(line, where.width / 2) << "the separator line";
}
