#include "SpawnChild.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace OrvaneTest {

pid_t SpawnChild(const std::vector<std::string>& arguments, int output, int errors) {
    if (arguments.empty())
        return -1;
    // Made before the fork: between fork and exec the child of a threaded test may not allocate.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child != 0)
        return child;
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0)
        dup2(nothing, 0);
    if (output >= 0)
        dup2(output, 1);
    if (errors >= 0)
        dup2(errors, 2);
    execvp(argv[0], argv.data());
    _exit(127);
}

namespace {

// The children of a process, by what /proc says of each: those in the state asked for (defunct or not).
std::vector<pid_t> ChildrenOf(pid_t parent, bool defunct) {
    if (parent < 0)
        parent = getpid();
    std::vector<pid_t> children;
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // "pid (name) state parent ...": the name may hold blanks and brackets, the fields after it not.
        std::ifstream file(entry->path() / "stat");
        std::string stat;
        std::getline(file, stat);
        const std::size_t named = stat.rfind(')');
        if (named == std::string::npos)
            continue;
        std::istringstream fields(stat.substr(named + 1));
        char state = 0;
        long parentId = 0;
        if (fields >> state >> parentId && parentId == parent && (state == 'Z') == defunct)
            children.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return children;
}

} // namespace

std::vector<pid_t> DefunctChildren(pid_t parent) {
    return ChildrenOf(parent, true);
}

std::vector<pid_t> LivingChildren(pid_t parent) {
    return ChildrenOf(parent, false);
}

} // namespace OrvaneTest
