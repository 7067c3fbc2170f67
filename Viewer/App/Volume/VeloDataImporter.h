#pragma once

#include "Visualization/Context/IDataImporter.h"

// The application's importer: the library asks it for the parts of a mesh kept with the patient's
// data and for an implant's model. Made on the stack around each library call that may need it.
// GUI thread.
class VeloDataImporter : public Visualization::IDataImporter {
public:
    // The mesh's parts as the data source keeps them; false without a data source or mesh.
    bool ImportMesh(std::string reference, std::vector<Visualization::ImportItem>& items) override;
    // The implant catalogue's model texts; false while no catalogue is installed.
    bool ImportImplant(const Visualization::ImplantDescription& description,
                       std::vector<Visualization::ImportItem>& items, bool complete) override;
};
