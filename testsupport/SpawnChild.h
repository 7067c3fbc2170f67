#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Internal to the test support: the one way its tools start a program.
namespace OrvaneTest {

// Starts arguments[0], searched on PATH, with the arguments: standard input /dev/null, standard
// output to `output` and standard error to `errors`, each left as this process has it when negative.
// A program that cannot run ends with status 127. The child's process id, -1 when there is none.
pid_t SpawnChild(const std::vector<std::string>& arguments, int output, int errors);

// The children of a process (this one by default) that have ended but were never reaped: defunct.
std::vector<pid_t> DefunctChildren(pid_t parent = -1);
// The children of a process (this one by default) that have not ended yet.
std::vector<pid_t> LivingChildren(pid_t parent = -1);

} // namespace OrvaneTest
