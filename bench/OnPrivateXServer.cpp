// Runs the program its command line names, with the arguments after it, on an X server of its own
// (PrivateXServer: DISPLAY is that server's) and ends with the program's status (128 and the signal's
// number when a signal ended it). The tests run the benchmarks that show windows through it: their
// windows, and the screen the viewer's start is watched on, meet no other test's windows.
#include "PrivateXServer.h"
#include "SpawnChild.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Usage: %s <program> [<arguments>...]\n", argv[0]);
        return 2;
    }
    std::string failure;
    const std::unique_ptr<OrvaneTest::PrivateXServer> server =
        OrvaneTest::PrivateXServer::Start(1600, 1200, failure);
    if (!server) {
        std::fprintf(stderr, "No X server of its own for %s: %s\n", argv[1], failure.c_str());
        return 1;
    }
    setenv("DISPLAY", server->Display().c_str(), 1);
    const pid_t child = OrvaneTest::SpawnChild(std::vector<std::string>(argv + 1, argv + argc), -1, -1);
    if (child < 0) {
        std::fprintf(stderr, "%s could not be started\n", argv[1]);
        return 1;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "%s could not be waited for\n", argv[1]);
            return 1;
        }
    }
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
