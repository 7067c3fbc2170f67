// The toolkit started as a program of the suite without an application object of its own starts it (the
// suite's application object and traits), then a warning of the main thread and one of a worker thread,
// the log flushed; "silenced" does the same under the log's silence, then one more warning once the
// silence is gone. Each record that reaches the log's target is on the standard error; "ended" on the
// standard output at the end. A record that went into a box of the toolkit's would hold the flush until
// someone answers it: the alarm ends the program then.
#include "Support/ProgramLog.h"

#include <wx/init.h>
#include <wx/log.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

void WarnFromBothThreads() {
    wxLogWarning("a warning of the main thread");
    std::thread worker([] { wxLogWarning("a warning of a worker thread"); });
    worker.join();
    wxLog::FlushActive();
}

} // namespace

int main(int argc, char** argv) {
    ::alarm(60);
    const bool silenced = argc > 1 && std::strcmp(argv[1], "silenced") == 0;
    wxApp::SetInstance(new VantelGUIFramework::Support::ProgramApp);
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv))
        return 2;
    if (silenced) {
        // The target the toolkit makes when it first flushes its log, as at a program's first idle.
        wxLog::FlushActive();
        {
            const VantelGUIFramework::Support::SilencedToolkitLog silence;
            WarnFromBothThreads();
        }
        wxLogWarning("a warning once the silence is gone");
        wxLog::FlushActive();
    } else {
        WarnFromBothThreads();
    }
    std::puts("ended");
    std::fflush(stdout);
    wxEntryCleanup();
    return 0;
}
