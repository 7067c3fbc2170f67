#include "Win32/AccessViolation.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace {

std::mutex g_Lock;
int g_Depth = 0;
struct sigaction g_Previous {};
// Read by the handler; written only while no section is guarded.
char g_Section[128] = {};

// write(2) is all a signal handler may use to say something.
void WriteAll(const char* text) {
    size_t size = std::strlen(text);
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        size -= static_cast<size_t>(written);
    }
}

void OnAccessViolation(int signal, siginfo_t* info, void*) {
    const int savedErrno = errno;
    WriteAll("Fatal access violation during ");
    WriteAll(g_Section);
    WriteAll(": the program ends.\n");
    ::sigaction(SIGSEGV, &g_Previous, nullptr);
    // A real fault runs its instruction again on return and meets the previous handling then; a
    // signal that was sent does not come back by itself.
    if (info == nullptr || info->si_code <= 0)
        ::raise(signal);
    errno = savedErrno;
}

} // namespace

namespace Platform::Win32 {

void InstallAccessViolationHandler(const char* section) {
    std::lock_guard<std::mutex> lock(g_Lock);
    if (g_Depth++ > 0)
        return;
    std::strncpy(g_Section, section != nullptr ? section : "", sizeof g_Section - 1);
    g_Section[sizeof g_Section - 1] = '\0';
    struct sigaction action {};
    action.sa_sigaction = &OnAccessViolation;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGSEGV, &action, &g_Previous);
}

void RemoveAccessViolationHandler() {
    std::lock_guard<std::mutex> lock(g_Lock);
    if (g_Depth == 0 || --g_Depth > 0)
        return;
    ::sigaction(SIGSEGV, &g_Previous, nullptr);
}

bool IsAccessViolationHandlerInstalled() {
    std::lock_guard<std::mutex> lock(g_Lock);
    return g_Depth > 0;
}

} // namespace Platform::Win32
