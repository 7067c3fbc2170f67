#pragma once

#include "Visualization/Rendering/Actor3DGeneric.h"

#include "VisuCore/Entities/Color.h"

#include <memory>
#include <vector>

class vtkImageData;
class vtkLookupTable;
class vtkRenderer;

namespace Visualization::Core {

class RepresentationParts;

// What the plane and the surface representations answer alike: a surface actor and an outline actor in
// a renderer, three looks (display modes 0 flat unlit colour, 1 wireframe, 2 textured with the slice
// image through a grey lookup table) and their flags. Copies share the representation.
class RepresentationBase {
public:
    RepresentationBase(const RepresentationBase& other);
    RepresentationBase& operator=(const RepresentationBase& other);
    virtual ~RepresentationBase();

    // Adds the surface actor, then the outline actor; false for no renderer.
    bool AddToRenderer(vtkRenderer* renderer);
    void RemoveFromRenderer(vtkRenderer* renderer);
    bool IsVisible() const;
    int GetDisplayMode() const;
    // With the flag set, a new lookup table keeps its own range.
    void SetKeepTableRange(bool keep);
    bool GetKeepTableRange() const;
    // Stored only: the texture interpolates as it was built.
    void SetInterpolate(bool interpolate);
    bool GetInterpolate() const;
    // The flat and wireframe looks (and so the outline) take the colour.
    void SetColor(const Entities::Color& color);
    // The slice image the textured look draws.
    void SetImage(vtkImageData* image);
    // Replaces the grey table (nothing for null); unless the range is kept, the table takes the image's
    // scalar range.
    void SetLookupTable(vtkLookupTable* table);
    // The surface actor and the outline actor, in that order.
    std::vector<Actor3DGeneric> GetActors() const;

protected:
    explicit RepresentationBase(std::shared_ptr<RepresentationParts> parts);
    RepresentationParts& Parts() const;

private:
    std::shared_ptr<RepresentationParts> m_Parts;
};

} // namespace Visualization::Core
