#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace OrvaneTest {

// A program (a network peer) running in the background for one test, listening on a free port of
// this machine. "{port}" in its arguments becomes the port chosen. Its standard output and error go
// to a file the test can read. It is stopped by its own process id (never by name) when the object
// ends, or earlier with Stop.
class BackgroundTool {
public:
    // Starts the program and waits (at most `startLimit`) until it listens on the port; tries
    // another port when the first is taken meanwhile. Null when it does not come up: the reason is
    // in `failure`.
    static std::unique_ptr<BackgroundTool> Start(const std::vector<std::string>& arguments,
                                                 const std::string& outputFile, std::string& failure,
                                                 std::chrono::milliseconds startLimit = std::chrono::seconds(10));
    ~BackgroundTool();
    BackgroundTool(const BackgroundTool&) = delete;
    BackgroundTool& operator=(const BackgroundTool&) = delete;

    int Port() const { return m_Port; }
    pid_t ProcessId() const { return m_Pid; }
    bool IsRunning();
    // What it wrote so far.
    std::string Output() const;
    // Terminates it (a hard kill when it does not end within two seconds) and waits for it.
    void Stop();

private:
    BackgroundTool(pid_t pid, int port, std::string outputFile);
    pid_t m_Pid;
    int m_Port;
    std::string m_OutputFile;
    bool m_Ended = false;
};

// A port of the loopback interface that nothing listens on at the time of the call.
int FreeLoopbackPort();

// Whether something listens on the TCP port (any local address).
bool IsListening(int port);

// A peer that takes connections on a free loopback port and never answers: the connections stay in
// the socket's queue. Closed with the object.
class SilentPeer {
public:
    SilentPeer();
    ~SilentPeer();
    SilentPeer(const SilentPeer&) = delete;
    SilentPeer& operator=(const SilentPeer&) = delete;
    // 0 when the socket could not be made.
    int Port() const { return m_Port; }
    // Closes the socket now: the system resets the connections still in its queue, which ends the wait of
    // their other ends.
    void Close();

private:
    int m_Socket = -1;
    int m_Port = 0;
};

} // namespace OrvaneTest
