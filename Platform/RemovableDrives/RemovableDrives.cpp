/*
 * Lists removable drives from one of two sources: the folders named in an environment variable or,
 * when it is not set, the mounts known to GIO's volume monitor. Both paths yield a display name
 * and a local folder. GIO hands out references and strings that the code here must release itself,
 * on the skipping paths too.
 */
#include "RemovableDrives/RemovableDrives.h"

#include <gio/gio.h>
#include <gio/gunixmounts.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

namespace Platform::RemovableDrives {
namespace {

bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<MountedDrive> FromEnvironment(const char* list) {
    std::vector<MountedDrive> drives;
    std::string text(list);
    std::size_t start = 0;
    // The comparison includes the end, so the piece after the last ":" is read as well; for "a:b"
    // start goes 0, 2, 4 and the loop stops.
    while (start <= text.size()) {
        std::size_t end = text.find(':', start);
        if (end == std::string::npos)
            end = text.size();
        std::string folder = text.substr(start, end - start);
        start = end + 1;
        // Stops at one character, so that "/" stays the root folder.
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (folder.empty() || !IsFolder(folder))
            continue;
        const std::size_t cut = folder.find_last_of('/');
        // "/media/KEY" is named "KEY"; "/" has nothing after its slash and is named by the whole
        // path.
        const std::string name = cut == std::string::npos || cut + 1 == folder.size() ? folder : folder.substr(cut + 1);
        drives.push_back({name, folder});
    }
    return drives;
}

// Optical discs are mounted read-only with their own file systems.
bool IsOpticalDisc(const char* path) {
    GUnixMountEntry* entry = g_unix_mount_at(path, nullptr);
    if (entry == nullptr)
        return false;
    const char* type = g_unix_mount_get_fs_type(entry);
    const bool optical = type != nullptr && (std::strcmp(type, "iso9660") == 0 || std::strcmp(type, "udf") == 0);
    g_unix_mount_free(entry);
    return optical;
}

// A mount's drive when the user can remove it; null otherwise (a reference the caller gives back).
GDrive* RemovableDriveOf(GMount* mount) {
    GDrive* drive = g_mount_get_drive(mount);
    if (drive != nullptr && !g_drive_is_removable(drive)) {
        g_object_unref(drive);
        return nullptr;
    }
    return drive;
}

} // namespace

std::vector<MountedDrive> ListRemovableMounts() {
    // A variable that is set but empty still replaces the system's list and gives no drives.
    if (const char* list = std::getenv(EnvRemovableMounts))
        return FromEnvironment(list);
    std::vector<MountedDrive> drives;
    GVolumeMonitor* monitor = g_volume_monitor_get();
    if (monitor == nullptr)
        return drives;
    GList* mounts = g_volume_monitor_get_mounts(monitor);
    for (GList* item = mounts; item != nullptr; item = item->next) {
        GMount* mount = G_MOUNT(item->data);
        if (g_mount_is_shadowed(mount))
            continue;
        GDrive* drive = RemovableDriveOf(mount);
        if (drive == nullptr)
            continue;
        // The drive only had to exist; nothing below uses it.
        g_object_unref(drive);
        GFile* root = g_mount_get_root(mount);
        char* path = root != nullptr ? g_file_get_path(root) : nullptr;
        // The path is null for a mount that has no local path.
        if (path != nullptr && !IsOpticalDisc(path)) {
            char* name = g_mount_get_name(mount);
            drives.push_back({name != nullptr ? name : path, path});
            g_free(name);
        }
        g_free(path);
        if (root != nullptr)
            g_object_unref(root);
    }
    // Frees the list together with its reference on each mount, which is why the loop can skip a
    // mount without releasing it.
    g_list_free_full(mounts, g_object_unref);
    g_object_unref(monitor);
    return drives;
}

} // namespace Platform::RemovableDrives
