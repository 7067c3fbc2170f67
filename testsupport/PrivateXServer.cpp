/*
 * Starts an X server as a child process and hands it out only after it has reported its display
 * number through a pipe. A start that fails closes the pipe, ends a child already running and
 * leaves the reason for the caller. After a successful start the object owns the process id, and
 * its destructor stops the server.
 */
#include "PrivateXServer.h"

#include "ExternalTool.h"
#include "SpawnChild.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace OrvaneTest {
namespace {

// Asks politely first: 200 tries 10 ms apart give the process about two seconds to end. After that
// SIGKILL cannot be ignored, so the last wait may block. Reaping leaves no defunct child behind.
void StopAndReap(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

bool PrivateXServer::Available() {
    return HaveTool("Xvfb");
}

std::unique_ptr<PrivateXServer> PrivateXServer::Start(int width, int height, std::string& failure) {
    if (!Available()) {
        failure = "Xvfb is not installed";
        return nullptr;
    }
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        failure = "no pipe for the display number";
        return nullptr;
    }
    const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The server writes its display number to its standard output, the pipe, once it accepts clients.
    const pid_t pid = SpawnChild({"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                                 pipeEnds[1], quiet);
    // While this process held the writing end, the pipe would never report its end, and a server
    // that died early would cost the whole minute.
    close(pipeEnds[1]);
    if (quiet >= 0)
        close(quiet);
    if (pid < 0) {
        close(pipeEnds[0]);
        failure = "Xvfb could not be started";
        return nullptr;
    }
    std::string number;
    // The deadline is fixed once, so neither single bytes nor interrupted polls extend it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd wait{pipeEnds[0], POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char c = 0;
        if (read(pipeEnds[0], &c, 1) != 1)
            break;
        number += c;
    }
    close(pipeEnds[0]);
    // The shortest complete answer is a digit and a newline, as "7\n", which becomes ":7".
    if (number.size() < 2 || number.back() != '\n') {
        StopAndReap(pid);
        failure = "Xvfb did not report a display within a minute";
        return nullptr;
    }
    number.pop_back();
    return std::unique_ptr<PrivateXServer>(new PrivateXServer(pid, ":" + number));
}

PrivateXServer::PrivateXServer(pid_t pid, std::string display) : m_Pid(pid), m_Display(std::move(display)) {}

PrivateXServer::~PrivateXServer() {
    StopAndReap(m_Pid);
}

} // namespace OrvaneTest
