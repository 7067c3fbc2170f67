// The implant manager's personal implants: their export into an archive of one catalogue and the import
// of the catalogues of a folder (its catalogue files and the catalogue entries of its archives).
#include <wx/intl.h>
#include <wx/log.h>

#include <vector>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "Database/CDataBaseManager.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/CImplantManager.h"
#include "Web/ImplantFileList.h"

namespace ImplantLibrary {

namespace {

const char* const UserCatalogFile = "userCatalog.xml";

// The path as the user names it within the folder they chose: without the folder.
std::string WithinFolder(const std::string& path, const std::string& folder) {
    std::string prefix = folder;
    while (!prefix.empty() && (prefix.back() == '/' || prefix.back() == '\\')) {
        prefix.pop_back();
    }
    prefix += '/';
    return path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

} // namespace

bool CImplantManager::ExportPersonalImplants(const std::string& archivePath) {
    NotifyWorkStarted();
    SetProgress(0.1);
    SetMessage(wxGetTranslation("Export in progress..."));
    const std::string folder = GetLibraryFolder();
    if (folder.empty() || !FileUtilsUTF8::IsDirectory(folder)) {
        SetMessage(wxGetTranslation("Cannot find any personal implant"));
        SetProgress(1.0);
        NotifyWorkFinished();
        return false;
    }
    {
        const std::lock_guard<std::mutex> guard(m_TextsLock);
        if (m_UserCatalogName.empty()) {
            m_UserCatalogName = UserCatalogFile;
        }
    }
    bool exported = false;
    ImplantCatalogList items;
    const std::string catalogue = FileUtilsUTF8::JoinPath(folder, UserCatalogFile);
    if (m_DataBaseManager != nullptr && m_DataBaseManager->getPersonalImplants(items) &&
        ImplantCatalogSerializer::SaveFile(catalogue, items)) {
        ImplantFileList list;
        if (list.AddFile(catalogue)) {
            exported = list.WriteZip(archivePath);
            if (!exported) {
                wxLogError("cannot write the personal implant archive %s", wxString::FromUTF8(archivePath));
            }
        }
        if (!FileUtilsUTF8::RemoveFile(catalogue)) {
            wxLogError("cannot remove file");
        }
    }
    SetProgress(1.0);
    SetMessage(wxGetTranslation("Finished exporting."));
    NotifyWorkFinished();
    return exported;
}

bool CImplantManager::ImportPersonalImplants(const std::string& folder) {
    NotifyWorkStarted();
    double progress = 0.1;
    SetProgress(progress);
    SetMessage(wxGetTranslation("Import in progress..."));
    // What could not be imported, one line each: the file (by its name within the folder), the entry
    // of an archive, the model, and why.
    std::vector<wxString> problems;
    const auto report = [&problems, &folder](const std::string& source, const std::string& reason) {
        wxLogError("cannot import the personal implants of %s: %s", wxString::FromUTF8(source),
                   wxString::FromUTF8(reason));
        problems.push_back(wxString::FromUTF8(WithinFolder(source, folder) + ": " + reason));
    };
    // Each source imported as soon as it is read, and let go of before the next is read: an import's
    // memory does not grow with what the folder's archives hold. Gathered first, every catalogue entry of
    // every archive of the folder had been held at once, gigabytes for a few archives of honest entries.
    bool read = true;
    bool result = true;
    int found = 0;
    int taken = 0;
    ImplantFileList::Visitor visit;
    visit.problem = [&](const ImplantFileList::Problem& problem, double share) {
        read = false;
        report(problem.name, problem.reason);
        progress += 0.9 * share;
        SetProgress(progress);
    };
    visit.source = [&](ImplantFileList::Entry& entry, double share) {
        ++found;
        CatalogImportReport imported;
        result = ImportCatalog(entry.text, &imported, 0.9 * share) && result;
        taken += imported.taken;
        const std::string source = entry.file == entry.name ? entry.file : entry.file + ": " + entry.name;
        for (const std::string& problem : imported.problems) {
            report(source, problem);
        }
        progress += 0.9 * share;
        SetProgress(progress);
    };
    ImplantFileList::VisitFolder(folder, visit);
    result = result && read;
    wxString message = wxGetTranslation("Finished importing.");
    if (found == 0 && problems.empty()) {
        message += "\n" + wxGetTranslation("No implant catalogue (.xml file, or .zip archive of an export) in this "
                                           "folder.");
    } else {
        message += "\n" + wxString::Format(wxGetTranslation("Catalogues found: %d, implants imported: %d."),
                                           found, taken);
    }
    if (!problems.empty()) {
        message += "\n" + wxGetTranslation("Not imported:");
        for (const wxString& problem : problems) {
            message += "\n" + problem;
        }
    }
    SetProgress(1.0);
    SetMessage(message);
    NotifyWorkFinished();
    return result;
}

} // namespace ImplantLibrary
