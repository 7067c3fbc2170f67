/*
 * Answers modal dialogs without a user and clicks and photographs real windows. A ModalAnswer is
 * registered as a hook for as long as it lives, and each dialog passes through its Enter, which
 * notes it and returns the callback's answer.
 */
#include "WindowsTesting.h"

#include "App/Look/Arts.h"

#include <wx/msgdlg.h>
#include <wx/uiaction.h>

namespace FcWindowsTesting {

ModalAnswer::ModalAnswer(std::function<int(wxDialog*)> answer) : m_Answer(std::move(answer)) {
    Register();
}

ModalAnswer::~ModalAnswer() {
    Unregister();
}

int ModalAnswer::Enter(wxDialog* dialog) {
    Shown shown;
    shown.title = dialog->GetTitle().utf8_string();
    // Only message boxes have a message and button style to note; another dialog is kept with its
    // title, an empty message and style 0.
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
        shown.message = box->GetMessage().utf8_string();
        shown.style = box->GetMessageDialogStyle();
    }
    m_Shown.push_back(shown);
    return m_Answer(dialog);
}

void WindowsTest::TearDown() {
    // The frame goes first, while the art its windows may draw with still exists.
    FrameTest::TearDown();
    VeloDesign::Arts::DestroyInstance();
}

void ClickOn(wxWindow* window, const wxPoint* offset) {
    const wxRect onScreen = window->GetScreenRect();
    const wxPoint at = offset != nullptr ? onScreen.GetPosition() + *offset
                                         : onScreen.GetPosition() + wxPoint(onScreen.width / 2, onScreen.height / 2);
    wxUIActionSimulator input;
    input.MouseMove(at);
    OrvaneTest::PumpEvents(80);
    input.MouseClick();
    OrvaneTest::PumpEvents(150);
}

wxImage ScreenshotOf(wxWindow* window, const std::string& name) {
    // Paints what is pending before the screen is read.
    window->Update();
    OrvaneTest::PumpEvents(100);
    const wxImage shot = OrvaneTest::GrabScreen(window->GetScreenRect());
    OrvaneTest::SaveScreenshot(shot, name);
    return shot;
}

} // namespace FcWindowsTesting
