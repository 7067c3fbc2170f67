// The setup program of an export medium, started as [program] (as the browser's "Install application"
// runs it) or [program, <folder>]. It installs the viewer that lies beside it, in the medium's
// application folder, with everything that folder holds beside the viewer (its language, help and
// configuration folders and its settings files), into the folder given or, by default, the folder
// "Lumetra" of the user's application data; then it says on its standard output where the viewer is.
// Every file is first copied whole beside its place (a staging folder of the installation's own in the
// folder installed into), then all are renamed into place; no link is followed, neither on the medium
// nor in the folder installed into; the staging folder that a setup killed before its end left there
// goes at the next setup into that folder, by the record that setup wrote beside it. Settings files already in that folder are the user's own and
// stay.
// Exit code 0 when the viewer was installed; 1 when it could not be (what failed on the standard error:
// the file, where it went and why), nothing of the installation then left in the folder when a copy
// failed (a rename failing once every file is copied may leave some files already put in place); 2 for
// other arguments.
#include "Win32/FileReplace.h"
#include "Win32/ShellFolders.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const ViewerName = ORVANE_VIEWER_PROGRAM;
const char* const DefaultFolderName = "Lumetra";
// The settings files of an installed viewer, which its settings store reads beside it.
const char* const SettingsFiles[] = {"GlobalConfig.ini", "LocalConfig.ini"};
// The staging folder's name, followed by six random characters.
const char* const StagingPrefix = ".setup.";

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

// What an installation made in the folder it installs into, which a failure takes back, the last
// first: the copies put in place where nothing was, the folders made below it, the folder itself and
// the folders above it that were missing. What was there before stays; a folder made goes only when
// nothing else lies in it.
struct Made {
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    fs::path staging;

    void TakeBack() const {
        std::error_code error;
        if (!staging.empty()) {
            fs::remove_all(staging, error);
            Platform::Win32::StoreRecord::DoneInForce(staging.string());
        }
        for (auto file = files.rbegin(); file != files.rend(); ++file)
            fs::remove(*file, error);
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
            fs::remove(*folder, error);
    }
};

// The folder and the missing ones above it, made; each one made is added to `made`, highest first.
bool MakeFolder(const fs::path& folder, Made& made, int& reason) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path above = folder; !above.empty() && !fs::exists(fs::symlink_status(above, error));
         above = above.parent_path()) {
        missing.push_back(above);
        if (above == above.parent_path())
            break;
    }
    for (auto lower = missing.rbegin(); lower != missing.rend(); ++lower) {
        if (::mkdir(lower->c_str(), 0777) == 0)
            made.folders.push_back(*lower);
        else if (errno != EEXIST) {
            reason = errno;
            return false;
        }
    }
    if (!fs::is_directory(fs::symlink_status(folder, error))) {
        reason = ENOTDIR;
        return false;
    }
    return true;
}

// A whole copy of the file in the staging folder under the name given, still a program when its source
// is one (no link on the medium is followed).
bool StageCopy(const fs::path& source, const fs::path& staged, int& reason) {
    const int descriptor = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        reason = errno;
        return false;
    }
    Platform::Win32::TemporaryFile copy(staged.string(), ".setup", "");
    const bool copied = copy.IsOpen() && copy.CopyFrom(descriptor) && copy.Commit();
    reason = copied ? 0 : (errno != 0 ? errno : EIO);
    ::close(descriptor);
    if (copied)
        Platform::Win32::KeepExecutable(source.string(), staged.string());
    return copied;
}

