// The modal dialog and the message dialog in real windows on an X server of the test's own. Modal
// loops are answered through the toolkit's modal dialog hook.
#include "Windows/ModalDialog.h"

#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Windows/MessageDialog.h"
#include "Windows/TransparentCover.h"

#include "SkinTest.h"
#include "Win32/MessageBox.h"
#include "Win32/Win32Services.h"

#include <functional>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/stattext.h>
#include <wx/timer.h>

using VantelGUIFramework::Advanced::MessageDialogHandler;
using VantelGUIFramework::Advanced::ModalDialog;
using VantelGUIFramework::Advanced::ShowMessageDialog;
using VantelGUIFramework::Advanced::TransparentCover;
using VantelGUIFramework::Basics::StaticText;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;
using SkinTesting::PixelOf;
using SkinTesting::SameRgb;

namespace {

// Answers every modal dialog through a function of the test: the answer ends the modal loop before
// the dialog shows, wxID_NONE lets it show.
class ModalAnswer : public wxModalDialogHook {
public:
    // Registering comes last, once the function is stored, because from then on each ShowModal in
    // the process calls Enter. An instance therefore has to live in the scope of the dialogs it
    // answers.
    explicit ModalAnswer(std::function<int(wxDialog*)> answer) : m_Answer(std::move(answer)) { Register(); }
    ~ModalAnswer() override { Unregister(); }

protected:
    // A value other than wxID_NONE becomes the result of ShowModal without a loop being run. The
    // dialog's controls already exist at this point, so the function can inspect them although
    // nothing is on screen.
    int Enter(wxDialog* dialog) override { return m_Answer(dialog); }
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxDialog*)> m_Answer;
};

// Restores the display's own answer to whether windows can be transparent.
struct TransparencyAnswer {
    // The check is static and so applies to each ModalDialog made while this object lives. The
    // lambda keeps its own copy of the flag and does not depend on the constructor's argument.
    explicit TransparencyAnswer(bool can) {
        ModalDialog::SetTransparencyCheck([can](wxWindow*) { return can; });
    }
    ~TransparencyAnswer() { ModalDialog::SetTransparencyCheck(nullptr); }
};

// Finds the live cover of a parent by walking the toolkit's list of top-level windows, or returns
// null. Top-level windows are destroyed with a delay, so a cover that is already on its way out
// can still be in the list and is skipped; counting it would make a finished dialog look as if it
// still had one.
TransparentCover* CoverOf(wxWindow* parent) {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* cover = dynamic_cast<TransparentCover*>(window))
            if (!wxTheApp->IsScheduledForDestruction(cover) && cover->GetParent() == parent)
                return cover;
    return nullptr;
}

// Gives each test a white 500 x 400 parent at (40, 30). White matters to the pixel checks, since
// it is what must show wherever the dialog is cut away. The skip check is needed because a skip in
// the base SetUp returns from that function only, and this one would carry on.
class DialogOnScreen : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(40, 30), wxSize(500, 400));
        m_Frame->SetBackgroundColour(*wxWHITE);
        ShowFrame(100);
    }
};

} // namespace

// Runs all four combinations of the style bit and the transparency answer; only the first, no bit
// with transparency available, may give a cover. The answer is installed before the dialog is
// built, as the cover is expected right after construction.
TEST_F(DialogOnScreen, CoverIsMadeOnlyWithoutTheStyleBitAndWhereTransparencyWorks) {
    struct Case {
        long style;
        bool transparency;
        bool cover;
    };
    const Case cases[] = {
        {0, true, true},
        {ModalDialog::NoCover, true, false},
        {0, false, false},
        {ModalDialog::NoCover, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", transparency " << c.transparency);
        TransparencyAnswer answer(c.transparency);
        {
            ModalDialog dialog(m_Frame, wxID_ANY, "Slicing", wxDefaultPosition, wxSize(200, 120), c.style);
            TransparentCover* cover = CoverOf(m_Frame);
            EXPECT_EQ(cover != nullptr, c.cover);
            if (cover != nullptr) {
                // The cover follows the dialog's visibility in both directions: it must not stay
                // over the parent once the dialog is hidden.
                EXPECT_EQ(cover->GetRect(), m_Frame->GetRect()) << "the cover lies over the whole parent";
                EXPECT_TRUE(dialog.Show(true));
                EXPECT_TRUE(cover->IsShown());
                EXPECT_TRUE(dialog.Show(false));
                EXPECT_FALSE(cover->IsShown());
            }
        }
        // The inner scope has just destroyed the dialog. Pumping lets the toolkit carry out
        // deletions it has put off before the next case looks for a cover on the same parent.
        PumpEvents(50);
        EXPECT_EQ(CoverOf(m_Frame), nullptr) << "the cover goes with its dialog";
    }
    EXPECT_EQ(wxTheApp->GetLayoutDirection() == wxLayout_RightToLeft, false);
}

