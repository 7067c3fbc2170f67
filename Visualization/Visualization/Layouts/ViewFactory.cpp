/*
 * Looks the factory up in the services at each call, caching nothing.
 */
#include "Visualization/Layouts/ViewFactory.h"

#include "Visualization/Context/VisualizationServices.h"

ViewFactory::~ViewFactory() = default;

ViewFactory* ViewFactory::GetInstalled() {
    return Visualization::Services::Views().Peek();
}
