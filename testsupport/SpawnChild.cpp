#include "SpawnChild.h"

#include <fcntl.h>
#include <unistd.h>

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

} // namespace OrvaneTest