// Grows and then shrinks a dialog that has not been shown. With the parent at (40, 30) and 500 x
// 400, a size of 300 x 200 belongs at (40 + 100, 30 + 100) = (140, 130), and 120 x 80 at (230,
// 190).
TEST_F(DialogOnScreen, ResizingKeepsTheDialogCentredOnItsParent) {
    ModalDialog dialog(m_Frame, wxID_ANY, "Scalpel", wxDefaultPosition, wxSize(200, 100));
    const wxRect parent = m_Frame->GetRect();
    for (const wxSize size : {wxSize(300, 200), wxSize(120, 80)}) {
        SCOPED_TRACE(size.x);
        dialog.SetSize(size);
        // The new size can arrive through the event loop, so the test waits for it first and then
        // pumps a little longer for the move that follows from it.
        PumpEventsUntil([&] { return dialog.GetSize() == size; }, 2000);
        PumpEvents(50);
        EXPECT_EQ(dialog.GetPosition(),
                  wxPoint(parent.x + (parent.width - size.x) / 2, parent.y + (parent.height - size.y) / 2));
    }
}

// Centred as it was made, and once more as it is shown when its parent has moved since (the size the
// toolkit sends again at the show no longer centres it).
TEST_F(DialogOnScreen, ADialogShownAfterItsParentMovedIsCentredOnItsNewPlace) {
    // Made while the parent is at (40, 30), the dialog is first centred at (190, 180). After the
    // parent has moved by (60, 40) the right place is (250, 220), so a position kept from
    // construction fails the final check.
    ModalDialog dialog(m_Frame, wxID_ANY, "Scalpel", wxDefaultPosition, wxSize(200, 100));
    m_Frame->Move(m_Frame->GetPosition() + wxPoint(60, 40));
    // The X server reports the move later, and the dialog must not be shown before the parent's
    // new position is known, or it would be centred on the old one.
    ASSERT_TRUE(PumpEventsUntil([&] { return m_Frame->GetPosition() == wxPoint(100, 70); }, 2000));
    dialog.Show(true);
    ASSERT_TRUE(PumpEventsUntil([&] { return dialog.IsShownOnScreen(); }, 2000));
    PumpEvents(50);
    const wxRect parent = m_Frame->GetRect();
    EXPECT_EQ(dialog.GetPosition(),
              wxPoint(parent.x + (parent.width - 200) / 2, parent.y + (parent.height - 100) / 2));
    dialog.Show(false);
}

// The word "error" anywhere in the title, in any of the tested capitalisations, turns the message
// red; the title itself stays white. Everything is checked inside the hook, which then answers for
// the user.
TEST_F(DialogOnScreen, MessageDialogShowsErrorsInRed) {
    struct Case {
        const char* title;
        wxColour message;
    };
    const Case cases[] = {{"Error", *wxRED}, {"Export error", *wxRED}, {"ERROR", *wxRED}, {"Information", *wxWHITE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        bool seen = false;
        ModalAnswer answer([&](wxDialog* dialog) {
            seen = true;
            EXPECT_NE(dynamic_cast<ModalDialog*>(dialog), nullptr);
            EXPECT_EQ(dialog->GetParent(), m_Frame);
            // The two names differ only in the case of their first letter: "StaticText" is the
            // skinned message text and "staticText" the toolkit's default name for a plain label,
            // here the title. The casts catch a mix-up between them.
            auto* text = dynamic_cast<StaticText*>(dialog->FindWindow("StaticText"));
            auto* title = dynamic_cast<wxStaticText*>(dialog->FindWindow("staticText"));
            EXPECT_NE(dynamic_cast<VantelGUIFramework::Basics::Button2*>(dialog->FindWindow(wxID_OK)), nullptr);
            // A fatal assertion cannot be used in a lambda that returns a value, so the failure is
            // recorded by hand and the null pointers are not followed. Returning wxID_CANCEL also
            // makes the result check outside fail.
            if (text == nullptr || title == nullptr) {
                ADD_FAILURE() << "the message or the title is missing";
                return wxID_CANCEL;
            }
            EXPECT_EQ(text->GetLabel(), "The volume could not be read.");
            EXPECT_EQ(text->GetForegroundColour(), c.message);
            EXPECT_EQ(title->GetLabel(), c.title);
            EXPECT_EQ(title->GetForegroundColour(), *wxWHITE);
            return wxID_OK;
        });
        EXPECT_EQ(ShowMessageDialog(m_Frame, "The volume could not be read.", c.title), wxID_OK);
        // The checks above run only if the hook is called; without this flag a message dialog that
        // never opened modally could pass most of them.
        EXPECT_TRUE(seen);
    }
}

TEST_F(DialogOnScreen, FoundationMessageBoxesShowAsMessageDialogsWhileInstalled) {
    struct Capture : Platform::Win32::MessageBoxHandler {
        std::string captured;
        void Show(const std::string& text, const std::string&) override { captured = text; }
    } earlier;
    // A handler is put in place first, so that the test can see what happens to it when a second
    // one is installed over it and then goes away. It is declared before its token and therefore
    // outlives it.
    Orvane::ServiceToken earlierInstallation = Platform::Win32::Services::MessageBoxes().Install(&earlier);
    std::vector<wxString> shown;
    ModalAnswer answer([&](wxDialog* dialog) {
        auto* text = dynamic_cast<StaticText*>(dialog->FindWindow("StaticText"));
        shown.push_back(text != nullptr ? text->GetLabel() + "|" + dialog->GetTitle() : wxString("?"));
        return wxID_OK;
    });
    {
        MessageDialogHandler handler;
        // The text holds é as the two UTF-8 bytes C3 A9. The comparison with wxString::FromUTF8
        // further down fails if the handler converts it by another encoding.
        Platform::Win32::ShowMessageBox("Fichier illisible \xC3\xA9", "Error");
        // From another thread the message waits for the GUI thread; the caller goes on.
        std::thread worker([] { Platform::Win32::ShowMessageBox("from a worker", "Warning"); });
        // The join returning proves that the worker did not wait for an answer. No events have
        // been pumped yet, so the count must still be 1; a dialog opened on the worker's own
        // thread would have made it 2.
        worker.join();
        EXPECT_EQ(shown.size(), 1u);
        // Pumping has to happen while the handler is still in scope, since the queued message is
        // to be shown through it.
        EXPECT_TRUE(PumpEventsUntil([&] { return shown.size() == 2; }));
    }
    Platform::Win32::ShowMessageBox("after", "Note");
    earlierInstallation.Release();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], wxString::FromUTF8("Fichier illisible \xC3\xA9|Error"));
    EXPECT_EQ(shown[1], "from a worker|Warning");
    EXPECT_EQ(earlier.captured, "after") << "the earlier handler is back";
}

