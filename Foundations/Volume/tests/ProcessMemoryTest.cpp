// What the process may still take of the memory, from crafted folders in place of the system's: its
// control groups (v2, v2 beside v1, v1) with their ancestors, file caches and swap, the system's available
// memory and swap, the address-space limit; and a volume's reservation refused where that room cannot hold
// it, before any of it is made.
#include "MemoryRoom.h"
#include "ScopedTempDir.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/NxVolumeMemory.h"
#include "Volume/ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int64_t MiB = int64_t(1) << 20;
// Serves both as the input for a limit that is not set and as the expected room where nothing
// bounds it.
constexpr int64_t Unlimited = ProcessMemory::Unlimited;

// A control group's file holds one decimal count of bytes and a newline: Bytes(600) gives
// 629145600.
std::string Bytes(int64_t mebibytes) {
    return std::to_string(mebibytes * MiB) + "\n";
}

// Takes MiB and writes kB, as /proc/meminfo does. The total, the free memory and the total swap
// differ from the two figures that count, so a reader taking the wrong line gives another room:
// Meminfo(2048, 1024) has 2097152 kB available and 1048576 kB of free swap, 3072 MiB together,
// while its SwapTotal is twice the free swap.
std::string Meminfo(int64_t availableMiB, int64_t swapFreeMiB) {
    return "MemTotal:       24672832 kB\nMemFree:         1344740 kB\nMemAvailable:   " +
           std::to_string(availableMiB * 1024) + " kB\nSwapTotal:      " + std::to_string(swapFreeMiB * 2048) +
           " kB\nSwapFree:       " + std::to_string(swapFreeMiB * 1024) + " kB\n";
}

// A v1 group without a limit, as the kernel states it.
const std::string NoV1Limit = "9223372036854771712\n";

