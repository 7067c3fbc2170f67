#pragma once

#include "Services/ServiceSlot.h"

namespace Visualization::Core {

class ILogReceiver;

// Where the rendering toolkit's messages go. Without a call the toolkit keeps its own output window;
// from the facade's creation on its warnings are off unless one of the two redirections was installed.
// A redirection also stops the toolkit's own logger from copying the messages to stderr.

// The form the program's start-up uses: the library's output window becomes the toolkit's (when it is
// not already) and the receiver is installed as the receiver service (CoreServices::ToolkitLogReceiver())
// until the token goes; then the toolkit's messages reach the receiver installed before, or nobody. No
// token, changing nothing, without a receiver.
Orvane::ServiceToken RedirectToolkitLog(ILogReceiver* receiver);
// The toolkit's messages go to the receiver (not owned) until the next InstallLogCallback or
// RemoveLogRedirection: a redirection whose token the library keeps. False, changing nothing, without
// a receiver.
bool InstallLogCallback(ILogReceiver* receiver);
// The toolkit's messages go to a text file, flushed after each message: a new file, or added to an
// existing one in append mode. False, changing nothing, without a file name.
bool InstallFileLog(const char* fileName, bool append);
// Warnings off and no redirection recorded; the installed window stays the toolkit's. A receiver set by
// InstallLogCallback gets nothing more.
void RemoveLogRedirection();
// The toolkit's global warning display, nothing else.
void EnableToolkitWarnings(bool on);
// Warnings off unless a redirection is installed.
void DisableToolkitWarningsUnlessRedirected();
bool IsToolkitLogRedirected();

} // namespace Visualization::Core
