#pragma once

#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <string>

class vtkLookupTable;
class vtkPolyData;

namespace Visualization::GraphicObjects {

// A surface model of one or more parts (an imported scan) shown with the volume: each part has an id,
// a name, a visibility and a colour. The geometry is not stored in the documents: the mesh is loaded by
// its identifier through the importer lent to GraphicObjectsSource, which resolves it (the library
// never turns it into a path). GUI thread only.
class Mesh : public GraphicObject {
public:
    class Pimpl;

    // No part, colour (0.5, 0, 0.5).
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh() override;

    // A new visible and selected mesh.
    static Mesh Create();

    // One "Mesh" element, loaded again by its "ID"; any failure throws Visualization::VisuException and
    // leaves the handle as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A MeshCollectionContainer.
    ObjectInfo GetObjectInfo() const override;
    // Recolours every part as well.
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;

    // Replaces the parts by those the importer gives for the identifier: an empty identifier, a
    // refusal or no part with points throws Visualization::VisuException (the earlier parts are gone
    // once the importer answered); no importer lent throws it as well. Parts of more polygons than the
    // preferences' maximum are decimated when the preferences ask for it.
    void Load(const std::string& meshId);
    const std::string& GetMeshId() const;

    // Part operations; an id no part has changes nothing. A colour within 0.001 of the part's in every
    // channel changes nothing. The colour and visibility emit Changed in every case.
    void SetPartColor(int id, double red, double green, double blue);
    void SetPartVisibility(int id, bool visible);
    void SetPartName(int id, const std::string& name);
    int GetPartCount() const;

    // The merged surface of the visible parts in voxel coordinates, its cells coloured through
    // GetPartColors (one entry per visible part, in ascending id).
    vtkPolyData* GetSurface() const;
    vtkLookupTable* GetPartColors() const;

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

// The meshes of a document: element "Meshes" (version 1). One mesh that cannot be written fails the
// whole element; a mesh that cannot be loaded again is left out when read.
class MeshCollection : public GraphicObjectCollectionOf<Mesh, GraphicObjectKind::Mesh> {
public:
    MeshCollection();
    explicit MeshCollection(const GraphicObjectCollection& documentCollection);
    MeshCollection(const MeshCollection& other);
    MeshCollection& operator=(const MeshCollection& other);
    ~MeshCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;
};

// The reduction of a part's polygons that keeps at most `maximum` of them: 0 (no decimation) when
// decimation is off, the maximum is not above 0 or the part has no more polygons than it.
double MeshDecimationReduction(bool enabled, int maximum, long long polygons);

} // namespace Visualization::GraphicObjects
