/*
 * Holds the two actors, their mappers, the three looks and the texture pipeline behind a
 * representation. An image runs through the colour mapping, which applies the lookup table, into
 * the texture, and the texture is put on the surface only in the textured look. Looks are
 * ready-made properties that ApplyLook swaps on the surface actor, while the outline keeps the
 * wireframe one.
 */
#include "Visualization/Rendering/RepresentationParts.h"

#include <vtkActor.h>
#include <vtkImageData.h>
#include <vtkImageMapToColors.h>
#include <vtkLookupTable.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTexture.h>

namespace Visualization::Core {

namespace {

// Full ambient light shows the colour as it is; unlit also removes the parts that depend on the
// light. A negative representation leaves the property's default colour and representation.
vtkSmartPointer<vtkProperty> Look(int representation, bool unlit) {
    auto property = vtkSmartPointer<vtkProperty>::New();
    property->SetAmbient(1.0);
    property->SetInterpolationToFlat();
    if (representation >= 0) {
        property->SetColor(1.0, 1.0, 1.0);
        property->SetRepresentation(representation);
    }
    if (unlit) {
        property->SetDiffuse(0.0);
        property->SetSpecular(0.0);
    }
    return property;
}

} // namespace

RepresentationParts::RepresentationParts(int mode)
    : displayMode(mode), surfaceMapper(vtkSmartPointer<vtkPolyDataMapper>::New()),
      surfaceActor(vtkSmartPointer<vtkActor>::New()), outlineMapper(vtkSmartPointer<vtkPolyDataMapper>::New()),
      outlineActor(vtkSmartPointer<vtkActor>::New()), colorMapping(vtkSmartPointer<vtkImageMapToColors>::New()),
      texture(vtkSmartPointer<vtkTexture>::New()), lookupTable(vtkSmartPointer<vtkLookupTable>::New()),
      wireframeProperty(Look(VTK_WIREFRAME, false)), flatProperty(Look(VTK_SURFACE, true)),
      // Unlit like the flat look: lit, the headlight's diffuse part added to the full ambient one and a
      // slice's grey levels came out up to twice as bright, its bone white.
      texturedProperty(Look(-1, true)) {
    // A static setting that holds for all mappers. It keeps lines lying in the surface, such as
    // the outline, from flickering against it.
    vtkMapper::SetResolveCoincidentTopologyToPolygonOffset();
    // Without hue or saturation only the value varies, so the 256 opaque entries run from black to
    // white.
    lookupTable->SetNumberOfColors(256);
    lookupTable->SetHueRange(0.0, 0.0);
    lookupTable->SetSaturationRange(0.0, 0.0);
    lookupTable->SetValueRange(0.0, 1.0);
    lookupTable->SetAlphaRange(1.0, 1.0);
    lookupTable->Build();
    colorMapping->SetLookupTable(lookupTable);
    colorMapping->SetOutputFormatToLuminance();
    colorMapping->PassAlphaToOutputOn();
    texture->SetQualityTo32Bit();
    // The colour mapping has made the image grey already.
    texture->SetColorModeToDirectScalars();
    texture->SetInterpolate(interpolate);
    // Keeps interpolation at one border of the slice from mixing in pixels of the opposite border.
    texture->RepeatOff();
    texture->SetLookupTable(lookupTable);
    surfaceActor->SetMapper(surfaceMapper);
    outlineActor->SetMapper(outlineMapper);
    // Shared with the surface in the wireframe look, so one colour change reaches both.
    outlineActor->SetProperty(wireframeProperty);
    outlineActor->PickableOff();
    ApplyLook(mode);
}

RepresentationParts::~RepresentationParts() = default;

bool RepresentationParts::IsDisplayMode(int mode) {
    return mode == Flat || mode == Wireframe || mode == Textured;
}

bool RepresentationParts::AddToRenderer(vtkRenderer* renderer) const {
    if (renderer == nullptr)
        return false;
    renderer->AddActor(surfaceActor);
    renderer->AddActor(outlineActor);
    return true;
}

void RepresentationParts::RemoveFromRenderer(vtkRenderer* renderer) const {
    if (renderer == nullptr)
        return;
    renderer->RemoveActor(surfaceActor);
    renderer->RemoveActor(outlineActor);
}

void RepresentationParts::SetColor(const Entities::Color& color) const {
    // The textured property is left out, because its colour would tint the slice.
    wireframeProperty->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
    flatProperty->SetColor(color.GetRed(), color.GetGreen(), color.GetBlue());
}

void RepresentationParts::SetImage(vtkImageData* newImage) {
    // Stored first, since ApplyTexture decides by it; null takes the texture off the surface. The
    // table's range is not fitted to the new image here.
    image = newImage;
    colorMapping->SetInputData(image);
    texture->SetInputConnection(colorMapping->GetOutputPort());
    ApplyTexture();
}

void RepresentationParts::SetLookupTable(vtkLookupTable* table) {
    if (table == nullptr)
        return;
    // The caller's table itself is used, so fitting the range below changes it for its other users
    // too.
    lookupTable = table;
    colorMapping->SetLookupTable(lookupTable);
    texture->SetLookupTable(lookupTable);
    if (!keepTableRange && image != nullptr) {
        // For an image with scalars from -1000 to 3000, the first entry then stands for -1000 and
        // the last for 3000.
        lookupTable->SetTableRange(image->GetScalarRange());
        lookupTable->Build();
    }
}

std::vector<Actor3DGeneric> RepresentationParts::GetActors() const {
    std::vector<Actor3DGeneric> actors(2);
    actors[0].SetActor(surfaceActor);
    actors[1].SetActor(outlineActor);
    return actors;
}

void RepresentationParts::ApplyLook(int mode) {
    // Any mode other than textured or wireframe gets the flat look, so callers check with
    // IsDisplayMode first.
    vtkProperty* look = mode == Textured ? texturedProperty : (mode == Wireframe ? wireframeProperty : flatProperty);
    // Has to be set before ApplyTexture, which reads it.
    displayMode = mode;
    ApplyTexture();
    surfaceActor->SetProperty(look);
    look->Modified();
}

void RepresentationParts::ApplyTexture() {
    // Without an image there is nothing to map: the textured look then draws the plain surface.
    surfaceActor->SetTexture(displayMode == Textured && image != nullptr ? texture.GetPointer() : nullptr);
}

} // namespace Visualization::Core
