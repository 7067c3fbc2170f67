#pragma once

#include "SkinTest.h"

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/window.h>

// What the tests of the film composer's editing windows share: modal dialogs answered by a hook, real
// clicks through the X server, and the viewer's look given back at the end of each test.
namespace FcWindowsTesting {

// Answers every modal dialog shown while it lives with what `answer` returns, recording the dialogs'
// messages and titles (message boxes) in the order they were shown.
class ModalAnswer : public wxModalDialogHook {
public:
    explicit ModalAnswer(std::function<int(wxDialog*)> answer);
    ~ModalAnswer() override;

    struct Shown {
        std::string title;
        std::string message;
        long style = 0;
    };
    const std::vector<Shown>& Dialogs() const { return m_Shown; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxDialog*)> m_Answer;
    std::vector<Shown> m_Shown;
};

// A frame test that lets the viewer's look go after the frame, so that the next test makes it anew.
class WindowsTest : public SkinTesting::FrameTest {
protected:
    void TearDown() override;
};

// Moves the pointer over the middle of the window (or the offset from its top-left corner) and clicks
// the left button there, through the X server; the events run for a while after.
void ClickOn(wxWindow* window, const wxPoint* offset = nullptr);

// The window's area on screen as the X server shows it, saved for people to look at under `name`.
wxImage ScreenshotOf(wxWindow* window, const std::string& name);

} // namespace FcWindowsTesting
