#pragma once

#include <list>
#include <mutex>

#include <wx/event.h>
#include <wx/string.h>

namespace ImplantLibrary {

class ImplantObserver;

// The sender side of the implant library's notifications: a progress fraction (0 to 1) and a message,
// and the observers told of progress, of the start and end of a piece of work and of available library
// updates, each in registration order. Any thread may set and notify; the lock guards the observers,
// the progress and the message, and is held while the observers are told (Register and Unregister wait
// for a notification in progress). An observer unregisters before it goes: the observers are not owned.
class ImplantObservable {
public:
    ImplantObservable() = default;
    ImplantObservable(const ImplantObservable&) = delete;
    ImplantObservable& operator=(const ImplantObservable&) = delete;
    virtual ~ImplantObservable() = default;

    virtual void NotifyWorkStarted();
    virtual void NotifyWorkFinished();
    virtual void NotifyUpdatesAvailable();

    // Appends the observer (twice registered, told twice) and tells it at once the current progress
    // and message.
    void Register(ImplantObserver* observer);
    // Removes every entry of the observer.
    void Unregister(ImplantObserver* observer);
    // Each replaces its value, then tells the observers the progress. Senders set the message first.
    void SetMessage(const wxString& message);
    void SetProgress(double progress);
    wxString GetMessage() const;
    double GetProgress() const;
    void NotifyProgress();

    // The percent a progress fraction shows: rounded half up.
    static int Percent(double progress);

private:
    wxThreadEvent ProgressEvent() const;
    void Notify(wxEventType type);

    mutable std::recursive_mutex m_Lock;
    std::list<ImplantObserver*> m_Observers;
    double m_Progress = 0.0;
    wxString m_Message;
};

} // namespace ImplantLibrary
