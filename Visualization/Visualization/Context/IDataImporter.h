#pragma once

#include "VisuCore/GraphicObjects/AbutmentInfo.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "VisuCore/GraphicObjects/SleeveInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Visualization {

// One part the application hands over: its number (for implant models the model text's position 0 to
// 4), its name, its content (an Object3D text) and its 4 x 4 placement, row after row.
struct ImportItem {
    std::uint32_t index = 0;
    std::string name;
    std::string content;
    std::array<double, 16> placement{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

    // Items sort by their number alone.
    bool operator<(const ImportItem& other) const { return index < other.index; }
};

// The model of an implant as the importer is asked for it.
struct ImplantDescription {
    ImplantInfo info;
    AbutmentInfo abutment;
    SleeveInfo sleeve;
};

// The application's supplier of the data of meshes and implant models, lent to the library for one call
// (GraphicObjectsSource::SetLoadingContext); the library keeps it no longer. GUI thread only.
class IDataImporter {
public:
    virtual ~IDataImporter() = default;

    // The parts of the mesh stored under the reference, an identifier of the application's (never a
    // path the library builds); false when the reference cannot be resolved.
    virtual bool ImportMesh(std::string reference, std::vector<ImportItem>& items) = 0;
    // The model texts of the implant; `complete` is true while a stored document is read.
    virtual bool ImportImplant(const ImplantDescription& description, std::vector<ImportItem>& items,
                               bool complete) = 0;
};

} // namespace Visualization
