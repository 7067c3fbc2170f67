#include "App/Volume/VeloDataImporter.h"

#include "Core/Application/AppManager.h"

#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"

bool VeloDataImporter::ImportMesh(const std::string& key, std::vector<MeshPartInfo>& parts) {
    parts.clear();
    VeloCore::AppManager::GetInstance().Log(2, "VeloDataImporter::ImportMesh : no mesh reader for %s",
                                            key.c_str());
    return false;
}

bool VeloDataImporter::ImportImplantModel(const ImplantInfo&, std::vector<MeshPartInfo>& parts, bool) {
    parts.clear();
    VeloCore::AppManager::GetInstance().Log(2, "VeloDataImporter::ImportImplantModel : no implant catalogue");
    return false;
}
