#include "Web/Updater.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "Web/ServerDocuments.h"
#include "Web/Versionning.h"

namespace ImplantLibrary {

Updater::Updater(InterfaceManager* manager, InstalledVersion installed, const Configuration& configuration,
                 const std::string& libraryFolder, const TransferLimits& limits)
    : m_Manager(manager),
      m_Installed(std::move(installed)),
      m_Configuration(configuration),
      m_LibraryFolder(libraryFolder),
      m_Limits(limits) {}

bool Updater::checkForUpdates(Versions& versions) {
    m_ListRead = false;
    if (!m_Installed) {
        return false;
    }
    SetMessage(wxGetTranslation("Checking updates from the web"));
    SetProgress(0.2);
    std::string text;
    if (!Versionning(m_Manager, m_Configuration, m_LibraryFolder, m_Limits).DownloadUpdateList(text)) {
        SetMessage(wxGetTranslation("Impossible to get update"));
        SetProgress(0.0);
        return false;
    }
    m_ListRead = true;
    const bool found = Compare(text, versions);
    SetMessage(wxGetTranslation("Checking updates from the web done"));
    SetProgress(1.0);
    SetMessage(found ? wxGetTranslation("Update available") : wxGetTranslation("Up To Date"));
    return found;
}

bool Updater::Compare(const std::string& text, Versions& versions) {
    std::vector<ServerLibrary> libraries;
    if (!ReadServerList(text, libraries)) {
        wxLogError("DATABASEMANAGER::cannot read flux implant xml");
        return false;
    }
    for (const ServerLibrary& library : libraries) {
        std::string installed;
        if (m_Installed && m_Installed(library.name, installed) &&
            LeadingInteger(installed) != LeadingInteger(library.version)) {
            versions[library.name] = library.version;
            return true;
        }
    }
    return false;
}

bool Updater::getServerListing(Libraries& libraries) {
    std::string text;
    if (!Versionning(m_Manager, m_Configuration, m_LibraryFolder, m_Limits).DownloadUpdateList(text)) {
        wxLogError("UPDATER::cannot get update implant xml");
        return false;
    }
    std::vector<ServerLibrary> listed;
    if (!ReadServerList(text, listed)) {
        return false;
    }
    for (const ServerLibrary& library : listed) {
        libraries[library.name] = {library.version, library.size};
    }
    return true;
}

bool Updater::downloadLibrary(std::vector<std::string>& texts, const std::string& name, const std::string& current,
                              const std::string& target) {
    return Versionning(m_Manager, m_Configuration, m_LibraryFolder, m_Limits)
        .DownloadVersions(texts, name, current, target);
}

void Updater::NotifyUpdatesAvailable() {
    ImplantObservable::NotifyUpdatesAvailable();
}

} // namespace ImplantLibrary
