/*
 * Tells on which side of a plane the larger part of a rectangle lies. The setters copy their
 * input, and Evaluate does the work on each call: it turns away degenerate input, settles the case
 * of a rectangle lying in the plane, then clips the rectangle and compares the areas of the two
 * parts. The answer is 16 for the side the normal points to, 1 for the other side and 0 for
 * undecided.
 */
#include "Visualization/Layouts/ImageLaterality.h"

#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkIdList.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>

namespace {

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Length(const double a[3]) {
    return std::sqrt(Dot(a, a));
}

double Distance2(const double a[3], const double b[3]) {
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return Dot(d, d);
}

// The summed area of the cells: polygons by their own area, triangles from their sides, quads as the
// product of their first two edges.
double Area(vtkPolyData* data) {
    double area = 0.0;
    vtkPoints* points = data->GetPoints();
    if (points == nullptr)
        return 0.0;
    auto ids = vtkSmartPointer<vtkIdList>::New();
    for (vtkIdType cell = 0; cell < data->GetNumberOfCells(); ++cell) {
        data->GetCellPoints(cell, ids);
        const vtkIdType n = ids->GetNumberOfIds();
        if (n == 3) {
            double a[3], b[3], c[3];
            points->GetPoint(ids->GetId(0), a);
            points->GetPoint(ids->GetId(1), b);
            points->GetPoint(ids->GetId(2), c);
            const double p = Distance2(a, b), q = Distance2(b, c), r = Distance2(c, a);
            // Heron's formula on squared sides, which needs a single root. Sides 3, 4 and 5 give p
            // = 9, q = 16, r = 25, so sqrt(4 * 9 * 16 - 0) / 4 = 6. The absolute value keeps
            // rounding on a flat triangle from putting a negative number under the root.
            area += std::sqrt(std::abs(4.0 * p * q - (p + q - r) * (p + q - r))) / 4.0;
        } else if (n == 4 && data->GetCellType(cell) == VTK_QUAD) {
            double a[3], b[3], d[3];
            points->GetPoint(ids->GetId(0), a);
            points->GetPoint(ids->GetId(1), b);
            points->GetPoint(ids->GetId(3), d);
            area += std::sqrt(Distance2(a, b)) * std::sqrt(Distance2(a, d));
        } else if (n >= 3) {
            double normal[3];
            // Cells with fewer than three points have no area and add nothing; the normal is a
            // required output that is not used.
            area += vtkPolygon::ComputeArea(points, n, ids->GetPointer(0), normal);
        }
    }
    return area;
}

} // namespace

void ImageLaterality::SetRectangle(const double origin[3], const double axis1[3], const double axis2[3]) {
    std::copy(origin, origin + 3, m_Origin);
    std::copy(axis1, axis1 + 3, m_Axis1);
    std::copy(axis2, axis2 + 3, m_Axis2);
}

void ImageLaterality::SetPlane(const double origin[3], const double normal[3]) {
    std::copy(origin, origin + 3, m_PlaneOrigin);
    std::copy(normal, normal + 3, m_Normal);
}

void ImageLaterality::SetRatio(double ratio) {
    // With a ratio of at least 1 the two comparisons at the end of Evaluate cannot both hold, so
    // their order does not matter.
    m_Ratio = std::max(ratio, 1.0);
}

int ImageLaterality::Evaluate() const {
    // The dot product is not divided by the lengths, so longer axes must be closer to
    // perpendicular: at 100 each, 0.001 allows a cosine of 0.0000001. Rejecting short vectors here
    // also keeps zero out of the divisions below.
    if (Length(m_Axis1) < 0.0001 || Length(m_Axis2) < 0.0001 || std::abs(Dot(m_Axis1, m_Axis2)) > 0.001 ||
        Length(m_Normal) <= 0.0001)
        return 0;
    double rectangleNormal[3] = {m_Axis1[1] * m_Axis2[2] - m_Axis1[2] * m_Axis2[1],
                                 m_Axis1[2] * m_Axis2[0] - m_Axis1[0] * m_Axis2[2],
                                 m_Axis1[0] * m_Axis2[1] - m_Axis1[1] * m_Axis2[0]};
    const double rl = Length(rectangleNormal), nl = Length(m_Normal);
    const double cosine = Dot(rectangleNormal, m_Normal) / (rl * nl);
    const double toOrigin[3] = {m_Origin[0] - m_PlaneOrigin[0], m_Origin[1] - m_PlaneOrigin[1],
                                m_Origin[2] - m_PlaneOrigin[2]};
    // Parallel normals, in either direction, and an origin on the plane mean that the whole
    // rectangle lies in it. Clipping could not divide it into sides, so the answer is fixed here.
    if (std::abs(std::abs(cosine) - 1.0) <= 0.0001 && std::abs(Dot(toOrigin, m_Normal) / nl) <= 0.0001)
        return 16;

    auto points = vtkSmartPointer<vtkPoints>::New();
    // The corners go round the outline; swapping the last two would make the polygon cross itself.
    points->InsertNextPoint(m_Origin);
    points->InsertNextPoint(m_Origin[0] + m_Axis1[0], m_Origin[1] + m_Axis1[1], m_Origin[2] + m_Axis1[2]);
    points->InsertNextPoint(m_Origin[0] + m_Axis1[0] + m_Axis2[0], m_Origin[1] + m_Axis1[1] + m_Axis2[1],
                            m_Origin[2] + m_Axis1[2] + m_Axis2[2]);
    points->InsertNextPoint(m_Origin[0] + m_Axis2[0], m_Origin[1] + m_Axis2[1], m_Origin[2] + m_Axis2[2]);
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType quad[4] = {0, 1, 2, 3};
    cells->InsertNextCell(4, quad);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(cells);

    auto plane = vtkSmartPointer<vtkPlane>::New();
    plane->SetOrigin(m_PlaneOrigin[0], m_PlaneOrigin[1], m_PlaneOrigin[2]);
    plane->SetNormal(m_Normal[0], m_Normal[1], m_Normal[2]);
    auto clip = vtkSmartPointer<vtkClipPolyData>::New();
    clip->SetInputData(data);
    clip->SetClipFunction(plane);
    // The main output is then the part on the side the normal points to. The rest is available
    // only because the clipped output is switched on before the update.
    clip->InsideOutOff();
    clip->GenerateClippedOutputOn();
    clip->Update();
    const double kept = Area(clip->GetOutput());
    const double cut = Area(clip->GetClippedOutput());
    // With a ratio of 2, areas of 70 and 30 give 16, as 70 > 60. Areas of 60 and 40 pass neither
    // test and give 0, as do equal halves at a ratio of 1.
    if (kept > cut * m_Ratio)
        return 16;
    if (cut > kept * m_Ratio)
        return 1;
    return 0;
}
