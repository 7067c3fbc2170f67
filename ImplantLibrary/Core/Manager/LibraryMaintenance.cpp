// The implant manager's maintenance of the manufacturer libraries: their installation from a source
// folder, their update from the update server, their removal, the pending work of the library folder
// ("updateLibrary.tmp", "deleteLibrary.tmp") and the check for updates. Names of libraries become
// folders only as one plain name; removals delete only a direct sub-folder of the library folder.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include <wx/intl.h>
#include <wx/log.h>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "Database/CDataBaseManager.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/CImplantManager.h"
#include "Manager/LibraryFolder.h"
#include "Manager/StandaloneTraverser.h"
#include "Web/ServerDocuments.h"
#include "Web/TextScrambler.h"
#include "Web/Updater.h"
#include "Win32/FileReplace.h"

namespace ImplantLibrary {

namespace {

const char* const PendingRemovalsFile = "deleteLibrary.tmp";
const char* const PendingUpdatesFile = "updateLibrary.tmp";
// A line a library: far less than this.
constexpr uint64_t MaxPendingFileSize = uint64_t(1) << 20;

// The names one after the other, separated by ", ".
wxString JoinedNames(const std::vector<std::string>& names) {
    wxString joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + wxString::FromUTF8(name);
    }
    return joined;
}

wxString Quoted(const std::string& name) {
    return "\"" + wxString::FromUTF8(name) + "\"";
}

// The lines of a text file without their line ends (one carriage return before the feed dropped);
// false when it cannot be read.
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::string text;
    if (FileUtilsUTF8::IsDirectory(path) || !Platform::Win32::ReadFileContents(path, text, MaxPendingFileSize)) {
        return false;
    }
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return true;
}

void RemovePendingFile(const std::string& path) {
    if (!FileUtilsUTF8::RemoveFile(path)) {
        wxLogError("cannot remove file %s", wxString::FromUTF8(path));
    }
}

} // namespace

