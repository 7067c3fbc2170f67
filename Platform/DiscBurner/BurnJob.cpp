/*
 * Writes a copy command onto a disc or disc image with a single xorriso run. WriteDisc leads: for
 * an image it first makes a temporary file beside it, then has LeftOut and XorrisoArguments build
 * the argument vector, and runs the tool. The output is cut into lines, each handed to the caller
 * and searched by ReadProblem, so that the last problem found can explain a failed exit code,
 * reworded by ProblemInWords where it can. The image is replaced only after exit code 0.
 */
#include "DiscBurner/BurnJob.h"

#include "Win32/ProcessLauncher.h"
#include "Win32/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace Platform::DiscBurner {

std::vector<std::string> LeftOut(const CopyCommand& command) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    for (const CopyItem& item : command.items) {
        if (!item.folder)
            continue;
        // The walk enters no linked folder; a folder it may not read is xorriso's to refuse.
        std::error_code error;
        // With an error code in place of exceptions, a source that cannot be opened simply gives
        // no paths. An entry whose status cannot be read is passed over, as the next increment
        // sets the error anew.
        fs::recursive_directory_iterator entry(item.source, fs::directory_options::skip_permission_denied, error), end;
        for (; !error && entry != end; entry.increment(error)) {
            // The status of the link itself, not of its target: a link to a regular file would
            // otherwise count as a regular file and not be listed.
            const fs::file_status status = entry->symlink_status(error);
            if (!error && !fs::is_regular_file(status) && !fs::is_directory(status))
                paths.push_back(entry->path().string());
        }
    }
    return paths;
}

std::vector<std::string> XorrisoArguments(const CopyCommand& command, const Drive& drive,
                                          const std::string& imageOutput, const std::vector<std::string>& leftOut) {
    // These settings come first because they govern the commands after them. With -return_with, a
    // mere SORRY already gives exit code 32, which WriteDisc takes as failure. With -pkt_output,
    // all messages arrive on standard output behind a prefix, so the line readers search within a
    // line, not at its start.
    std::vector<std::string> arguments = {"-pkt_output", "on",
                                          // A file it cannot read fails the job.
                                          "-abort_on", "FAILURE", "-return_with", "SORRY", "32",
                                          "-local_charset", "UTF-8", "-disk_pattern", "off", "-iso_rr_pattern", "off",
                                          // A source given as a link is what it names.
                                          "-follow", "param:mount", "-rockridge", "on", "-joliet", "on"};
    // -dev loads the sessions already there and adds to them; -outdev only names the target, so a
    // blank image starts with an empty tree.
    if (!drive.image)
        arguments.insert(arguments.end(), {"-dev", drive.device});
    else if (drive.state == MediaState::Appendable)
        arguments.insert(arguments.end(), {"-dev", "stdio:" + imageOutput});
    else
        arguments.insert(arguments.end(), {"-outdev", "stdio:" + imageOutput});
    // Exclusions act on later insertions only, so they must stand before the first -map. The list
    // has no fixed length and needs its closing "--".
    if (!leftOut.empty()) {
        arguments.emplace_back("-not_paths");
        arguments.insert(arguments.end(), leftOut.begin(), leftOut.end());
        arguments.emplace_back("--");
    }
    for (const CopyItem& item : command.items)
        arguments.insert(arguments.end(), {"-map", item.source, item.destination});
    // What was copied belongs to nobody in particular on the disc and may be read by everyone (and a
    // program run), whoever reads it on another machine: the files of a private temporary folder would
    // otherwise stay readable by their writer alone.
    for (const CopyItem& item : command.items)
        arguments.insert(arguments.end(), {"-find", item.destination, "-exec", "mkisofs_r", "--"});
    // Until here the commands have only changed the tree in memory; this one writes the session.
    arguments.emplace_back("-commit");
    return arguments;
}

int ReadProgress(const std::string& line) {
    const std::size_t writing = line.find("UPDATE : Writing:");
    if (writing == std::string::npos)
        return -1;
    // The first percent sign after the marker counts; later percentages in the line are ignored.
    const std::size_t percent = line.find('%', writing);
    if (percent == std::string::npos)
        return -1;
    std::size_t start = percent;
    // Steps back over the number before the sign: in "Writing: 30.4%" it passes four characters
    // and stops at the blank, leaving "30.4".
    while (start > writing &&
           (std::isdigit(static_cast<unsigned char>(line[start - 1])) || line[start - 1] == '.'))
        --start;
    if (start == percent)
        return -1;
    // atoi stops at the point, so 30.4 gives 30 and 99.9 gives 99: a share is never rounded up to
    // 100.
    return std::min(100, std::atoi(line.substr(start, percent - start).c_str()));
}

