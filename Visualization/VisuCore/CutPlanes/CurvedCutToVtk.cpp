/*
 * Turns a curve into VTK points and normals on demand. Setting a curve only raises three flags in
 * the shared body; the matching getter later builds fresh data and hands it to the long-lived
 * cached object. The static builders convert without touching a cache. Only SetCurvedCut marks
 * data stale, so once a getter has built, points edited through another handle of the curve show
 * up after the next SetCurvedCut.
 */
#include "VisuCore/CutPlanes/CurvedCutToVtk.h"

#include <vtkDoubleArray.h>
#include <vtkPoints.h>

#include <vector>

namespace Visualization::Core {

namespace {

vtkSmartPointer<vtkPoints> BuildPoints(const std::vector<Vector2d>& points, double z) {
    auto result = vtkSmartPointer<vtkPoints>::New();
    // VTK points default to float; double keeps the curve's coordinates unrounded. The type is
    // chosen before sizing because changing it replaces the array.
    result->SetDataTypeToDouble();
    result->SetNumberOfPoints(static_cast<vtkIdType>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        result->SetPoint(static_cast<vtkIdType>(i), points[i].x, points[i].y, z);
    return result;
}

// The cached object, first taking over the arrays of a new build when stale: holders of the cached
// object see the rebuild.
template <class Cached, class Builder>
Cached* Refreshed(const vtkSmartPointer<Cached>& cached, bool& stale, Builder build) {
    if (stale) {
        // The flag drops last: if the build throws, the output stays stale and the next call tries
        // again.
        cached->ShallowCopy(build());
        stale = false;
    }
    return cached;
}

} // namespace

struct CurvedCutToVtk::Body {
    Body() {
        samplePoints->SetDataTypeToDouble();
        controlPoints->SetDataTypeToDouble();
        sampleNormals->SetNumberOfComponents(3);
    }

    CurvedCut curve;
    vtkSmartPointer<vtkPoints> samplePoints = vtkSmartPointer<vtkPoints>::New();
    vtkSmartPointer<vtkPoints> controlPoints = vtkSmartPointer<vtkPoints>::New();
    vtkSmartPointer<vtkDoubleArray> sampleNormals = vtkSmartPointer<vtkDoubleArray>::New();
    bool samplePointsStale = true;
    bool controlPointsStale = true;
    bool sampleNormalsStale = true;
};

CurvedCutToVtk::CurvedCutToVtk() : m_Body(std::make_shared<Body>()) {}

// The delegated constructor has already raised the flags, so storing the curve is enough.
CurvedCutToVtk::CurvedCutToVtk(const CurvedCut& curve) : CurvedCutToVtk() {
    m_Body->curve = curve;
}

CurvedCutToVtk::CurvedCutToVtk(const CurvedCutToVtk& other) = default;

CurvedCutToVtk& CurvedCutToVtk::operator=(const CurvedCutToVtk& other) = default;

CurvedCutToVtk::~CurvedCutToVtk() = default;

void CurvedCutToVtk::SetCurvedCut(const CurvedCut& curve) {
    m_Body->curve = curve;
    m_Body->samplePointsStale = true;
    m_Body->controlPointsStale = true;
    m_Body->sampleNormalsStale = true;
}

const CurvedCut& CurvedCutToVtk::GetCurvedCut() const {
    return m_Body->curve;
}

// The body owns the returned object, so a caller keeping the bare pointer needs a handle alive or
// a reference of its own.
vtkPoints* CurvedCutToVtk::GetSamplePoints(double z) {
    Body& body = *m_Body;
    return Refreshed(body.samplePoints, body.samplePointsStale, [&] { return BuildSamplePoints(body.curve, z); });
}

vtkPoints* CurvedCutToVtk::GetControlPoints(double z) {
    Body& body = *m_Body;
    return Refreshed(body.controlPoints, body.controlPointsStale, [&] { return BuildControlPoints(body.curve, z); });
}

vtkDoubleArray* CurvedCutToVtk::GetSampleNormals() {
    Body& body = *m_Body;
    return Refreshed(body.sampleNormals, body.sampleNormalsStale, [&] { return BuildSampleNormals(body.curve); });
}

vtkSmartPointer<vtkPoints> CurvedCutToVtk::BuildSamplePoints(const CurvedCut& curve, double z) {
    return BuildPoints(curve.GetSamples(), z);
}

vtkSmartPointer<vtkPoints> CurvedCutToVtk::BuildControlPoints(const CurvedCut& curve, double z) {
    return BuildPoints(curve.GetPoints(), z);
}

vtkSmartPointer<vtkDoubleArray> CurvedCutToVtk::BuildSampleNormals(const CurvedCut& curve) {
    auto normals = vtkSmartPointer<vtkDoubleArray>::New();
    normals->SetNumberOfComponents(3);
    // No samples skip the loop; a single sample has no normal, so GetNormal throws.
    const int count = curve.GetNumberOfSamples();
    normals->SetNumberOfTuples(count);
    for (int i = 0; i < count; ++i) {
        const Vector2d normal = curve.GetNormal(i);
        normals->SetTuple3(i, normal.x, normal.y, 0.0);
    }
    return normals;
}

} // namespace Visualization::Core
