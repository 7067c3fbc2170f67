#pragma once

#include "Visualization/Rendering/RepresentationBase.h"

#include "VisuCore/Geometry/Vector3d.h"

#include <memory>

class vtkActor;
class vtkPlaneSource;
class vtkTexture;

namespace Visualization::Core {

// A flat cut drawn where it lies in the 3D view: a rectangle, textured with the slice image (display
// mode 2, the initial one), as a wireframe (1) or as a flat unlit colour (0), with its outline. The
// views' plane representations feed it geometry, image, lookup table and colour. A handle on a shared
// private part: copies draw the same rectangle, the last one releases it. GUI thread only.
class ImagePlaneRepresentation : public RepresentationBase {
public:
    ImagePlaneRepresentation();
    ImagePlaneRepresentation(const ImagePlaneRepresentation& other);
    ImagePlaneRepresentation& operator=(const ImagePlaneRepresentation& other);
    ~ImagePlaneRepresentation() override;

    // Shows or hides both actors, the plane pickable exactly when shown; nothing for an unchanged value
    // unless forced.
    void SetVisible(bool visible, bool force = false);
    // 0 flat, 1 wireframe (the plane drawn as lines), 2 textured; nothing for the current mode or
    // another value.
    void SetDisplayMode(int mode);

    // The rectangle from origin along width * u and height * v (u and v taken as they are); nothing
    // when two of its three corners coincide.
    void SetPlane(const Vector3d& origin, const Vector3d& u, const Vector3d& v, double width, double height);
    // Collapses the rectangle onto (0, 0, 0).
    void Reset();

    vtkActor* GetPlaneActor() const;
    vtkActor* GetOutlineActor() const;
    vtkPlaneSource* GetPlaneSource() const;
    vtkTexture* GetTexture() const;

private:
    class Pimpl;
    explicit ImagePlaneRepresentation(const std::shared_ptr<Pimpl>& pimpl);

    std::shared_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::Core
