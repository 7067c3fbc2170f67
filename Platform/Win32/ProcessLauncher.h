#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::Win32 {

// The one way the system starts another program: the program and a vector of arguments, handed to the
// program as they are (posix_spawn), never through a shell, so that no text of a path, a name or a
// reply can change what runs. The program gets /dev/null as its input and none of this process's
// descriptors beyond the standard three.
//
// The program is an absolute path, or a bare name looked for in the folders of PATH; relative folders
// of PATH (the current folder among them) are passed over, and a relative path with a folder part is
// refused: nothing is ever started from the current folder.

// What a run that was waited for came to.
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
};

// The full path of a program as it would be started; empty when there is none to start.
std::string FindProgram(const std::string& program);

// Starts the program and returns at once; true when it started. The finished programs are reaped at the
// next call of the launcher.
bool StartProcess(const std::string& program, const std::vector<std::string>& arguments);

// Runs the program and waits for its end. With `captureOutput` its standard output is collected, else
// it writes into this process's. `whileWaiting`, when given, is called about every 50 ms until the end
// (the GUI keeps its window messages going that way).
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         bool captureOutput = false, const std::function<void()>& whileWaiting = {});

// Opens a web page (http, https, file or mailto), a document or a folder with the desktop's own handler
// (xdg-open), without waiting. A file or folder goes by its absolute path; a target that would read as
// an option of the handler, or an empty one, is refused. True when the handler started.
bool OpenWithDesktop(const std::string& target);

} // namespace Platform::Win32