// Each case builds the files a system would show, measures them and compares the three rooms
// apart, so a wrong one cannot hide behind a smaller one. In v2 the first case leaves 1000 - 600 +
// (50 + 150) = 600 MiB. In the second the group's own limit is "max", so its parent decides: 700 -
// 650 = 50. A use above the limit, 150 of 100, gives 0 and not a negative room.
TEST(ProcessMemory, TheRoomIsWhatTheTightestGroupTheSystemAndTheAddressSpaceLeave) {
    // In v1 the totals that include child groups count, not the plain lines: 2048 - 1536 + 256 +
    // 256 = 1024 MiB, and "active_file 7" is passed over. Its ancestors' huge limit means none,
    // whatever they use. A v1 limit on memory and swap together caps the sum: 512 MiB of memory
    // and 1024 of free swap would leave 1536, but 1228 - 614 = 614 is the answer.
    const struct {
        const char* name;
        // Paths relative to the case's folder, with their text. "proc" and "cg" stand for the
        // roots of the two file systems; a file left out is one the system does not offer. Without
        // swap files a v2 group gets the system's free swap on top: 100 + 1024 = 1124 MiB. With
        // them it gets only its own share: 100 + (100 - 40) = 160.
        std::vector<std::pair<std::string, std::string>> files;
        int64_t addressLimit;
        // Expected rooms in bytes. The address space counts VmSize and not VmPeak: 4096 MiB less
        // 1048576 kB leaves 3072 MiB, and 5242880 kB held under the same limit leaves 0.
        int64_t group, system, addressSpace;
    } cases[] = {
        {"a v2 group: its limit less its use, its file cache taken as free",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "0::/user/app\n"},
          {"cg/cgroup.controllers", "memory pids\n"},
          {"cg/user/app/memory.max", Bytes(1000)},
          {"cg/user/app/memory.current", Bytes(600)},
          {"cg/user/app/memory.stat",
           "anon 1000\nfile 1000\nactive_file " + std::to_string(50 * MiB) + "\ninactive_file " +
               std::to_string(150 * MiB) + "\nactive_anon 5\n"}},
         Unlimited, 600 * MiB, 8192 * MiB, Unlimited},
        {"a v2 group whose parent leaves less",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "0::/user/app\n"},
          {"cg/cgroup.controllers", "memory\n"},
          {"cg/user/app/memory.max", "max\n"},
          {"cg/user/app/memory.current", Bytes(600)},
          {"cg/user/memory.max", Bytes(700)},
          {"cg/user/memory.current", Bytes(650)}},
         Unlimited, 50 * MiB, 8192 * MiB, Unlimited},
        {"a v2 group beside v1 hierarchies, under unified",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "2:cpu:/\n0::/app\n"},
          {"cg/unified/app/memory.max", Bytes(300)},
          {"cg/unified/app/memory.current", Bytes(100)}},
         Unlimited, 200 * MiB, 8192 * MiB, Unlimited},
        {"a v1 memory group under one without a limit",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "9:pids:/\n4:memory:/a/b\n1:cpu:/\n"},
          {"cg/memory/memory.limit_in_bytes", NoV1Limit},
          {"cg/memory/memory.usage_in_bytes", Bytes(9000)},
          {"cg/memory/a/memory.limit_in_bytes", NoV1Limit},
          {"cg/memory/a/b/memory.limit_in_bytes", Bytes(2048)},
          {"cg/memory/a/b/memory.usage_in_bytes", Bytes(1536)},
          {"cg/memory/a/b/memory.stat",
           "cache 1\nactive_file 7\ntotal_active_file " + std::to_string(256 * MiB) + "\ntotal_inactive_file " +
               std::to_string(256 * MiB) + "\n"}},
         Unlimited, 1024 * MiB, 8192 * MiB, Unlimited},
        {"a v1 hierarchy of several controllers, memory among them",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "3:cpu,memory:/x\n"},
          {"cg/memory/x/memory.limit_in_bytes", Bytes(512)},
          {"cg/memory/x/memory.usage_in_bytes", Bytes(128)}},
         Unlimited, 384 * MiB, 8192 * MiB, Unlimited},
        {"a group using more than its limit leaves nothing",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "0::/app\n"},
          {"cg/cgroup.controllers", "memory\n"},
          {"cg/app/memory.max", Bytes(100)},
          {"cg/app/memory.current", Bytes(150)}},
         Unlimited, 0, 8192 * MiB, Unlimited},
        {"no group limits, nor the address space",
         {{"proc/meminfo", Meminfo(4096, 0)},
          {"proc/self/cgroup", "0::/app\n"},
          {"cg/cgroup.controllers", "memory\n"},
          {"cg/app/memory.max", "max\n"},
          {"cg/app/memory.current", Bytes(150)}},
         Unlimited, Unlimited, 4096 * MiB, Unlimited},
        {"free swap: the system's and the v2 group's share of it",
         {{"proc/meminfo", Meminfo(2048, 1024)},
          {"proc/self/cgroup", "0::/app\n"},
          {"cg/cgroup.controllers", "memory\n"},
          {"cg/app/memory.max", Bytes(500)},
          {"cg/app/memory.current", Bytes(400)},
          {"cg/app/memory.swap.max", Bytes(100)},
          {"cg/app/memory.swap.current", Bytes(40)}},
         Unlimited, 160 * MiB, 3072 * MiB, Unlimited},
        {"free swap a v2 group keeps no account of",
         {{"proc/meminfo", Meminfo(2048, 1024)},
          {"proc/self/cgroup", "0::/app\n"},
          {"cg/cgroup.controllers", "memory\n"},
          {"cg/app/memory.max", Bytes(500)},
          {"cg/app/memory.current", Bytes(400)}},
         Unlimited, 1124 * MiB, 3072 * MiB, Unlimited},
        {"a v1 group bounding memory and swap together",
         {{"proc/meminfo", Meminfo(2048, 1024)},
          {"proc/self/cgroup", "4:memory:/app\n"},
          {"cg/memory/app/memory.limit_in_bytes", Bytes(1024)},
          {"cg/memory/app/memory.usage_in_bytes", Bytes(512)},
          {"cg/memory/app/memory.memsw.limit_in_bytes", Bytes(1228)},
          {"cg/memory/app/memory.memsw.usage_in_bytes", Bytes(614)}},
         Unlimited, 614 * MiB, 3072 * MiB, Unlimited},
        {"the address-space limit less what the process holds",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "0::/\n"},
          {"proc/self/status", "Name:\tviewer\nVmPeak:\t 1100000 kB\nVmSize:\t 1048576 kB\nVmRSS:\t 5000 kB\n"}},
         4096 * MiB, Unlimited, 8192 * MiB, 3072 * MiB},
        {"more address space held than the limit",
         {{"proc/meminfo", Meminfo(8192, 0)},
          {"proc/self/cgroup", "0::/\n"},
          {"proc/self/status", "VmSize:\t 5242880 kB\n"}},
         4096 * MiB, Unlimited, 8192 * MiB, 0},
        {"a system that tells nothing", {}, Unlimited, Unlimited, Unlimited, Unlimited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case: a limit file left from an earlier one would otherwise bound the
        // next.
        OrvaneTest::ScopedTempDir dir;
        for (const auto& [name, text] : c.files) {
            // The names reach several folders deep, and a file cannot be created in a folder that
            // does not exist yet.
            std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
            OrvaneTest::WriteFile(dir.File(name), text);
        }
        // All three sources are replaced, so the machine's own limits have no part in the result.
        // The last case writes no file at all, so neither folder exists and every room must come
        // out unlimited.
        ProcessMemory::Sources sources;
        sources.proc = dir.File("proc");
        sources.cgroups = dir.File("cg");
        sources.addressLimit = c.addressLimit;
        const ProcessMemory::Room room = ProcessMemory::Measure(sources);
        EXPECT_EQ(room.group, c.group);
        EXPECT_EQ(room.system, c.system);
        EXPECT_EQ(room.addressSpace, c.addressSpace);
        EXPECT_EQ(room.Least(), std::min({c.group, c.system, c.addressSpace}));
    }
}

