/*
 * Sweeps a curve along z into a triangulated surface, with optional normals and texture
 * coordinates, and keeps finished meshes. BuildCurvedSurfaceMesh looks in the cache first and, on
 * a miss, calls CreateCurvedSurfaceMesh, adds normals and stores a copy. CreateCurvedSurfaceMesh
 * works without the cache and can thin and smooth the curve through SimplifyCurvePoints. The cache
 * is a static object without a lock, so builds must not overlap; a change of reference points or
 * height empties it.
 */
#include "Visualization/VolumeRendering/CurvedSurfaceMesh.h"

#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/PointsSignature.h"
#include "Visualization/VolumeRendering/PolylineOperations.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataNormals.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <new>
#include <vector>

namespace VtkExtensionsAPI {
namespace {

// One build kept: the signature of the curve collides, so an entry keeps what it was built from and a
// hit compares it.
struct MeshEntry {
    std::vector<double> curve;
    int height = 0;
    // The requested outputs, simplification and point budget packed into one number, compared on a
    // hit.
    int outputs = 0;
    vtkSmartPointer<vtkPolyData> mesh;
};

// A multimap, because builds with colliding keys must be able to stand side by side.
struct MeshCache {
    std::multimap<std::uint32_t, MeshEntry> entries;
    // The folded signature of the reference points and height under which the entries were made.
    std::uint32_t lastReset = 0;
    bool registered = false;
};

MeshCache& TheCache() {
    static MeshCache cache;
    return cache;
}

void EmptyCache() {
    MeshCache& cache = TheCache();
    cache.entries.clear();
    cache.lastReset = 0;
    // The registry forgets its functions once it has run them.
    cache.registered = false;
}

// The points must not be null; callers check first.
std::vector<double> Coordinates(vtkPoints* points) {
    std::vector<double> values;
    const vtkIdType n = points->GetNumberOfPoints();
    values.reserve(static_cast<std::size_t>(n) * 3);
    for (vtkIdType i = 0; i < n; ++i) {
        // This pointer refers to storage the toolkit reuses on the next call, so the values are
        // copied at once.
        const double* p = points->GetPoint(i);
        values.insert(values.end(), p, p + 3);
    }
    return values;
}

// Mixes a factor into a hash with wrapping 32-bit arithmetic: value 3 and factor 2 give 3 ^ 18 =
// 17. A factor of 0 leaves the value as it is.
std::uint32_t Fold(std::uint32_t value, std::uint32_t factor) {
    return value ^ (value * value * factor);
}

void SetFlag(bool* flag, bool value) {
    if (flag != nullptr)
        *flag = value;
}

} // namespace

// Returns a new object whose single reference belongs to the caller, or null for a null curve.
// Coordinates pass through float on the way, so the result has float precision although it is
// stored as double.
vtkPoints* SimplifyCurvePoints(vtkPoints* curve, int pointBudget) {
    if (curve == nullptr)
        return nullptr;
    Geometry::PointCollection points;
    Geometry::Reset(points, static_cast<int>(curve->GetNumberOfPoints()));
    for (vtkIdType i = 0; i < curve->GetNumberOfPoints(); ++i) {
        const double* p = curve->GetPoint(i);
        points.push_back(
            Geometry::Point{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])});
    }
    Geometry::PointCollection simplified = Geometry::Reduce(points, pointBudget);
    Geometry::Smooth(simplified, 1.0f, simplified);
    vtkPoints* result = vtkPoints::New(VTK_DOUBLE);
    result->SetNumberOfPoints(static_cast<vtkIdType>(simplified.size()));
    for (std::size_t i = 0; i < simplified.size(); ++i)
        result->SetPoint(static_cast<vtkIdType>(i), simplified[i].x, simplified[i].y, simplified[i].z);
    return result;
}

