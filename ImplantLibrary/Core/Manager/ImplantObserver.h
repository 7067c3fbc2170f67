#pragma once

class wxThreadEvent;

namespace ImplantLibrary {

// A receiver of the implant library's notifications (ImplantLibraryEvents.h). OnNotify runs on the
// sending thread, which may be a worker, with the observable's lock held: it must not register or
// unregister, and its whole work is to queue a copy of the event on its own handler (wxQueueEvent), so
// that the event is handled on the GUI thread.
class ImplantObserver {
public:
    virtual void OnNotify(wxThreadEvent& event) = 0;
    virtual ~ImplantObserver() = default;
};

} // namespace ImplantLibrary
