#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Web/ImplantWebFTP.h"

namespace ImplantLibrary {

class InterfaceManager;

// The update server's three operations: its list of libraries ("update.xml"), a folder tree described by
// the "ImplList.xml" listing of each folder, and the numbered versions of one library ("N/N_V_n.xml",
// the catalogue, with its folder "N/N_V_n"). Nothing downloaded counts until it is checked: the versions
// of a library are fetched into a staging folder of their own inside the library folder, every listing
// and catalogue must parse, every archive must read with its checksums and every ".xml" file must parse;
// only then do the files move into the library's folder, replacing the older files of the same name.
// A failed or stopped download leaves the installed library as it was. A name from the server becomes
// a path only as one plain name. Borrows the manager, the configuration and the folder; one thread.
class Versionning {
public:
    using Configuration = ImplantWebFTP::Configuration;

    Versionning(InterfaceManager* manager, const Configuration& configuration, const std::string& libraryFolder,
                const TransferLimits& limits = TransferLimits());

    std::unique_ptr<ImplantWebFTP> CreateTransfer() const;
    // "update.xml", unscrambled; why not into the failure when given.
    bool DownloadUpdateList(std::string& text, TransferFailure* failure = nullptr);
    // The tree below the remote folder into the folder relative to the library folder: each folder's
    // files before its sub-folders. True only when every listed entry came; the walk goes on past a
    // failed entry and stops at a stop request.
    bool DownloadFolder(const std::string& remoteFolder, const std::string& localFolder);
    // Versions current + 1 to target of the library (the leading integers of the texts) with their
    // folders; their catalogue texts appended in version order. True, with no transfer, when target is
    // not above current. On false the list is to be discarded and the library folder is unchanged.
    bool DownloadVersions(std::vector<std::string>& texts, const std::string& name, const std::string& current,
                          const std::string& target);
    // Why the last DownloadVersions or DownloadFolder failed: the first request that did, what it asked
    // for with the server's answer; none when it was no request's (the files that came did not check).
    const TransferFailure& GetFailure() const { return m_Failure; }

private:
    bool DownloadFolder(ImplantWebFTP& transfer, const std::string& remoteFolder, const std::string& localFolder,
                        int depth);
    bool Cancelled() const;
    // A request's failure at what it asked for kept, unless an earlier one was; none, an answer that
    // came whole and does not read.
    void Failed(const TransferFailure& failure, const std::string& asked);

    InterfaceManager* m_Manager;
    Configuration m_Configuration;
    std::string m_LibraryFolder;
    TransferLimits m_Limits;
    TransferFailure m_Failure;
};

} // namespace ImplantLibrary
