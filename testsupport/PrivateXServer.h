#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

namespace OrvaneTest {

// An X server (Xvfb) of the test's own, for tests that show real windows, take screenshots or send
// input: windows of tests running in parallel on one shared server would overlap and take each other's
// focus. The server picks a free display number itself (-displayfd), so parallel starts do not race.
// Stopped by its process id when the object goes.
class PrivateXServer {
public:
    // Null, with the reason in `failure`, when Xvfb is missing or does not come up within a minute (a
    // loaded machine starts it slowly; a slow start is not a reason to leave the window tests out).
    static std::unique_ptr<PrivateXServer> Start(int width, int height, std::string& failure);
    // Whether Xvfb is installed, so that a server that does not come up is a failure, not a skip.
    static bool Available();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // The DISPLAY value of the server (":N").
    const std::string& Display() const { return m_Display; }

private:
    PrivateXServer(pid_t pid, std::string display);
    pid_t m_Pid;
    std::string m_Display;
};

} // namespace OrvaneTest
