#pragma once

#include <wx/app.h>
#include <wx/apptrait.h>

class wxLog;

// The toolkit's log of a program of the suite: its records, of every thread, written on the standard
// error, never into the toolkit's own message boxes (a warning of a library on a worker thread would wait
// there for an answer nobody gives, a program under a virtual display for ever). The toolkit makes its
// target itself whenever none is set, through the application's traits: at the end of its start, which
// deletes whatever target the program had set before it, after the application's end, and wherever a
// program takes its own target away. So a program's application object makes these traits (or traits of
// its own derived from them), and a program that keeps a log of its own puts its target over the one they
// make.
namespace VantelGUIFramework::Support {

// The toolkit's traits of a GUI program of the suite, whose log target is the standard error.
class ProgramAppTraits : public wxGUIAppTraits {
public:
    wxLog* CreateLogTarget() override;
};

// The toolkit's application object of a program that has none of its own (its toolkit started only for
// its dialogs), with the traits above.
class ProgramApp : public wxApp {
protected:
    wxAppTraits* CreateTraits() override;
};

// For its life the toolkit's log goes nowhere, from every thread: the records of the other threads,
// which the toolkit keeps apart from the main thread's silence and passes on to the active target when
// the GUI thread flushes them, are taken by a target that keeps none, those still waiting flushed into it
// as it goes. The previous target comes back then. GUI thread.
class SilencedToolkitLog {
public:
    SilencedToolkitLog();
    ~SilencedToolkitLog();
    SilencedToolkitLog(const SilencedToolkitLog&) = delete;
    SilencedToolkitLog& operator=(const SilencedToolkitLog&) = delete;

private:
    wxLog* m_Previous;
};

} // namespace VantelGUIFramework::Support
