#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Events/Updatable.h"

#include <vtkSmartPointer.h>

class vtkActor2D;
class vtkRenderer;

// The triangle in the top right corner of a 2D image, in the colour of the view's cut plane: it tells
// which plane the view shows. GUI thread only.
class ColorTriangle2D : public VisuUtils::Updatable {
public:
    ColorTriangle2D();
    ~ColorTriangle2D() override;

    void SetRenderer(vtkRenderer* renderer);
    void SetColor(const Visualization::Entities::Color& color);
    void SetVisible(bool visible);
    // The view's size: the triangle fills its top right 24 x 24 pixels.
    void SetSize(int width, int height);
    vtkActor2D* GetActor() const;

private:
    vtkSmartPointer<vtkRenderer> m_Renderer;
    vtkSmartPointer<vtkActor2D> m_Actor;
};
