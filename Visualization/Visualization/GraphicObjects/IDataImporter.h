#pragma once

#include <string>
#include <vector>

struct ImplantInfo;
struct MeshPartInfo;

namespace Visualization {

// What the library asks of the application while it builds a mesh or an implant: the data the
// application keeps (a mesh's parts stored with the patient's data, an implant's model from the
// implant catalogue). The application lends one for the time of a call and keeps it; the library
// never holds on to it after the call. GUI thread.
class IDataImporter {
public:
    virtual ~IDataImporter() = default;
    // The parts of the mesh stored under the key; false when there is none.
    virtual bool ImportMesh(const std::string& key, std::vector<MeshPartInfo>& parts) = 0;
    // The part records of the implant's model; `loading` is set while a document is read. False when
    // the model cannot be had.
    virtual bool ImportImplantModel(const ImplantInfo& implant, std::vector<MeshPartInfo>& parts,
                                    bool loading) = 0;
};

} // namespace Visualization
