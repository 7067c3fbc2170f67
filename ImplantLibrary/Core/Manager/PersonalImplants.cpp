// The implant manager's personal implants: their export into an archive of one catalogue and the import
// of the catalogues of a folder (its catalogue files and the catalogue entries of its archives).
#include <wx/intl.h>
#include <wx/log.h>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "Database/CDataBaseManager.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/CImplantManager.h"
#include "Web/ImplantFileList.h"

namespace ImplantLibrary {

namespace {

const char* const UserCatalogFile = "userCatalog.xml";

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
    ImplantFileList list;
    list.AddFolder(folder);
    bool result = true;
    const double step = list.Entries().empty() ? 0.0 : 0.9 / static_cast<double>(list.Entries().size());
    for (const ImplantFileList::Entry& entry : list.Entries()) {
        result = ImportCatalog(entry.text) && result;
        progress += step;
        SetProgress(progress);
    }
    SetProgress(1.0);
    SetMessage(wxGetTranslation("Finished importing."));
    NotifyWorkFinished();
    return result;
}

} // namespace ImplantLibrary
