#pragma once

#include <cstdint>

class vtkPoints;
class vtkPolyData;

namespace VtkExtensionsAPI {

// What BuildCurvedSurfaceMesh is asked for, in the order its callers give it.
struct CurvedSurfaceMeshParameters {
    // Read by no build (a reuse option that no caller enables would).
    std::int32_t SampleCount = 0;
    // The height of the surface along z, in voxels.
    std::int32_t Height = 0;
    // The curve's control points: a change of them empties the whole cache. Required.
    vtkPoints* ReferencePoints = nullptr;
    // The curve swept up along z; the z of its first point is the surface's base.
    vtkPoints* Curve = nullptr;
    // Read by no build either.
    std::int32_t ReuseFirst = 0;
    std::int32_t ReuseSecond = 0;
    bool BuildPolygons = false;
    bool BuildNormals = false;
    bool AllowReuse = false;
    // Reduce the curve to the point budget and smooth it first.
    bool SimplifyCurve = false;
    // The points the simplified curve may keep, and the density of the rows (callers pass 100).
    std::int32_t PointBudget = 100;
    bool BuildTextureCoordinates = false;
    // Set by the call.
    bool* PolygonsBuilt = nullptr;
    bool* NormalsBuilt = nullptr;
    vtkPolyData* Output = nullptr;
};

// The curve swept straight up into a band of triangles, with point normals and texture coordinates when
// asked, kept in a process-wide cache of copies (emptied with the clean-up registry). False, with the
// output emptied and both flags cleared, without reference points or output, for a curve of fewer than
// two points, a height of 0 or no row. GUI thread (the cache is not locked).
bool BuildCurvedSurfaceMesh(const CurvedSurfaceMeshParameters& parameters);

// The uncached build: trunc(height x budget / points) rows of the curve (counted before simplifying),
// spread evenly from the first point's z over height - 1; two triangles per cell; texture u the arc
// length along a row over the row's length, v the row over the last row. False as above.
bool CreateCurvedSurfaceMesh(int height, vtkPoints* curve, vtkPolyData* output, bool buildPolygons,
                             bool* polygonsBuilt, bool simplify, int pointBudget, bool buildTextureCoordinates);

// The curve reduced to at most `pointBudget` points and smoothed once, as new points the caller releases
// (Delete). Null without a curve.
vtkPoints* SimplifyCurvePoints(vtkPoints* curve, int pointBudget);

// The meshes the cache holds; emptying it by hand.
int GetCurvedSurfaceMeshCacheSize();
void ClearCurvedSurfaceMeshCache();

} // namespace VtkExtensionsAPI
