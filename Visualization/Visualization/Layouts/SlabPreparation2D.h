#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>
#include <string>

class vtkRenderer;
class vtkTextActor;

// The text over a panoramic image while the panoramic worker cuts the objects by its slab's slices
// ("Preparing the slab: <percent> %", centred above the zoom text): the view draws the objects by their
// cut at the slab's middle meanwhile, and shows so. GUI thread only.
class SlabPreparation2D : public VisuUtils::Updatable {
public:
    // Follows the worker (SlabCuts).
    SlabPreparation2D();
    ~SlabPreparation2D() override;

    void SetRenderer(vtkRenderer* renderer);
    void SetSize(int width, int height);

    vtkTextActor* GetActor() const;
    // The text shown; empty while none is.
    std::string GetText() const;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
