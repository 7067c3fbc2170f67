#pragma once

#include "Visualization/Context/IDataImporter.h"

#include <string>
#include <vector>

namespace VeloCore {
struct MeshNodeEntry;
}

// The application's importer: the library asks it for the parts of a mesh kept with the patient's data
// and for an implant's model. Made on the stack around each library call that may need it. GUI thread.
class VeloDataImporter : public Visualization::IDataImporter {
public:
    // The parts of the mesh file that the data source keeps for the mesh reference (the analysis that
    // owns the mesh, that analysis's file), sorted by part number; false when the data source cannot
    // resolve the reference or the file. A file without parts gives none and true.
    bool ImportMesh(std::string reference, std::vector<Visualization::ImportItem>& items) override;
    // The implant library's model texts of the implant, one item per text that is not empty, indexed by
    // its position 0 to 4. With `complete` set (a stored document being read) in a practice that is not
    // stand-alone (Dental or Imaging Center) the implant first takes the database's values. True, also
    // without texts (the library then refuses the implant).
    bool ImportImplant(const Visualization::ImplantDescription& description,
                       std::vector<Visualization::ImportItem>& items, bool complete) override;

    // The file the data source keeps for the mesh reference (the file of the analysis that owns the
    // mesh); false when the source cannot resolve the reference or the file.
    static bool FindStoredMeshFile(const std::string& reference, std::string& path);

    // One item per mesh node, its number, "<part> <number>" as its name, its payload and placement,
    // sorted by number.
    static std::vector<Visualization::ImportItem> MeshNodesToImportItems(const std::vector<VeloCore::MeshNodeEntry>& nodes);
};
