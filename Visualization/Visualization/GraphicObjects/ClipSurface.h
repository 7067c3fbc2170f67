#pragma once

#include "VisuCore/Entities/Line.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <array>
#include <cstddef>
#include <string>

class vtkProp;
class vtkRenderer;

namespace Visualization::GraphicObjects {

// One closed outline of a clip surface: extruded along its normal through the whole volume, it marks
// a region that is kept (inside) or removed.
struct ClipOutline {
    // What is clipped with and written to the documents.
    Visualization::Entities::Line worldLine;
    // A 2D surface's contour in the plane coordinates of its view (z 0); empty for 3D cut steps.
    Visualization::Entities::Line planeLine;
    Vector3d normal;
    bool inside = true;
};

// The virtual scalpel's graphic object: a set of closed outlines with which the volume clipper cuts
// parts of the volume away. Its kind is fixed at creation:
// - 2D (0): one contour per oblique slice view (PL_O1, PL_O2, PL_O3, keyed by that PipelineType row),
//   drawn point by point, kept in the view's plane and in world coordinates; the oblique planes at the
//   last validation are kept with the surface (the planes block) so that editing brings them back.
// - 3D (1): cut steps drawn on the 3D view (keyed 0, 1, 2 ... in order), with undo and redo.
// 2D operations on a 3D surface, and 3D ones (IsCutUndone excepted) on a 2D surface, throw
// Visualization::VisuException and change nothing. Its XML element is "ClipSurface"; the planes block
// is stored as Base64 of its snappy compression. GUI thread only.
class ClipSurface : public GraphicObject {
public:
    class Pimpl;
    // A 4 x 4 matrix, row by row.
    using Matrix = std::array<double, 16>;
    using PlaneMatrices = std::array<Matrix, 3>;
    // The planes block: the centre of the three oblique planes (three doubles), then the plane-to-world
    // matrices of PL_O1, PL_O2 and PL_O3, little-endian IEEE doubles without padding. Part of the file
    // format: it is stored byte for byte.
    static constexpr std::size_t PlanesBlockSize = 408;

    // A new 3D surface without outline, hidden.
    ClipSurface();
    // A new surface of that kind, visible and selected.
    explicit ClipSurface(int kind);
    ClipSurface(const ClipSurface& other);
    ClipSurface& operator=(const ClipSurface& other);
    ~ClipSurface() override;

    // The "ClipSurface" element. Reading makes this handle share a new surface (with a new id); any
    // failure (an object type that is no clip surface, a damaged planes block, a 2D contour of another
    // view) throws Visualization::VisuException and leaves the handle as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;
    // Reads the element into this same surface, keeping its identity (a cancelled edit comes back);
    // a failure (Visualization::VisuException) may leave it partly read.
    void ReadInPlace(const std::string& text);

    GraphicObjectPimpl& GetPimpl() const override;
    // A ClipSurfaceContainer; Visualization::VisuException for a kind other than 0 and 1.
    ObjectInfo GetObjectInfo() const override;
    // A clip surface has no colour of its own.
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;
    // The item a picked prop draws (0 the contour line, k the handle of point k - 1) and its type (0 the
    // line, 1 a handle); -1 for a prop of no clip surface.
    int GetPropItemId(vtkProp* prop) const;
    int GetPropItemType(vtkProp* prop) const;

    int GetSurfaceKind() const;
    void SetName(const std::string& name);
    std::string GetName() const;
    // The volume the surface keeps, as the facade last stored it (no signal).
    void SetVolumeMeasure(double volume);
    double GetVolumeMeasure() const;

    // The outlines in key order. Beyond the count: an empty line, a zero normal, inside, pipeline type 0
    // (PL_3D for every index of a 3D surface).
    unsigned GetOutlineCount() const;
    // A copy of its own (editing the surface later does not change it).
    Visualization::Entities::Line GetOutline(unsigned index) const;
    Vector3d GetOutlineNormal(unsigned index) const;
    bool IsOutlineInside(unsigned index) const;
    int GetOutlinePipelineType(unsigned index) const;
    // Has outlines, and: no contour being drawn (2D), some cut step not undone (3D).
    bool IsValid() const;
    // Empties the outlines and the undone steps, ends the contour being drawn; Changed.
    void Clear();
    // When valid: the kind neither creates nor edits, the surface is not manipulated, Completed is
    // emitted, then Changed. Nothing otherwise.
    void Complete();
    // A 2D surface becomes a 3D one (kind 1) once: its contours become cut steps 0, 1 ... in their
    // order; false, nothing changed, otherwise.
    bool ConvertTo3D(int kind);

    // 3D cut steps. None of them emits a signal (the caller clips again).
    // Drops the undone steps, then appends the step: a copy of the line with its normal and side.
    void AddCut(const Visualization::Entities::Line& line, const Vector3d& normal, bool inside);
    // False for a 2D surface.
    bool IsCutUndone(unsigned position) const;
    // The last step not undone becomes undone; false when there is none.
    bool UndoCut();
    // The first undone step is done again; false when there is none.
    bool RedoCut();
    bool CanUndoCut() const;
    bool CanRedoCut() const;
    void PurgeUndoneCuts();

    // 2D contours, by the PipelineType row of their view. A view without contour answers the default
    // and is never given one, except by AddContourPoint.
    // Starts the view's contour, or appends a point at least 0.5 (plane units) from the last one; nothing
    // while another view's contour is drawn or when the view's contour is closed. Changed.
    void AddContourPoint(const Vector3d& planePoint, const Vector3d& worldPoint, int pipelineType);
    void RemoveLastContourPoint(int pipelineType);
    // The contour being drawn has at least 3 points.
    bool CanCloseContour() const;
    // Closes the contour being drawn (its first point again at its end) with the view's normal; Changed.
    void CloseContour(const Vector3d& normal);
    Visualization::Entities::Line GetContour(int pipelineType) const;
    // No signal.
    void SetContourInside(int pipelineType, bool inside);
    bool IsContourInside(int pipelineType) const;
    // Only a closed contour: its side is inverted (Changed); false otherwise.
    bool ToggleContourInside(int pipelineType);
    bool RemoveContour(int pipelineType);
    // The world contour and normal follow the view's plane matrix (no signal).
    void UpdateContourFromPlane(int pipelineType, const Matrix& planeToWorld);
    // The pointer while the view's contour is drawn (z 0); Changed.
    void SetRubberBandPoint(const Vector3d& point, int pipelineType);
    // The view in which a contour or one of its points is dragged; 0 for none.
    void SetDragPipeline(int pipelineType);
    // Dragging the whole contour (item type 0): its first point minus the grabbed point.
    Vector3d GetDragOffset(int itemType, int pipelineType, const Vector3d& planePoint) const;
    // A drag step within the image [0, width] x [0, height]: the whole contour (item type 0, by the
    // offset of GetDragOffset) or point itemId - 1 (item type 1, the other end of the contour with it).
    // A step that would leave the image changes nothing. Changed.
    void MoveContourElement(int itemId, int itemType, int pipelineType, const Vector3d& planePoint,
                            const Vector3d& offset, int width, int height);
    // The planes block (no signal).
    void SetPlanes(const std::array<double, 3>& centre, const PlaneMatrices& matrices);
    void GetPlanes(std::array<double, 3>& centre, PlaneMatrices& matrices) const;

private:
    SharedPimpl<Pimpl> m_Pimpl;
};

} // namespace Visualization::GraphicObjects
