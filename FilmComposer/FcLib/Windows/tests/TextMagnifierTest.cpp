// The text editor panel and the text magnifier dialog: the copy they edit (font size kept within 4 and
// 96, the scale that fills the panel, the alignment stored and reselected), the text control's
// settings command that opens the dialog and takes the copy back only on OK, and the dialog as it shows
// on an X server of the test's own, answered through the toolkit's modal dialog hook.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml.h>
#include <wx/app.h>
#include <wx/clrpicker.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "Art/ArtProvider.h"
#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"
#include "FcLib/Controls/CtrlText.h"
#include "FcLib/Document/FCArtProvider.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/CompositionSerializer.h"
#include "FcLib/Windows/TextEditor.h"
#include "FcLib/Windows/TextMagnifier.h"
#include "FcLib/Windows/FilmComposerDialogs.h"
#include "GuiTest.h"

using namespace FcLib;

namespace {

class TextMagnifying : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_GuiAvailable)
            GTEST_SKIP() << "no X display";
        // The handler list is shared by the whole process, so a handler that an earlier test added
        // is still there and is not added again.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        // Push hands the provider over to wxArtProvider and puts it first in the search, so the
        // film's art is asked for before the suite's. The pointers are kept to let TearDown delete
        // just these two.
        wxArtProvider::Push(m_Suite = new VantelGUIFramework::Managers::ArtProvider);
        wxArtProvider::Push(m_Film = new FCArtProvider);
        m_Window = new wxFrame(nullptr, wxID_ANY, "page editor", wxPoint(20, 20), wxSize(900, 600));
        m_Window->Show();
        wxTheApp->SetTopWindow(m_Window);
        page = new ParameterPage(&document);
        page->SetRectFields(0, 0, 210, 297);
        document.AppendChild(page);
        frame = new ParameterFrameText(nullptr, static_cast<DataObjectPool*>(nullptr), page);
        page->AppendChild(frame);
        frame->SetRectFields(20, 30, 120, 30);
        frame->SetAlignment("left");
        frame->SetText("Bay Clinic");
        frame->SetTextColour(wxColour(255, 220, 0));
        frame->SetBackgroundColour(wxColour(16, 32, 96));
        // The font is a copy. Changing its size does nothing to the frame until SetFont gives it
        // back.
        wxFont font = frame->GetFont();
        font.SetPointSize(12);
        frame->SetFont(font);
    }
    // googletest runs TearDown even when SetUp skipped, and then there is no window and no art
    // provider to remove.
    void TearDown() override {
        if (m_Window == nullptr)
            return;
        wxTheApp->SetTopWindow(nullptr);
        // Destroy on a top-level window is put off until the event loop is idle. The events are
        // pumped so that the window is gone before the art providers it may draw with are deleted.
        m_Window->Destroy();
        OrvaneTest::PumpEvents(50);
        wxArtProvider::Delete(m_Film);
        wxArtProvider::Delete(m_Suite);
    }
    // The frame as its template element says it: every property the magnifier may change.
    static std::string Written(ParameterFrameText* text) {
        const CompositionSerializer writer(true);
        TiXmlPrinter printer;
        writer.WriteTextFrameElement(text)->Accept(&printer);
        return printer.CStr();
    }

    wxFrame* m_Window = nullptr;
    ParameterRoot document;
    ParameterPage* page = nullptr;
    ParameterFrameText* frame = nullptr;

private:
    wxArtProvider* m_Suite = nullptr;
    wxArtProvider* m_Film = nullptr;
};

// Sends the control the event its own click would send.
void Send(wxWindow* control, wxEventType type, int value = 0) {
    // The id and the event object are both set, so a handler bound to either finds the event. The
    // value travels in the event's integer, which wxCommandEvent returns from GetSelection and, as
    // a truth value, from IsChecked. ProcessEvent runs the handlers at once, so their effect can
    // be checked as soon as Send returns.
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
}

