#pragma once

#include <string>
#include <vector>

namespace Platform::RemovableDrives {

// A mounted drive: the name the desktop shows for it and the folder it is mounted on.
struct MountedDrive {
    std::string displayName;
    std::string root;
};

// Set, this environment variable names the drives instead of the system: folders separated by ":",
// each taken as a mounted removable drive named by its last component (folders that do not exist are
// left out). Tests give the export their own folders this way.
constexpr const char* EnvRemovableMounts = "ORVANE_REMOVABLE_MOUNTS";

// The mounted drives that the user can remove (USB keys, memory cards), in the order of the system's
// volume monitor (GIO's): mounts of a drive that GIO calls removable, on a local folder, leaving out
// optical discs (ISO 9660 and UDF file systems) and mounts shadowed by another. Whether a drive can be
// written is the caller's test. GUI thread: GIO's volume monitor belongs to the main context.
std::vector<MountedDrive> ListRemovableMounts();

} // namespace Platform::RemovableDrives
