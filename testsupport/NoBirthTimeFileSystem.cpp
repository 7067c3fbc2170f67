/*
 * Mounts file systems for the life of an object and takes them down again. One class starts a FUSE
 * server as a child process and polls until the folder shows as a FUSE mount; the other runs
 * mkfs.ext4 and mount to their end. Neither constructor reports failure by itself, so a caller has
 * to ask IsMounted() before using the folder.
 */
#include "NoBirthTimeFileSystem.h"

#include "ExternalTool.h"
#include "SpawnChild.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace OrvaneTest {
namespace {

// Whether the folder is the root of a FUSE mount now.
bool IsFuseMount(const std::string& folder) {
    struct statfs status {};
    return ::statfs(folder.c_str(), &status) == 0 && status.f_type == FUSE_SUPER_MAGIC;
}

// A system program of that name: on PATH, else where Debian keeps its administration programs.
std::string SystemProgram(const std::string& name) {
    if (HaveTool(name))
        return name;
    for (const char* folder : {"/usr/sbin/", "/sbin/"}) {
        const std::string path = folder + name;
        if (::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return std::string();
}

} // namespace

NoBirthTimeFileSystem::NoBirthTimeFileSystem(std::string backing, std::string folder)
    : m_Backing(std::move(backing)), m_Folder(std::move(folder)) {
    Mount();
}

NoBirthTimeFileSystem::~NoBirthTimeFileSystem() {
    Unmount();
}

// Unmount waits for the old server to end, and the numbers live in that process's memory, so the
// new server starts with an empty table.
bool NoBirthTimeFileSystem::Remount() {
    Unmount();
    return Mount();
}

bool NoBirthTimeFileSystem::Mount() {
    // A failure of an earlier mount must not outlast a later success.
    m_Failure.clear();
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_Failure = std::string("no FUSE file system can be mounted: /dev/fuse: ") + std::strerror(errno);
        return false;
    }
    m_Server = SpawnChild({ORVANE_NO_BIRTH_TIME_FILE_SYSTEM, m_Backing, m_Folder}, -1, -1);
    if (m_Server < 0) {
        m_Failure = "the FUSE file system's program could not start";
        return false;
    }
    // Mounted once the folder is the root of a FUSE file system; a server that ended mounted nothing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!IsFuseMount(m_Folder)) {
        int status = 0;
        // With WNOHANG the call gives 0 while the server runs. Once it gives the server's id the
        // child is reaped, and m_Server goes back to -1 so that Unmount neither signals nor waits
        // for an id the system may reuse.
        if (::waitpid(m_Server, &status, WNOHANG) == m_Server) {
            m_Server = -1;
            m_Failure = "no FUSE file system could be mounted on " + m_Folder + " (its program ended with " +
                        std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
            return false;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Unmount();
            m_Failure = "the FUSE file system on " + m_Folder + " was not mounted in time";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_Mounted = true;
    return true;
}

void NoBirthTimeFileSystem::Unmount() {
    // Nothing is running: the server never started, or was already reaped.
    if (m_Server < 0)
        return;
    // The server ends once its file system is unmounted; one that mounted nothing is ended.
    if (!IsFuseMount(m_Folder) || ::umount2(m_Folder.c_str(), 0) != 0) {
        // Still mounted means the plain unmount failed, for instance because a file is open there.
        // MNT_DETACH takes the folder out of the tree at once, and the signal ends a server that
        // would otherwise wait for the last user.
        if (IsFuseMount(m_Folder))
            ::umount2(m_Folder.c_str(), MNT_DETACH);
        ::kill(m_Server, SIGTERM);
    }
    // Waits without a limit, so that no zombie is left and the mount's server is gone before the
    // next one starts.
    int status = 0;
    ::waitpid(m_Server, &status, 0);
    m_Server = -1;
    m_Mounted = false;
}

Ext4Image::Ext4Image(std::string image, std::string folder, const std::string& size)
    : m_Image(std::move(image)), m_Folder(std::move(folder)) {
    const std::string make = SystemProgram("mkfs.ext4");
    const std::string mount = SystemProgram("mount");
    if (make.empty() || mount.empty()) {
        m_Failure = "mkfs.ext4 or mount is not installed";
        return;
    }
    // -F lets mkfs.ext4 work on a plain file instead of a block device, and -q keeps its output to
    // what went wrong.
    const ToolResult made = RunTool({make, "-q", "-F", m_Image, size}, ToolErrors::Capture);
    if (!made.Succeeded()) {
        m_Failure = "no ext4 image could be made: " + made.output;
        return;
    }
    const ToolResult mounted =
        RunTool({mount, "-o", "loop", "-t", "ext4", m_Image, m_Folder}, ToolErrors::Capture);
    m_Mounted = mounted.Succeeded();
    if (!m_Mounted)
        m_Failure = "no ext4 image could be mounted on " + m_Folder + ": " + mounted.output;
}

Ext4Image::~Ext4Image() {
    // The loop device goes with the last unmount of its image (mount's autoclear).
    if (m_Mounted && ::umount2(m_Folder.c_str(), 0) != 0)
        ::umount2(m_Folder.c_str(), MNT_DETACH);
    ::unlink(m_Image.c_str());
}

} // namespace OrvaneTest
