#include "Win32/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Platform::Win32 {

bool SetCurrentThreadPriority(int priority) {
    int nice = 0;
    switch (priority) {
    case ThreadPriorityIdle:
        nice = 19;
        break;
    case ThreadPriorityLowest:
        nice = 10;
        break;
    case ThreadPriorityBelowNormal:
        nice = 5;
        break;
    case ThreadPriorityNormal:
        nice = 0;
        break;
    case ThreadPriorityAboveNormal:
        nice = -5;
        break;
    case ThreadPriorityHighest:
        nice = -10;
        break;
    case ThreadPriorityTimeCritical:
        nice = -20;
        break;
    default:
        return false;
    }
    // On Linux a thread id given as the process makes the nice value the thread's own.
    return setpriority(PRIO_PROCESS, id_t(gettid()), nice) == 0;
}

} // namespace Platform::Win32