// Vertices are numbered row by row, point i of row s being s * n + i; polygons and texture
// coordinates rely on that. On false the output may already hold points, so a caller should not
// use it.
bool CreateCurvedSurfaceMesh(int height, vtkPoints* curve, vtkPolyData* output, bool buildPolygons,
                             bool* polygonsBuilt, bool simplify, int pointBudget, bool buildTextureCoordinates) {
    SetFlag(polygonsBuilt, false);
    if (curve == nullptr || output == nullptr || height == 0)
        return false;
    vtkIdType n = curve->GetNumberOfPoints();
    if (n <= 1)
        return false;
    double p0[3];
    curve->GetPoint(0, p0);
    // The product wraps as the unsigned 32-bit number the row count has always been taken from.
    const std::uint32_t product = static_cast<std::uint32_t>(height) * static_cast<std::uint32_t>(pointBudget);
    // The row count comes from the unsimplified curve. Height 10, budget 8 and 20 points give 80 /
    // 20 = 4 rows, and a row step of 9 / 3 = 3 places them at 0, 3, 6 and 9 above the start. More
    // points than the product give no rows, and the call fails.
    const vtkIdType rows = static_cast<vtkIdType>(product / static_cast<std::uint32_t>(n));
    if (rows == 0)
        return false;
    const double rowStep = rows > 1 ? static_cast<double>(height - 1) / static_cast<double>(rows - 1) : 0.0;

    vtkSmartPointer<vtkPoints> swept = curve;
    if (simplify) {
        // TakeReference adopts the reference the function returns; a plain assignment would add a
        // second one and leak the points.
        swept.TakeReference(SimplifyCurvePoints(curve, pointBudget));
        n = swept->GetNumberOfPoints();
        if (n <= 1)
            return false;
    }

    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    points->SetNumberOfPoints(rows * n);
    for (vtkIdType s = 0; s < rows; ++s) {
        // Height is measured from the first point of the original curve; the z of all other points
        // is ignored.
        const double z = p0[2] + static_cast<double>(s) * rowStep;
        for (vtkIdType i = 0; i < n; ++i) {
            const double* p = swept->GetPoint(i);
            points->SetPoint(s * n + i, p[0], p[1], z);
        }
    }
    output->Initialize();
    output->SetPoints(points);

    if (buildPolygons) {
        auto polys = vtkSmartPointer<vtkCellArray>::New();
        try {
            // Two triangles per grid cell with three indices each: 4 rows of 3 points need 12
            // triangles and 36 indices.
            if (!polys->AllocateExact(2 * (rows - 1) * (n - 1), 6 * (rows - 1) * (n - 1)))
                return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (vtkIdType s = 1; s < rows; ++s) {
            for (vtkIdType j = 0; j + 1 < n; ++j) {
                const vtkIdType upper = s * n + j;
                const vtkIdType lower = (s - 1) * n + j;
                // With 3 points to a row, the first cell becomes (3, 0, 1) and (3, 1, 4). Both run
                // round the same way, so neighbouring triangles face the same side.
                const vtkIdType first[3] = {upper, lower, lower + 1};
                const vtkIdType second[3] = {upper, lower + 1, upper + 1};
                polys->InsertNextCell(3, first);
                polys->InsertNextCell(3, second);
            }
        }
        output->SetPolys(polys);
        SetFlag(polygonsBuilt, true);
    }

    if (buildTextureCoordinates) {
        // u is the length along the curve in x and y, scaled to end at 1: segments of 3 and 1 give
        // 0, 0.75 and 1. A curve of no length keeps all zeros instead of dividing by zero.
        std::vector<double> u(static_cast<std::size_t>(n), 0.0);
        for (vtkIdType i = 1; i < n; ++i) {
            double a[3], b[3];
            swept->GetPoint(i - 1, a);
            swept->GetPoint(i, b);
            u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(i - 1)] +
                                             std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]));
        }
        const double total = u.back();
        if (total > 0.0)
            for (double& value : u)
                value /= total;
        auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
        coordinates->SetNumberOfComponents(2);
        coordinates->SetNumberOfTuples(rows * n);
        for (vtkIdType s = 0; s < rows; ++s) {
            const double v = rows > 1 ? static_cast<double>(s) / static_cast<double>(rows - 1) : 0.0;
            for (vtkIdType i = 0; i < n; ++i)
                coordinates->SetTuple2(s * n + i, u[static_cast<std::size_t>(i)], v);
        }
        output->GetPointData()->SetTCoords(coordinates);
    }
    output->Squeeze();
    return true;
}

