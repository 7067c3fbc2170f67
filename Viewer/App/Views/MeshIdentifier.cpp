/*
 * Opens the mesh file through the data set helper and copies out its instance's UID; the
 * identifier is cleared first, so a failed step leaves it empty.
 */
#include "App/Views/MeshIdentifier.h"

#include "DataSet/InstanceDataRow.h"
#include "Mesh/MeshDataSetHelper.h"

bool ReadMeshIdentifier(const wxString& path, wxString& identifier) {
    identifier.clear();
    const Orvane::ObjectsIO::MeshDataSetHelper mesh(std::string(path.utf8_str()), false);
    Orvane::DataModule::InstanceDataRow* instance = nullptr;
    // The order matters: the row is read only after the file proved open.
    if (!mesh.IsValid() || !mesh.IsOpened() || !mesh.GetInstanceRow(instance) || instance == nullptr ||
        instance->m_SOPInstanceUID.IsNull()) {
        return false;
    }
    identifier = wxString::FromUTF8(instance->m_SOPInstanceUID.ToString());
    return !identifier.empty();
}
