/*
 * Turns stored meshes and implant models into the item lists that the visualization library
 * imports. A mesh reference is resolved to a file through the data source, and the file's nodes
 * become sorted items. An implant's texts come from the installed implant library, with the
 * application parameters deciding whether the database's values go in first. Both imports empty
 * the caller's list at the start, so a failed one leaves no old items behind.
 */
#include "App/Volume/VeloDataImporter.h"

#include "App/Views/VeloViewServices.h"
#include "App/Volume/IImplantModels.h"

#include "Core/Parameters/VeloParamApplication.h"

#include "DataSources/IOWrapperManager.h"
#include "DataSources/MeshNodeEntry.h"
#include "Mesh/MeshPartType.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t MeshObjectType = 4;
constexpr int DentalPractice = 0;
constexpr int ImagingCenter = 2;

} // namespace

std::vector<Visualization::ImportItem> VeloDataImporter::MeshNodesToImportItems(
    const std::vector<VeloCore::MeshNodeEntry>& nodes) {
    std::vector<Visualization::ImportItem> items;
    items.reserve(nodes.size());
    for (const VeloCore::MeshNodeEntry& node : nodes) {
        Visualization::ImportItem item;
        item.index = node.number;
        item.name = Orvane::ObjectsIO::MeshPartTypeToText(node.part) + " " + std::to_string(node.number);
        item.content = node.payload;
        item.placement = node.matrix;
        items.push_back(std::move(item));
    }
    // Stable, so nodes that compare equal keep the order in which they were collected.
    std::stable_sort(items.begin(), items.end());
    return items;
}

bool VeloDataImporter::FindStoredMeshFile(const std::string& reference, std::string& path) {
    // Cleared first, so every failure below leaves an empty path.
    path.clear();
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    if (source == nullptr) {
        return false;
    }
    wxString analysis;
    if (!source->GetAnalysis3DOfChild(wxString::FromUTF8(reference), MeshObjectType, analysis)) {
        return false;
    }
    wxFileName file;
    if (!source->GetObjectFileName(analysis, file)) {
        return false;
    }
    path = file.GetFullPath().utf8_string();
    return true;
}

bool VeloDataImporter::ImportMesh(std::string reference, std::vector<Visualization::ImportItem>& items) {
    items.clear();
    std::string path;
    if (!FindStoredMeshFile(reference, path)) {
        return false;
    }
    items = MeshNodesToImportItems(VeloCore::CollectMeshNodes(path));
    return true;
}

bool VeloDataImporter::ImportImplant(const Visualization::ImplantDescription& description,
                                     std::vector<Visualization::ImportItem>& items, bool complete) {
    items.clear();
    std::array<std::string, 5> texts;
    VeloParamApplication application;
    application.Load(wxString());
    IImplantModels* models = Velo::Services::ImplantModels().Peek();
    if (models != nullptr) {
        // All conditions must hold: a business mode of 1, for instance, gets the model for the
        // description as given, even with complete set.
        const bool reconcile = complete && !application.m_StandAlone &&
                               (application.m_BusinessMode == DentalPractice ||
                                application.m_BusinessMode == ImagingCenter);
        if (reconcile) {
            // Reconciling writes into the description, which is const here, so a copy takes the
            // database's values and the caller's stays unchanged.
            Visualization::ImplantDescription copy = description;
            models->ReconcileWithDatabase(copy);
            models->GetImplantModel(copy, texts);
        } else {
            models->GetImplantModel(description, texts);
        }
    }
    // The texts start out empty, so without an implant library the loop adds nothing.
    for (std::uint32_t index = 0; index < texts.size(); ++index) {
        if (texts[index].empty()) {
            continue;
        }
        Visualization::ImportItem item;
        // The position is kept, not renumbered: texts at 0 and 3 alone give two items with indices
        // 0 and 3.
        item.index = index;
        item.content = texts[index];
        items.push_back(std::move(item));
    }
    return true;
}