void PickColour(VantelGUIFramework::Basics::ColourPicker* picker, const wxColour& colour) {
    // The colour is set before the event goes out, so a handler may read it from the picker or
    // from the event and gets the same one.
    picker->SetColour(colour);
    wxColourPickerEvent event(picker, picker->GetId(), colour);
    picker->GetEventHandler()->ProcessEvent(event);
}

void Type(TextEditor* editor, const std::string& text) {
    // One character event is sent for each byte, so the text must be plain ASCII. A character of
    // several bytes would arrive as several separate keys.
    for (const char c : text) {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = c;
        key.m_uniChar = static_cast<wxChar>(c);
        key.SetEventObject(editor);
        editor->GetEventHandler()->ProcessEvent(key);
    }
}

// Answers the text magnifier: `edit` works on it as the user would, then it ends with the answer,
// without being shown.
class MagnifierAnswer : public wxModalDialogHook {
public:
    // The hook works from here until the object is destroyed, so the scope of a MagnifierAnswer
    // decides which dialogs it answers.
    MagnifierAnswer(std::function<void(TextMagnifier&)> edit, int answer) : m_Edit(std::move(edit)), m_Answer(answer) {
        Register();
    }
    ~MagnifierAnswer() override { Unregister(); }
    // How many magnifiers were answered. Tests check it because a command that opened no dialog
    // would also leave the frame unchanged, and the cancel case would then pass without testing
    // anything.
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override {
        auto* magnifier = dynamic_cast<TextMagnifier*>(dialog);
        // wxID_NONE tells the toolkit to show the dialog as usual, so a dialog of another kind is
        // not answered by mistake. Any other value becomes the result of ShowModal without the
        // dialog appearing.
        if (magnifier == nullptr)
            return wxID_NONE;
        ++shown;
        m_Edit(*magnifier);
        return m_Answer;
    }
    // The base class requires this override. There is nothing to undo here, as Enter leaves no
    // state that depends on the dialog's end.
    void Exit(wxDialog*) override {}

private:
    std::function<void(TextMagnifier&)> m_Edit;
    int m_Answer;
};

// The edits of the settings command's cases: size up twice, right alignment, one line, bold,
// underline, colours, two characters typed at the end.
void EditEverything(TextMagnifier& dialog) {
    // Each click adds one point, so the fixture's 12 becomes 14.
    Send(dialog.GetIncreaseButton(), wxEVT_BUTTON);
    Send(dialog.GetIncreaseButton(), wxEVT_BUTTON);
    // Entry 2 is "Right". Here and for the boxes and toggles below, the control gets its new state
    // first and the event follows, as after a real click, so a handler can read either one.
    dialog.GetAlignmentChooser()->SetSelection(2);
    Send(dialog.GetAlignmentChooser(), wxEVT_COMBOBOX, 2);
    dialog.GetMultiLineBox()->SetValue(false);
    Send(dialog.GetMultiLineBox(), wxEVT_CHECKBOX, 0);
    dialog.GetBoldToggle()->SetValue(true);
    Send(dialog.GetBoldToggle(), wxEVT_TOGGLEBUTTON, 1);
    dialog.GetUnderlineToggle()->SetValue(true);
    Send(dialog.GetUnderlineToggle(), wxEVT_TOGGLEBUTTON, 1);
    PickColour(dialog.GetTextColourPicker(), *wxWHITE);
    PickColour(dialog.GetBackgroundColourPicker(), *wxBLACK);
    TextEditor* editor = dialog.GetEditor();
    // The caret goes behind the last character of the edited copy, position 10 for "Bay Clinic".
    // Typed characters go in at the caret, so the result depends on this.
    editor->GetTextControl()->SetCaret(static_cast<int>(editor->GetFrame()->GetText().length()));
    Type(editor, " Jr");
}

} // namespace

