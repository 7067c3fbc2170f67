#include "Visualization/GraphicObjects/IGraphicObjectSet.h"

namespace {

IGraphicObjectSet::Factory& InstalledFactory() {
    static IGraphicObjectSet::Factory factory;
    return factory;
}

} // namespace

IGraphicObjectSet::ClipSurface::~ClipSurface() = default;

IGraphicObjectSet::~IGraphicObjectSet() = default;

void IGraphicObjectSet::SetFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

std::unique_ptr<IGraphicObjectSet> IGraphicObjectSet::Create() {
    const Factory& factory = InstalledFactory();
    return factory ? factory() : nullptr;
}
