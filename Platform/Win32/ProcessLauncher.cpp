#include "Win32/ProcessLauncher.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform::Win32 {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Programs started without waiting, reaped once they end.
struct Started {
    std::mutex lock;
    std::vector<pid_t> pids;
};

Started& StartedPrograms() {
    static Started started;
    return started;
}

void ReapFinished() {
    Started& started = StartedPrograms();
    const std::lock_guard<std::mutex> guard(started.lock);
    started.pids.erase(std::remove_if(started.pids.begin(), started.pids.end(),
                                      [](pid_t pid) {
                                          int status = 0;
                                          const pid_t done = ::waitpid(pid, &status, WNOHANG);
                                          return done == pid || (done < 0 && errno == ECHILD);
                                      }),
                       started.pids.end());
}

// Why a program that FindProgram did not find cannot be started.
int NotFoundError(const std::string& program) {
    if (program.empty() || program.front() != '/')
        return ENOENT;
    struct stat status {};
    if (::stat(program.c_str(), &status) != 0)
        return errno;
    return EACCES;
}

// One spawn: standard input from /dev/null, standard output to `output` and standard error to `errors`
// (each inherited when negative), no descriptor of ours beyond the standard three. The child's id, or -1
// with the system's error in `error`.
pid_t Spawn(const std::string& path, const std::vector<std::string>& arguments, int output, int errors,
            int& error) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    error = posix_spawn_file_actions_init(&actions);
    if (error != 0)
        return -1;
    bool prepared = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0;
    if (output >= 0)
        prepared = prepared && posix_spawn_file_actions_adddup2(&actions, output, 1) == 0;
    if (errors >= 0)
        prepared = prepared && posix_spawn_file_actions_adddup2(&actions, errors, 2) == 0;
    prepared = prepared && posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
    pid_t pid = -1;
    error = prepared ? posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) : ENOMEM;
    if (error != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a program writes on its standard error goes into a file in memory rather than a pipe: nothing
// has to read it while the program runs, and a program it starts that writes there after we stopped
// listening is not ended by a broken pipe.
int NewErrorFile(int& error) {
    const int file = ::memfd_create("orvane-errors", MFD_CLOEXEC);
    error = file < 0 ? errno : 0;
    return file;
}

} // namespace

std::string FindProgram(const std::string& program) {
    if (program.empty())
        return std::string();
    if (program.find('/') != std::string::npos)
        return program.front() == '/' && IsExecutableFile(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder.front() != '/')
            continue;
        const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + program;
        if (IsExecutableFile(candidate))
            return candidate;
    }
    return std::string();
}

bool StartProcess(const std::string& program, const std::vector<std::string>& arguments) {
    ReapFinished();
    const std::string path = FindProgram(program);
    if (path.empty())
        return false;
    int error = 0;
    const pid_t pid = Spawn(path, arguments, -1, -1, error);
    if (pid < 0)
        return false;
    ReapWhenEnded(pid);
    return true;
}

void ReapWhenEnded(int pid) {
    Started& started = StartedPrograms();
    const std::lock_guard<std::mutex> guard(started.lock);
    started.pids.push_back(pid);
}

WatchedProcess StartWatchedProcess(const std::string& program, const std::vector<std::string>& arguments) {
    ReapFinished();
    const std::string path = FindProgram(program);
    if (path.empty())
        return WatchedProcess(NotFoundError(program));
    int error = 0;
    const int errors = NewErrorFile(error);
    if (errors < 0)
        return WatchedProcess(error);
    const pid_t pid = Spawn(path, arguments, -1, errors, error);
    if (pid < 0) {
        ::close(errors);
        return WatchedProcess(error);
    }
    return WatchedProcess(pid, errors);
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         bool captureOutput, const std::function<void()>& whileWaiting) {
    RunOptions options;
    options.captureOutput = captureOutput;
    options.whileWaiting = whileWaiting;
    return RunProcess(program, arguments, options);
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const RunOptions& options) {
    ReapFinished();
    ProcessResult result;
    const std::string path = FindProgram(program);
    if (path.empty()) {
        result.error = NotFoundError(program);
        return result;
    }
    const std::function<void()>& whileWaiting = options.whileWaiting;
    int pipeEnds[2] = {-1, -1};
    if (options.captureOutput && ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.error = errno;
        return result;
    }
    const int errors = options.captureErrors ? NewErrorFile(result.error) : -1;
    if (options.captureErrors && errors < 0) {
        for (const int end : pipeEnds)
            if (end >= 0)
                ::close(end);
        return result;
    }
    const pid_t pid = Spawn(path, arguments, pipeEnds[1], errors, result.error);
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);
    if (pid < 0) {
        if (pipeEnds[0] >= 0)
            ::close(pipeEnds[0]);
        if (errors >= 0)
            ::close(errors);
        return result;
    }
    result.started = true;
    const int waitStep = 50;
    if (pipeEnds[0] >= 0) {
        char buffer[4096];
        while (true) {
            pollfd readable{pipeEnds[0], POLLIN, 0};
            const int ready = ::poll(&readable, 1, whileWaiting ? waitStep : -1);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                whileWaiting();
                continue;
            }
            const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            result.output.append(buffer, static_cast<std::size_t>(count));
            if (options.onOutput)
                options.onOutput(std::string(buffer, static_cast<std::size_t>(count)));
        }
        ::close(pipeEnds[0]);
    }
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, whileWaiting ? WNOHANG : 0);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR) {
            status = -1;
            break;
        }
        if (done == 0) {
            whileWaiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(waitStep));
        }
    }
    result.exitCode = status == -1 ? -1 : ExitCodeOf(status);
    if (errors >= 0) {
        result.errorOutput = ReadErrorFile(errors);
        ::close(errors);
    }
    return result;
}

WatchedProcess OpenWithDesktop(const std::string& target) {
    if (target.empty() || target.front() == '-')
        return WatchedProcess(EINVAL);
    const auto startsWith = [&target](const char* scheme) { return target.rfind(scheme, 0) == 0; };
    std::string opened = target;
    if (!(startsWith("http://") || startsWith("https://") || startsWith("file://") ||
          startsWith("mailto:"))) {
        if (opened.front() != '/') {
            char* folder = ::getcwd(nullptr, 0);
            if (folder == nullptr)
                return WatchedProcess(errno);
            opened = std::string(folder) + "/" + opened;
            std::free(folder);
        }
    }
    return StartWatchedProcess("xdg-open", {opened});
}

} // namespace Platform::Win32