bool CImplantManager::ImportCatalog(const std::string& text, CatalogImportReport* report, double share) {
    ImplantCatalogList items;
    const auto problem = [report](const char* reason) {
        if (report != nullptr) {
            report->problems.push_back(wxGetTranslation(reason).utf8_string());
        }
    };
    if (!ImplantCatalogSerializer::DeserializeText(text, items)) {
        wxLogError("ImplantCatalogSerializer::Deserialize");
        problem("not an implant catalogue");
        return false;
    }
    if (items.empty()) {
        problem("holds no implant");
    }
    if (m_DataBaseManager == nullptr) {
        wxLogError("CDataBaseManager::importLibrary");
        return false;
    }
    // While another program writes to the library, the catalogue waits for it: each try's begin waits
    // the busy timeout, until the other is done, the wait's limit or a stop. Between its transactions
    // another program's import goes on, and the gauge moves with the items taken.
    const auto giveUp = std::chrono::steady_clock::now() + GetWriteWait();
    const wxString shown = GetMessage();
    bool waited = false;
    CatalogImportControl control;
    control.keepWaiting = [&] {
        if (IsCancelRequested() || std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        if (!waited) {
            waited = true;
            wxLogMessage("MANAGER::waiting for another program's changes to the implant library");
            SetMessage(wxGetTranslation("Waiting for another program's changes to the implant library..."));
        }
        return true;
    };
    const double start = GetProgress();
    control.progress = [&](std::size_t done, std::size_t total) {
        if (waited) {
            waited = false;
            SetMessage(shown);
        }
        // The whole catalogue's share is the caller's to give, with what follows it.
        if (share > 0.0 && done < total) {
            SetProgress(std::min(1.0, start + share * static_cast<double>(done) / static_cast<double>(total)));
        }
    };
    CatalogImportReport attempt;
    const bool imported = m_DataBaseManager->importLibrary(items, &attempt, control);
    if (waited) {
        SetMessage(shown);
    }
    if (report != nullptr) {
        report->taken += attempt.taken;
        report->problems.insert(report->problems.end(), attempt.problems.begin(), attempt.problems.end());
        report->busy = attempt.busy;
        report->refusal =
            attempt.busy && IsCancelRequested()
                ? wxGetTranslation("the wait for another program's changes to the implant library "
                                   "was given up")
                      .utf8_string()
                : attempt.refusal;
        if (!report->refusal.empty()) {
            report->problems.push_back(report->refusal);
        }
    }
    if (!imported) {
        wxLogError("CDataBaseManager::importLibrary");
        return false;
    }
    return true;
}

bool CImplantManager::InstallLibraries(const Libraries& libraries, const std::string& sourceFolder) {
    NotifyWorkStarted();
    double progress = 0.1;
    SetProgress(progress);
    SetMessage(wxGetTranslation("Installation in progress"));
    const double step = libraries.empty() ? 0.0 : 0.9 / static_cast<double>(libraries.size());
    const std::string folder = GetLibraryFolder();
    for (const auto& library : libraries) {
        if (IsCancelRequested()) {
            break;
        }
        const std::string& name = library.first;
        SetMessage(wxGetTranslation("Installation in progress") + " : " + Quoted(name));
        const std::string target = FileUtilsUTF8::JoinPath(folder, name);
        if (folder.empty() || !IsPlainName(name) ||
            (!FileUtilsUTF8::IsDirectory(target) && !FileUtilsUTF8::CreateFolders(target))) {
            SetMessage(wxGetTranslation("Cannot create directory.") + " " + wxGetTranslation("Manufacturer library") +
                       " " + Quoted(name) + " " + wxGetTranslation("was not added"));
            progress += step;
            continue;
        }
        StandaloneTraverser(FileUtilsUTF8::JoinPath(sourceFolder, name), folder, name).Traverse();
        if (ImportCatalog(ReadScrambledFile(FileUtilsUTF8::JoinPath(sourceFolder, name + ".xml")), nullptr, step)) {
            SetMessage(wxGetTranslation("Installation in progress") + " : " + Quoted(name) + " " +
                       wxGetTranslation("done"));
        } else {
            SetMessage(wxGetTranslation("Error during the installation for") + " " + Quoted(name) + " " +
                       wxGetTranslation("library"));
        }
        progress += step;
        SetProgress(progress);
    }
    SetProgress(1.0);
    SetMessage(wxGetTranslation("The installation is finished"));
    NotifyWorkFinished();
    return true;
}

bool CImplantManager::UpdateLibraries(const Libraries& libraries) {
    NotifyWorkStarted();
    if (libraries.empty()) {
        NotifyWorkFinished();
        return true;
    }
    const double share = 0.9 / static_cast<double>(libraries.size());
    SetProgress(0.1);
    SetMessage(wxGetTranslation("Updating libraries in progress... (can take several minutes)"));
    bool result = true;
    std::vector<std::string> failed;
    wxString causes;
    for (const auto& library : libraries) {
        if (IsCancelRequested()) {
            break;
        }
        const std::string& name = library.first;
        SetMessage(wxGetTranslation("Updating library") + " : " + Quoted(name));
        std::string installed;
        {
            const auto guard = LockDataBase();
            if (m_DataBase == nullptr || !m_DataBase->GetManufacturerVersion(name, installed) || installed.empty()) {
                installed = "-1";
            }
        }
        wxString why;
        const bool updated = UpdateLibrary(name, installed, library.second.first, share * 2.0 / 3.0, &why);
        result = updated && result;
        if (IsCancelRequested()) {
            break;
        }
        if (!updated) {
            failed.push_back(name);
            causes += "\n" + why;
        }
        SetProgress(std::min(1.0, GetProgress() + share / 3.0));
    }
    // A library whose download failed stays at its version: the user is told so, and why, not that it
    // is done.
    if (!failed.empty()) {
        SetMessage(wxGetTranslation("Cannot update") + " : " + JoinedNames(failed) + "." + causes);
    } else {
        SetMessage(wxGetTranslation("Updating libraries done"));
    }
    SetProgress(1.0);
    NotifyWorkFinished();
    return result;
}

bool CImplantManager::UpdateLibrary(const std::string& name, const std::string& installed,
                                    const std::string& version, double weight, wxString* why) {
    // Only the leading integers count, as the update check compares them: a version not above the
    // installed one has nothing to bring.
    const int64_t from = LeadingInteger(installed);
    const int64_t to = LeadingInteger(version);
    if (to <= from) {
        return true;
    }
    // "<name> version <version>: <what was asked for>: <why>", in the log and to the caller.
    const auto refused = [&](const std::string& asked, const wxString& cause) {
        wxString told = wxString::Format(wxGetTranslation("%s version %s"), wxString::FromUTF8(name),
                                         wxString::FromUTF8(version));
        if (!asked.empty()) {
            told += ": " + wxString::FromUTF8(asked);
        }
        told += ": " + cause;
        wxLogError("MANAGER::cannot update the library %s", told);
        if (why != nullptr) {
            *why = told;
        }
        return false;
    };
    std::vector<std::string> texts;
    Updater updater(this, nullptr, GetConfiguration(), GetLibraryFolder(), m_TransferLimits);
    if (!updater.downloadLibrary(texts, name, installed, version)) {
        const TransferFailure& failure = updater.GetFailure();
        return refused(failure.asked,
                       failure.Failed() ? DescribeTransferFailure(failure)
                                        : wxGetTranslation("the downloaded files could not be checked or put in place"));
    }
    SetProgress(std::min(1.0, GetProgress() + weight / 2.0));
    const double step = weight / 2.0 / static_cast<double>(to - from);
    // A version the library could not take at all (another program kept writing to it, or the wait
    // for it was given up) ends the update there: each catalogue taken records its version, so a
    // later one taken past it would mark the library as holding changes it never got, and the next
    // update would not fetch them again.
    for (const std::string& text : texts) {
        CatalogImportReport report;
        const double before = GetProgress();
        ImportCatalog(text, &report, step);
        if (!report.refusal.empty()) {
            return refused(std::string(), wxString::FromUTF8(report.refusal));
        }
        SetProgress(std::min(1.0, before + step));
    }
    return true;
}

bool CImplantManager::RemoveLibraries(const std::vector<std::string>& names) {
    NotifyWorkStarted();
    if (names.empty()) {
        NotifyWorkFinished();
        return true;
    }
    SetMessage(wxGetTranslation("Reading list of libraries to remove"));
    double progress = 0.1;
    SetProgress(progress);
    bool result = FileUtilsUTF8::IsDirectory(GetLibraryFolder());
    std::vector<std::string> failed;
    if (result) {
        const double step = 0.9 / static_cast<double>(names.size());
        for (const std::string& name : names) {
            if (IsCancelRequested()) {
                break;
            }
            SetMessage(wxGetTranslation("Deleting library") + " : " + Quoted(name));
            const bool removed = RemoveLibrary(name);
            result = removed && result;
            if (IsCancelRequested()) {
                break;
            }
            if (!removed) {
                failed.push_back(name);
            }
            progress += step;
            SetProgress(progress);
        }
    }
    if (!failed.empty()) {
        SetMessage(wxGetTranslation("Cannot delete") + " : " + JoinedNames(failed) + ".");
    } else {
        SetMessage(wxGetTranslation("Deletion of libraries completed"));
    }
    SetProgress(1.0);
    NotifyWorkFinished();
    return result;
}

bool CImplantManager::RemoveLibrary(const std::string& name) {
    std::vector<Description> models;
    {
        const auto guard = LockDataBase();
        if (m_DataBase != nullptr) {
            ImplantSearchCriteria criteria(true);
            criteria.m_ManufacturerName = name;
            criteria.ignoreManufacturer = false;
            criteria.exactManufacturer = true;
            criteria.m_SystemFlag = true;
            criteria.ignoreIsSystem = false;
            m_DataBase->ListImplants(criteria, models);
        }
    }
    const bool removed = m_DataBaseManager != nullptr && m_DataBaseManager->deleteManufacturer(name);
    if (!removed) {
        wxLogError("cannot remove catalog from data base");
    }
    if (!models.empty() && !models.front().m_ModelCode.empty()) {
        // The library's folder is the first component of the folder part of a model's template text.
        const std::string& templateText = models.front().m_ModelCode;
        std::string folderPart = templateText.substr(0, std::min(templateText.find_last_of("/\\"), templateText.size()));
        if (templateText.find_last_of("/\\") == std::string::npos) {
            folderPart.clear();
        }
        std::string::size_type start = !folderPart.empty() && (folderPart[0] == '/' || folderPart[0] == '\\') ? 1 : 0;
        const std::string component = folderPart.substr(start, folderPart.find_first_of("/\\", start) - start);
        const std::string folder = FileUtilsUTF8::JoinPath(GetLibraryFolder(), component);
        if (!IsPlainName(component)) {
            wxLogError("Wrong path for directory to remove template file name:%s", wxString::FromUTF8(templateText));
        } else if (!RemoveFolderTree(folder)) {
            wxLogError("cannot remove directory %s", wxString::FromUTF8(folder));
        }
    }
    return removed;
}

bool CImplantManager::RunPendingRemovals() {
    const std::string path = FileUtilsUTF8::JoinPath(GetLibraryFolder(), PendingRemovalsFile);
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        return false;
    }
    std::vector<std::string> names;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(names),
                 [](const std::string& line) { return !line.empty(); });
    RemovePendingFile(path);
    return RemoveLibraries(names);
}

