/*
 * Tells the registered observers of progress and work events, synchronously on the calling thread.
 * One recursive lock covers the list, the progress and the message, so a setter can keep it while
 * NotifyProgress takes it again.
 */
#include "Manager/ImplantObservable.h"

#include "Manager/ImplantLibraryEvents.h"
#include "Manager/ImplantObserver.h"

namespace ImplantLibrary {

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;
} // namespace

int ImplantObservable::Percent(double progress) {
    // The cast truncates, so the added half rounds: 0.125 gives 13, 0.12 gives 12. Nothing clamps
    // the result: 1.2 gives 120.
    return static_cast<int>(progress * 100.0 + 0.5);
}

// Takes no lock itself; the caller must hold it so that percent and message belong together.
wxThreadEvent ImplantObservable::ProgressEvent() const {
    wxThreadEvent event(wxEVT_IMPLANT_PROGRESS, 0);
    event.SetInt(Percent(m_Progress));
    event.SetString(m_Message);
    return event;
}

void ImplantObservable::Register(ImplantObserver* observer) {
    Guard guard(m_Lock);
    m_Observers.push_back(observer);
    // Still under the lock, so no change slips between joining the list and this first report.
    wxThreadEvent event = ProgressEvent();
    observer->OnNotify(event);
}

void ImplantObservable::Unregister(ImplantObserver* observer) {
    Guard guard(m_Lock);
    m_Observers.remove(observer);
}

void ImplantObservable::SetMessage(const wxString& message) {
    Guard guard(m_Lock);
    m_Message = message;
    NotifyProgress();
}

void ImplantObservable::SetProgress(double progress) {
    Guard guard(m_Lock);
    m_Progress = progress;
    NotifyProgress();
}

wxString ImplantObservable::GetMessage() const {
    Guard guard(m_Lock);
    return m_Message;
}

double ImplantObservable::GetProgress() const {
    Guard guard(m_Lock);
    return m_Progress;
}

void ImplantObservable::NotifyProgress() {
    Guard guard(m_Lock);
    for (ImplantObserver* observer : m_Observers) {
        // Made anew for each observer, as OnNotify may alter the event it gets.
        wxThreadEvent event = ProgressEvent();
        observer->OnNotify(event);
    }
}

void ImplantObservable::Notify(wxEventType type) {
    Guard guard(m_Lock);
    for (ImplantObserver* observer : m_Observers) {
        // Only the type tells these events apart; integer and string keep their defaults.
        wxThreadEvent event(type, 0);
        observer->OnNotify(event);
    }
}

void ImplantObservable::NotifyWorkStarted() {
    Notify(wxEVT_IMPLANT_WORK_STARTED);
}

void ImplantObservable::NotifyWorkFinished() {
    Notify(wxEVT_IMPLANT_WORK_FINISHED);
}

void ImplantObservable::NotifyUpdatesAvailable() {
    Notify(wxEVT_IMPLANT_UPDATES_AVAILABLE);
}

} // namespace ImplantLibrary
