/*
 * Answers questions about implant models from two sources: the implant manager for catalogue
 * implants, and the mesh files on disk for stored meshes. Catalogue calls pack the view's
 * description into a catalogue item first, because that is the form the manager works on. Both
 * text readers empty their output before looking anything up, so a failed call leaves no text of
 * an earlier implant behind.
 */
#include "App/Implants/ImplantModels.h"

#include "App/Volume/VeloDataImporter.h"
#include "Catalogue/ImplantInfoConversion.h"
#include "DataSet/InstanceDataRow.h"
#include "Manager/CImplantManager.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/MeshDataSetHelper.h"
#include "Visualization/Context/IDataImporter.h"

ImplantModels::ImplantModels() = default;

ImplantModels::ImplantModels(ImplantLibrary::InterfaceManager& manager) : m_Manager(&manager) {}

ImplantLibrary::InterfaceManager& ImplantModels::Manager() {
    // Without a manager given at construction the process's one is looked up at each call, so
    // constructing this object does not create it.
    return m_Manager != nullptr ? *m_Manager : ImplantLibrary::CImplantManager::GetInstance();
}

void ImplantModels::ReconcileWithDatabase(Visualization::ImplantDescription& description) {
    // The check is the manager's own operation: another implementation of the interface has none.
    auto* manager = dynamic_cast<ImplantLibrary::CImplantManager*>(&Manager());
    // With any other kind of manager the description stays exactly as it came in.
    if (manager == nullptr) {
        return;
    }
    ImplantLibrary::ImplantCatalogItem item;
    item.m_Description = ImplantLibrary::FromImplantInfo(description.info);
    item.m_Abutment = description.abutment;
    item.m_Sleeve = description.sleeve;
    // The check gets the address of a local item, so what it changes there reaches the caller only
    // through the conversion back below.
    manager->CheckContextImplant(&item);
    description.info = ImplantLibrary::ToImplantInfo(item.m_Description);
}

bool ImplantModels::GetImplantModel(const Visualization::ImplantDescription& description,
                                    std::array<std::string, 5>& texts) {
    ImplantLibrary::ImplantCatalogItem item;
    item.m_Description = ImplantLibrary::FromImplantInfo(description.info);
    item.m_Abutment = description.abutment;
    item.m_Sleeve = description.sleeve;
    texts = {};
    return Manager().GetImplantMeshText(item, texts);
}

bool ImplantModels::ReadStoredMeshText(const std::string& identifier, std::string& text) {
    text.clear();
    std::string path;
    if (!VeloDataImporter::FindStoredMeshFile(identifier, path)) {
        return false;
    }
    const Orvane::ObjectsIO::MeshDataSetHelper mesh(path, false);
    Orvane::DataModule::InstanceDataRow* instance = nullptr;
    // The order matters: the instance row is asked for only from a valid, opened mesh, and
    // dereferenced only after the null test.
    if (!mesh.IsValid() || !mesh.IsOpened() || !mesh.GetInstanceRow(instance) || instance == nullptr ||
        !Orvane::ObjectsIO::GetCustomDataText(
            *instance, Orvane::ObjectsIO::MeshDataSetHelper::TreeDescriptionKey, text)) {
        // A failed lookup may have left something in the text, so it is emptied again.
        text.clear();
        return false;
    }
    // A description that is present but empty counts as none.
    return !text.empty();
}
