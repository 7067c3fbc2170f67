#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector2d.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/SharedPimpl.h"

#include <string>
#include <vector>

class vtkProp;
class vtkRenderer;

namespace Visualization::GraphicObjects {

class ObjectView2D;
struct ObjectViewDescription;

// A measurement drawn in one 2D view: an angle (three points, the vertex second), an open polyline (two
// points or more, finished only by Complete) or a segment (two points). Points are world coordinates of
// the view (image pixels), z always 0; lengths are shown in the length unit of the preferences, taking
// the z component of the voxel spacing. A measure drawn on a slice of the volume keeps that slice's
// place and shows only on the slices that hold its points. Each label (the angle; the total and the
// segments of a polyline; the segment's length) sits beside the geometry until the user drags it
// elsewhere; the place it is given is kept, written with the measure and joined to the geometry by a
// dashed leader line. GUI thread only.
class Measure2D : public GraphicObject {
public:
    class Pimpl;
    enum Variant { Angle = 0, Polyline = 1, Segment = 2 };

    // A new segment measure without points, of pipeline type 0 in view 0.
    Measure2D();
    Measure2D(const Measure2D& other);
    Measure2D& operator=(const Measure2D& other);
    ~Measure2D() override;

    // A new measure of that variant in that view.
    static Measure2D Create(int variant, int pipelineType, int viewIndex);

    // One "Measure" element ("MeasureOffset" for a view index other than 0). Reading makes this handle
    // share a new measure (with a new id); an element of fewer than two points, or of an object type
    // other than a segment, polyline or angle, throws Visualization::VisuException and leaves the handle
    // as it was.
    void Read(const std::string& text) override;
    std::string Write() const override;

    GraphicObjectPimpl& GetPimpl() const override;
    // A CMeasureObjectContainer.
    ObjectInfo GetObjectInfo() const override;
    void SetColor(Visualization::Entities::Color color) override;
    bool HasActorsIn(vtkRenderer* renderer) const override;
    void RemoveActor(vtkRenderer* renderer, vtkProp* prop) override;
    int GetViewIndex() const override;

    // Editing, as the measure manipulator drives it.
    // Appends the point (z set to 0) unless it lies closer to the last point than the smallest step the
    // length unit shows (half a unit of its last decimal).
    void AddPoint(Vector3d point);
    // While the kind is creating: the rubber band's end follows the pointer.
    void SetRubberBandEnd(const Vector3d& point);
    // Moves point `id` (type 0) or the label of key `id` modulo the point count (type 2; a record is
    // made on the first move). Nothing for id -1 or a measure of fewer than two points.
    void MoveItem(int id, const Vector3d& position, int itemType);
    // Moves the points and the carried labels.
    void Translate(const Vector3d& offset);
    // Whether a drag step keeps the dragged part (type 0 a point, 2 a label, 3 the whole measure) inside
    // the image of that size (width, height), when it was inside; angles may go anywhere.
    bool IsMoveAllowed(int itemType, int id, const Vector3d& position, const Vector3d& offset,
                       const Vector2d& imageSize) const;
    // Ends creation or edition: the kind neither creates nor edits, the measure is not manipulated;
    // emits Completed and ValueChanged.
    void Complete();

    // The slice of the volume the measure lies on, as the slice transform of its view gave it: the
    // volume point of the view's point (0, 0) and the volume vectors of the view's x and y axes. Its
    // points then show in a view only where the view's slice box holds them (across a slab's
    // thickness); a measure without a slice (written before, or drawn on an image that is no slice of
    // the volume) shows on every slice of its view.
    void SetSlice(const Vector3d& origin, const Vector3d& axisX, const Vector3d& axisY);
    bool HasSlice() const;
    // The volume point of a point of the view through the measure's slice; the point itself without one.
    Vector3d SliceToVolume(const Vector3d& point) const;
    // Whether the slice the view shows (or its slab) holds every point of the measure, as the view draws
    // it; always for a measure without a slice.
    bool LiesOnSliceOf(const ObjectViewDescription& view) const;

    int GetVariant() const;
    int GetPipelineType() const;
    // Angle 3 points, segment 2; a polyline never.
    bool IsComplete() const;
    std::vector<Vector3d> GetPoints() const;
    // Angle 1; polyline and segment the count of their length labels (one per point).
    int GetLabelCount() const;
    // Angle: the angle in degrees; polyline and segment: label 0 the total length, label k the length of
    // segment k - 1, in the length unit. Visualization::VisuException for another variant.
    double GetValue(int label) const;
    // The value with the decimals and unit of the variant: "1.0mm", or "90" followed by the degree sign
    // (UTF-8 when `unicodeDegree`, else the single byte B0).
    std::string FormatValue(double value, bool unicodeDegree) const;
    Visualization::Entities::Color GetColor() const;
    // Only for the review views (PL_REVIEW family); the view index only while the measure is in one.
    void SetReviewPipeline(int pipelineType);
    void SetReviewViewIndex(int viewIndex);

    // Labels (key 0 up to the point count). A key outside throws Visualization::VisuOutOfBoundException.
    bool HasCustomLabelPosition(int key) const;
    // Both components 2.2250738585072014e-308 (unset) for a label without a record.
    Vector2d GetLabelAnchor(int key) const;
    Vector2d GetLabelPosition(int key) const;
    // Where the leader line of a moved label starts, as the view draws it: the quarter point of its
    // segment, or its point (0, 0 while the measure has too few points).
    Vector2d GetLabelLeaderAnchor(int key) const;
    std::vector<Vector2d> GetLabelPositions() const;
    // Before a drag step of the whole measure: a label is carried along when its place moved by the
    // offset stays inside the view's window (always, without `checkInside`).
    void UpdateCarriedLabels(const ObjectView2D* view, bool enabled, bool checkInside,
                             const Vector3d& offset);
    // Ends a label drag: dropped onto the 20-pixel square around its own point, the label returns to its
    // default place; elsewhere it keeps the place.
    void ReleaseLabel(vtkProp* prop, vtkRenderer* renderer, const ObjectView2D* view);

private:
    explicit Measure2D(Pimpl* created);

    SharedPimpl<Pimpl> m_Pimpl;
};

} // namespace Visualization::GraphicObjects
