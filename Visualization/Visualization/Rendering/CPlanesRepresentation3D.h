#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Events/VisuSignal.h"

#include <vtkSmartPointer.h>

#include <map>
#include <memory>

class vtkActor;
class vtkPolyData;
class vtkProp;
class vtkRenderer;

namespace Visualization::Core {
class CollisionDetectionFilter;
class LUTLevelWidth;
} // namespace Visualization::Core

// The cut planes of a layout drawn inside the 3D view: each plane as a rectangle in its colour (solid,
// outline or textured with its slice), and the lines where the planes meet. One kind per layout family:
// 1 orthogonal, 2 curved (panoramic), 3 oriented (oblique), 4 segment. The 3D view makes one with
// CreatePlanesRepresentation3D, gives it the renderer, and calls Update when planes move (the
// representation follows only their colours). GUI thread only.
class CPlanesRepresentation3D : public VisuObject, public Visualization::NotCopyable {
public:
    ~CPlanesRepresentation3D() override;

    // 0 solid, 1 outlines, 2 textured; false for another mode (which is stored all the same).
    virtual bool SetDisplayMode(int mode) = 0;
    virtual int GetDisplayMode() const;
    virtual void SetVisibility(bool visible) = 0;
    // The colours of the pieces from the pipeline colours; sends ColorsChanged.
    virtual void UpdateColors() = 0;
    // Adds the prop that grabs each plane, with its plane id.
    virtual void RegisterPickIds(std::map<vtkProp*, int>& ids) = 0;
    // The pipeline type of piece index % 3.
    virtual int GetPipelineType(int index) const;
    virtual void SetRenderer(vtkRenderer* renderer);
    virtual void RemoveFromRenderer();
    // With a table, the rectangles are coloured through it; without, through their own.
    virtual bool SetLookupTable(const Visualization::Core::LUTLevelWidth* table);
    // Geometry, slice images and meeting lines from the planes as they are now.
    virtual bool Update() = 0;
    virtual bool Initialize();

    int GetKind() const;
    vtkRenderer* GetRenderer() const;
    // The three meeting lines (their poly data), made on first use.
    vtkPolyData* GetLine(int index);
    vtkActor* GetLineActor(int index);

    VisuSignal<> ColorsChanged;

protected:
    explicit CPlanesRepresentation3D(int kind);
    // The stored mode and renderer.
    int m_DisplayMode = 0;
    vtkRenderer* m_Renderer = nullptr;
    void MakeLineActors();
    void AddLineActors(vtkRenderer* renderer);
    void RemoveLineActors(vtkRenderer* renderer);
    void SetLinesVisible(bool visible);
    void ClearLines();

private:
    int m_Kind;
    struct Line {
        vtkSmartPointer<vtkPolyData> data;
        vtkSmartPointer<vtkActor> actor;
    };
    Line m_Lines[3];
};

// A representation of the kind: 1 orthogonal, 2 curved, 3 oriented, 4 segment (for the second segment
// when the sub kind is 3, the second 3D view's pipeline row); none for another kind or when it cannot
// initialise.
std::shared_ptr<CPlanesRepresentation3D> CreatePlanesRepresentation3D(unsigned kind, int subKind);

// Holds the filter that finds where two plane surfaces meet, made on first use; the caller sets the two
// surfaces as its inputs.
struct PlaneIntersection {
    vtkSmartPointer<Visualization::Core::CollisionDetectionFilter> filter;
};

// The outline where the holder's two surfaces meet: one polyline through the filter's contact points in
// their order. Answers its number of points (0, the outline empty, when fewer than two were found).
int BuildPlaneIntersectionOutline(PlaneIntersection& holder, vtkPolyData* outline);
