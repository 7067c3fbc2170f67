#pragma once

// The toolkit's log of a program of the suite set at the program's start: its records, of every thread,
// written on the standard error, never into the toolkit's own message boxes, which the toolkit makes
// for a GUI application that set no target of its own (a warning of a library on a worker thread would
// wait there for an answer nobody gives, a benchmark under a virtual display for ever). A program that
// keeps a log of its own puts its target over this one later. Main thread, before the toolkit starts.
namespace VantelGUIFramework::Support {

void WriteToolkitLogToStandardError();

} // namespace VantelGUIFramework::Support
