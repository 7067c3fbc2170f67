#pragma once

#include "VisuCore/GraphicObjects/MeshContainer.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"

#include <vector>

// The description of a mesh: its reference and one record per part, in the mesh's part order.
class MeshCollectionContainer : public MeshContainer {
public:
    MeshCollectionContainer() = default;
    MeshCollectionContainer(const MeshCollectionContainer&) = default;
    MeshCollectionContainer& operator=(const MeshCollectionContainer&) = default;
    ~MeshCollectionContainer() override;

    std::vector<MeshPartInfo> parts;
};
