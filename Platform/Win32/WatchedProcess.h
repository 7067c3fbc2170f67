#pragma once

#include "Win32/ProcessResult.h"

#include <string>
#include <vector>

namespace Platform::Win32 {

// A program started through the launcher without waiting (StartWatchedProcess), whose end is watched:
// the caller asks now and then whether it has ended, and once it has it is reaped at once; its exit code
// and what it wrote on its standard error then tell how it went. One let go while it still runs is left
// to the launcher, which reaps it once it ends. One thread at a time.
class WatchedProcess {
public:
    WatchedProcess() = default;
    // One that did not start, for the system's reason (an errno value).
    explicit WatchedProcess(int error);
    WatchedProcess(WatchedProcess&& other) noexcept;
    WatchedProcess& operator=(WatchedProcess&& other) noexcept;
    WatchedProcess(const WatchedProcess&) = delete;
    WatchedProcess& operator=(const WatchedProcess&) = delete;
    ~WatchedProcess();

    // False when the program could not be started: the result's error says why.
    bool Started() const { return m_Result.started; }
    // Whether the program has ended (or never started), without waiting.
    bool HasEnded();
    // How it went once it has ended: its exit code and its standard error's text; why it did not start.
    const ProcessResult& Result() const { return m_Result; }

private:
    friend WatchedProcess StartWatchedProcess(const std::string& program,
                                              const std::vector<std::string>& arguments);
    // A started program and the memory file its standard error goes into.
    WatchedProcess(int pid, int errors);
    void Release();

    int m_Pid = -1;
    int m_Errors = -1;
    ProcessResult m_Result;
};

// The first 64 KiB of what a program wrote into the launcher's file of its standard error.
std::string ReadErrorFile(int file);

} // namespace Platform::Win32
