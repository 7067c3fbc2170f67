#pragma once

#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"

#include <string>

// The description of a surgical guide, and the base of a mesh's: the stored name under which the model
// is linked in the patient's data.
class MeshContainer : public CGraphicObjectContainer {
public:
    MeshContainer() = default;
    MeshContainer(const MeshContainer&) = default;
    MeshContainer& operator=(const MeshContainer&) = default;
    ~MeshContainer() override;

    std::string reference;
};
