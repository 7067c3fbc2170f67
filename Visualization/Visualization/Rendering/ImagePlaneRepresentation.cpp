/*
 * Draws one rectangle with its outline from the three corners held by a plane source. SetPlane
 * turns origin, axes and size into corners, and SetCorners writes them to the source and then
 * rebuilds the outline, so that both actors show the same rectangle. Look, image and colour go
 * through the shared parts, while visibility is applied to both actors together.
 */
#include "Visualization/Rendering/ImagePlaneRepresentation.h"

#include "Visualization/Rendering/RepresentationParts.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPlaneSource.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkTexture.h>

namespace Visualization::Core {

namespace {

// Exact comparison without tolerance: corners that differ in the last bit count as different.
bool SamePoint(const Vector3d& a, const Vector3d& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

class ImagePlaneRepresentation::Pimpl {
public:
    Pimpl() : parts(RepresentationParts::Textured) {
        // One quad is enough for a flat rectangle.
        planeSource->SetXResolution(1);
        planeSource->SetYResolution(1);
        parts.surfaceMapper->SetInputConnection(planeSource->GetOutputPort());
        parts.surfaceActor->PickableOn();
        auto points = vtkSmartPointer<vtkPoints>::New();
        points->SetDataTypeToDouble();
        points->SetNumberOfPoints(4);
        auto lines = vtkSmartPointer<vtkCellArray>::New();
        // Point 0 is the origin, 1 the end of the first side, 2 the opposite corner and 3 the end
        // of the second side; the four segments close the rectangle without a diagonal.
        for (const auto& line : {std::pair<vtkIdType, vtkIdType>{3, 2}, {0, 1}, {0, 3}, {1, 2}}) {
            const vtkIdType ends[2] = {line.first, line.second};
            lines->InsertNextCell(2, ends);
        }
        outline->SetPoints(points);
        outline->SetLines(lines);
        parts.outlineMapper->SetInputData(outline);
        // Setting the number of points only makes room for them, so the corners are filled in here
        // from the source's initial plane.
        RebuildOutline();
    }

    // The three corners of the plane source; the toolkit's complaint about a degenerate plane while the
    // corners move one by one is no fault of ours (a collapsed plane is drawn as nothing).
    void SetCorners(const Vector3d& origin, const Vector3d& point1, const Vector3d& point2) {
        // The switch holds for all VTK objects, so its former value is put back afterwards and not
        // simply turned on.
        const vtkTypeBool warnings = vtkObject::GetGlobalWarningDisplay();
        vtkObject::GlobalWarningDisplayOff();
        planeSource->SetOrigin(origin.x, origin.y, origin.z);
        planeSource->SetPoint1(point1.x, point1.y, point1.z);
        planeSource->SetPoint2(point2.x, point2.y, point2.z);
        vtkObject::SetGlobalWarningDisplay(warnings);
        RebuildOutline();
    }

    void RebuildOutline() {
        double origin[3], point1[3], point2[3];
        planeSource->GetOrigin(origin);
        planeSource->GetPoint1(point1);
        planeSource->GetPoint2(point2);
        vtkPoints* points = outline->GetPoints();
        points->SetPoint(0, origin);
        points->SetPoint(1, point1);
        // The opposite corner is point1 + point2 - origin: with origin (1, 0, 0), point1 (5, 0, 0)
        // and point2 (1, 3, 0) it is (5, 3, 0).
        points->SetPoint(2, point1[0] + point2[0] - origin[0], point1[1] + point2[1] - origin[1],
                         point1[2] + point2[2] - origin[2]);
        points->SetPoint(3, point2);
        // Writing single points doesn't change the modification time; without these calls the
        // mapper would go on drawing the old outline.
        points->Modified();
        outline->Modified();
    }

    // The plane actor is drawn in all three looks, so its visibility follows the flag alone and
    // surfaceShown plays no part.
    void ApplyVisible() {
        parts.surfaceActor->SetVisibility(parts.visible);
        parts.surfaceActor->SetPickable(parts.visible);
        parts.outlineActor->SetVisibility(parts.visible);
    }

    RepresentationParts parts;
    vtkSmartPointer<vtkPlaneSource> planeSource = vtkSmartPointer<vtkPlaneSource>::New();
    vtkSmartPointer<vtkPolyData> outline = vtkSmartPointer<vtkPolyData>::New();
};

ImagePlaneRepresentation::ImagePlaneRepresentation() : ImagePlaneRepresentation(std::make_shared<Pimpl>()) {}

// Base and member share ownership of one Pimpl; the base's pointer merely points at the parts
// inside it.
ImagePlaneRepresentation::ImagePlaneRepresentation(const std::shared_ptr<Pimpl>& pimpl)
    : RepresentationBase(std::shared_ptr<RepresentationParts>(pimpl, &pimpl->parts)), m_Pimpl(pimpl) {}

ImagePlaneRepresentation::ImagePlaneRepresentation(const ImagePlaneRepresentation& other) = default;

ImagePlaneRepresentation& ImagePlaneRepresentation::operator=(const ImagePlaneRepresentation& other) = default;

ImagePlaneRepresentation::~ImagePlaneRepresentation() = default;

void ImagePlaneRepresentation::SetVisible(bool visible, bool force) {
    // Forcing writes the state to the actors again, which matters when a caller has changed an
    // actor directly.
    if (visible == m_Pimpl->parts.visible && !force)
        return;
    m_Pimpl->parts.visible = visible;
    m_Pimpl->ApplyVisible();
}

void ImagePlaneRepresentation::SetDisplayMode(int mode) {
    RepresentationParts& parts = m_Pimpl->parts;
    if (mode == parts.displayMode || !RepresentationParts::IsDisplayMode(mode))
        return;
    // Only the textured look shows the plane as a surface of its own; the wireframe look draws the
    // plane itself as lines.
    parts.surfaceShown = mode == RepresentationParts::Textured;
    parts.ApplyLook(mode);
    m_Pimpl->ApplyVisible();
}

void ImagePlaneRepresentation::SetPlane(const Vector3d& origin, const Vector3d& u, const Vector3d& v, double width,
                                        double height) {
    // With unit axes along x and y, origin (0, 0, 0), width 4 and height 2, the corners are (4, 0,
    // 0) and (0, 2, 0). A width of 0 puts point1 on the origin, and the former rectangle stays.
    const Vector3d point1 = origin + width * u;
    const Vector3d point2 = origin + height * v;
    if (SamePoint(origin, point1) || SamePoint(origin, point2) || SamePoint(point1, point2))
        return;
    m_Pimpl->SetCorners(origin, point1, point2);
}

void ImagePlaneRepresentation::Reset() {
    // Goes past SetPlane, which would refuse three equal corners.
    m_Pimpl->SetCorners(Vector3d(), Vector3d(), Vector3d());
}

vtkActor* ImagePlaneRepresentation::GetPlaneActor() const {
    return m_Pimpl->parts.surfaceActor;
}

vtkActor* ImagePlaneRepresentation::GetOutlineActor() const {
    return m_Pimpl->parts.outlineActor;
}

vtkPlaneSource* ImagePlaneRepresentation::GetPlaneSource() const {
    return m_Pimpl->planeSource;
}

vtkTexture* ImagePlaneRepresentation::GetTexture() const {
    return m_Pimpl->parts.texture;
}

} // namespace Visualization::Core
