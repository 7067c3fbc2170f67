#pragma once

#include "Services/ServiceSlot.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"

namespace Visualization::GraphicObjects {

// Makes the facade's object sets over graphic-objects documents (VisuGraphicObjectSet).
class VisuGraphicObjectSetFactory : public IGraphicObjectSet::Factory {
public:
    ~VisuGraphicObjectSetFactory() override;
    std::unique_ptr<IGraphicObjectSet> Create() override;
};

// Installs the library's factory of object sets (Visualization::Services::GraphicObjectSets()) until
// the token goes: the program's start-up calls it before the facade is first used.
[[nodiscard]] Orvane::ServiceToken InstallGraphicObjectSets();

} // namespace Visualization::GraphicObjects
