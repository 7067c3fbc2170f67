#pragma once

#include "ScopedTempDir.h"
#include "Volume/ProcessMemory.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace OrvaneTest {

// While it lives, what ProcessMemory measures is read from a folder of the test's own: the system has
// `bytes` available and no swap, the process is in no control group of a limit and has no address-space
// limit, so that the memory a volume may take is that, whatever the machine's. Header only: its user links
// the volume library.
class MemoryRoom {
public:
    explicit MemoryRoom(int64_t bytes) {
        std::filesystem::create_directories(m_Dir.File("proc/self"));
        WriteFile(m_Dir.File("proc/meminfo"), "MemTotal:       99999999 kB\nMemAvailable:   " +
                                                  std::to_string(bytes / 1024) + " kB\nSwapFree:       0 kB\n");
        WriteFile(m_Dir.File("proc/self/cgroup"), "0::/\n");
        ProcessMemory::Sources sources;
        sources.proc = m_Dir.File("proc");
        sources.cgroups = m_Dir.File("cgroup");
        ProcessMemory::ReadFrom(&sources);
    }
    ~MemoryRoom() { ProcessMemory::ReadFrom(nullptr); }
    MemoryRoom(const MemoryRoom&) = delete;
    MemoryRoom& operator=(const MemoryRoom&) = delete;

private:
    ScopedTempDir m_Dir;
};

} // namespace OrvaneTest
