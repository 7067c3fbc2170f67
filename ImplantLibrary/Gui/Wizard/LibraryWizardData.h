#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Web/TransferFailure.h"

namespace ImplantLibrary {

class InterfaceManager;

// One library offered by the update server or a source folder: its version (only the leading integer
// counts) and its download size in megabytes.
struct ManufacturerVersion {
    std::string version;
    std::string size;
};

// A manufacturer the library wizard offers to add: the offered version and size, and whether the
// library has to come from the update server.
struct ManufacturerCandidate {
    std::string version;
    std::string size;
    bool fromWeb = false;
};

// What the library wizard knows and collects: the manufacturers installed in the implant database, those
// the update server offers (given once, by the wizard, which asks the server without holding the GUI
// thread) and those a source folder's local listing offers, the candidates to add computed from them,
// and the user's choices until the wizard hands them to the manager's updater. Texts are UTF-8. GUI
// thread only; never asks the server itself.
class LibraryWizardData {
public:
    using Versions = std::map<std::string, ManufacturerVersion>;

    // Keeps the manager (not owned), then Refresh.
    void SetManager(InterfaceManager* manager);
    // What the update server offered, or why it offered nothing (the failure), for the wizard's life.
    void SetServerListing(const std::map<std::string, std::pair<std::string, std::string>>& libraries,
                          const TransferFailure& failure);
    const TransferFailure& GetServerFailure() const { return m_ServerFailure; }
    // The installed list, then the candidates. Nothing without a manager.
    void Refresh();
    void ComputeCandidates();
    // Empties the selections and the two paths; the lists stay.
    void ClearSelection();
    bool CanModifyLibrary() const;
    bool CanExport() const;
    // Why the library cannot be used (its file and what met its opening); empty when it can.
    std::string GetDataBaseProblem() const;

    // The entries of a local listing document "locallisting.xml" (its plain text) added to the local
    // listing, a later entry of a name replacing the earlier one; nothing from a text that does not parse.
    void AddLocalListing(const std::string& text);

    // Whether version a is newer than b: their leading integers compared, an empty or lettered text 0.
    static bool IsNewerVersion(const std::string& a, const std::string& b);

    std::vector<std::string> removeSelection;
    Versions folderSelection;
    Versions downloadSelection;
    std::map<std::string, std::string> installed;
    std::map<std::string, ManufacturerCandidate> candidates;
    Versions localListing;
    Versions serverListing;
    std::string importFolder;
    std::string exportFile;

private:
    InterfaceManager* m_Manager = nullptr;
    TransferFailure m_ServerFailure;
};

} // namespace ImplantLibrary
