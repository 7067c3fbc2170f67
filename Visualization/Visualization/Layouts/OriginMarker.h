#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Events/Updatable.h"

#include <vtkSmartPointer.h>

class vtkActor2D;
class vtkRenderer;

// A small diamond near the bottom right corner of the first image of a slice list, in a darkened version
// of the view's colour. GUI thread only.
class OriginMarker : public VisuUtils::Updatable {
public:
    OriginMarker();
    ~OriginMarker() override;

    void SetRenderer(vtkRenderer* renderer);
    // Shown at 0.7 of the colour.
    void SetColor(const Visualization::Entities::Color& color);
    void SetVisible(bool visible);
    void SetSize(int width, int height);
    vtkActor2D* GetActor() const;

private:
    vtkSmartPointer<vtkRenderer> m_Renderer;
    vtkSmartPointer<vtkActor2D> m_Actor;
};