TEST_F(TextMagnifying, TheFontSizeStaysWithinFourAndNinetySixPoints) {
    struct Case {
        int size, delta, result;
    };
    // The first two cases start on a limit and must stay there. The last one reaches the lower
    // limit by a normal step, 5 to 4, and the two from 12 move freely.
    for (const Case& c : {Case{96, 1, 96}, Case{4, -1, 4}, Case{12, 1, 13}, Case{12, -1, 11}, Case{5, -1, 4}}) {
        wxFont font = frame->GetFont();
        font.SetPointSize(c.size);
        frame->SetFont(font);
        // The editor is a child of m_Window but lives on the stack. It must be destroyed before
        // the window, which would otherwise delete it as one of its children. The end of each pass
        // sees to that, and each case starts with a new copy.
        TextEditor editor(m_Window);
        editor.SetFrame(frame);
        EXPECT_EQ(editor.ChangeFontSize(c.delta), c.result) << c.size << " " << c.delta;
        EXPECT_EQ(editor.GetFrame()->GetFont().GetPointSize(), c.result);
        EXPECT_EQ(frame->GetFont().GetPointSize(), c.size) << "the page's frame is left alone";
    }
}

TEST_F(TextMagnifying, AnEmptyEditorChangesNothing) {
    // SetFrame is not called, so there is no copy to work on. A size change answers -1, the scale
    // is the neutral 1.0, and the setters and the typed key must pass without a frame to write to.
    TextEditor editor(m_Window);
    EXPECT_EQ(editor.ChangeFontSize(1), -1);
    editor.SetBold(true);
    editor.SetAlignment(2);
    editor.SetColours(*wxRED, *wxGREEN);
    Type(&editor, "x");
    EXPECT_EQ(editor.GetFrame(), nullptr);
    EXPECT_EQ(editor.ComputeScale(), 1.0);
}

TEST_F(TextMagnifying, AClickPlacesTheCaretAndKeysEditTheCopyOnly) {
    TextEditor editor(m_Window);
    editor.SetSize(wxSize(620, 220));
    editor.SetFrame(frame);
    CtrlText* control = editor.GetTextControl();
    // The caret starts away from 0, so the later check for 0 proves that the click moved it.
    control->SetCaret(5);
    // A click just inside the box's left edge, on the first line, puts the caret before the first
    // character.
    const wxPoint origin = editor.GetTextOrigin();
    // The release of the button is what places the caret. No press is sent before it.
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetPosition(origin + wxPoint(2, 4));
    click.SetEventObject(&editor);
    editor.GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(control->GetCaret(), 0);
    EXPECT_TRUE(control->HasFocus());
    // The characters go in at the caret the click has set, position 0, so they land in front of
    // "Bay Clinic".
    Type(&editor, "A ");
    EXPECT_EQ(editor.GetFrame()->GetText(), "A Bay Clinic");
    EXPECT_EQ(frame->GetText(), "Bay Clinic") << "the page's frame is left alone";
}

TEST_F(TextMagnifying, AFrameFillsThePanelLessTenPixelsOnEachSide) {
    struct Case {
        wxSize frame, panel;
        double scale;
    };
    // The scale is the smaller of the two ratios after 20 pixels are taken from each panel
    // dimension. In the first case both ratios are 2. In the second, width gives 400 / 200 = 2 and
    // height 400 / 100 = 4, so width decides. In the third, width gives 4 and height 100 / 100 =
    // 1, so height decides.
    for (const Case& c : {Case{wxSize(200, 100), wxSize(420, 220), 2.0}, Case{wxSize(200, 100), wxSize(420, 420), 2.0},
                          Case{wxSize(100, 100), wxSize(420, 120), 1.0}}) {
        // The position (30, 40) is not zero, so the check on the copy's rectangle shows that the
        // copy was moved to the origin.
        frame->SetRectFields(30, 40, c.frame.x, c.frame.y);
        TextEditor editor(m_Window);
        editor.SetSize(c.panel);
        // The arithmetic below uses the panel size as the client size, which holds only if the
        // editor has no border.
        ASSERT_EQ(editor.GetClientSize(), c.panel);
        editor.SetFrame(frame);
        EXPECT_DOUBLE_EQ(editor.GetScale(), c.scale) << c.frame.x << "x" << c.frame.y << " in " << c.panel.x;
        const wxRect copy = editor.GetFrame()->GetRect();
        EXPECT_EQ(copy, wxRect(0, 0, c.frame.x, c.frame.y)) << "the copy sits at the origin";
        const wxRect drawn = editor.GetTextControl()->GetRect();
        EXPECT_EQ(drawn.GetSize(), wxSize(static_cast<int>(c.frame.x * c.scale), static_cast<int>(c.frame.y * c.scale)));
        // What the frame leaves free is split evenly. The second case draws 400 x 200 in 420 x
        // 420, so the text starts at (10, 110). The third draws 100 x 100 in 420 x 120 and starts
        // at (160, 10).
        EXPECT_EQ(editor.GetTextOrigin(), wxPoint((c.panel.x - drawn.width) / 2, (c.panel.y - drawn.height) / 2));
        // Giving the panel the frame's own colour moves the origin by one pixel each way, in the
        // first case from (10, 10) to (9, 9). The scale and the drawn size used in the check are
        // those from before the change.
        editor.SetBackgroundColour(frame->GetBackgroundColour());
        EXPECT_EQ(editor.GetTextOrigin(), wxPoint((c.panel.x - drawn.width) / 2 - 1, (c.panel.y - drawn.height) / 2 - 1))
            << "one pixel up and left on a panel of the frame's colour";
    }
}

