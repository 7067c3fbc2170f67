#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <vtkSmartPointer.h>

#include <array>
#include <cstdint>
#include <vector>

class vtkPlanes;

// The oriented box that limits what the 3D view of a layout shows: six faces, each a point (the face's
// centre) and a normal pointing into the box, kept as the toolkit's implicit function of six planes,
// which the 3D view clips with directly. Faces 2i and 2i + 1 are the opposite faces of box axis i. The
// normals always follow the points: normal(2i) = unit(point(2i + 1) - point(2i)) (zero for coincident
// points), normal(2i + 1) = -normal(2i). Face numbers outside 0..5 are ignored. GUI thread only.
class CropBoxData : public Visualization::NotCopyable {
public:
    // Six faces at the origin.
    CropBoxData();
    ~CropBoxData() override;

    // The six planes (owned by the box; the 3D view holds a reference).
    vtkPlanes* GetPlanes() const;
    std::array<Vector3d, 6> GetPoints() const;
    // False, nothing changed, unless exactly six points are given.
    bool SetPoints(const std::vector<Vector3d>& points);
    // (point 0 + point 1) / 2.
    Vector3d GetCenter() const;
    // |point(2i) - point(2i + 1)| for the three axes.
    std::array<double, 3> GetSizes() const;
    // The sizes of the two other axes, (f / 2 + 1) mod 3 then (f / 2 + 2) mod 3.
    void GetFaceSizes(int face, double& first, double& second) const;
    // The normals of faces 0, 2, 4.
    std::array<Vector3d, 3> GetAxes() const;
    // The axes of the two other axes, in the order of GetFaceSizes.
    void GetFaceAxes(int face, Vector3d& first, Vector3d& second) const;
    Vector3d GetNormal(int face) const;
    // The axes are perpendicular within 0.001.
    bool IsRectangular() const;
    // xmin, xmax, ymin, ymax, zmin, zmax of the eight corners.
    std::array<double, 6> GetBounds() const;

    // The box of the extent (x0, x1, y0, y1, z0, z1): the face centres of the box from the extent's
    // lower corner, turned onto the axes about that corner when the corner is not the origin.
    bool Initialise(const std::array<std::int32_t, 6>& extent, const std::array<Vector3d, 3>& axes);
    // Moves the face along its normal to the point's level; the opposite face stays, the four others
    // follow half way. Refused (false, nothing changed) when the face would come within half a voxel of
    // its opposite face.
    bool MoveFace(const Vector3d& point, int face);
    bool MoveFaceBy(const Vector3d& offset, int face);
    // The 4 x 4 transform (row order) applied about the box's centre.
    void Transform(const double matrix[16]);
    void Translate(double dx, double dy, double dz);
    // A turn of `angle` radians about the axis through the box's centre.
    void Rotate(double angle, double x, double y, double z);
    // The transform's rotation part (its translation dropped), about the box's centre.
    void ApplyRotationOf(const double matrix[16]);

private:
    void Store(const std::array<Vector3d, 6>& points);

    std::array<Vector3d, 6> m_Points;
    std::array<Vector3d, 6> m_Normals;
    vtkSmartPointer<vtkPlanes> m_Planes;
};
