#pragma once

#include "App/Volume/VolumeLoad.h"

#include <wx/event.h>
#include <wx/string.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class VeloMedicalObject3DInfo;

namespace Velo {

// The patient dialog's load of a volume, without a window: the volume is made on the GUI thread (the
// registered volume goes first: one volume at a time) and filled on the load's thread while nothing
// else reaches it, the registry among them; the load's end comes back to the GUI thread as a call with
// the load's number, where Finish joins the thread and either registers the volume under its name or
// drops it. Each load has a new number, so the end of a load that was cancelled, or of an older one,
// finds nothing to finish. Going, it stops a load still running and waits for its thread.
//
// GUI thread; only the read runs on the load's thread, and the end is posted from there.
class LoadingThread : public wxEvtHandler {
public:
    // The volume reader on threads of the standard library, or the given reader and thread starter
    // (null: those).
    LoadingThread();
    explicit LoadingThread(std::unique_ptr<IVolumeReader> reader, VolumeLoad::ThreadStarter starter = nullptr);
    ~LoadingThread() override;

    // A new volume (from the registry) read from the files on a thread of its own; `ended` is called on
    // the GUI thread with the load's number once the read is over. The number (above 0), or 0 when no
    // volume could be made or no thread started: nothing then runs and `ended` is never called.
    int Start(const wxString& name, std::vector<std::string> files, std::function<void(int number)> ended);
    // Whether the load of that number runs, or has ended without being finished.
    bool IsCurrent(int number) const;
    bool IsRunning() const { return m_Running; }
    // The load of that number joined; its volume registered under its name when it was read, else
    // dropped. The reader's status (0 when the volume is registered; the reader's code, or -10 when
    // the registry refused the volume); -10 for a number that is not current. `modalityNotRecognised`
    // tells whether the files' modality was one the reader does not know.
    int Finish(int number, bool& modalityNotRecognised);
    // What the reader said was wrong with a file, naming it, when the load last finished failed for a
    // reason it names (pixel data cut short); empty otherwise.
    const std::string& GetFailure() const { return m_Failure; }
    // Stops the load running, waits for its thread and drops its volume; its end then finishes nothing.
    void Cancel();
    // Whether a load's end, once posted, is delivered ahead of the repaints the window system has
    // pending (they go after it), rather than once the GUI thread has nothing else to do. Off at
    // first: a window shown for the load should first have been drawn. An end posted while it was off
    // is delivered so when it is switched on (a short read that ended before the window's first paint
    // then waits for no repaint left after it, the parent's among them).
    void SetPromptEnd(bool prompt);

private:
    VolumeLoad m_Load;
    std::unique_ptr<VeloMedicalObject3DInfo> m_Volume;
    wxString m_Name;
    std::string m_Failure;
    std::function<void(int)> m_Ended;
    int m_Number = 0;
    bool m_Running = false;
    // Read by the load's thread as it posts the end, which it marks posted; the GUI thread, switching
    // the prompt end on, reads the mark: one of the two at least sees the other's.
    std::atomic<bool> m_PromptEnd{false};
    std::atomic<bool> m_EndPosted{false};
};

} // namespace Velo
