/*
 * Keeps a box as six face centres and derives everything else from them. Each change computes a
 * full set of new points and ends in Store, which recomputes the normals and refills the VTK
 * planes, so the three never disagree. Translate, Rotate and ApplyRotationOf only build a matrix
 * and pass it to Transform; Initialise goes through SetPoints. New operations should follow the
 * same path and not write to the normals or planes themselves.
 */
#include "Visualization/CutPlanes/CropBoxData.h"

#include <vtkDoubleArray.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPlanes.h>
#include <vtkPoints.h>
#include <vtkTransform.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// 180 / pi, needed because the class takes radians and VTK's RotateWXYZ takes degrees.
constexpr double DegreesPerRadian = 57.29577951308232;

bool IsFace(int face) {
    return face >= 0 && face < 6;
}

// Even faces pair with the next number and odd ones with the previous: 2 gives 3 and 3 gives 2.
// The face must already have passed IsFace.
int Opposite(int face) {
    return face % 2 == 0 ? face + 1 : face - 1;
}

// Reads the matrix in row order with the translation in elements 3, 7 and 11. The bottom row is
// ignored, so only affine transforms are applied correctly.
Vector3d Apply(const double m[16], const Vector3d& p) {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

} // namespace

CropBoxData::CropBoxData() : m_Planes(vtkSmartPointer<vtkPlanes>::New()) {
    // Fills the planes at once, so the pointer from GetPlanes already has its six points and
    // normals before any box is set.
    Store(m_Points);
}

CropBoxData::~CropBoxData() = default;

vtkPlanes* CropBoxData::GetPlanes() const {
    return m_Planes;
}

std::array<Vector3d, 6> CropBoxData::GetPoints() const {
    return m_Points;
}

bool CropBoxData::SetPoints(const std::vector<Vector3d>& points) {
    // The check must come before the copy, which would otherwise run past the end of the fixed
    // array.
    if (points.size() != 6)
        return false;
    std::array<Vector3d, 6> values;
    std::copy(points.begin(), points.end(), values.begin());
    Store(values);
    return true;
}

Vector3d CropBoxData::GetCenter() const {
    // One pair is enough because Initialise, MoveFace and Transform keep the middles of all three
    // pairs together. SetPoints does not check this for the points it is given.
    return 0.5 * (m_Points[0] + m_Points[1]);
}

std::array<double, 3> CropBoxData::GetSizes() const {
    return {
        {Norm(m_Points[0] - m_Points[1]), Norm(m_Points[2] - m_Points[3]), Norm(m_Points[4] - m_Points[5])}};
}

void CropBoxData::GetFaceSizes(int face, double& first, double& second) const {
    if (!IsFace(face))
        return;
    const std::array<double, 3> sizes = GetSizes();
    // Face 2 belongs to axis 1, so first is the size of axis 2 and second that of axis 0. For an
    // invalid face the outputs keep the caller's values.
    first = sizes[(face / 2 + 1) % 3];
    second = sizes[(face / 2 + 2) % 3];
}

std::array<Vector3d, 3> CropBoxData::GetAxes() const {
    return {{m_Normals[0], m_Normals[2], m_Normals[4]}};
}

void CropBoxData::GetFaceAxes(int face, Vector3d& first, Vector3d& second) const {
    if (!IsFace(face))
        return;
    // Doubling the axis index picks the even face, whose normal runs from the lower to the upper
    // face. Face 2 gives the normals of faces 4 and 0.
    first = m_Normals[2 * ((face / 2 + 1) % 3)];
    second = m_Normals[2 * ((face / 2 + 2) % 3)];
}

Vector3d CropBoxData::GetNormal(int face) const {
    return IsFace(face) ? m_Normals[face] : Vector3d();
}

bool CropBoxData::IsRectangular() const {
    const std::array<Vector3d, 3> axes = GetAxes();
    // For unit normals the dot product is the cosine of the angle, so 0.001 allows about 0.06
    // degrees off a right angle. A zero normal of coincident faces also passes.
    return std::fabs(Dot(axes[0], axes[1])) < 0.001 && std::fabs(Dot(axes[0], axes[2])) < 0.001 &&
           std::fabs(Dot(axes[1], axes[2])) < 0.001;
}

std::array<double, 6> CropBoxData::GetBounds() const {
    const std::array<double, 3> sizes = GetSizes();
    const std::array<Vector3d, 3> axes = GetAxes();
    const Vector3d edges[3] = {sizes[0] * axes[0], sizes[1] * axes[1], sizes[2] * axes[2]};
    // Half of each edge back from the centre gives the corner from which the other corners are
    // reached by adding edges.
    const Vector3d corner0 = GetCenter() - 0.5 * (edges[0] + edges[1] + edges[2]);
    std::array<double, 6> bounds;
    for (int axis = 0; axis < 3; ++axis) {
        // Starting with an inverted range lets the first corner replace both limits.
        bounds[2 * axis] = std::numeric_limits<double>::max();
        bounds[2 * axis + 1] = -std::numeric_limits<double>::max();
    }
    for (int corner = 0; corner < 8; ++corner) {
        Vector3d p = corner0;
        for (int edge = 0; edge < 3; ++edge) {
            // The bits of the corner number choose the edges to add: corner 5, binary 101, adds
            // edges 0 and 2.
            if ((corner >> edge) & 1)
                p += edges[edge];
        }
        for (int axis = 0; axis < 3; ++axis) {
            bounds[2 * axis] = std::min(bounds[2 * axis], p[axis]);
            bounds[2 * axis + 1] = std::max(bounds[2 * axis + 1], p[axis]);
        }
    }
    return bounds;
}

