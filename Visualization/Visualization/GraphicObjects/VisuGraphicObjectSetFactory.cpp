#include "Visualization/GraphicObjects/VisuGraphicObjectSetFactory.h"

#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"

namespace Visualization::GraphicObjects {

VisuGraphicObjectSetFactory::~VisuGraphicObjectSetFactory() = default;

std::unique_ptr<IGraphicObjectSet> VisuGraphicObjectSetFactory::Create() {
    return std::make_unique<VisuGraphicObjectSet>();
}

Orvane::ServiceToken InstallGraphicObjectSets() {
    // Outlives every token: destroyed at exit, after the program's main has dropped its tokens.
    static VisuGraphicObjectSetFactory factory;
    return Visualization::Services::GraphicObjectSets().Install(&factory);
}

} // namespace Visualization::GraphicObjects