// One file of the medium, the folder below the medium it lies in.
struct Entry {
    fs::path source;
    fs::path below;
};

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
    // Nothing is put in place before every file is copied whole beside it: a folder too small, or
    // anything else that fails, leaves nothing of the installation there.
    Made made;
    int reason = 0;
    if (!MakeFolder(folder, made, reason)) {
        made.TakeBack();
        return Fail("The folder " + folder.string() + " cannot be made", reason);
    }
    // What a setup killed before its end left there: its staging folder with the copies it held, as the
    // record that setup wrote beside it names it; nothing else of the folder's, of any name or date. A
    // record holding a line no setup writes is left as it is, and told.
    std::vector<std::string> refused;
    static const std::vector<Platform::Win32::StoreRecord::Shape> staged{
        {Platform::Win32::StoreRecord::Kind::Folder, std::string(StagingPrefix) + "??????"}};
    Platform::Win32::StoreRecord::RemoveLeftovers(folder.string(), "setup", staged, {}, &refused);
    for (const std::string& record : refused)
        std::fprintf(stderr, "A store record left as it is, nothing it names removed: %s\n", record.c_str());
    // This setup's own record: its staging folder is noted in it before it is made.
    const Platform::Win32::StoreRecord record(folder.string(), "setup");
    const auto failed = [&made](const std::string& what, int why) {
        made.TakeBack();
        return Fail(what, why);
    };

    std::vector<Entry> entries;
    fs::recursive_directory_iterator entry(medium, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        // The walk enters no linked folder; links and whatever is no file stay behind, and so does this
        // program.
        const fs::file_status status = entry->symlink_status(error);
        if (error || !fs::is_regular_file(status) || entry->path() == self)
            continue;
        entries.push_back(Entry{entry->path(), entry->path().lexically_relative(medium)});
    }
    if (error)
        return failed("Cannot read the folder " + medium.string(), error.value());

    std::vector<std::string> kept;
    std::vector<Entry> installed;
    for (const Entry& file : entries) {
        const fs::path target = folder / file.below;
        if (IsSettingsFile(file.below) && fs::exists(fs::symlink_status(target, error))) {
            kept.push_back(target.string());
            continue;
        }
        std::string failedFolder;
        std::vector<std::string> folders;
        reason = Platform::Win32::MakeFoldersBelow(folder.string(), file.below.parent_path().string(), &folders,
                                                   failedFolder);
        made.folders.insert(made.folders.end(), folders.begin(), folders.end());
        if (reason != 0)
            return failed("The folder " + failedFolder + " cannot be made", reason);
        if (fs::is_directory(fs::symlink_status(target, error)))
            return failed("Cannot copy " + file.source.string() + " to " + target.string(), EISDIR);
        installed.push_back(file);
    }

    // Held until the program ends, so that a setup run meanwhile into the same folder leaves it alone.
    std::string staging;
    if (Platform::Win32::TemporaryFile::CreateFolder(folder.string(), StagingPrefix, staging) < 0) {
        const int why = errno;
        return failed("Cannot write into the folder " + folder.string(), why);
    }
    made.staging = staging;
    for (std::size_t i = 0; i < installed.size(); ++i)
        if (!StageCopy(installed[i].source, made.staging / std::to_string(i), reason))
            return failed("Cannot copy " + installed[i].source.string() + " to " + (folder / installed[i].below).string(),
                          reason);

    // Every copy whole: each one to its place, over what was there (a link there is replaced, never
    // written through), but for the user's own settings.
    for (std::size_t i = 0; i < installed.size(); ++i) {
        const fs::path staged = made.staging / std::to_string(i);
        const fs::path target = folder / installed[i].below;
        const bool there = fs::exists(fs::symlink_status(target, error));
        if (IsSettingsFile(installed[i].below)) {
            if (Platform::Win32::MoveToFreeName(staged.c_str(), target.c_str()) == 0) {
                made.files.push_back(target);
                continue;
            }
            if (errno == EEXIST) {
                kept.push_back(target.string());
                continue;
            }
        } else if (Platform::Win32::RenameIntoPlace(staged.c_str(), target.c_str()) == 0) {
            if (!there)
                made.files.push_back(target);
            continue;
        }
        const int why = errno;
        return failed("Cannot copy " + installed[i].source.string() + " to " + target.string(), why);
    }
    fs::remove_all(made.staging, error);
    Platform::Win32::StoreRecord::DoneInForce(made.staging.string());
    for (const std::string& settings : kept)
        std::printf("Kept the settings already in %s\n", settings.c_str());
    std::printf("The viewer is installed in %s: %s\n", folder.string().c_str(), (folder / ViewerName).string().c_str());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
