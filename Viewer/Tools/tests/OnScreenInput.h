#pragma once

// What the tools' tests on an X server of their own share: showing a window and waiting until the
// server shows it, and clicking a control with real input.
#include "GuiTest.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ToolsTest {

inline wxPoint CentreOf(const wxWindow& window) {
    const wxRect rect = window.GetScreenRect();
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// The pixels of a part of a picture whose red, green and blue add up to more than the sum given.
inline int CountBright(const wxImage& image, const wxRect& rect, int sum = 150) {
    int count = 0;
    for (int y = std::max(rect.y, 0); y <= rect.GetBottom() && y < image.GetHeight(); ++y)
        for (int x = std::max(rect.x, 0); x <= rect.GetRight() && x < image.GetWidth(); ++x)
            count += image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) > sum ? 1 : 0;
    return count;
}

// Lays the window out, shows it and waits until it is on screen; false when it never shows.
inline bool ShowOnScreen(wxWindow* window, int settleMs = 200) {
    window->Layout();
    window->Show();
    if (!OrvaneTest::PumpEventsUntil([window] { return window->IsShownOnScreen(); }))
        return false;
    OrvaneTest::PumpEvents(settleMs);
    return true;
}

inline void ClickOn(wxUIActionSimulator& input, wxWindow* window) {
    ASSERT_NE(window, nullptr);
    input.MouseMove(CentreOf(*window));
    OrvaneTest::PumpEvents(80);
    input.MouseClick();
    OrvaneTest::PumpEvents(200);
}

// Steps played one after the other inside a dialog's modal loop, each tried again at every tick until
// it answers true; the dialog is ended with cancel when they outlast a minute and a half.
class ModalSteps {
public:
    using Step = std::function<bool()>;
    ModalSteps() {
        m_Timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    }
    void Add(const std::string& what, Step step) { m_Steps.push_back({what, std::move(step)}); }
    // The steps start on the dialog (from its modal hook, as it enters its loop).
    void Begin(wxDialog& dialog) {
        m_Dialog = &dialog;
        m_Start = std::chrono::steady_clock::now();
        m_Timer.StartOnce(60);
    }
    void Stop() { m_Timer.Stop(); }
    bool IsDone() const { return m_Next >= m_Steps.size(); }
    std::string Pending() const { return IsDone() ? std::string() : m_Steps[m_Next].what; }

private:
    void Tick() {
        if (m_Dialog == nullptr || m_Busy)
            return;
        m_Busy = true;
        while (m_Next < m_Steps.size() && m_Steps[m_Next].step())
            ++m_Next;
        m_Busy = false;
        if (IsDone())
            return;
        if (std::chrono::steady_clock::now() - m_Start > std::chrono::seconds(90)) {
            ADD_FAILURE() << "the dialog never got past: " << Pending();
            if (m_Dialog->IsModal())
                m_Dialog->EndModal(wxID_CANCEL);
            return;
        }
        // Counted from the tick's end: a repeating timer whose steps take longer than its period (a
        // screenshot in a slow build) is due again at once and, above the toolkit's drawing in the main
        // loop's priorities, would keep the dialog from ever drawing.
        m_Timer.StartOnce(60);
    }
    struct Entry {
        std::string what;
        Step step;
    };
    std::vector<Entry> m_Steps;
    size_t m_Next = 0;
    wxDialog* m_Dialog = nullptr;
    wxTimer m_Timer;
    std::chrono::steady_clock::time_point m_Start;
    bool m_Busy = false;
};

} // namespace ToolsTest
