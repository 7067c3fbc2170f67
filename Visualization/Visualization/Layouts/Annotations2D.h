#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>
#include <string>

class vtkRenderer;
class vtkTextActor;

// The texts over a 2D image: the zoom at the bottom left ("zoom: <zoom>") and the slice position at the
// top left ("<slice> <unit>", in the user's length unit). GUI thread only.
class Annotations2D : public VisuUtils::Updatable {
public:
    Annotations2D();
    ~Annotations2D() override;

    void SetRenderer(vtkRenderer* renderer);
    // The slice position and the step that turns it into a length (-1: none known).
    void SetSlice(double value, double step);
    void SetZoom(double zoom);
    void SetVisible(bool visible);
    void SetZoomTextVisible(bool visible);
    void SetSliceTextVisible(bool visible);
    void SetUnitsShown(bool shown);
    // Bold zoom text; only while the zoom text is allowed and the zoom-highlight setting is on.
    void SetZoomHighlight(bool highlight);
    void SetSize(int width, int height);
    void SetXOffset(int offset);
    void SetYOffset(int offset);

    // 0 the zoom text, 1 the slice text.
    vtkTextActor* GetActor(int index) const;
    std::string GetText(int index) const;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
