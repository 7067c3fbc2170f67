/*
 * Gathers the installed, server and source-folder lists and works out from them what the library
 * wizard can offer to add. Refresh reads the installed versions through the manager and rebuilds
 * the candidates. SetServerListing and AddLocalListing only store their lists, so a later Refresh
 * is needed before these show among the candidates.
 */
#include "Wizard/LibraryWizardData.h"

#include "Manager/InterfaceManager.h"
#include "Web/ServerDocuments.h"

namespace ImplantLibrary {

void LibraryWizardData::SetManager(InterfaceManager* manager) {
    m_Manager = manager;
    Refresh();
}

void LibraryWizardData::SetServerListing(
    const std::map<std::string, std::pair<std::string, std::string>>& libraries,
    const TransferFailure& failure) {
    serverListing.clear();
    for (const auto& [name, offer] : libraries)
        serverListing[name] = {offer.first, offer.second};
    m_ServerFailure = failure;
}

void LibraryWizardData::Refresh() {
    // Without a manager the earlier lists stay as they are.
    if (m_Manager == nullptr)
        return;
    installed.clear();
    m_Manager->GetManufacturerVersions(installed);
    // ComputeCandidates only adds or overwrites entries, so this clear is what drops names no
    // longer offered.
    candidates.clear();
    ComputeCandidates();
}

void LibraryWizardData::ComputeCandidates() {
    const auto upToDate = [this](const std::string& name, const std::string& version) {
        const auto found = installed.find(name);
        // An equal version counts as up to date: with 3 installed, an offered 3 is left out and a
        // 4 is kept. A name not installed is never up to date.
        return found != installed.end() && !IsNewerVersion(version, found->second);
    };
    for (const auto& [name, offer] : localListing) {
        if (upToDate(name, offer.version))
            continue;
        const auto server = serverListing.find(name);
        // A tie goes to the source folder: local 4 against server 4 gives false, against server 5
        // true.
        const bool fromWeb =
            server != serverListing.end() && IsNewerVersion(server->second.version, offer.version);
        candidates[name] = {offer.version, offer.size, fromWeb};
    }
    for (const auto& [name, offer] : serverListing) {
        if (upToDate(name, offer.version) || localListing.count(name) != 0)
            continue;
        candidates[name] = {offer.version, offer.size, true};
    }
}

void LibraryWizardData::ClearSelection() {
    removeSelection.clear();
    folderSelection.clear();
    downloadSelection.clear();
    importFolder.clear();
    exportFile.clear();
}

bool LibraryWizardData::CanModifyLibrary() const {
    return m_Manager != nullptr && m_Manager->CanWrite();
}

std::string LibraryWizardData::GetDataBaseProblem() const {
    return m_Manager != nullptr ? m_Manager->GetDataBaseProblem() : std::string();
}

bool LibraryWizardData::CanExport() const {
    return m_Manager != nullptr && m_Manager->HasPersonalImplants();
}

void LibraryWizardData::AddLocalListing(const std::string& text) {
    // The local listing has the form of the server's list of libraries.
    std::vector<ServerLibrary> listed;
    if (!ReadServerList(text, listed))
        return;
    for (const ServerLibrary& library : listed)
        localListing[library.name] = {library.version, library.size};
}

bool LibraryWizardData::IsNewerVersion(const std::string& a, const std::string& b) {
    // The comparison is strict, so equal numbers are not newer. It is by number, not text: 10 is
    // newer than 9.
    return LeadingInteger(b) < LeadingInteger(a);
}

} // namespace ImplantLibrary
