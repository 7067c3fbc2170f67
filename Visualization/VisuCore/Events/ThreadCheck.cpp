/*
 * Reports a use on the wrong thread and ends the program. The message goes through a stream
 * because std::thread::id has a stream operator but no printf conversion.
 */
#include "VisuCore/Events/ThreadCheck.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace VisuThreadCheck {

void Fail(const char* what, std::thread::id owner) {
    std::ostringstream text;
    text << "VisuObject thread check: " << what << " on thread " << std::this_thread::get_id()
         << ", it belongs to thread " << owner
         << " (signals and their receivers stay on one thread; other threads post to it)\n";
    std::fputs(text.str().c_str(), stderr);
    // Pushed out first, since abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

} // namespace VisuThreadCheck
