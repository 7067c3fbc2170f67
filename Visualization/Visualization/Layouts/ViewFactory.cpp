#include "Visualization/Layouts/ViewFactory.h"

namespace {

ViewFactory* g_Installed = nullptr;

} // namespace

ViewFactory::~ViewFactory() = default;

ViewFactory* ViewFactory::Install(ViewFactory* factory) {
    ViewFactory* previous = g_Installed;
    g_Installed = factory;
    return previous;
}

ViewFactory* ViewFactory::GetInstalled() {
    return g_Installed;
}
