#pragma once

#include "App/Volume/IImplantModels.h"

namespace ImplantLibrary {
class InterfaceManager;
}

// The implant library as the data importer and the views read it: an implant's model texts are the
// manager's mesh texts of its parts, a stored mesh's text is the mesh description document of the mesh
// file the data source keeps for it. The program's main installs it (Velo::Services::ImplantModels).
// GUI thread.
class ImplantModels : public IImplantModels {
public:
    // Over the process's implant manager, reached at each call (it is made during start-up).
    ImplantModels();
    explicit ImplantModels(ImplantLibrary::InterfaceManager& manager);
    virtual ~ImplantModels() = default;

    // The manager's check of a loaded implant against its database (CImplantManager::CheckContextImplant):
    // changed catalogue values taken, the user told.
    void ReconcileWithDatabase(Visualization::ImplantDescription& description) override;
    // The five texts of the implant, abutment, sleeve, axis and restorative space; false when the
    // implant has no model (no file, no dimensions).
    bool GetImplantModel(const Visualization::ImplantDescription& description,
                         std::array<std::string, 5>& texts) override;
    bool ReadStoredMeshText(const std::string& identifier, std::string& text) override;

private:
    ImplantLibrary::InterfaceManager& Manager();

    ImplantLibrary::InterfaceManager* m_Manager = nullptr;
};
