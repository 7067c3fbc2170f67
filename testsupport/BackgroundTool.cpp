/*
 * Runs a server program as a child process for a test and hands it over once it listens on a
 * loopback port. Start picks a port, writes it into the arguments, spawns the child and polls both
 * the child and the kernel's socket tables until one of them settles the attempt. The child's end
 * is noticed by reaping it, which m_Ended records so that its pid is not used again. A separate
 * listening socket plays a server that never answers.
 */
#include "BackgroundTool.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "SpawnChild.h"

namespace OrvaneTest {

namespace {

// A loopback socket bound to a port the system chose; -1 on failure.
int BindLoopback(int& port) {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname then reads the choice back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(s);
        return -1;
    }
    port = ntohs(address.sin_port);
    return s;
}

// Looks the port up in a kernel socket table, so the program under test sees no probe connection.
// State 0A is listening, and the port is hexadecimal after the last colon: "0100007F:1F90" gives
// 8080.
bool ListedAsListening(const char* table, int port) {
    std::ifstream in(table);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const std::size_t colon = local.rfind(':');
        if (colon == std::string::npos || state != "0A")
            continue;
        if (std::stoi(local.substr(colon + 1), nullptr, 16) == port)
            return true;
    }
    return false;
}

// True once the child is gone. Without wait, a result of 0 from waitpid means it still runs; an
// interrupted call is repeated.
bool Reap(pid_t pid, bool wait) {
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, wait ? 0 : WNOHANG);
        if (done == pid)
            return true;
        if (done == 0)
            return false;
        if (errno != EINTR)
            return true; // not our child any more
    }
}

} // namespace

// The port is free only at the moment of the call: once the socket closes, another process may
// take it, which is why Start makes several attempts.
int FreeLoopbackPort() {
    int port = 0;
    const int s = BindLoopback(port);
    if (s < 0)
        return 0;
    close(s);
    return port;
}

bool IsListening(int port) {
    return ListedAsListening("/proc/net/tcp", port) || ListedAsListening("/proc/net/tcp6", port);
}

BackgroundTool::BackgroundTool(pid_t pid, int port, std::string outputFile)
    : m_Pid(pid), m_Port(port), m_OutputFile(std::move(outputFile)) {}

std::unique_ptr<BackgroundTool> BackgroundTool::Start(const std::vector<std::string>& arguments,
                                                      const std::string& outputFile, std::string& failure,
                                                      std::chrono::milliseconds startLimit) {
    failure.clear();
    if (arguments.empty()) {
        failure = "no program";
        return nullptr;
    }
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int port = FreeLoopbackPort();
        if (port == 0) {
            failure = "no free port";
            return nullptr;
        }
        std::vector<std::string> filled = arguments;
        // Each attempt fills a fresh copy, as its port differs: "--port={port}" becomes
        // "--port=40123".
        for (std::string& argument : filled)
            for (std::size_t at = argument.find("{port}"); at != std::string::npos; at = argument.find("{port}"))
                argument.replace(at, 6, std::to_string(port));
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const pid_t child = SpawnChild(filled, output, output);
        if (output >= 0)
            close(output);
        if (child < 0) {
            failure = "cannot start a process";
            return nullptr;
        }
        // Owns the child from here on, so every return below that drops the tool also stops the
        // process.
        std::unique_ptr<BackgroundTool> tool(new BackgroundTool(child, port, outputFile));
        const auto deadline = std::chrono::steady_clock::now() + startLimit;
        while (std::chrono::steady_clock::now() < deadline && tool->IsRunning() && !IsListening(port))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Both are checked, because the listener may be another process that took the port while
        // ours ended.
        if (IsListening(port) && tool->IsRunning())
            return tool;
        // Read before Stop, after which the tool never counts as running.
        const bool ended = !tool->IsRunning();
        tool->Stop();
        failure = ended ? "the program ended before it listened on port " + std::to_string(port) + ": " +
                              tool->Output()
                        : "the program did not listen on port " + std::to_string(port) + " in time";
        // Only a program that ended is tried again on another port; one that ran out of time would
        // cost the whole limit again.
        if (!ended)
            return nullptr;
    }
    return nullptr;
}

BackgroundTool::~BackgroundTool() {
    Stop();
}

bool BackgroundTool::IsRunning() {
    if (m_Ended)
        return false;
    if (Reap(m_Pid, false))
        m_Ended = true;
    return !m_Ended;
}

std::string BackgroundTool::Output() const {
    std::ifstream in(m_OutputFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Asks with SIGTERM, allows 2 seconds, then kills and waits, so no zombie stays. A second call
// does nothing.
void BackgroundTool::Stop() {
    if (!IsRunning())
        return;
    kill(m_Pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (IsRunning() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (IsRunning()) {
        kill(m_Pid, SIGKILL);
        Reap(m_Pid, true);
        m_Ended = true;
    }
}

// Listens but never accepts: the system completes a client's connection, and no reply follows. A
// failure leaves port 0.
SilentPeer::SilentPeer() {
    m_Socket = BindLoopback(m_Port);
    if (m_Socket >= 0 && listen(m_Socket, 16) != 0) {
        close(m_Socket);
        m_Socket = -1;
    }
    if (m_Socket < 0)
        m_Port = 0;
}

SilentPeer::~SilentPeer() {
    Close();
}

void SilentPeer::Close() {
    if (m_Socket >= 0)
        close(m_Socket);
    // Keeps the destructor from closing a descriptor number that may since belong to something
    // else.
    m_Socket = -1;
}

} // namespace OrvaneTest