TEST_F(TextMagnifying, TheToolsShowTheFrameAndRightIsStoredAndReselected) {
    FilmComposerDialogs dialogs;
    // The token is held for the rest of the test. As it is declared after `dialogs`, it is
    // destroyed first, while the object it was given still exists.
    const auto token = Services::ControlDialogs().Install(&dialogs);
    {
        TextMagnifier dialog(m_Window, wxID_ANY, "text Magnifier Tool");
        dialog.LoadFrame(frame);
        // The dialog takes nine tenths of its parent's client area, with the fraction cut off and
        // not rounded.
        EXPECT_EQ(dialog.GetSize(), wxSize(static_cast<int>(m_Window->GetClientSize().x * 0.9),
                                           static_cast<int>(m_Window->GetClientSize().y * 0.9)));
        EXPECT_EQ(dialog.GetAlignmentChooser()->GetCount(), 3u);
        EXPECT_EQ(dialog.GetAlignmentChooser()->GetString(2), "Right");
        EXPECT_EQ(dialog.GetAlignmentChooser()->GetSelection(), 0) << "left";
        EXPECT_EQ(dialog.GetSizeLabel()->GetLabel(), "12");
        EXPECT_TRUE(dialog.GetMultiLineBox()->IsChecked());
        EXPECT_FALSE(dialog.GetBoldToggle()->GetValue());
        EXPECT_EQ(dialog.GetTextColourPicker()->GetColour(), wxColour(255, 220, 0));
        EXPECT_EQ(dialog.GetTextColourPicker()->GetBorderColour(), *wxWHITE);
        EXPECT_EQ(dialog.GetBackgroundColourPicker()->GetColour(), wxColour(16, 32, 96));
    }
    // The check inside the edit sees the copy before the dialog ends. The check after Execute sees
    // the page's frame, so together they follow the alignment from the chooser to the copy and on
    // to the page.
    MagnifierAnswer answer(
        [](TextMagnifier& dialog) {
            dialog.GetAlignmentChooser()->SetSelection(2);
            Send(dialog.GetAlignmentChooser(), wxEVT_COMBOBOX, 2);
            EXPECT_EQ(dialog.GetEditedFrame()->GetAlignment(), "right");
        },
        wxID_OK);
    TextSettings(frame).Execute();
    EXPECT_EQ(frame->GetAlignment(), "right");
    // A new dialog has no memory of the earlier choice, so entry 2 can come only from the
    // alignment stored in the frame. This one is never run with ShowModal, so the hook, still
    // registered, does not touch it.
    TextMagnifier again(m_Window, wxID_ANY, "text Magnifier Tool");
    again.LoadFrame(frame);
    EXPECT_EQ(again.GetAlignmentChooser()->GetSelection(), 2) << "right is chosen again";
}

