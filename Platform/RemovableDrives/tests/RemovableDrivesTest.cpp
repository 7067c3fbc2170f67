// The removable drives an export is offered: the folders a test names, or the system's mounts.
#include "RemovableDrives/RemovableDrives.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

using Platform::RemovableDrives::EnvRemovableMounts;
using Platform::RemovableDrives::ListRemovableMounts;
using Platform::RemovableDrives::MountedDrive;

namespace {

// Sets the variable for one scope and removes it at the end, also when a failed ASSERT leaves the
// test early, so that later tests do not see these folders.
class NamedMounts {
public:
    explicit NamedMounts(const std::string& list) { setenv(EnvRemovableMounts, list.c_str(), 1); }
    ~NamedMounts() { unsetenv(EnvRemovableMounts); }
};

TEST(RemovableDrives, TheFoldersATestNamesAreTheDrivesInTheirOrder) {
    OrvaneTest::ScopedTempDir dir;
    std::filesystem::create_directories(dir.File("KEY B"));
    std::filesystem::create_directories(dir.File("card"));
    OrvaneTest::WriteFile(dir.File("file"), "");
    // One list covers the edge cases: a trailing slash, an empty entry between two colons, a
    // missing folder and a plain file. Only "KEY B", without its slash, and "card" may remain.
    const NamedMounts mounts(dir.File("KEY B") + "/::" + dir.File("missing") + ":" + dir.File("file") + ":" +
                             dir.File("card"));
    const std::vector<MountedDrive> drives = ListRemovableMounts();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].displayName, "KEY B");
    EXPECT_EQ(drives[0].root, dir.File("KEY B"));
    EXPECT_EQ(drives[1].displayName, "card");

    // Overwrites the value while the first object is still alive; the variable is then set but
    // empty, which must not fall back to the system's mounts.
    const NamedMounts none("");
    EXPECT_TRUE(ListRemovableMounts().empty());
}

TEST(RemovableDrives, TheSystemsMountsAreLocalFolders) {
    // Clears a value inherited from the environment, which would otherwise be listed instead of
    // the system's mounts.
    unsetenv(EnvRemovableMounts);
    // Whatever this machine has mounted: every drive offered is a folder of its own.
    for (const MountedDrive& drive : ListRemovableMounts()) {
        // With nothing mounted the loop has no rounds and the test passes.
        struct stat status {};
        EXPECT_EQ(::stat(drive.root.c_str(), &status), 0) << drive.root;
        EXPECT_TRUE(S_ISDIR(status.st_mode)) << drive.root;
        EXPECT_FALSE(drive.displayName.empty()) << drive.root;
    }
}

} // namespace
