/*
 * Supplies an object factory that registers no overrides, created with one reference that the
 * caller owns.
 */
#include "Visualization/VolumeRendering/vtkWorkaroundsFactory.h"

#include <vtkVersionMacros.h>

vtkWorkaroundsFactory* vtkWorkaroundsFactory::New() {
    auto* factory = new vtkWorkaroundsFactory;
    // Completes VTK's base set-up, which a plain new leaves out.
    factory->InitializeObjectBase();
    return factory;
}

vtkWorkaroundsFactory::vtkWorkaroundsFactory() = default;

vtkWorkaroundsFactory::~vtkWorkaroundsFactory() = default;

const char* vtkWorkaroundsFactory::GetVTKSourceVersion() {
    return VTK_SOURCE_VERSION;
}

const char* vtkWorkaroundsFactory::GetDescription() {
    return "vtkextensions VTK workarounds Factory";
}
