#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>

class vtkImageActor;
class vtkImageData;
class vtkLookupTable;
class vtkRenderer;

// The slice image of one list item on the screen: a one-component slice mapped through the item's lookup
// table (which carries the grey-level window), an RGB slice shown as it is, by one image actor in the
// item's base renderer. It neither reslices nor windows by itself; its work happens in its setters. GUI
// thread only.
class Slice2D : public VisuUtils::Updatable {
public:
    Slice2D();
    ~Slice2D() override;

    void SetRenderer(vtkRenderer* renderer);
    // None hides the actor. A change of the image's samples shows on the next render.
    void SetImage(vtkImageData* image);
    void SetLookupTable(vtkLookupTable* table);

    vtkImageActor* GetActor() const;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
