#pragma once

#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <array>
#include <string>

namespace Visualization::GraphicObjects {

class ImplantCollection;

// A surgical guide planned on the volume: the key of a guide model, the placement of that model (a 4 x
// 4 matrix, row after row) and the implants it serves. It draws nothing itself. GUI thread only;
// SetColor holds the guide's own lock while it emits Changed.
class Guide : public GraphicObject {
public:
    class Pimpl;
    using Matrix = std::array<double, 16>;

    // No key, a matrix of zeros.
    Guide();
    Guide(const Guide& other);
    Guide& operator=(const Guide& other);
    ~Guide() override;

    // A new visible and selected guide.
    static Guide Create();

    // One "Guide" element, of version 1.1 at least (else Visualization::VisuVersionSerializationException).
    // Any other failure (no key, a matrix that is not sixteen finite numbers, no importer lent) throws
    // Visualization::VisuUnknownException; the handle stays as it was.
    void Read(const std::string& text) override;
    // The matrix as Base64 of its sixteen little-endian doubles: it reads back bit for bit.
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A MeshContainer whose reference is the key.
    ObjectInfo GetObjectInfo() const override;
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;

    // An empty key or a matrix holding a value that is not finite throws Visualization::VisuException;
    // without an importer lent to GraphicObjectsSource Visualization::VisuNullPointerException.
    void SetModel(const std::string& key, const Matrix& matrix);
    const std::string& GetKey() const;
    Matrix GetMatrix() const;
    // Takes the collection's visibility and shares its list.
    void SetImplants(const ImplantCollection& implants);
    const ImplantCollection& GetImplants() const;

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

// The guides of a document: element "Guides" (version 1.1); a guide that cannot be read, one of an
// older version among them, is left out.
class GuideCollection : public GraphicObjectCollectionOf<Guide, GraphicObjectKind::Guide> {
public:
    GuideCollection();
    explicit GuideCollection(const GraphicObjectCollection& documentCollection);
    GuideCollection(const GuideCollection& other);
    GuideCollection& operator=(const GuideCollection& other);
    ~GuideCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;
};

} // namespace Visualization::GraphicObjects
