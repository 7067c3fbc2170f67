#include "DiscBurner/BurnJob.h"

#include "Win32/ProcessLauncher.h"
#include "Win32/TemporaryFile.h"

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
        fs::recursive_directory_iterator entry(item.source, fs::directory_options::skip_permission_denied, error), end;
        for (; !error && entry != end; entry.increment(error)) {
            const fs::file_status status = entry->symlink_status(error);
            if (!error && !fs::is_regular_file(status) && !fs::is_directory(status))
                paths.push_back(entry->path().string());
        }
    }
    return paths;
}

std::vector<std::string> XorrisoArguments(const CopyCommand& command, const Drive& drive,
                                          const std::string& imageOutput, const std::vector<std::string>& leftOut) {
    std::vector<std::string> arguments = {"-pkt_output", "on",
                                          // A file it cannot read fails the job.
                                          "-abort_on", "FAILURE", "-return_with", "SORRY", "32",
                                          "-local_charset", "UTF-8", "-disk_pattern", "off", "-iso_rr_pattern", "off",
                                          // A source given as a link is what it names.
                                          "-follow", "param:mount", "-rockridge", "on", "-joliet", "on"};
    if (!drive.image) {
        arguments.insert(arguments.end(), {"-dev", drive.device});
    } else {
        if (drive.state == MediaState::Appendable)
            arguments.insert(arguments.end(), {"-indev", "stdio:" + drive.device});
        arguments.insert(arguments.end(), {"-outdev", "stdio:" + imageOutput});
    }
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
    arguments.emplace_back("-commit");
    return arguments;
}

bool WriteDisc(const CopyCommand& command, const Drive& drive, const std::function<void()>& whileWaiting,
               std::string& error) {
    std::unique_ptr<Win32::TemporaryFile> image;
    if (drive.image) {
        image = std::make_unique<Win32::TemporaryFile>(drive.device, ".disc-", ".iso");
        if (!image->IsOpen()) {
            error = "no new image can be made beside \"" + drive.device + "\"";
            return false;
        }
    }
    const Win32::ProcessResult result =
        Win32::RunProcess("xorriso",
                          XorrisoArguments(command, drive, image ? image->GetPath() : std::string(), LeftOut(command)),
                          false, whileWaiting);
    if (!result.started) {
        error = "xorriso cannot be started";
        return false;
    }
    if (result.exitCode != 0) {
        error = result.exitCode < 0 ? "xorriso was ended before the disc was written"
                                    : "xorriso failed (exit code " + std::to_string(result.exitCode) + ")";
        return false;
    }
    if (image && !(image->AdoptWritten() && image->Commit())) {
        error = "the image \"" + drive.device + "\" cannot be replaced by the one written";
        return false;
    }
    return true;
}

} // namespace Platform::DiscBurner