void CImplantManager::ResumePendingUpdates() {
    const std::string path = FileUtilsUTF8::JoinPath(GetLibraryFolder(), PendingUpdatesFile);
    std::vector<std::string> lines;
    if (!ReadLines(path, lines)) {
        return;
    }
    Libraries libraries;
    for (const std::string& line : lines) {
        // "version;name"; a line without both is no pending update.
        const std::string::size_type separator = line.find(';');
        if (separator == std::string::npos || separator == 0 || separator + 1 == line.size()) {
            continue;
        }
        libraries[line.substr(separator + 1)] = {line.substr(0, separator), std::string()};
    }
    RemovePendingFile(path);
    UpdateLibraries(libraries);
}

bool CImplantManager::RunStartupTasks() {
    // A library another program held at its opening is waited for first.
    WaitForOpening();
    // A library that cannot be read takes no pending work (its files are kept for a start that can read
    // it) and has no update to be told of.
    if (!GetDataBaseProblem().empty()) {
        SetMessage(DescribeUpdateCheck());
        return true;
    }
    NotifyWorkStarted();
    ResumePendingUpdates();
    RunPendingRemovals();
    NotifyWorkFinished();
    Versions versions;
    if (CheckUpdates(versions)) {
        NotifyUpdatesAvailable();
    } else {
        // The check's own messages reach no observer: without an update they are told what it found,
        // so that no window goes on showing the progress of the work before it.
        SetMessage(DescribeUpdateCheck());
    }
    return true;
}

