/*
 * Reports the progress of a long read from inside the read itself. The reader calls Waiting again
 * and again with its counts; the call shows or updates the dialog, lets it handle its events and
 * returns false once the user has cancelled. Ended closes the dialog and clears the state for the
 * next read. Cancellable scopes only raise a counter, which Waiting consults.
 */
#include "App/Windows/SeriesReadWait.h"

#include "App/Manager/AppManager.h"

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/thread.h>

namespace Velo {

namespace {

// How many Cancellable scopes live (GUI thread).
int& CancellableDepth() {
    // A count rather than a flag, so scopes can nest: when the inner of two ends, the depth is 1
    // and the wait can still be cancelled.
    static int depth = 0;
    return depth;
}

} // namespace

SeriesReadWait::Cancellable::Cancellable() {
    ++CancellableDepth();
}

SeriesReadWait::Cancellable::~Cancellable() {
    --CancellableDepth();
}

wxString SeriesReadWait::WaitText(int read, int total) {
    return wxString::Format(wxGetTranslation("Reading the headers of the series' files: %d of %d"), read, total);
}

bool SeriesReadWait::Waiting(int read, int total, std::chrono::milliseconds waited) {
    // Other threads are told to go on at once, before the dialog or the unguarded depth is
    // touched.
    if (!wxThread::IsMain() || wxTheApp == nullptr)
        return true;
    const bool cancellable = CancellableDepth() > 0;
    if (!m_Dialog.IsShown()) {
        // A wait of 99 ms shows nothing and one of 100 ms opens the dialog, so short reads do not
        // flash a window.
        if (waited < ShowAfter)
            return true;
        m_Dialog.Show(wxGetTranslation("Loading"), WaitText(read, total), "SeriesReadWaitDialog",
                      [this, cancellable](wxWindow* dialog, wxSizer* column) {
                          m_Gauge = new wxGauge(dialog, wxID_ANY, 100, wxDefaultPosition, wxSize(420, 16),
                                                wxGA_HORIZONTAL);
                          m_Gauge->SetBackgroundColour(*wxBLACK);
                          column->Add(m_Gauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 15);
                          if (cancellable)
                              WaitDialog::AddCancel(dialog, column, [this] { m_Cancelled = true; });
                      });
        if (AppManager::HasInstance())
            AppManager::GetInstance().Log(3, "Reading the headers of %d files: shown after %d ms", total,
                                          static_cast<int>(waited.count()));
    }
    const wxString text = WaitText(read, total);
    if (m_Dialog.Text()->GetLabel() != text)
        m_Dialog.Text()->SetLabel(text);
    // 37 files of 150 give 24, the fraction dropped. The 100LL keeps the product in 64 bits, and a
    // total of 0 gives 0 instead of a division by zero.
    const int value = total > 0 ? static_cast<int>(100LL * read / total) : 0;
    if (m_Gauge->GetValue() != value)
        m_Gauge->SetValue(value);
    // Only the dialog's paints, and its input where it can be cancelled: no timer, idle pass or queued
    // call of the program runs while the headers are read.
    m_Dialog.Yield(cancellable ? wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT : wxEVT_CATEGORY_UI);
    // Tested after the Yield, which is where the Cancel handler can run, so a press counts in this
    // same call. The second flag keeps the log to one line if Waiting is called again.
    if (m_Cancelled && !m_CancelLogged && AppManager::HasInstance()) {
        m_CancelLogged = true;
        AppManager::GetInstance().Log(3, "Reading the headers of %d files: cancelled after %d of them", total,
                                      read);
    }
    return !m_Cancelled;
}

void SeriesReadWait::Ended() {
    if (wxThread::IsMain()) {
        m_Dialog.Close();
        // The gauge is a child of the dialog's window, so only the pointer is dropped here. The
        // flags must be cleared too: a cancel left over would end the next read as soon as its
        // dialog showed.
        m_Gauge = nullptr;
        m_Cancelled = false;
        m_CancelLogged = false;
    }
}

} // namespace Velo
