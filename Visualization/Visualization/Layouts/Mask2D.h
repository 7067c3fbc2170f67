#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>

class vtkActor2D;
class vtkPolyData;
class vtkRenderer;

// The black frame over the part of a 2D cell outside the image's quadrilateral: a ring between the
// cell's rectangle (grown where the image reaches past it) and the quad moved one pixel outwards. GUI
// thread only.
class Mask2D : public VisuUtils::Updatable {
public:
    Mask2D();
    ~Mask2D() override;

    void SetRenderer(vtkRenderer* renderer);
    void SetSize(int width, int height);
    // The image's corners in viewport pixels, in any order around the quad.
    void SetQuad(const double points[4][2]);
    void SetVisible(bool visible);
    vtkActor2D* GetActor() const;
    // The triangulated ring (after an update).
    vtkPolyData* GetRing() const;

protected:
    void DoUpdate() override;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
