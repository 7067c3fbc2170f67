#pragma once

#include <cstdint>
#include <string>

// The memory this process may still take, asked before a volume is reserved. On Linux a reservation
// the memory cannot hold is rarely refused: its pages are given as they are first written, and the
// process is then killed by the system (its control group's limit reached) or ends in an allocation
// that fails elsewhere (its address-space limit reached). Three figures bound it, each read afresh at
// each call from a few small files of the system; any thread.
namespace ProcessMemory {

// A figure where nothing bounds it.
constexpr int64_t Unlimited = INT64_MAX;

struct Room {
    // The least any control group of the process leaves, along its ancestors: its limit less its use.
    // The group's file cache counts as room, as the system takes it back before it kills; its swap
    // counts where the system has swap free and the group may use it.
    int64_t group = Unlimited;
    // What the system has available (MemAvailable) and its free swap.
    int64_t system = Unlimited;
    // The address-space limit less the address space the process holds.
    int64_t addressSpace = Unlimited;

    int64_t Least() const;
};

// Where the figures are read.
struct Sources {
    // The process file system (meminfo, self/cgroup, self/status).
    std::string proc = "/proc";
    // Where the control groups are mounted: v2 at its root (or under "unified"), v1 under "memory".
    std::string cgroups = "/sys/fs/cgroup";
    // The address-space limit in bytes, Unlimited for none.
    int64_t addressLimit = Unlimited;

    // The process's own: the folders above and its RLIMIT_AS.
    static Sources Own();
};

Room Measure(const Sources& sources);
// From the sources set by ReadFrom, else the process's own.
Room Measure();
// Measure().Least().
int64_t Available();

// Measure() reads from these sources from now on; null goes back to the process's own. For tests, which
// give crafted folders; not to be called while another thread measures.
void ReadFrom(const Sources* sources);

// Whole megabytes (MiB) in `bytes`, rounded up or down.
int64_t MegabytesUp(int64_t bytes);
int64_t MegabytesDown(int64_t bytes);

// What a volume that could not have its memory is told as: "not enough memory for this volume", with
// the megabytes it needs (rounded up) when `neededBytes` is known (above 0) and those the process may
// still take (Available, rounded down) when anything bounds them.
std::string NotEnoughForVolume(int64_t neededBytes);

} // namespace ProcessMemory
