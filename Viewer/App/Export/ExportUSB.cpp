#include "App/Export/ExportUSB.h"

#include "App/Export/ChooseVolumeDialog.h"
#include "App/Export/ExportManager.h"
#include "App/Windows/MessageBoxes.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "RemovableDrives/RemovableDrives.h"
#include "Win32/FileReplace.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include <wx/app.h>
#include <wx/intl.h>

namespace VeloCore {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

wxString Wide(const fs::path& path) {
    return wxString::FromUTF8(path.string());
}

wxString Reason(int error) {
    return wxString::FromUTF8(std::strerror(error != 0 ? error : EIO));
}

// The folders of a path below the root, made where missing, each one made noted in `made`; nothing
// of the export is written outside the drive (Platform::Win32::MakeFoldersBelow).
bool MakeFolders(const fs::path& root, const fs::path& below, std::vector<fs::path>& made, fs::path& failed,
                 int& reason) {
    std::vector<std::string> madeNow;
    std::string failedFolder;
    reason = Platform::Win32::MakeFoldersBelow(root.string(), below.string(), &madeNow, failedFolder);
    made.insert(made.end(), madeNow.begin(), madeNow.end());
    failed = failedFolder;
    return reason == 0;
}

// A file of the list copied whole beside its place, waiting to take it.
struct StagedFile {
    std::unique_ptr<Platform::Win32::TemporaryFile> copy;
    fs::path source;
    fs::path target;
    bool replaces = false;
};

} // namespace

// What one export wrote or made on the drive, to be taken back when it does not complete.
struct ExportUSB::Writes {
    ExportCopyList list;
    bool listBuilt = false;
    bool listComplete = false;
    bool complete = false;
    std::vector<fs::path> madeFolders;
    std::vector<fs::path> newFiles;
    std::vector<fs::path> dataCopies;
    wxString failure;

    void FailedToMake(const fs::path& folder, int reason) {
        failure = wxString::Format(wxGetTranslation("The export failed: the folder %s could not be made (%s)."),
                                   Wide(folder), Reason(reason));
    }
    void FailedToCopy(const fs::path& source, const fs::path& target, int reason) {
        failure = wxString::Format(wxGetTranslation("The export failed: %s could not be copied to %s (%s)."),
                                   Wide(source), Wide(target), Reason(reason));
    }

    // One file to its place below the root, copied beside it; a link there is removed, never written
    // through.
    bool StageFile(const fs::path& source, const fs::path& root, const fs::path& below, std::vector<StagedFile>& staged) {
        fs::path failed;
        int reason = 0;
        if (!MakeFolders(root, below.parent_path(), madeFolders, failed, reason)) {
            FailedToMake(failed, reason);
            return false;
        }
        StagedFile file;
        file.source = source;
        file.target = root / below.relative_path();
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file.target, error);
        if (fs::is_directory(status)) {
            FailedToCopy(source, file.target, EISDIR);
            return false;
        }
        if (fs::is_symlink(status) && !fs::remove(file.target, error)) {
            FailedToCopy(source, file.target, error.value());
            return false;
        }
        file.replaces = fs::exists(fs::symlink_status(file.target, error));
        file.copy = FileUtilsUTF8::StageFileCopy(source.string(), file.target.string());
        if (file.copy == nullptr) {
            FailedToCopy(source, file.target, errno);
            return false;
        }
        staged.push_back(std::move(file));
        return true;
    }

    // A file, or the files below a folder (at every depth, hidden ones included) into the destination
    // folder. Links inside the folder are not followed: whatever they name stays where it is. A store's
    // record there (the running viewer's own, a killed one's) is no file of the installation.
    bool StageItem(const ExportCopyPair& pair, const fs::path& root, std::vector<StagedFile>& staged) {
        const fs::path below = fs::path(Utf8(pair.destination)).relative_path();
        const fs::path source = fs::path(Utf8(pair.source));
        if (!pair.IsFolder())
            return StageFile(source, root, below, staged);
        std::error_code error;
        fs::recursive_directory_iterator entry(source, error), end;
        for (; !error && entry != end; entry.increment(error)) {
            // The walk enters no linked folder, and a link is no regular file of its own.
            const fs::file_status status = entry->symlink_status(error);
            if (error)
                break;
            if (!fs::is_regular_file(status) ||
                Platform::Win32::StoreRecord::IsRecordName(entry->path().filename().string()))
                continue;
            if (!StageFile(entry->path(), root, below / entry->path().lexically_relative(source), staged))
                return false;
        }
        if (error)
            FailedToCopy(source, root / below, error.value());
        return !error;
    }
};

ExportUSB::ExportUSB() : m_Writes(std::make_unique<Writes>()) {}