bool BuildCurvedSurfaceMesh(const CurvedSurfaceMeshParameters& parameters) {
    MeshCache& cache = TheCache();
    if (!cache.registered) {
        RegisterCleanupFunction(&EmptyCache);
        cache.registered = true;
    }
    SetFlag(parameters.PolygonsBuilt, false);
    SetFlag(parameters.NormalsBuilt, false);
    if (parameters.ReferencePoints == nullptr || parameters.Output == nullptr)
        return false;
    const auto height = static_cast<std::uint32_t>(parameters.Height);

    // A collision here merely keeps entries that could have gone; a hit still compares curve,
    // height and outputs.
    const std::uint32_t reset = Fold(ComputePointsSignature(parameters.ReferencePoints), height);
    if (reset != cache.lastReset) {
        cache.entries.clear();
        cache.lastReset = reset;
    }

    std::uint32_t key = 0xFFFFFFFFu;
    if (parameters.Curve != nullptr)
        key = ComputePointsSignature(parameters.Curve);
    key = Fold(key, height);
    // Each requested output folds with the same factor, so polygons alone and normals alone share
    // a key; the outputs number below tells them apart.
    for (const bool asked :
         {parameters.BuildPolygons, parameters.BuildNormals, parameters.BuildTextureCoordinates})
        if (asked)
            key = Fold(key, 1u);
    // Polygons and texture coordinates with a budget of 100 give 1 + 4 + 100 * 16 = 1605.
    const int outputs = (parameters.BuildPolygons ? 1 : 0) | (parameters.BuildNormals ? 2 : 0) |
                        (parameters.BuildTextureCoordinates ? 4 : 0) | (parameters.SimplifyCurve ? 8 : 0) |
                        ((parameters.PointBudget & 0xFFFFFF) << 4);

    std::vector<double> curve;
    if (parameters.Curve != nullptr)
        curve = Coordinates(parameters.Curve);
    const auto range = cache.entries.equal_range(key);
    for (auto entry = range.first; entry != range.second; ++entry) {
        MeshEntry& kept = entry->second;
        if (kept.height != parameters.Height || kept.outputs != outputs || kept.curve != curve)
            continue;
        SetFlag(parameters.NormalsBuilt, parameters.BuildNormals);
        SetFlag(parameters.PolygonsBuilt, parameters.BuildPolygons || parameters.BuildNormals);
        if (!kept.mesh)
            kept.mesh = vtkSmartPointer<vtkPolyData>::New();
        // A deep copy, so that changes the caller makes do not reach the kept mesh.
        parameters.Output->DeepCopy(kept.mesh);
        return true;
    }

    // Emptied before building into a separate mesh, so a failed build leaves the caller an empty
    // output rather than a partial one.
    parameters.Output->Initialize();
    auto built = vtkSmartPointer<vtkPolyData>::New();
    bool polygonsBuilt = false;
    if (!CreateCurvedSurfaceMesh(parameters.Height, parameters.Curve, built, parameters.BuildPolygons, &polygonsBuilt,
                                 parameters.SimplifyCurve, parameters.PointBudget, parameters.BuildTextureCoordinates))
        return false;
    SetFlag(parameters.PolygonsBuilt, polygonsBuilt);
    parameters.Output->ShallowCopy(built);
    if (parameters.BuildNormals) {
        auto normals = vtkSmartPointer<vtkPolyDataNormals>::New();
        normals->SetInputData(built);
        // Splitting would duplicate points along sharp edges; without it the normals match the
        // points already in the output one to one.
        normals->SplittingOff();
        normals->Update();
        parameters.Output->GetPointData()->CopyNormalsOn();
        parameters.Output->GetPointData()->PassData(normals->GetOutput()->GetPointData());
        SetFlag(parameters.NormalsBuilt, true);
    }

    MeshEntry entry;
    entry.curve = std::move(curve);
    entry.height = parameters.Height;
    entry.outputs = outputs;
    entry.mesh = vtkSmartPointer<vtkPolyData>::New();
    // Taken last, so the kept mesh includes the normals, and deep, because the output belongs to
    // the caller.
    entry.mesh->DeepCopy(parameters.Output);
    cache.entries.emplace(key, std::move(entry));
    return true;
}

int GetCurvedSurfaceMeshCacheSize() {
    return static_cast<int>(TheCache().entries.size());
}

// Leaves the registration flag set, as EmptyCache is still in the registry and would otherwise be
// added twice.
void ClearCurvedSurfaceMeshCache() {
    TheCache().entries.clear();
    TheCache().lastReset = 0;
}

} // namespace VtkExtensionsAPI
