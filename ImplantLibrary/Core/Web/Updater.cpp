/*
 * Asks the update server which libraries it offers, compares them with the installed ones and has
 * chosen versions downloaded. Each request goes through a Versionning object made for that one
 * operation, and its failure is kept in m_Failure. NoList completes the failure when no usable
 * list was obtained.
 */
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

// The result alone does not tell "up to date" from "could not check"; m_ListRead is true only when
// the list was fetched and parsed.
bool Updater::checkForUpdates(Versions& versions) {
    m_ListRead = false;
    m_Failure = TransferFailure();
    if (!m_Installed) {
        return false;
    }
    SetMessage(wxGetTranslation("Checking updates from the web"));
    SetProgress(0.2);
    std::string text;
    if (!Versionning(m_Manager, m_Configuration, m_LibraryFolder, m_Limits)
             .DownloadUpdateList(text, &m_Failure)) {
        NoList();
        SetMessage(wxGetTranslation("Impossible to get update"));
        SetProgress(0.0);
        return false;
    }
    const bool found = Compare(text, versions);
    m_ListRead = !m_Failure.Failed();
    SetMessage(wxGetTranslation("Checking updates from the web done"));
    SetProgress(1.0);
    SetMessage(found ? wxGetTranslation("Update available") : wxGetTranslation("Up To Date"));
    return found;
}

void Updater::NoList() {
    // An answer that is not in the server's form, or not a list once read, is no update list.
    if (m_Failure.kind == TransferFailure::Kind::Unreadable || !m_Failure.Failed()) {
        m_Failure.kind = TransferFailure::Kind::NotAList;
    }
    // Failures recorded without a server, such as an unreadable answer, get its name here, with
    // the log-in removed.
    if (m_Failure.server.empty() && m_Configuration.count("server") != 0) {
        m_Failure.server = ShownServerAddress(m_Configuration.at("server"));
    }
}

bool Updater::Compare(const std::string& text, Versions& versions) {
    std::vector<ServerLibrary> libraries;
    if (!ReadServerList(text, libraries)) {
        wxLogError("DATABASEMANAGER::cannot read flux implant xml");
        // Cleared so that NoList finds no earlier failure and sets NotAList.
        m_Failure = TransferFailure();
        NoList();
        return false;
    }
    // Ends at the first difference, so versions gains at most one entry. Libraries that
    // m_Installed does not know are skipped.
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
    m_Failure = TransferFailure();
    std::string text;
    std::vector<ServerLibrary> listed;
    const bool fetched = Versionning(m_Manager, m_Configuration, m_LibraryFolder, m_Limits)
                             .DownloadUpdateList(text, &m_Failure);
    if (!fetched || !ReadServerList(text, listed)) {
        NoList();
        wxLogError("UPDATER::cannot get update implant xml: %s", DescribeTransferFailure(m_Failure));
        return false;
    }
    for (const ServerLibrary& library : listed) {
        // If the server lists a name twice, the later entry replaces the earlier.
        libraries[library.name] = {library.version, library.size};
    }
    return true;
}

bool Updater::downloadLibrary(std::vector<std::string>& texts, const std::string& name, const std::string& current,
                              const std::string& target) {
    Versionning versions(m_Manager, m_Configuration, m_LibraryFolder, m_Limits);
    const bool downloaded = versions.DownloadVersions(texts, name, current, target);
    // Copied out before the local object, which holds the failure, is destroyed.
    m_Failure = versions.GetFailure();
    return downloaded;
}

void Updater::NotifyUpdatesAvailable() {
    // The qualified name is needed: without it the method would call itself without end.
    ImplantObservable::NotifyUpdatesAvailable();
}

} // namespace ImplantLibrary
