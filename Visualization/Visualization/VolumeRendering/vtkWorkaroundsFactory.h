#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkObjectFactory.h>

// The factory of the library's workarounds of the toolkit. It overrides nothing today; registered beside
// the volume-rendering factory, it is where such an override goes. It keeps the type information of
// vtkObjectFactory.
class vtkWorkaroundsFactory : public vtkObjectFactory, public Visualization::NotCopyable {
public:
    // Made directly, without asking the object factories.
    static vtkWorkaroundsFactory* New();

    // The version text of the toolkit the library is built with.
    const char* GetVTKSourceVersion() override;
    // "vtkextensions VTK workarounds Factory".
    const char* GetDescription() override;

protected:
    vtkWorkaroundsFactory();
    ~vtkWorkaroundsFactory() override;
};