std::string ReadProblem(const std::string& line) {
    // What follows the marker is returned: "xorriso : FAILURE : Image size" gives "Image size".
    for (const char* kind : {" : FAILURE : ", " : SORRY : ", " : FATAL : "}) {
        const std::size_t at = line.find(kind);
        if (at != std::string::npos)
            return line.substr(at + std::strlen(kind));
    }
    return std::string();
}

std::string ProblemInWords(const std::string& problem) {
    // "Image size 25696s exceeds free space on media 5088s": sectors of 2048 bytes.
    unsigned long long needed = 0, free = 0;
    char after = 0;
    // Both sizes must be read; the character after them is optional, so a count of 2 or 3 is a
    // match.
    if (std::sscanf(problem.c_str(), "Image size %llus exceeds free space on media %llus%c", &needed, &free,
                    &after) < 2)
        return std::string();
    // 512 sectors make a megabyte: 25696 / 512 = 50.1875, told as "50.2".
    const auto megabytes = [](unsigned long long sectors) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(sectors) * 2048.0 / (1024.0 * 1024.0));
        return std::string(text);
    };
    return "the export needs " + megabytes(needed) + " MB and the disc has room for " + megabytes(free) + " MB";
}

bool WriteDisc(const CopyCommand& command, const Drive& drive, const std::function<void()>& whileWaiting,
               const std::function<void(const std::string& line)>& onLine, std::string& error) {
    // Stays null for a real drive, which is how the later steps know that there is no file to name
    // or to put in place.
    std::unique_ptr<Win32::TemporaryFile> image;
    if (drive.image) {
        image = std::make_unique<Win32::TemporaryFile>(drive.device, ".disc-", ".iso");
        if (!image->IsOpen()) {
            error = "no new image can be made beside \"" + drive.device + "\"";
            return false;
        }
        // The earlier sessions, to which the new one is added.
        if (drive.state == MediaState::Appendable) {
            const int earlier = ::open(drive.device.c_str(), O_RDONLY | O_CLOEXEC);
            const bool copied = earlier >= 0 && image->CopyFrom(earlier);
            // Kept before close, which may overwrite errno.
            const int reason = errno;
            if (earlier >= 0)
                ::close(earlier);
            if (!copied) {
                error = "the image \"" + drive.device +
                        "\" cannot be copied for a further session: " + std::strerror(reason);
                return false;
            }
        }
    }
    std::string pending, problem;
    const auto lines = [&](const std::string& piece) {
        pending += piece;
        // Output comes in pieces that need not end at a line's end. After "ab" and then "c\nd",
        // the line "abc" is handed on and "d" waits in pending for the next piece.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            const std::string words = ReadProblem(line);
            // A later problem replaces an earlier one, so the error tells the last one reported.
            if (!words.empty())
                problem = words;
            if (onLine)
                onLine(line);
        }
    };
    Win32::RunOptions options;
    options.captureOutput = true;
    options.onOutput = lines;
    options.whileWaiting = whileWaiting;
    const Win32::ProcessResult result = Win32::RunProcess(
        "xorriso",
        XorrisoArguments(command, drive, image ? image->GetPath() : std::string(), LeftOut(command)),
        options);
    // A last line without a line break is still pending; the added break pushes it through before
    // problem is used below.
    if (!pending.empty())
        lines("\n");
    if (!result.started) {
        error = "xorriso cannot be started";
        return false;
    }
    if (result.exitCode != 0) {
        // A disc too small is told in the sizes the user knows, not in the tool's sectors.
        const std::string words = ProblemInWords(problem);
        // Only for an exit code of xorriso's own: with a negative one the run was cut short, and
        // that is what the user is told, even if a size problem was seen.
        if (result.exitCode > 0 && !words.empty()) {
            error = words;
            return false;
        }
        error = result.exitCode < 0 ? "xorriso was ended before the disc was written"
                                    : "xorriso failed (exit code " + std::to_string(result.exitCode) + ")";
        if (!problem.empty())
            error += ": " + problem;
        return false;
    }
    // Commit is reached only if AdoptWritten succeeded, and neither is tried after a failed run.
    if (image && !(image->AdoptWritten() && image->Commit())) {
        error = "the image \"" + drive.device + "\" cannot be replaced by the one written: " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace Platform::DiscBurner