TEST_F(DialogOnScreen, ShownModallyTheDialogIsDarkWithTheParentInItsCutCorners) {
    ModalDialog dialog(m_Frame, wxID_ANY, "Patient", wxDefaultPosition, wxSize(240, 160));
    wxImage shot;
    wxRect where;
    wxTimer timer;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // Give the window a few ticks to be mapped and painted.
        if (!dialog.IsShownOnScreen() || ++ticks < 5)
            return;
        // The timer is stopped first, because a further tick during the grab would end the modal
        // loop a second time.
        timer.Stop();
        where = dialog.GetScreenRect();
        // The 10 pixel margin on each side makes the shot 260 x 180 and brings some of the parent
        // into it, so the dialog's own pixel (0, 0) is found at (10, 10).
        shot = OrvaneTest::GrabScreen(wxRect(where.x - 10, where.y - 10, where.width + 20, where.height + 20));
        dialog.EndModal(wxID_CLOSE);
    });
    // The timer is started from the hook since ShowModal does not return until the dialog is
    // closed. wxID_NONE lets the real loop run, and the timer's handler ends it from within.
    ModalAnswer answer([&](wxDialog*) {
        timer.Start(60);
        return wxID_NONE;
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CLOSE);
    ASSERT_TRUE(shot.IsOk());
    OrvaneTest::SaveScreenshot(shot, "modal-dialog-over-white-frame");

    const wxRect parent = m_Frame->GetScreenRect();
    EXPECT_EQ(where.GetPosition(),
              wxPoint(parent.x + (parent.width - 240) / 2, parent.y + (parent.height - 160) / 2));
    // Shot coordinates: the dialog starts at (10, 10).
    struct Probe {
        int x, y;
        const char* what;
        bool white;
    };
    const Probe probes[] = {
        {10, 10, "the top-left corner, cut away", true},
        {10 + 239, 10, "the top-right corner, cut away", true},
        {10, 10 + 159, "the bottom-left corner, cut away", true},
        {10 + 239, 10 + 159, "the bottom-right corner, cut away", true},
        {5, 80, "the parent beside the dialog", true},
        {130, 90, "the body", false},
        {130, 14, "the header band", false},
        {10, 90, "the left rim", false},
        {130, 10 + 158, "the bottom edge", false},
    };
    // White adds up to 765 over the three channels. Dark points must stay below 300, an average of
    // 100, which leaves room for the shading of rim and header; the body is held to a stricter 60
    // afterwards.
    for (const Probe& p : probes) {
        const wxColour c = PixelOf(shot, p.x, p.y);
        if (p.white)
            EXPECT_TRUE(SameRgb(c, *wxWHITE)) << p.what;
        else
            EXPECT_LT(c.Red() + c.Green() + c.Blue(), 3 * 100) << p.what;
    }
    const wxColour body = PixelOf(shot, 130, 90);
    EXPECT_LT(body.Red() + body.Green() + body.Blue(), 3 * 20) << "a dark body";
}
