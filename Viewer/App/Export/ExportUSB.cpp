#include "App/Export/ExportUSB.h"

#include "App/Export/ChooseVolumeDialog.h"
#include "App/Export/ExportManager.h"
#include "App/Windows/MessageBoxes.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "RemovableDrives/RemovableDrives.h"
#include "Win32/FileReplace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include <wx/app.h>
#include <wx/intl.h>

namespace VeloCore {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

// The folders of a path below the root, made where missing; an existing one must be a folder, never a
// link, so that nothing of the export is written outside the drive.
bool MakeFolders(const fs::path& root, const fs::path& below) {
    fs::path folder = root;
    for (const fs::path& part : below) {
        if (part.empty() || part == "/" || part == ".")
            continue;
        if (part == "..")
            return false;
        folder /= part;
        std::error_code error;
        fs::create_directory(folder, error);
        if (error || !fs::is_directory(fs::symlink_status(folder, error)))
            return false;
    }
    return true;
}

// The programs stay programs on the drive: runnable by whoever the new file lets read it.
void KeepExecutable(const fs::path& source, const fs::path& target) {
    struct stat from {}, to {};
    if (::stat(source.c_str(), &from) != 0 || (from.st_mode & 0111) == 0 || ::stat(target.c_str(), &to) != 0)
        return;
    const mode_t executable = (from.st_mode & 0111) & static_cast<mode_t>((Platform::Win32::NewFileMode() & 0444) >> 2);
    ::chmod(target.c_str(), (to.st_mode & 07777) | executable);
}

// One file to its place below the root; a link there is replaced, never written through.
bool CopyFile(const fs::path& source, const fs::path& root, const fs::path& below) {
    if (!MakeFolders(root, below.parent_path()))
        return false;
    const fs::path target = root / below.relative_path();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(target, error);
    if (fs::is_symlink(status) && !fs::remove(target, error))
        return false;
    if (fs::is_directory(status))
        return false;
    if (!FileUtilsUTF8::CopyFileReplacing(source.string(), target.string()))
        return false;
    KeepExecutable(source, target);
    return true;
}

// A file, or the files below a folder (at every depth, hidden ones included) into the destination
// folder. Links inside the folder are not followed: whatever they name stays where it is.
bool CopyItem(const wxString& source, const fs::path& root, const wxString& destination) {
    const fs::path below = fs::path(Utf8(destination)).relative_path();
    if (!source.EndsWith("/"))
        return CopyFile(fs::path(Utf8(source)), root, below);
    std::error_code error;
    const fs::path folder = fs::path(Utf8(source));
    fs::recursive_directory_iterator entry(folder, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        // The walk enters no linked folder, and a link is no regular file of its own.
        const fs::file_status status = entry->symlink_status(error);
        if (error)
            break;
        if (!fs::is_regular_file(status))
            continue;
        if (!CopyFile(entry->path(), root, below / entry->path().lexically_relative(folder)))
            return false;
    }
    return !error;
}

} // namespace

VolumeList ExportUSB::FindWritableVolumes() {
    VolumeList volumes;
    for (const Platform::RemovableDrives::MountedDrive& drive : Platform::RemovableDrives::ListRemovableMounts()) {
        const std::string probe = FileUtilsUTF8::JoinPath(drive.root, "1#1#");
        if (::mkdir(probe.c_str(), 0777) != 0)
            continue;
        ::rmdir(probe.c_str());
        volumes.emplace_back(wxString::FromUTF8(drive.displayName), wxString::FromUTF8(drive.root));
    }
    return volumes;
}

void ExportUSB::ShowMessage(const wxString& text) {
    wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    if (top != nullptr && !text.empty())
        Velo::ShowMessageBox(top, text, "USB", 0);
}

bool ExportUSB::ChooseDestination() {
    const VolumeList volumes = FindWritableVolumes();
    wxString selected;
    if (volumes.empty()) {
        ShowMessage(wxGetTranslation("No writable USB device found, please retry."));
    } else {
        ChooseVolumeDialog dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY,
                                  wxGetTranslation("Select a folder"), wxDefaultPosition, wxSize(500, 300),
                                  "ChooseVolumeDialog");
        dialog.SetVolumes(volumes);
        dialog.Centre(wxBOTH);
        if (dialog.ShowModal() == wxID_OK)
            selected = dialog.GetSelectedPath();
    }
    if (!selected.empty())
        ExportManager::GetInstance().SetExportRoot(selected);
    return !selected.empty();
}

wxString ExportUSB::GetDataFolder(const std::string& subFolder) {
    const ExportManager& manager = ExportManager::GetInstance();
    if (manager.GetExportRoot().empty() ||
        !MakeFolders(fs::path(Utf8(manager.GetExportRoot())), fs::path(Utf8(manager.GetDataFolder("", true)))))
        return wxString();
    const wxString data = manager.GetDataFolder("", false);
    return subFolder.empty() ? data : data + wxString::FromUTF8(subFolder) + "/";
}

bool ExportUSB::Export() {
    ExportManager& manager = ExportManager::GetInstance();
    const wxString root = manager.GetExportRoot();
    ExportCopyList list;
    const bool complete = manager.BuildCopyList(list);
    if (root.empty() || !complete)
        return false;
    for (const ExportCopyPair& pair : list) {
        if (!CopyItem(pair.source, fs::path(Utf8(root)), pair.destination))
            return false;
    }
    return true;
}

} // namespace VeloCore
