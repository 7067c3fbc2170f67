#pragma once

// The toolkit of a benchmark that needs windows, started once for the program under the name given
// (a plain application object; an X display is needed: xvfb-run) and ended once the benchmarks have run,
// as a program's own end ends it. False, with a line on the error output, when it did not start.
#include "BenchMain.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

// The toolkit's log on the standard error: without a target of the program's, a record of a library the
// benchmark runs (an implant update check with no server set) would show a box that nobody answers, and
// the benchmark would never end.
inline void LogToolkitToStandardError() {
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

inline bool StartToolkit(const char* name) {
    static const bool started = [name] {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(name), nullptr};
        // For the start itself, whose own records go there. The start deletes the target it finds at its
        // end and leaves none, so that the next record would make the toolkit's own, the boxes: set again
        // once it has started.
        LogToolkitToStandardError();
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv))
            return false;
        LogToolkitToStandardError();
        AtTheRunsEnd([] { wxEntryCleanup(); });
        return true;
    }();
    if (!started)
        std::fprintf(stderr, "The toolkit did not start: is there an X display (xvfb-run)?\n");
    return started;
}