TEST_F(TextMagnifying, CancelLeavesTheFrameAsItWasAndOkTakesTheEdits) {
    FilmComposerDialogs dialogs;
    const auto token = Services::ControlDialogs().Install(&dialogs);
    // The written element holds the frame's properties in one string, so one comparison covers all
    // the edits at once.
    const std::string before = Written(frame);
    {
        // The hook has a block of its own, so it is unregistered before the next one with the
        // other answer is made.
        MagnifierAnswer cancel(EditEverything, wxID_CANCEL);
        TextSettings(frame).Execute();
        ASSERT_EQ(cancel.shown, 1);
    }
    EXPECT_EQ(Written(frame), before) << "nothing of the edits reaches the page";
    // Taken after the cancelled run, so the rise checked below can come only from the OK.
    const int stamp = frame->GetTimeStamp();
    {
        MagnifierAnswer ok(EditEverything, wxID_OK);
        TextSettings(frame).Execute();
        ASSERT_EQ(ok.shown, 1);
    }
    EXPECT_GT(frame->GetTimeStamp(), stamp);
    EXPECT_EQ(frame->GetFont().GetPointSize(), 14);
    EXPECT_EQ(frame->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(frame->GetFont().GetUnderlined());
    // Italic is the one style that EditEverything leaves alone, so it must come back unchanged
    // with the rest of the font.
    EXPECT_EQ(frame->GetFont().GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(frame->GetAlignment(), "right");
    EXPECT_FALSE(frame->IsMultiLine());
    EXPECT_EQ(frame->GetTextColour(), *wxWHITE);
    EXPECT_EQ(frame->GetBackgroundColour(), *wxBLACK);
    EXPECT_EQ(frame->GetText(), "Bay Clinic Jr");
    // The edited copy lies at (0, 0), so taking the copy back must bring its properties but not
    // its position.
    EXPECT_EQ(frame->GetRect(), wxRect(20, 30, 120, 30)) << "the frame keeps its place";
}

TEST_F(TextMagnifying, TheDialogShowsTheFrameEnlargedAndOkClosesIt) {
    // The simulated mouse and the screenshots act on the whole display. On a shared one they could
    // click on, or record, windows that do not belong to the test.
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "screenshots and clicks need an X server of the test's own";
    TextMagnifier dialog(m_Window, wxID_ANY, "text Magnifier Tool");
    dialog.LoadFrame(frame);
    wxImage editorShot, dialogShot;
    wxRect editorRect;
    int step = 0;
    wxTimer timer;
    // ShowModal does not return until the dialog ends, so the timer, which fires inside the
    // dialog's own event loop, does the work meanwhile. Ticks before the dialog is on screen are
    // not counted.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!dialog.IsShownOnScreen())
            return;
        // The count goes up before any work is done. wxYield below can let another tick in, and
        // that tick then takes the next number instead of repeating this step.
        ++step;
        if (step == 2) {
            // A real click on "+" makes the text larger.
            wxUIActionSimulator input;
            wxWindow* plus = dialog.GetIncreaseButton();
            input.MouseMove(plus->GetScreenRect().GetPosition() + plus->GetSize() / 2);
            // The pointer's move is handled before the button is pressed, so the click meets a
            // control that knows the pointer is over it.
            wxYield();
            input.MouseClick();
        } else if (step == 8) {
            // Six ticks of 100 ms after the click on "+", which leaves time for the repaint. The
            // shots must be taken before the next step closes the dialog.
            editorRect = dialog.GetEditor()->GetScreenRect();
            editorShot = OrvaneTest::GrabScreen(editorRect);
            dialogShot = OrvaneTest::GrabScreen(dialog.GetScreenRect());
        } else if (step == 9) {
            wxUIActionSimulator input;
            wxWindow* ok = dialog.FindWindow(wxID_OK);
            input.MouseMove(ok->GetScreenRect().GetPosition() + ok->GetSize() / 2);
            wxYield();
            input.MouseClick();
        } else if (step > 60) {
            // A way out after about six seconds if the click on OK had no effect. Without it
            // ShowModal would never return. The answer wxID_ABORT then fails the check below.
            dialog.EndModal(wxID_ABORT);
        }
    });
    timer.Start(100);
    const int answer = dialog.ShowModal();
    // The handler holds references to this function's locals and would go on firing, so the timer
    // stops before the results are read.
    timer.Stop();
    EXPECT_EQ(answer, wxID_OK) << "the OK button ends the dialog";
    // If the dialog closed before step 8 there is no image. The test must stop here, since the
    // checks below read its pixels.
    ASSERT_TRUE(editorShot.IsOk());
    OrvaneTest::SaveScreenshot(dialogShot, "text-magnifier");
    EXPECT_EQ(dialog.GetEditedFrame()->GetFont().GetPointSize(), 13) << "the click on +";
    EXPECT_EQ(dialog.GetSizeLabel()->GetLabel(), "13");

    const auto pixel = [&](int x, int y) {
        return wxColour(editorShot.GetRed(x, y), editorShot.GetGreen(x, y), editorShot.GetBlue(x, y));
    };
    const int w = editorShot.GetWidth(), h = editorShot.GetHeight();
    EXPECT_EQ(pixel(2, h / 2), wxColour(192, 192, 192)) << "the light grey edge";
    // (7, 7) lies past the grey edge but within the ten pixels that the frame leaves free on each
    // side.
    EXPECT_EQ(pixel(7, 7), *wxBLACK) << "the black area around a frame that is not black";
    // The frame's box, enlarged and centred: its colour at the middle of its edges, its text's
    // colour inside it.
    const wxPoint origin = dialog.GetEditor()->GetTextOrigin();
    // Both parts are in the editor's own coordinates. The screenshot starts at the editor's top
    // left corner, so they also serve as pixel positions in it.
    const wxRect box(origin, dialog.GetEditor()->GetTextControl()->GetRect().GetSize());
    EXPECT_GT(box.width, 400) << "the 120 mm frame fills most of the panel";
    // Three pixels in from the edges is still inside the box and away from the text, so just the
    // background colour is expected.
    EXPECT_EQ(pixel(box.x + 3, box.y + box.height - 3), wxColour(16, 32, 96));
    EXPECT_EQ(pixel(box.x + box.width - 3, box.y + box.height / 2), wxColour(16, 32, 96));
    // Smoothed letter edges mix yellow with the dark blue, so pixels count when they are mostly
    // yellow, not when they match exactly. The background (16, 32, 96) fails all three limits and
    // is never counted.
    int textPixels = 0;
    for (int y = box.y; y < box.GetBottom() && y < h; ++y)
        for (int x = box.x; x < box.GetRight() && x < w; ++x) {
            const wxColour c = pixel(x, y);
            textPixels += c.Red() > 200 && c.Green() > 160 && c.Blue() < 80;
        }
    EXPECT_GT(textPixels, 200) << "the yellow text is drawn in the box";
    // The two colour swatches of the tool row show the frame's colours.
    for (const auto& [picker, colour] : {std::make_pair(dialog.GetTextColourPicker(), wxColour(255, 220, 0)),
                                         std::make_pair(dialog.GetBackgroundColourPicker(), wxColour(16, 32, 96))}) {
        const wxRect swatch = picker->GetScreenRect();
        ASSERT_GE(swatch.width, 20);
        // The middle of the swatch is a screen position. Taking off the dialog's own position
        // turns it into a position in the dialog's screenshot. The dialog is hidden by now but not
        // destroyed, so both rectangles can still be asked for.
        const wxPoint middle = swatch.GetPosition() + swatch.GetSize() / 2 - dialog.GetScreenRect().GetPosition();
        EXPECT_EQ(wxColour(dialogShot.GetRed(middle.x, middle.y), dialogShot.GetGreen(middle.x, middle.y),
                           dialogShot.GetBlue(middle.x, middle.y)),
                  colour);
    }
}
