// One fuzz entry for the reader of the stores' records: any bytes as a record in a folder of the run's
// own ("sweep", inside the run's work folder, beside a file of its own and holding a link to the work
// folder), "@HOST@" and "@BOOT@" read as this workstation and its boot (so that a record of a store gone
// is reached) and "@ID:<name>@" as which file or folder the name below the folder is now (as a store's
// line tells what it made: device, inode, birth time), swept as each kind of store sweeps: every entry
// handed to the store lies below the folder as the system sees its path (up to its first NUL, no part "."
// or ".."), each file or folder it may let go through no link (a move is only read), and nothing is
// removed but the record itself (the store lets nothing go).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "FuzzWorkFolder.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/StoreRecord.h"

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

// Which file the path is now, as a store's record writes it; "0 0 -" when there is none.
std::string IdentityOf(const std::string& path) {
    struct statx status {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &status) != 0)
        return "0 0 -";
    std::string text = std::to_string(makedev(status.stx_dev_major, status.stx_dev_minor)) + " " +
                       std::to_string(status.stx_ino) + " ";
    if ((status.stx_mask & STATX_BTIME) == 0)
        return text + "-";
    char nanoseconds[16];
    std::snprintf(nanoseconds, sizeof nanoseconds, "%09u", static_cast<unsigned>(status.stx_btime.tv_nsec));
    return text + std::to_string(status.stx_btime.tv_sec) + "." + nanoseconds;
}

// Each "@ID:<name>@" as which file the name below the folder is.
void ReplaceIdentities(std::string& text, const std::string& folder) {
    for (std::size_t at = 0; (at = text.find("@ID:", at)) != std::string::npos;) {
        const std::size_t end = text.find('@', at + 4);
        if (end == std::string::npos)
            return;
        const std::string identity = IdentityOf(folder + "/" + text.substr(at + 4, end - at - 4));
        text.replace(at, end + 1 - at, identity);
        at += identity.size();
    }
}

// Below the folder as the system sees the path: up to its first NUL, by parts that are neither empty,
// "." nor "..", and, for a path that may be removed, none of the folders on the way a link.
bool Inside(const std::string& root, const std::string& given, bool removable) {
    const std::string path = given.substr(0, given.find('\0'));
    if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0)
        return false;
    const std::string below = path.substr(root.size());
    std::string walked = root;
    for (std::size_t start = 0;;) {
        const std::size_t end = below.find('/', start);
        const std::string part =
            below.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        walked += part;
        struct stat status {};
        if (removable && ::lstat(walked.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            return false;
        walked += "/";
        start = end + 1;
    }
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const OrvaneTest::FuzzWorkFolder& work = OrvaneTest::FuzzWorkFolder::Process();
    work.Empty();
    const std::string folder = work.File("sweep");
    if (::mkdir(folder.c_str(), 0700) != 0 || ::symlink("..", (folder + "/link").c_str()) != 0 ||
        !OrvaneTest::FuzzWorkFolder::WriteFile(folder + "/kept.xml", "k", 1) ||
        !work.Write("beside.txt", "b", 1))
        return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    ReplaceAll(text, "@HOST@", Platform::Win32::HostName());
    ReplaceAll(text, "@BOOT@", Platform::Win32::BootId());
    ReplaceIdentities(text, folder);
    if (!OrvaneTest::FuzzWorkFolder::WriteFile(folder + "/.Store.Fuzz01.record", text.data(), text.size()))
        return 0;
    const std::string root = folder + "/";
    // Shapes of names at any of the first depths, the one writer's temporary names among them, so that
    // every name a record may hold is judged and none is refused for its shape alone.
    using Shape = Platform::Win32::StoreRecord::Shape;
    using Kind = Platform::Win32::StoreRecord::Kind;
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> all;
        for (const char* name : {"*", "*/*", "*/*/*", ".tmp-??????", "*/<uid>[#].xml"}) {
            all.push_back(Shape{Kind::File, name});
            all.push_back(Shape{Kind::Folder, name, {}, {"*.dcm", ".copy??????"}});
            all.push_back(Shape{Kind::Folder, name});
            all.push_back(Shape{Kind::Move, name, name});
        }
        return all;
    }();
    for (const char* kind : {"files", "volume", "settings", "setup", "export", "print"}) {
        const int removed = Platform::Win32::StoreRecord::RemoveLeftovers(
            folder, kind, shapes, [&](const Platform::Win32::StoreRecord::Entry& entry) {
                const bool removable = entry.kind != Platform::Win32::StoreRecord::Kind::Move;
                if (!Inside(root, entry.path, removable) ||
                    (!entry.to.empty() && !Inside(root, entry.to, false)))
                    __builtin_trap(); // a record never names a place outside its folder
                return false;
            });
        if (removed != 0)
            __builtin_trap();
    }
    if (!Exists(folder + "/kept.xml") || !Exists(work.File("beside.txt")) || !Exists(folder + "/link"))
        __builtin_trap(); // a file the store let not go was removed
    return 0;
}
