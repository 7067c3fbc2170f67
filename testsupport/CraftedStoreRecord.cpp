/*
 * Builds store record text by hand: a heading of key=value lines, then lines that identify a file
 * by device, inode and birth time.
 */
#include "CraftedStoreRecord.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace OrvaneTest {

std::string GoneStoresRecord(const std::string& kind, const std::string& host, const std::string& boot,
                             const std::string& lines) {
    // Linux process ids stay below 4194304, so 999999999 can belong to no running process.
    return "Orvane store record 1\nkind=" + kind + "\nuser=me\nhost=" + host + "\nboot=" + boot +
           "\nprocess=999999999\nprocessstart=1\n" + lines;
}

std::string MadeLine(const std::string& name, const std::string& path) {
    struct statx status {};
    EXPECT_EQ(::statx(AT_FDCWD, path.c_str(), 0, STATX_INO | STATX_BTIME, &status), 0) << path;
    std::string line = "made " + name + " " +
                       std::to_string(makedev(status.stx_dev_major, status.stx_dev_minor)) + " " +
                       std::to_string(status.stx_ino) + " ";
    // Where the file system reports no birth time, the field is "-".
    if ((status.stx_mask & STATX_BTIME) == 0)
        return line + "-\n";
    // Leading zeros keep the fraction decimal: 5 s and 42 ns give "5.000000042", not "5.42".
    char nanoseconds[16];
    std::snprintf(nanoseconds, sizeof nanoseconds, "%09u", static_cast<unsigned>(status.stx_btime.tv_nsec));
    return line + std::to_string(status.stx_btime.tv_sec) + "." + nanoseconds + "\n";
}

} // namespace OrvaneTest
