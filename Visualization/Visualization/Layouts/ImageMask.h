#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/VisuSignal.h"

#include <memory>

class vtkImageActor;
class vtkImageData;
class vtkRenderer;

// The half-transparent black over the part of the current slice that the 2D contour of the active clip
// surface cuts away in this view: outside a contour that keeps its inside, inside one that removes it.
// The contour comes from the process's current graphic-objects document as it is when the mask is made;
// every change of that document's clip surfaces marks the mask modified, and the mask is drawn again
// only when the contour or its side changed. It never asks for a render by itself: its render step
// emits RenderRequested, which the owner passes on. GUI thread only.
class ImageMask : public VisuUtils::Updatable {
public:
    // The contour of the view of that pipeline type (PipelineType row).
    explicit ImageMask(int pipelineType);
    ~ImageMask() override;

    void SetRenderer(vtkRenderer* renderer);
    // The slice's size in pixels.
    void SetSliceWidth(int width);
    void SetSliceHeight(int height);

    // Unsigned char: 0 darkened, 255 clear; no points without a mask.
    vtkImageData* GetMaskImage() const;
    vtkImageActor* GetActor() const;

    VisuSignal<> RenderRequested;

protected:
    void DoUpdate() override;
    void DoRender() override;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
