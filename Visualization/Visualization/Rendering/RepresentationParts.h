#pragma once

#include "Visualization/Rendering/Actor3DGeneric.h"

#include "VisuCore/Entities/Color.h"

#include <vtkSmartPointer.h>

#include <vector>

class vtkActor;
class vtkImageData;
class vtkImageMapToColors;
class vtkLookupTable;
class vtkPolyDataMapper;
class vtkProperty;
class vtkRenderer;
class vtkTexture;

namespace Visualization::Core {

// What the plane and the surface representations share: a surface actor and an outline actor, the
// three looks of the surface (flat colour, wireframe, textured with the slice image through a grey
// lookup table) and their flags. Not part of the library's surface: each representation's private
// part holds one.
class RepresentationParts {
public:
    enum DisplayMode { Flat = 0, Wireframe = 1, Textured = 2 };

    explicit RepresentationParts(int displayMode);
    RepresentationParts(const RepresentationParts&) = delete;
    RepresentationParts& operator=(const RepresentationParts&) = delete;
    ~RepresentationParts();

    static bool IsDisplayMode(int mode);

    // Adds the surface actor, then the outline actor; false for no renderer.
    bool AddToRenderer(vtkRenderer* renderer) const;
    void RemoveFromRenderer(vtkRenderer* renderer) const;
    // The flat and wireframe looks take the colour.
    void SetColor(const Entities::Color& color) const;
    void SetImage(vtkImageData* image);
    // Nothing for null.
    void SetLookupTable(vtkLookupTable* table);
    std::vector<Actor3DGeneric> GetActors() const;
    // The surface actor takes the look of the mode (and the texture when textured and an image is
    // set); the look is marked modified and the mode stored.
    void ApplyLook(int mode);

    bool visible = true;
    bool surfaceShown = true;
    bool keepTableRange = false;
    int interpolate = 1;
    int displayMode;

    vtkSmartPointer<vtkPolyDataMapper> surfaceMapper;
    vtkSmartPointer<vtkActor> surfaceActor;
    vtkSmartPointer<vtkPolyDataMapper> outlineMapper;
    vtkSmartPointer<vtkActor> outlineActor;
    vtkSmartPointer<vtkImageData> image;
    vtkSmartPointer<vtkImageMapToColors> colorMapping;
    vtkSmartPointer<vtkTexture> texture;
    vtkSmartPointer<vtkLookupTable> lookupTable;
    vtkSmartPointer<vtkProperty> wireframeProperty;
    vtkSmartPointer<vtkProperty> flatProperty;
    vtkSmartPointer<vtkProperty> texturedProperty;

private:
    void ApplyTexture();
};

} // namespace Visualization::Core
