/*
 * Follows a started child process without blocking and gathers its exit code and error text.
 * HasEnded polls; the poll that finds the child gone fills m_Result and closes the error file, and
 * later calls answer true at once. An object destroyed or assigned over before that hands its pid
 * to ReapWhenEnded instead.
 */
#include "Win32/WatchedProcess.h"

#include "Win32/ProcessLauncher.h"

#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

namespace Platform::Win32 {

// Reads by explicit offset, so the file position left by the writing does not matter. An error
// other than EINTR keeps what was read so far.
std::string ReadErrorFile(int file) {
    constexpr std::size_t Largest = 64 * 1024;
    std::string text(Largest, '\0');
    std::size_t read = 0;
    while (read < Largest) {
        const ssize_t count = ::pread(file, &text[read], Largest - read, static_cast<off_t>(read));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        read += static_cast<std::size_t>(count);
    }
    text.resize(read);
    return text;
}

WatchedProcess::WatchedProcess(int pid, int errors) : m_Pid(pid), m_Errors(errors) {
    m_Result.started = true;
}

WatchedProcess::WatchedProcess(int error) {
    m_Result.error = error;
}

WatchedProcess::WatchedProcess(WatchedProcess&& other) noexcept
    : m_Pid(other.m_Pid), m_Errors(other.m_Errors), m_Result(std::move(other.m_Result)) {
    // A move leaves plain integers in place; uncleared, both objects would close the descriptor.
    other.m_Pid = -1;
    other.m_Errors = -1;
}

WatchedProcess& WatchedProcess::operator=(WatchedProcess&& other) noexcept {
    if (this != &other) {
        Release();
        m_Pid = other.m_Pid;
        m_Errors = other.m_Errors;
        m_Result = std::move(other.m_Result);
        other.m_Pid = -1;
        other.m_Errors = -1;
    }
    return *this;
}

WatchedProcess::~WatchedProcess() {
    Release();
}

void WatchedProcess::Release() {
    if (m_Pid > 0)
        ReapWhenEnded(m_Pid);
    m_Pid = -1;
    if (m_Errors >= 0)
        ::close(m_Errors);
    m_Errors = -1;
}

bool WatchedProcess::HasEnded() {
    // Must come before waitpid, where -1 means any child and would take another owner's exit
    // status.
    if (m_Pid <= 0)
        return true;
    int status = 0;
    pid_t done = 0;
    do
        done = ::waitpid(m_Pid, &status, WNOHANG);
    while (done < 0 && errno == EINTR);
    if (done == 0)
        return false;
    // Reaped (or, should another waiter have taken it, gone without a status).
    m_Result.exitCode = done == m_Pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_Pid = -1;
    if (m_Errors >= 0) {
        m_Result.errorOutput = ReadErrorFile(m_Errors);
        ::close(m_Errors);
        m_Errors = -1;
    }
    return true;
}

} // namespace Platform::Win32
