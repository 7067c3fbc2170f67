/*
 * Finds a writer whose disc can take a session, and lists that disc's folders, by running xorriso
 * and parsing the text it prints. FindWritableDrive takes either the image file named in the
 * environment, which FindImage checks with system calls, or the devices xorriso lists, probed in
 * turn by AskMediaState. The Drive it fills is what ListDiscFolder needs to address the same disc
 * again. The Read functions work on text alone and need no drive.
 */
#include "DiscBurner/DiscDrive.h"

#include "Win32/CodePage.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessLauncher.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace Platform::DiscBurner {
namespace {

const char* const Xorriso = "xorriso";

MediaState AskMediaState(const std::string& device) {
    std::vector<std::string> arguments = QuietXorriso();
    for (const char* argument : {"-outdev", device.c_str(), "-toc"})
        arguments.emplace_back(argument);
    const Win32::ProcessResult result = Win32::RunProcess(Xorriso, arguments, true);
    // A run that does not start or exits with an error counts as Unwritable, so callers have no
    // separate error to handle.
    return result.started && result.exitCode == 0 ? ReadMediaStatus(result.output) : MediaState::Unwritable;
}

// Whether a disc image there can be replaced by a new file renamed over it, as each session's write
// ends: asked before the write, which takes a while and would else be lost at its end. False, with the
// reason, for a file that is immutable or only takes appends, lies on a file system mounted read-only
// (an image bound read-only onto itself among them) or is a mount point of its own.
bool CanBeReplaced(const std::string& image, std::string& reason) {
    // The caller's stat follows links while this open does not, so an image path that is itself a
    // link fails here. O_NONBLOCK keeps the open from waiting should a pipe have taken the file's
    // place since that stat.
    const int descriptor = ::open(image.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        reason = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    int flags = 0;
    // Where the file system has no such flags the call fails, and the file counts as neither
    // immutable nor append-only. The two queries below likewise take a failure as no obstacle.
    const bool flagged = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    struct statvfs system {};
    const bool readOnly = ::fstatvfs(descriptor, &system) == 0 && (system.f_flag & ST_RDONLY) != 0;
    struct statx mount {};
    const bool mounted = ::statx(descriptor, "", AT_EMPTY_PATH, STATX_BASIC_STATS, &mount) == 0 &&
                         (mount.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                         (mount.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    ::close(descriptor);
    // An image bound read-only onto itself is both on a read-only mount and a mount point; this
    // order reports the read-only mount.
    if (flagged && (flags & FS_IMMUTABLE_FL) != 0)
        reason = "which is immutable";
    else if (flagged && (flags & FS_APPEND_FL) != 0)
        reason = "which only takes appends";
    else if (readOnly)
        reason = "which lies on a file system mounted read-only";
    else if (mounted)
        reason = "which is a mount point";
    else
        return true;
    reason += ": it cannot be replaced by the image written";
    return false;
}

bool FindImage(const std::string& image, Drive& drive, std::string& reason) {
    const std::string named = std::string(EnvDiscImage) + " names \"" + image + "\"";
    std::u16string wide;
    // The empty test comes first because front() needs a character. The converted text is not used
    // further: the conversion only tells whether the path is valid UTF-8.
    if (image.empty() || image.front() != '/' || !Win32::MultiByteToWide(Win32::CodePageUtf8, image, wide)) {
        reason = named + ", which is not an absolute UTF-8 path";
        return false;
    }
    // Filled in before the checks below, so after a false return the drive still names the image
    // and only the return value counts.
    drive.device = image;
    drive.image = true;
    struct stat status {};
    if (::stat(image.c_str(), &status) != 0) {
        const std::string folder = Win32::FolderOf(image);
        struct stat folderStatus {};
        if (errno != ENOENT || ::stat(folder.c_str(), &folderStatus) != 0 || !S_ISDIR(folderStatus.st_mode)) {
            reason = named + ", whose folder is missing";
            return false;
        }
        drive.state = MediaState::Blank;
    } else if (!S_ISREG(status.st_mode)) {
        reason = named + ", which is not a regular file";
        return false;
    } else {
        std::string why;
        if (!CanBeReplaced(image, why)) {
            reason = named + ", " + why;
            return false;
        }
        // An empty file is blank without asking xorriso. The "stdio:" prefix makes xorriso take
        // the path as a plain file rather than an optical drive.
        drive.state = status.st_size == 0 ? MediaState::Blank : AskMediaState("stdio:" + image);
    }
    // The image is replaced whole: a new file beside it takes the new session.
    if (::access(Win32::FolderOf(image).c_str(), W_OK | X_OK) != 0) {
        reason = named + ", whose folder may not be written: " + std::strerror(errno);
        return false;
    }
    if (drive.state == MediaState::Unwritable) {
        reason = named + ", which holds no image that can take a further session";
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> QuietXorriso() {
    // xorriso carries out its arguments in order, so these go before the command whose output they
    // shape. The packet output starts each line with a channel prefix, and ReadFolderListing looks
    // for "R:1: ", the one of result lines.
    return {"-pkt_output", "on", "-report_about", "SORRY"};
}

MediaState ReadMediaStatus(const std::string& toc) {
    std::istringstream lines(toc);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find("Media status :");
        if (at == std::string::npos)
            continue;
        const std::string status = line.substr(at);
        // A medium whose next track the drive reports damaged takes no session until it is closed.
        if (status.find("damaged") != std::string::npos)
            return MediaState::Unwritable;
        if (status.find("is blank") != std::string::npos)
            return MediaState::Blank;
        if (status.find("is appendable") != std::string::npos)
            return MediaState::Appendable;
        return MediaState::Unwritable;
    }
    return MediaState::Unwritable;
}

std::vector<std::string> ReadDeviceList(const std::string& devices) {
    std::vector<std::string> drives;
    std::istringstream lines(devices);
    const std::string mark = "-dev '";
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find(mark);
        if (start == std::string::npos)
            continue;
        // With "-dev '/dev/sr0'" at the start of a line, the path begins at 6 and its closing
        // quote is at 14, which gives 14 - 0 - 6 = 8 characters. An unclosed or empty path is
        // passed over.
        const std::size_t end = line.find('\'', start + mark.size());
        if (end != std::string::npos && end > start + mark.size())
            drives.push_back(line.substr(start + mark.size(), end - start - mark.size()));
    }
    return drives;
}

std::vector<std::string> ReadFolderListing(const std::string& listing) {
    std::vector<std::string> names;
    std::istringstream lines(listing);
    const std::string mark = "R:1: ";
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, mark.size(), mark) != 0)
            continue;
        // 'a'"'"'b' is the name a'b; within the single quotes the codes \\, \n, \t... and \NNN (octal).
        std::string name;
        bool named = false;
        // Each turn reads one quoted piece, and adjacent pieces join into one name. Text outside
        // quotes or an unclosed quote ends the reading, and the pieces before it still count.
        for (std::size_t at = mark.size(); at < line.size();) {
            const char quote = line[at];
            const std::size_t end =
                quote == '\'' || quote == '"' ? line.find(quote, at + 1) : std::string::npos;
            if (end == std::string::npos)
                break;
            named = true;
            const std::string part = line.substr(at + 1, end - at - 1);
            at = end + 1;
            if (quote == '"') {
                name += part;
                continue;
            }
            for (std::size_t i = 0; i < part.size(); ++i) {
                if (part[i] != '\\' || i + 1 == part.size()) {
                    name += part[i];
                    continue;
                }
                const char code = part[++i];
                if (code >= '0' && code <= '7') {
                    int value = 0, digits = 0;
                    // Takes at most three octal digits: \303 gives (3 * 8 + 0) * 8 + 3 = 195, the
                    // byte 0xC3. A fourth digit is plain text.
                    for (; digits < 3 && i < part.size() && part[i] >= '0' && part[i] <= '7'; ++digits, ++i)
                        value = value * 8 + (part[i] - '0');
                    // The loop above stops one past the last digit and the outer loop steps on by
                    // itself; without this step back the next character would be lost.
                    --i;
                    name += static_cast<char>(value);
                    continue;
                }
                // The two strings pair by position: 't' is at 6 in codes, the tab at 6 in bytes. A
                // code not listed stands for itself, which turns a doubled back-slash into one.
                static const std::string codes = "abefnrtv", bytes = "\a\b\x1b\f\n\r\t\v";
                const std::size_t known = codes.find(code);
                name += known != std::string::npos ? bytes[known] : code;
            }
        }
        // No name on a disc holds a NUL byte: a line that decodes to one is no name.
        if (named && !name.empty() && name.find('\0') == std::string::npos)
            names.push_back(name);
    }
    return names;
}

bool ListDiscFolder(const Drive& drive, const std::string& folder, std::vector<std::string>& names,
                    std::string& reason) {
    names.clear();
    if (drive.state == MediaState::Blank)
        return true;
    std::vector<std::string> arguments = QuietXorriso();
    // With patterns off, a folder name holding * or [ is looked up as written. The encoding keeps
    // a line break within a name from splitting its line in the listing.
    for (const char* argument : {"-iso_rr_pattern", "off", "-backslash_codes", "encode_output", "-indev"})
        arguments.emplace_back(argument);
    arguments.push_back(drive.image ? "stdio:" + drive.device : drive.device);
    arguments.insert(arguments.end(), {"-ls", folder});
    const Win32::ProcessResult result = Win32::RunProcess(Xorriso, arguments, true);
    if (!result.started || result.exitCode != 0) {
        reason = "the disc in \"" + drive.device + "\" cannot be read";
        return false;
    }
    // A path in the listing is the folder itself, a file where the folder was asked for.
    for (const std::string& name : ReadFolderListing(result.output))
        if (name.find('/') == std::string::npos)
            names.push_back(name);
    return true;
}

bool FindWritableDrive(Drive& drive, std::string& reason) {
    drive = Drive();
    if (Win32::FindProgram(Xorriso).empty()) {
        reason = "xorriso, which writes the discs, is not installed";
        return false;
    }
    const char* image = std::getenv(EnvDiscImage);
    // A variable set to an empty text still counts as set: FindImage refuses it, and the machine's
    // drives are not tried.
    if (image != nullptr)
        return FindImage(image, drive, reason);
    std::vector<std::string> arguments = QuietXorriso();
    arguments.emplace_back("-devices");
    const Win32::ProcessResult listed = Win32::RunProcess(Xorriso, arguments, true);
    const std::vector<std::string> drives = ReadDeviceList(listed.output);
    for (const std::string& device : drives) {
        const MediaState state = AskMediaState(device);
        if (state != MediaState::Unwritable) {
            drive.device = device;
            drive.state = state;
            return true;
        }
    }
    reason = drives.empty() ? "this machine has no disc writer" : "no writer holds a blank or appendable disc";
    return false;
}

} // namespace Platform::DiscBurner
