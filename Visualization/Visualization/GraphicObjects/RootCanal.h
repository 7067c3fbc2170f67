#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollectionOf.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

class vtkPolyData;

namespace Visualization::GraphicObjects {

// A canal traced through the volume by control points (voxel coordinates), drawn as a tube of a radius
// in millimetres around a smooth centre line. GUI thread only.
class RootCanal : public GraphicObject {
public:
    class Pimpl;

    // Radius 1.25, no point.
    RootCanal();
    RootCanal(const RootCanal& other);
    RootCanal& operator=(const RootCanal& other);
    ~RootCanal() override;

    // A new visible and selected canal.
    static RootCanal Create();

    // One "Canal" element; fewer than two points throws Visualization::VisuException (reading leaves
    // the handle as it was).
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A CTubeObjectContainer.
    ObjectInfo GetObjectInfo() const override;
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;

    // Kept as given; a radius not above 0 is drawn as 1.25.
    void SetRadius(double radius);
    double GetRadius() const;
    // The tube's radius in voxels.
    double GetDrawnRadius() const;
    void AddPoint(double x, double y, double z);
    // A point placed by a click in a 2D view (view coordinates viewX, viewY): the rubber band starts
    // again there, in that view's renderer.
    void AddPointInView(vtkRenderer* renderer, double x, double y, double z, double viewX, double viewY);
    // The rubber band's end follows the pointer; nothing in another renderer than the last point's.
    void MoveRubberBand(vtkRenderer* renderer, double viewX, double viewY);
    // With two points at least: leaves the kind's creation and edit modes and reports the canal
    // completed; nothing before.
    void EndCreation();
    void SetPoint(int index, double x, double y, double z);
    int GetNumberOfPoints() const;
    bool IsValid() const;
    // The sampled centre line: 30 samples per interval between control points.
    vtkPolyData* GetCentreLine() const;

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

// The canals of a document: element "Canals" (version 1.1); a canal with fewer than two points is left
// out when written and when read.
class RootCanalCollection : public GraphicObjectCollectionOf<RootCanal, GraphicObjectKind::RootCanal> {
public:
    RootCanalCollection();
    explicit RootCanalCollection(const GraphicObjectCollection& documentCollection);
    RootCanalCollection(const RootCanalCollection& other);
    RootCanalCollection& operator=(const RootCanalCollection& other);
    ~RootCanalCollection() override;

    void Read(const std::string& text) override;
    std::string Write() const override;
};

} // namespace Visualization::GraphicObjects
