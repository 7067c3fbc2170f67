#pragma once

#include "Win32/ProcessResult.h"
#include "Win32/WatchedProcess.h"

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

// The full path of a program as it would be started; empty when there is none to start.
std::string FindProgram(const std::string& program);

// Starts the program and returns at once; true when it started. Nothing waits for it: the launcher's own
// thread reaps it as soon as it ends, so that it never stays behind defunct.
bool StartProcess(const std::string& program, const std::vector<std::string>& arguments);

// How RunProcess runs a program.
struct RunOptions {
    // Its standard output collected into the result, else written into this process's.
    bool captureOutput = false;
    // Its standard error collected into the result (the first 64 KiB), else written into this process's.
    bool captureErrors = false;
    // With captureOutput: each piece of the standard output as it comes, on the calling thread.
    std::function<void(const std::string& piece)> onOutput;
    // Called about every 50 ms until the end (the GUI keeps its window messages going that way).
    std::function<void()> whileWaiting;
};

// Runs the program and waits for its end.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const RunOptions& options);
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         bool captureOutput = false, const std::function<void()>& whileWaiting = {});

// Starts the program without waiting and watches it: its standard error is kept for its result, and
// it is reaped as soon as the caller sees it ended.
WatchedProcess StartWatchedProcess(const std::string& program, const std::vector<std::string>& arguments);

// Opens a web page (http, https, file or mailto), a document or a folder with the desktop's own handler
// (xdg-open), watched without waiting: its exit code and its own words tell whether it found a program
// to show the target. A file or folder goes by its absolute path; a target that would read as an option
// of the handler, or an empty one, is refused (not started, EINVAL).
WatchedProcess OpenWithDesktop(const std::string& target);

// Hands a started program's id to the launcher, whose thread reaps the program as soon as it has ended.
// Any thread.
void ReapWhenEnded(int pid);

} // namespace Platform::Win32
