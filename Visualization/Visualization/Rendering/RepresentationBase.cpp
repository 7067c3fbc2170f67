/*
 * Forwards each call to the shared parts, so that plane and surface representations answer alike.
 * The handle holds only the pointer, and a change made through one copy shows in the others.
 */
#include "Visualization/Rendering/RepresentationBase.h"

#include "Visualization/Rendering/RepresentationParts.h"

namespace Visualization::Core {

// The parts must not be null, as every method uses them unchecked.
RepresentationBase::RepresentationBase(std::shared_ptr<RepresentationParts> parts) : m_Parts(std::move(parts)) {}

RepresentationBase::RepresentationBase(const RepresentationBase& other) = default;

RepresentationBase& RepresentationBase::operator=(const RepresentationBase& other) = default;

RepresentationBase::~RepresentationBase() = default;

// Const covers the handle only; the parts can be changed through it.
RepresentationParts& RepresentationBase::Parts() const {
    return *m_Parts;
}

bool RepresentationBase::AddToRenderer(vtkRenderer* renderer) {
    return m_Parts->AddToRenderer(renderer);
}

void RepresentationBase::RemoveFromRenderer(vtkRenderer* renderer) {
    m_Parts->RemoveFromRenderer(renderer);
}

bool RepresentationBase::IsVisible() const {
    return m_Parts->visible;
}

int RepresentationBase::GetDisplayMode() const {
    return m_Parts->displayMode;
}

void RepresentationBase::SetKeepTableRange(bool keep) {
    // Read when a table is set, so it has to be set before SetLookupTable and leaves the present
    // table alone.
    m_Parts->keepTableRange = keep;
}

bool RepresentationBase::GetKeepTableRange() const {
    return m_Parts->keepTableRange;
}

void RepresentationBase::SetInterpolate(bool interpolate) {
    m_Parts->interpolate = interpolate ? 1 : 0;
}

bool RepresentationBase::GetInterpolate() const {
    return m_Parts->interpolate != 0;
}

void RepresentationBase::SetColor(const Entities::Color& color) {
    m_Parts->SetColor(color);
}

void RepresentationBase::SetImage(vtkImageData* image) {
    m_Parts->SetImage(image);
}

void RepresentationBase::SetLookupTable(vtkLookupTable* table) {
    m_Parts->SetLookupTable(table);
}

std::vector<Actor3DGeneric> RepresentationBase::GetActors() const {
    return m_Parts->GetActors();
}

} // namespace Visualization::Core
