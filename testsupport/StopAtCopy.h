#pragma once

#include "PreloadedLibrary.h"
#include "ScopedVariable.h"

#include <string>
#include <sys/types.h>

namespace OrvaneTest {

// For the object's life the programs this process starts meanwhile stop themselves (SIGSTOP, as a
// debugger stops a program) at their `count`-th copy of bytes into a file below the folder, through a
// small library of the tests' preloaded into them (the copies the suite's one writer makes inside the
// system): a test then kills the program in the middle of its copy, as a power cut or the system's end
// would, at a point it waited for rather than after a fixed pause. The environment is given back as it
// was when the object goes.
class StopAtCopy {
public:
    StopAtCopy(const std::string& folder, int count);
    StopAtCopy(const StopAtCopy&) = delete;
    StopAtCopy& operator=(const StopAtCopy&) = delete;

    // Whether the child (of this process) stopped within the seconds; false as well when it ended.
    static bool WaitUntilStopped(pid_t child, int seconds);

private:
    ScopedVariable m_Folder;
    ScopedVariable m_Count;
    PreloadedLibrary m_Library;
};

} // namespace OrvaneTest
