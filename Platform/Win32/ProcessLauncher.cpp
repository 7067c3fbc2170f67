#include "Win32/ProcessLauncher.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform::Win32 {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// Programs started without waiting, reaped by a thread of the launcher's own as soon as they end: nothing
// else waits for them, and one the caller let go would otherwise stay defunct until this process ends.
// The thread sleeps in poll on a process descriptor of each program (pidfd), which becomes readable at
// the program's end, and on an event descriptor that wakes it for a new program or its stop; a program
// whose descriptor cannot be had is looked at every 100 ms instead. No signal handler is installed, and
// only the programs handed over are waited for, so that no other waiter of this process loses a status.
// The one object is a function-local static, whose destructor stops and joins its thread.
class Reaper {
public:
    Reaper() = default;
    Reaper(const Reaper&) = delete;
    Reaper& operator=(const Reaper&) = delete;
    ~Reaper() {
        if (m_Thread != nullptr && m_Owner != ::getpid()) {
            // A copy of this process made by fork has no such thread: its copy of the object is let be.
            static_cast<void>(m_Thread.release());
            return;
        }
        {
            const std::lock_guard<std::mutex> guard(m_Lock);
            m_Stopping = true;
        }
        Wake();
        if (m_Thread != nullptr)
            m_Thread->join();
        for (const Child& child : m_Children)
            if (child.descriptor >= 0)
                ::close(child.descriptor);
        if (m_Wake >= 0)
            ::close(m_Wake);
    }

    void Add(pid_t pid) {
        const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        {
            const std::lock_guard<std::mutex> guard(m_Lock);
            m_Children.push_back(Child{pid, descriptor});
            if (m_Thread == nullptr) {
                // Made once, before the thread: neither changes after.
                m_Wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
                m_Owner = ::getpid();
                m_Thread = std::make_unique<std::thread>([this] { Run(); });
            }
        }
        Wake();
    }

private:
    struct Child {
        pid_t pid;
        int descriptor; // -1 when the system gave none
    };

    void Wake() {
        if (m_Wake >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(m_Wake, &one, sizeof one);
        }
    }

    // Reaps the children that have ended; true while some have no descriptor to wait on.
    bool ReapEnded() {
        const std::lock_guard<std::mutex> guard(m_Lock);
        m_Children.erase(std::remove_if(m_Children.begin(), m_Children.end(),
                                        [](const Child& child) {
                                            int status = 0;
                                            pid_t done = 0;
                                            do
                                                done = ::waitpid(child.pid, &status, WNOHANG);
                                            while (done < 0 && errno == EINTR);
                                            // Ended, or no child of ours any more (another waiter took it).
                                            const bool gone = done == child.pid || (done < 0 && errno == ECHILD);
                                            if (gone && child.descriptor >= 0)
                                                ::close(child.descriptor);
                                            return gone;
                                        }),
                         m_Children.end());
        return std::any_of(m_Children.begin(), m_Children.end(),
                           [](const Child& child) { return child.descriptor < 0; });
    }

    void Run() {
        std::vector<pollfd> watched;
        for (;;) {
            const bool looking = ReapEnded();
            {
                const std::lock_guard<std::mutex> guard(m_Lock);
                if (m_Stopping)
                    return;
                watched.assign(1, pollfd{m_Wake, POLLIN, 0});
                for (const Child& child : m_Children)
                    if (child.descriptor >= 0)
                        watched.push_back(pollfd{child.descriptor, POLLIN, 0});
            }
            const int ready = ::poll(watched.data(), watched.size(), looking || m_Wake < 0 ? 100 : -1);
            if (ready > 0 && (watched.front().revents & POLLIN) != 0) {
                std::uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(m_Wake, &count, sizeof count);
            }
        }
    }

    std::mutex m_Lock;
    std::vector<Child> m_Children;
    int m_Wake = -1;
    bool m_Stopping = false;
    pid_t m_Owner = -1;
    std::unique_ptr<std::thread> m_Thread;
};

Reaper& StartedPrograms() {
    static Reaper reaper;
    return reaper;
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
    if (pid > 0)
        StartedPrograms().Add(pid);
}

WatchedProcess StartWatchedProcess(const std::string& program, const std::vector<std::string>& arguments) {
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
