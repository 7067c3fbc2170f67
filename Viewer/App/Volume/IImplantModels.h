#pragma once

#include <array>
#include <string>

namespace Visualization {
struct ImplantDescription;
}

// What the viewer reads of the implant library: the database's values of an implant, the texts of an
// implant's model and the description text of a stored mesh. The implant library installs it
// (Velo::Services::ImplantModels). GUI thread.
class IImplantModels {
public:
    // The description takes the database's values when the database holds the described implant with
    // other values; otherwise it stays as it is.
    virtual void ReconcileWithDatabase(Visualization::ImplantDescription& description) = 0;
    // Up to five model texts of the implant, one per model part; an empty text is an absent part. False
    // when the implant has no model.
    virtual bool GetImplantModel(const Visualization::ImplantDescription& description,
                                 std::array<std::string, 5>& texts) = 0;
    // The mesh description text of the mesh stored under the identifier; false when the mesh cannot be
    // read or its text is empty.
    virtual bool ReadStoredMeshText(const std::string& identifier, std::string& text) = 0;

protected:
    ~IImplantModels() = default;
};
