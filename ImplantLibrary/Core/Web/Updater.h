#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Manager/ImplantObservable.h"
#include "Web/ImplantWebFTP.h"

namespace ImplantLibrary {

class InterfaceManager;

// The installed manufacturer libraries against the update server's list "update.xml": whether one of
// them has another version there (the update check), the whole list (the server listing), and the
// download of a library's newer versions. Only a version's leading integer counts, as the library wizard
// compares them: "4.9" is the version "4". Reports its progress through its own observable. Made for one
// call, on the calling thread.
class Updater : public ImplantObservable {
public:
    using Configuration = ImplantWebFTP::Configuration;
    using Versions = std::map<std::string, std::string>;
    using Libraries = std::map<std::string, std::pair<std::string, std::string>>;
    // The installed version of the manufacturer of that name; false when it is not installed.
    using InstalledVersion = std::function<bool(const std::string& name, std::string& version)>;

    // No installed versions: the check finds nothing.
    Updater(InterfaceManager* manager, InstalledVersion installed, const Configuration& configuration,
            const std::string& libraryFolder, const TransferLimits& limits = TransferLimits());

    // The first installed manufacturer (in the list's order) whose server version differs, name to
    // server version into the map; true when there is one.
    bool checkForUpdates(Versions& versions);
    // Whether the last check had the server's list to compare with.
    bool ReadTheList() const { return m_ListRead; }
    // Why the last check or listing had no list: the transfer's failure, or an answer that is no update
    // list; none when it had one. After a library's download, the request of it that failed, with what
    // it asked for.
    const TransferFailure& GetFailure() const { return m_Failure; }
    // Every library of the list, name to (version, size); false when the list was not read.
    bool getServerListing(Libraries& libraries);
    // The catalogue texts of the versions current + 1 to target, their files moved into the library's
    // folder once every one came and checked.
    bool downloadLibrary(std::vector<std::string>& texts, const std::string& name, const std::string& current,
                         const std::string& target);

    // The check of the list's text alone; a text that does not parse is no update list (GetFailure).
    bool Compare(const std::string& text, Versions& versions);

    void NotifyUpdatesAvailable() override;

private:
    // The failure of a list that did not come or does not read, told as no update list where the
    // answer was not one.
    void NoList();

    InterfaceManager* m_Manager;
    InstalledVersion m_Installed;
    Configuration m_Configuration;
    std::string m_LibraryFolder;
    TransferLimits m_Limits;
    bool m_ListRead = false;
    TransferFailure m_Failure;
};

} // namespace ImplantLibrary