// The process's own figures: its system tells what it has available, and the address space it holds is
// part of the limit it would have.
TEST(ProcessMemory, TheProcessesOwnRoomIsBoundedByTheSystemsAvailableMemory) {
    const ProcessMemory::Room room = ProcessMemory::Measure(ProcessMemory::Sources::Own());
    EXPECT_GT(room.system, 0);
    EXPECT_LT(room.system, Unlimited);
    ProcessMemory::Sources limited = ProcessMemory::Sources::Own();
    // A limit of 2^50 bytes, handed to the measurement only and not set on the process. It is far
    // above what the process maps, so something must be left, and less than all of it once the
    // held part is taken off.
    limited.addressLimit = int64_t(1) << 50;
    const int64_t left = ProcessMemory::Measure(limited).addressSpace;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, int64_t(1) << 50) << "the address space the process holds was not counted";
}

// A volume of 100 MB where 64 MB are left is refused, contiguous or a block a slice, and nothing of it is
// made; one of 25 MB is made. Such a volume had been mapped whole, its pages given until the process was
// killed as they were filled.
TEST(ProcessMemory, AVolumeTheProcessCannotHoldIsRefusedBeforeAnyOfItIsMade) {
    // Named, so that it lives to the end of the test; a temporary would be gone before the first
    // allocation.
    const OrvaneTest::MemoryRoom room(64 * MiB);
    for (const bool contiguous : {true, false}) {
        SCOPED_TRACE(contiguous ? "contiguous" : "a block a slice");
        // 512 x 512 x 200 samples of two bytes are exactly 100 MiB; the fitting volume's 256 x 256
        // x 200 are 25 MiB.
        NxVolumeMemory large(512, 512, 200, 16, true, contiguous);
        EXPECT_FALSE(large.Allocate(0, contiguous, true));
        // With a block a slice each block is only 512 KiB and would fit by itself, so the refusal
        // has to come from the sum of all 200, before the first is made.
        EXPECT_EQ(large.GetMemory().GetCount(), 0);
        EXPECT_EQ(large.GetData(), nullptr);
        NxVolumeMemory fitting(256, 256, 200, 16, true, contiguous);
        EXPECT_TRUE(fitting.Allocate(0, contiguous, true));
        EXPECT_NE(fitting.GetSlicePointer(199), nullptr);
    }
    // One buffer for both calls: a refused volume must not keep it from taking a smaller one
    // afterwards.
    CVolumeBuffer buffer;
    EXPECT_FALSE(buffer.Initialize({512, 512, 200}, 2, 16, false, true));
    EXPECT_TRUE(buffer.Initialize({256, 256, 200}, 2, 16, false, true));
}

TEST(ProcessMemory, TheLackOfMemoryOfAVolumeIsToldWithTheMegabytesNeededAndFree) {
    // The 4096 bytes over 64 MiB show the rounding: free memory is rounded down to 64, while the
    // need of 100 MiB and one byte is rounded up to 101. Neither figure promises more than there
    // is.
    const OrvaneTest::MemoryRoom room(64 * MiB + 4096);
    EXPECT_EQ(ProcessMemory::NotEnoughForVolume(100 * MiB + 1),
              "not enough memory for this volume: 101 MB needed, 64 MB free");
    // A need of 0 means that it is not known, and the message then leaves that part out.
    EXPECT_EQ(ProcessMemory::NotEnoughForVolume(0), "not enough memory for this volume: 64 MB free");
}

} // namespace
