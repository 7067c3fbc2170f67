#include "App/Gallery/LoaderEvent.h"

#include <mutex>

namespace Gallery::Core {

wxDEFINE_EVENT(EVT_LOADER_STARTED, wxEvent);
wxDEFINE_EVENT(EVT_LOADER_FINISHED, wxEvent);
wxDEFINE_EVENT(EVT_LOADER_PROGRESS, wxEvent);

wxIMPLEMENT_DYNAMIC_CLASS(LoaderEvent, wxEvent);

LoaderNotificationHandler::LoaderNotificationHandler() = default;

LoaderNotificationHandler::~LoaderNotificationHandler() {
    m_BeingDestroyed = true;
}

void LoaderNotificationHandler::Post(const LoaderEvent& event) {
    // The toolkit's pending calls of one handler run in the order they were queued, on the GUI thread;
    // the handler's destruction drops those not yet run. The loading threads queue one at a time: the
    // toolkit makes some of its queueing state on first use without a lock of its own.
    static std::mutex posting;
    std::lock_guard<std::mutex> guard(posting);
    CallAfter([this, event]() { Dispatch(event); });
}

void LoaderNotificationHandler::Dispatch(const LoaderEvent& event) {
    if (m_BeingDestroyed)
        return;
    if (event.GetEventType() == EVT_LOADER_STARTED)
        OnLoadingStarted(event.GetThumbnail());
    else if (event.GetEventType() == EVT_LOADER_PROGRESS)
        OnLoadingProgress(event.GetThumbnail(), event.GetProgress());
    else if (event.GetEventType() == EVT_LOADER_FINISHED)
        OnLoadingFinished(event.GetThumbnail());
}

} // namespace Gallery::Core
