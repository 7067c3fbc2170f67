#pragma once

#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/Mesh.h"
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"

#include <vtkSmartPointer.h>

#include <array>
#include <map>
#include <string>

class vtkLookupTable;
class vtkMatrix4x4;
class vtkPolyData;
class vtkTrivialProducer;

namespace Visualization::GraphicObjects {

// One part of a mesh, in model coordinates with its placement.
struct MeshPart {
    vtkSmartPointer<vtkPolyData> polyData;
    vtkSmartPointer<vtkMatrix4x4> matrix;
    bool visible = true;
    std::array<double, 3> color{{0.5, 0.0, 0.5}};
    std::string name;
};

// The shared implementation of a mesh: its parts by id and the merged surface of the visible ones.
class Mesh::Pimpl : public GraphicObjectPimpl {
public:
    static const std::array<double, 3> DefaultColor;

    // What the cut of the mesh is coloured by: the colour table of its parts.
    class MeshIntersectorInfo : public ObjectIntersectorInfo {
    public:
        explicit MeshIntersectorInfo(Pimpl* mesh) : owner(mesh) {}
        MeshIntersectorInfo(const MeshIntersectorInfo&) = delete;
        MeshIntersectorInfo& operator=(const MeshIntersectorInfo&) = delete;

        void ApplySliceAppearance(vtkPolyData* piece, VisuAppendPolyData* appender, int sliceIndex,
                                  int sliceCount, const double fade[4]) override;
        vtkLookupTable* GetLookupTable() override;
        vtkAlgorithmOutput* GetInputConnection() override;

        // Not counted: valid while the mesh lives.
        Pimpl* owner;
    };

    Pimpl();
    ~Pimpl() override;

    TypeState& GetTypeState() const override;
    void BuildActors(const ObjectViewDescription& view) override;
    // The mesh's own record: the one cut of surfaces serves meshes too.
    std::shared_ptr<ObjectIntersectorInfo> GetIntersectorInfo() override;

    void Load(const std::string& id);
    void RefillColors();
    void RebuildSurface();
    bool IsShown() const;

    vtkSmartPointer<vtkPolyData> surface;
    vtkSmartPointer<vtkTrivialProducer> surfaceProducer;
    vtkSmartPointer<vtkLookupTable> partColors;
    std::array<double, 3> color = DefaultColor;
    std::string meshId;
    std::map<int, MeshPart> parts;

private:
    void Build3D(vtkRenderer* renderer);
    void Build2D(const ObjectViewDescription& view);
};

} // namespace Visualization::GraphicObjects
