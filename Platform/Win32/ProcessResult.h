#pragma once

#include <string>

namespace Platform::Win32 {

// What a run of another program came to.
struct ProcessResult {
    // False when the program could not be found or started; the other fields are then empty but the
    // error.
    bool started = false;
    // Why the program did not start, as the system says it: ENOENT when there is no such program,
    // EACCES when the file is there but may not be run (not executable, a folder, a medium mounted
    // without execution); 0 once started.
    int error = 0;
    // The exit code; -1 when the program ended by a signal.
    int exitCode = -1;
    // The standard output, when it was asked for.
    std::string output;
    // The standard error, when it was asked for (the first 64 KiB of it).
    std::string errorOutput;
};

} // namespace Platform::Win32
