// The setup program of an export medium, started as [program] (as the browser's "Install application"
// runs it) or [program, <folder>]. It installs the viewer that lies beside it, in the medium's
// application folder, with everything that folder holds beside the viewer (its language, help and
// configuration folders and its settings files), into the folder given or, by default, the folder
// "Lumetra" of the user's application data; then it says on its standard output where the viewer is.
// Files are copied whole through a temporary file each and renamed into place; no link is followed,
// neither on the medium nor in the folder installed into. Settings files already in that folder are the
// user's own and stay. Exit code 0 when the viewer was installed, 1 when it could not be (what failed on
// the standard error), 2 for other arguments.
#include "Win32/FileReplace.h"
#include "Win32/ShellFolders.h"
#include "Win32/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const char* const ViewerName = ORVANE_VIEWER_PROGRAM;
const char* const DefaultFolderName = "Lumetra";
// The settings files of an installed viewer, which its settings store reads beside it.
const char* const SettingsFiles[] = {"GlobalConfig.ini", "LocalConfig.ini"};

fs::path OwnPath() {
    char buffer[PATH_MAX] = {};
    const ssize_t size = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return size > 0 ? fs::path(std::string(buffer, static_cast<std::size_t>(size))) : fs::path();
}

int Fail(const std::string& what, int error = 0) {
    std::fprintf(stderr, "%s%s%s\n", what.c_str(), error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
    return 1;
}

bool IsSettingsFile(const fs::path& below) {
    for (const char* name : SettingsFiles)
        if (below == name)
            return true;
    return false;
}

// Whether the one folder lies inside the other or is it, links resolved.
bool Inside(const fs::path& inner, const fs::path& outer) {
    std::error_code error;
    const fs::path a = fs::weakly_canonical(inner, error);
    const fs::path b = fs::weakly_canonical(outer, error);
    return std::mismatch(b.begin(), b.end(), a.begin(), a.end()).first == b.end();
}

// One file to its place, replacing what is there whole (a link there is replaced, never written through).
bool CopyFile(const fs::path& source, const fs::path& target, int& reason) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (fs::is_directory(status)) {
        reason = EISDIR;
        return false;
    }
    if (fs::is_symlink(status) && !fs::remove(target, error)) {
        reason = error.value();
        return false;
    }
    const int descriptor = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        reason = errno;
        return false;
    }
    Platform::Win32::TemporaryFile copy(target.string(), ".setup", "");
    const bool copied = copy.IsOpen() && copy.CopyFrom(descriptor) && copy.Commit();
    reason = copied ? 0 : errno;
    ::close(descriptor);
    if (copied)
        Platform::Win32::KeepExecutable(source.string(), target.string());
    return copied;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (argv[1][0] == '\0' || argv[1][0] == '-'))) {
        std::fprintf(stderr, "usage: %s [folder]\n", argc > 0 ? argv[0] : "setup");
        return 2;
    }
    const fs::path self = OwnPath();
    const fs::path medium = self.parent_path();
    std::error_code error;
    if (self.empty() || !fs::is_regular_file(fs::symlink_status(medium / ViewerName, error)))
        return Fail("No viewer to install: " + (medium / ViewerName).string() + " is missing");

    fs::path folder;
    if (argc == 2) {
        folder = fs::absolute(fs::path(argv[1]), error);
    } else {
        std::string appData;
        if (!Platform::Win32::GetSpecialFolderPath(Platform::Win32::CSIDL_APPDATA | Platform::Win32::CSIDL_FLAG_CREATE,
                                                   appData))
            return Fail("The user's application data folder cannot be told");
        folder = fs::path(appData) / DefaultFolderName;
    }
    folder = folder.lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    if (Inside(folder, medium) || Inside(medium, folder))
        return Fail("The viewer cannot be installed into " + folder.string() + ": it holds or lies in " +
                    medium.string());
    fs::create_directories(folder, error);
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return Fail("The folder " + folder.string() + " cannot be made", error ? error.value() : ENOTDIR);

    fs::recursive_directory_iterator entry(medium, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        // The walk enters no linked folder; links and whatever is no file stay behind, and so does this
        // program.
        const fs::file_status status = entry->symlink_status(error);
        if (error || !fs::is_regular_file(status) || entry->path() == self)
            continue;
        const fs::path below = entry->path().lexically_relative(medium);
        const fs::path target = folder / below;
        if (IsSettingsFile(below) && fs::exists(fs::symlink_status(target, error))) {
            std::printf("Kept the settings already in %s\n", target.string().c_str());
            continue;
        }
        std::string failed;
        int reason = Platform::Win32::MakeFoldersBelow(folder.string(), below.parent_path().string(), nullptr, failed);
        if (reason != 0)
            return Fail("The folder " + failed + " cannot be made", reason);
        if (!CopyFile(entry->path(), target, reason))
            return Fail("Cannot copy " + entry->path().string() + " to " + target.string(), reason);
    }
    if (error)
        return Fail("Cannot read the folder " + medium.string(), error.value());
    std::printf("The viewer is installed in %s: %s\n", folder.string().c_str(), (folder / ViewerName).string().c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
