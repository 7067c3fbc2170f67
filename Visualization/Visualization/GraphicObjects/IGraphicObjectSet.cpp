/*
 * Creates object sets through whichever factory is installed in the visualization services,
 * answering null without one, and anchors the interface's virtual destructors here.
 */
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"

#include "Visualization/Context/VisualizationServices.h"

IGraphicObjectSet::ClipSurface::~ClipSurface() = default;

IGraphicObjectSet::Factory::~Factory() = default;

IGraphicObjectSet::~IGraphicObjectSet() = default;

std::unique_ptr<IGraphicObjectSet> IGraphicObjectSet::Create() {
    const auto factory = Visualization::Services::GraphicObjectSets().Acquire();
    return factory ? factory->Create() : nullptr;
}
