#pragma once

#include "Visualization/GraphicObjects/IDataImporter.h"

// The application's importer: the library asks it for the parts of a mesh kept with the patient's
// data and for an implant's model. Made on the stack around each library call that may need it.
// GUI thread.
class VeloDataImporter : public Visualization::IDataImporter {
public:
    // The mesh's parts as the data source keeps them; false without a data source or mesh.
    bool ImportMesh(const std::string& key, std::vector<MeshPartInfo>& parts) override;
    // The implant catalogue's model; false while no catalogue is installed.
    bool ImportImplantModel(const ImplantInfo& implant, std::vector<MeshPartInfo>& parts,
                            bool loading) override;
};
