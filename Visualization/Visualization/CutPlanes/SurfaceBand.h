#pragma once

class vtkPoints;
class vtkPolyData;

namespace VtkExtensionsAPI {

// Builds the surface of a vertical band standing on a curve (the curved cut of the panoramic views):
// the first `pointsPerRow` points of `stackedPoints` repeated in `rows` + 1 levels, level k at the
// points' own height + firstRow + k, consecutive levels joined along the curve (and from its last point
// back to its first when `closed`), as two triangles per interval or, without `triangles`, one quad.
// - `referencePoints`: the curve the band is measured along: with `textureCoordinates` the point i of
//   a row gets u = the arc-length fraction of `referencePoints` at the index i maps to proportionally,
//   and level k gets v = k / rows, so that the image taken along the reference curve covers a band
//   stacked on a parallel curve column for column.
// - `side`: with `normals`, every point gets the horizontal unit normal (t.y, -t.x, 0) of the stacked
//   curve's tangent t, turned round when `side` is negative so that a band stacked on a parallel curve
//   faces away from its reference; a band stacked on the reference points themselves keeps its own.
// - Results are kept in a process-wide cache of about `cacheMebibytes` MiB (oldest dropped first) under
//   a hash of every input, and given out again for the same inputs when `useCache` is set: `fromCache`
//   tells that the output came from the cache, `stored` that it was kept there. The output then
//   shares its arrays with the cache: consumers read it and never change it in place. The cache empties
//   with the clean-up registry (the last volume's extensions going) or ClearSurfaceBandCache.
// False, the output untouched, for a missing point set or output, fewer than two points on either curve,
// fewer stacked points than `pointsPerRow`, fewer than two points per row, or no row.
bool BuildSurfaceBand(int pointsPerRow, int rows, vtkPoints* referencePoints, vtkPoints* stackedPoints, int firstRow,
                      int side, bool textureCoordinates, bool normals, bool closed, bool triangles, int cacheMebibytes,
                      bool useCache, bool& fromCache, bool& stored, vtkPolyData* output);

void ClearSurfaceBandCache();
// The bands held by the cache.
int GetSurfaceBandCacheSize();

} // namespace VtkExtensionsAPI