ExportUSB::~ExportUSB() {
    Abandon();
}

VolumeList ExportUSB::FindWritableVolumes(std::vector<wxString>* writeProtected) {
    VolumeList volumes;
    for (const Platform::RemovableDrives::MountedDrive& drive : Platform::RemovableDrives::ListRemovableMounts()) {
        const std::string probe = FileUtilsUTF8::JoinPath(drive.root, "1#1#");
        if (::mkdir(probe.c_str(), 0777) != 0) {
            if (errno == EROFS && writeProtected != nullptr)
                writeProtected->push_back(wxString::FromUTF8(drive.displayName));
            continue;
        }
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
    std::vector<wxString> writeProtected;
    const VolumeList volumes = FindWritableVolumes(&writeProtected);
    wxString selected;
    if (volumes.empty() && !writeProtected.empty()) {
        // A key whose lock switch is on is the usual cause, and one the user can mend.
        wxString names;
        for (std::size_t i = 0; i < writeProtected.size(); ++i)
            names += (i == 0 ? "" : i + 1 == writeProtected.size() ? " and " : ", ") + writeProtected[i];
        ShowMessage(wxString::Format(
            writeProtected.size() == 1
                ? wxGetTranslation("No writable USB device found: %s is write-protected. Unlock it, or use "
                                   "another device, and retry.")
                : wxGetTranslation("No writable USB device found: %s are write-protected. Unlock one, or use "
                                   "another device, and retry."),
            names));
    } else if (volumes.empty()) {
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

bool ExportUSB::CheckCopyList() {
    Writes& writes = *m_Writes;
    if (!writes.listBuilt) {
        writes.listBuilt = true;
        wxString invalid;
        writes.listComplete = ExportManager::GetInstance().BuildCopyList(writes.list, &invalid);
        if (!writes.listComplete)
            writes.failure =
                wxString::Format(wxGetTranslation("The export cannot be made without %s."), invalid);
    }
    return writes.listComplete;
}

wxString ExportUSB::GetDataFolder(const std::string& subFolder) {
    const ExportManager& manager = ExportManager::GetInstance();
    if (manager.GetExportRoot().empty())
        return wxString();
    fs::path failed;
    int reason = 0;
    if (!MakeFolders(fs::path(Utf8(manager.GetExportRoot())), fs::path(Utf8(manager.GetDataFolder("", true))),
                     m_Writes->madeFolders, failed, reason)) {
        m_Writes->FailedToMake(failed, reason);
        return wxString();
    }
    const wxString data = manager.GetDataFolder("", false);
    return subFolder.empty() ? data : data + wxString::FromUTF8(subFolder) + "/";
}

void ExportUSB::AddDataCopy(const wxString& folder) {
    if (!folder.empty())
        m_Writes->dataCopies.emplace_back(Utf8(folder));
}

bool ExportUSB::Export() {
    Writes& writes = *m_Writes;
    const wxString root = ExportManager::GetInstance().GetExportRoot();
    const bool complete = CheckCopyList();
    if (root.empty() || !complete) {
        Abandon();
        return false;
    }
    // Every file is copied whole beside its place before any takes it: a failure part way leaves the
    // drive's own files as they were.
    std::vector<StagedFile> staged;
    for (const ExportCopyPair& pair : writes.list) {
        if (!writes.StageItem(pair, fs::path(Utf8(root)), staged)) {
            staged.clear();
            Abandon();
            return false;
        }
    }
    for (StagedFile& file : staged) {
        if (!file.copy->Commit(Platform::Win32::TemporaryFile::Flush::ToSystem)) {
            writes.FailedToCopy(file.source, file.target, errno);
            staged.clear();
            Abandon();
            return false;
        }
        Platform::Win32::KeepExecutable(file.source.string(), file.target.string());
        if (!file.replaces)
            writes.newFiles.push_back(file.target);
    }
    writes.complete = true;
    return true;
}

void ExportUSB::Abandon() {
    Writes& writes = *m_Writes;
    if (writes.complete)
        return;
    std::error_code error;
    for (const fs::path& file : writes.newFiles)
        fs::remove(file, error);
    writes.newFiles.clear();
    // The data's copy is a folder the data source made: removed with what it holds, a link in it
    // removed, never followed.
    for (const fs::path& folder : writes.dataCopies)
        if (fs::is_directory(fs::symlink_status(folder, error)))
            fs::remove_all(folder, error);
    writes.dataCopies.clear();
    for (auto folder = writes.madeFolders.rbegin(); folder != writes.madeFolders.rend(); ++folder)
        fs::remove(*folder, error);
    writes.madeFolders.clear();
}

const wxString& ExportUSB::GetFailure() const {
    return m_Writes->failure;
}

} // namespace VeloCore
