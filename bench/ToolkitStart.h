#pragma once

// The toolkit of a benchmark that needs windows, started once for the program under the name given
// (a plain application object; an X display is needed: xvfb-run). False, with a line on the error
// output, when it did not start.
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

inline bool StartToolkit(const char* name) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    // The toolkit's log on the standard error before the toolkit starts: without a target of the
    // program's, a warning of a library the benchmark runs (an implant update check) would show a box
    // that nobody answers, and the benchmark would never end.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new wxApp);
    if (wxEntryStart(argc, argv))
        return true;
    std::fprintf(stderr, "The toolkit did not start: is there an X display (xvfb-run)?\n");
    return false;
}
