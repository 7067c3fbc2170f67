#include "StopAtCopy.h"

#include <chrono>
#include <thread>

#include <sys/wait.h>

namespace OrvaneTest {

StopAtCopy::StopAtCopy(const std::string& folder, int count)
    : m_Folder("ORVANE_STOP_COPY_BELOW", ResolvedFolder(folder).c_str()),
      m_Count("ORVANE_STOP_COPY_AT", std::to_string(count).c_str()), m_Library(ORVANE_STOP_AT_COPY_LIBRARY) {}

bool StopAtCopy::WaitUntilStopped(pid_t child, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        int status = 0;
        const pid_t changed = ::waitpid(child, &status, WNOHANG | WUNTRACED);
        if (changed == child)
            return WIFSTOPPED(status);
        if (changed < 0 || std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

} // namespace OrvaneTest
