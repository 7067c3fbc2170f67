#pragma once

// The toolkit of a benchmark that needs windows, started once for the program under the name given
// (the suite's application object; an X display is needed: xvfb-run) and ended once the benchmarks have run,
// as a program's own end ends it. False, with a line on the error output, when it did not start.
#include "BenchMain.h"

#include "Support/ProgramLog.h"

#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

// The application object is the suite's programs' own, whose traits make the toolkit's log target on the
// standard error whenever it has none (its start deletes the one it finds): without it, a record of a
// library the benchmark runs (an implant update check with no server set) would show a box that nobody
// answers, and the benchmark would never end.
inline bool StartToolkit(const char* name) {
    static const bool started = [name] {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(name), nullptr};
        wxApp::SetInstance(new VantelGUIFramework::Support::ProgramApp);
        if (!wxEntryStart(argc, argv))
            return false;
        AtTheRunsEnd([] { wxEntryCleanup(); });
        return true;
    }();
    if (!started)
        std::fprintf(stderr, "The toolkit did not start: is there an X display (xvfb-run)?\n");
    return started;
}