wxString CImplantManager::DescribeUpdateCheck() const {
    const wxString problem = DescribeDataBaseProblem();
    if (!problem.empty()) {
        return problem;
    }
    switch (GetUpdateCheck()) {
    case UpdateCheck::UpToDate:
        return wxGetTranslation("No implant library update is available");
    case UpdateCheck::Available:
        return wxGetTranslation("Update available");
    case UpdateCheck::ServerUnreachable: {
        TransferFailure failure;
        {
            const std::lock_guard<std::mutex> guard(m_TextsLock);
            failure = m_UpdateCheckFailure;
        }
        return failure.Failed() ? DescribeTransferFailure(failure)
                                : wxGetTranslation("The implant library update server cannot be reached");
    }
    case UpdateCheck::NotMade:
        break;
    }
    return wxString();
}

bool CImplantManager::CheckUpdates(Versions& versions) {
    if (m_DataBase == nullptr) {
        // Nothing installed, nothing to update.
        SetUpdatesAvailable(false);
        return false;
    }
    const auto installed = [this](const std::string& name, std::string& version) {
        const auto guard = LockDataBase();
        return m_DataBase != nullptr && m_DataBase->GetManufacturerVersion(name, version) && !version.empty();
    };
    Updater updater(this, installed, GetConfiguration(), GetLibraryFolder(), m_TransferLimits);
    const bool found = updater.checkForUpdates(versions);
    if (found) {
        SetUpdateCheck(UpdateCheck::Available);
    } else if (updater.ReadTheList()) {
        SetUpdateCheck(UpdateCheck::UpToDate);
    } else {
        SetUpdateCheck(UpdateCheck::ServerUnreachable, updater.GetFailure());
        // No server set is how a workstation without updates works: information, not a warning.
        if (updater.GetFailure().kind == TransferFailure::Kind::NoServer)
            wxLogInfo("MANAGER::the update check had no list: %s", DescribeTransferFailure(updater.GetFailure()));
        else
            wxLogWarning("MANAGER::the update check had no list: %s",
                         DescribeTransferFailure(updater.GetFailure()));
    }
    return found;
}

void CImplantManager::SetUpdateCheck(UpdateCheck check, const TransferFailure& failure) {
    {
        const std::lock_guard<std::mutex> guard(m_TextsLock);
        m_UpdateCheckFailure = failure;
    }
    m_UpdateCheck = check;
}

bool CImplantManager::GetServerLibraries(Libraries& libraries, TransferFailure* failure,
                                         const std::function<bool()>& stop) {
    TransferLimits limits = m_TransferLimits;
    limits.stop = stop;
    Updater updater(this, nullptr, GetConfiguration(), GetLibraryFolder(), limits);
    const bool listed = updater.getServerListing(libraries);
    if (failure != nullptr) {
        *failure = updater.GetFailure();
    }
    return listed;
}

std::string CImplantManager::GetUpdateServer() {
    const std::map<std::string, std::string> configuration = GetConfiguration();
    const auto server = configuration.find("server");
    return server != configuration.end() ? ShownServerAddress(server->second) : std::string();
}

} // namespace ImplantLibrary
