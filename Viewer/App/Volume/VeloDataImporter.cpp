#include "App/Volume/VeloDataImporter.h"

#include "Core/Application/AppManager.h"

bool VeloDataImporter::ImportMesh(std::string reference, std::vector<Visualization::ImportItem>& items) {
    items.clear();
    VeloCore::AppManager::GetInstance().Log(2, "VeloDataImporter::ImportMesh : no mesh reader for %s",
                                            reference.c_str());
    return false;
}

bool VeloDataImporter::ImportImplant(const Visualization::ImplantDescription&,
                                     std::vector<Visualization::ImportItem>& items, bool) {
    items.clear();
    VeloCore::AppManager::GetInstance().Log(2, "VeloDataImporter::ImportImplant : no implant catalogue");
    return false;
}