bool CropBoxData::Initialise(const std::array<std::int32_t, 6>& extent, const std::array<Vector3d, 3>& axes) {
    const Vector3d corner(extent[0], extent[2], extent[4]);
    // Converting to double before subtracting avoids integer overflow for extreme extents.
    const Vector3d size(double(extent[1]) - extent[0], double(extent[3]) - extent[2],
                        double(extent[5]) - extent[4]);
    const bool atOrigin = corner.x == 0.0 && corner.y == 0.0 && corner.z == 0.0;
    // Face centres relative to the lower corner, which the turn below then adds once (taking the
    // middle of the extent's bounds there would add the corner twice).
    const Vector3d middle = 0.5 * size;
    std::vector<Vector3d> points = {{0.0, middle.y, middle.z}, {size.x, middle.y, middle.z},
                                    {middle.x, 0.0, middle.z}, {middle.x, size.y, middle.z},
                                    {middle.x, middle.y, 0.0}, {middle.x, middle.y, size.z}};
    if (!atOrigin) {
        // With unit axes, extent (10, 20, 0, 4, 0, 6) has size (10, 4, 6), so face 0 goes from (0,
        // 2, 3) to (10, 2, 3) and face 1 from (10, 2, 3) to (20, 2, 3).
        for (Vector3d& p : points)
            p = corner + p.x * axes[0] + p.y * axes[1] + p.z * axes[2];
    }
    return SetPoints(points);
}

bool CropBoxData::MoveFace(const Vector3d& point, int face) {
    if (!IsFace(face))
        return false;
    const int opposite = Opposite(face);
    // Coincident opposite faces have a zero normal, so the distance is 0 and the move is refused;
    // such a box has to get its size from Initialise or SetPoints.
    if (std::fabs(Dot(point - m_Points[opposite], m_Normals[opposite])) < 0.5)
        return false;
    const Vector3d n = m_Normals[face];
    // Only the part along the normal counts. Moving face 1 from (20, 2, 3) to (26, 9, 9) with
    // normal (-1, 0, 0) gives -6 times the normal, which is (6, 0, 0).
    const Vector3d move = Dot(point - m_Points[face], n) * n;
    std::array<Vector3d, 6> points = m_Points;
    for (int other = 0; other < 6; ++other) {
        if (other == face)
            points[other] += move;
        else if (other != opposite)
            points[other] += 0.5 * move;
    }
    Store(points);
    return true;
}

bool CropBoxData::MoveFaceBy(const Vector3d& offset, int face) {
    if (!IsFace(face))
        return false;
    // MoveFace projects the target onto the normal, so any sideways part of the offset is dropped.
    return MoveFace(m_Points[face] + offset, face);
}

void CropBoxData::Transform(const double matrix[16]) {
    // Taken once before any point changes, so all six faces turn about the same centre.
    const Vector3d centre = GetCenter();
    std::array<Vector3d, 6> points;
    for (int face = 0; face < 6; ++face)
        points[face] = Apply(matrix, m_Points[face] - centre) + centre;
    Store(points);
}

void CropBoxData::Translate(double dx, double dy, double dz) {
    const double matrix[16] = {1, 0, 0, dx, 0, 1, 0, dy, 0, 0, 1, dz, 0, 0, 0, 1};
    Transform(matrix);
}

void CropBoxData::Rotate(double angle, double x, double y, double z) {
    vtkNew<vtkTransform> rotation;
    rotation->RotateWXYZ(angle * DegreesPerRadian, x, y, z);
    double matrix[16];
    // VTK stores its matrices by rows, which is the order Apply reads.
    vtkMatrix4x4::DeepCopy(matrix, rotation->GetMatrix());
    Transform(matrix);
}

void CropBoxData::ApplyRotationOf(const double matrix[16]) {
    double rotation[16];
    std::copy(matrix, matrix + 16, rotation);
    // Clears just the translation; a scale in the matrix stays and would change the sizes.
    rotation[3] = rotation[7] = rotation[11] = 0.0;
    Transform(rotation);
}

void CropBoxData::Store(const std::array<Vector3d, 6>& points) {
    m_Points = points;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3d normal = m_Points[2 * axis + 1] - m_Points[2 * axis];
        const double length = Norm(normal);
        // Avoids dividing by zero when two opposite faces coincide; their normals then stay zero.
        if (length > 0.0)
            normal = normal / length;
        m_Normals[2 * axis] = normal;
        m_Normals[2 * axis + 1] = -normal;
    }
    vtkNew<vtkPoints> vtkPointsOfFaces;
    // vtkPoints stores floats by default; double keeps the full precision of the face centres.
    vtkPointsOfFaces->SetDataTypeToDouble();
    vtkNew<vtkDoubleArray> normals;
    // The component count has to be set first, since the tuple allocation depends on it.
    normals->SetNumberOfComponents(3);
    normals->SetNumberOfTuples(6);
    for (int face = 0; face < 6; ++face) {
        vtkPointsOfFaces->InsertNextPoint(m_Points[face].x, m_Points[face].y, m_Points[face].z);
        const double n[3] = {m_Normals[face].x, m_Normals[face].y, m_Normals[face].z};
        normals->SetTuple(face, n);
    }
    // The planes take references to the new arrays, which therefore outlive the local handles. The
    // vtkPlanes object itself stays the same, so a view that holds it sees the new box.
    m_Planes->SetPoints(vtkPointsOfFaces);
    m_Planes->SetNormals(normals);
    m_Planes->Modified();
}
