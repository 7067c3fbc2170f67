/*
 * Joins loose line segments into polylines label by label, and reduces closed contours to polygons
 * without holes, working on point ids. CloseOpenEnds pairs up dangling ends so that StripByLabel
 * can run the segments together. For filled sections, SimplifyPolygons should come before
 * MergeHoles, because it removes closing ids and MergeHoles drops a hole that repeats an id.
 * MergeHoles takes outlines from largest to smallest and passes each hole to BridgeHole, which
 * rewrites the outline it is given. Both polygon operations share the input's vtkPoints, so bridge
 * points also appear in the input, while StripByLabel answers a deep copy.
 */
#include "Visualization/VolumeRendering/SliceContours.h"

#include <vtkAppendPolyData.h>
#include <vtkCell.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkCellType.h>
#include <vtkDataArray.h>
#include <vtkDataObject.h>
#include <vtkDataSetAttributes.h>
#include <vtkDataSetSurfaceFilter.h>
#include <vtkFloatArray.h>
#include <vtkIdList.h>
#include <vtkLine.h>
#include <vtkMath.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolygon.h>
#include <vtkStripper.h>
#include <vtkThreshold.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace VtkExtensionsAPI {
namespace {

// Serves two tests: the smallest turn that makes a vertex a corner, and the largest difference
// between labels still taken as equal.
constexpr double DoubleEpsilon = std::numeric_limits<double>::epsilon();
constexpr int MaximumStripLength = 10000;

// Triangles and triangle strips fail this test, so the polygon operations leave such cells out of
// their results.
bool IsPolygonCell(int type) {
    return type == VTK_POLYGON || type == VTK_QUAD;
}

// Copies the ids out of VTK, so the list stays valid while points and cells are added. Ids are
// narrowed to int and must fit one.
std::vector<int> CellIds(vtkPolyData* polyData, vtkIdType cell) {
    vtkNew<vtkIdList> ids;
    polyData->GetCellPoints(cell, ids);
    std::vector<int> result(static_cast<size_t>(ids->GetNumberOfIds()));
    for (vtkIdType i = 0; i < ids->GetNumberOfIds(); ++i)
        result[static_cast<size_t>(i)] = static_cast<int>(ids->GetId(i));
    return result;
}

void InsertPolygon(vtkCellArray* polygons, const std::vector<int>& ids) {
    polygons->InsertNextCell(static_cast<vtkIdType>(ids.size()));
    for (int id : ids)
        polygons->InsertCellPoint(id);
}

// A zero vector is left as it is rather than divided by zero, so a caller may get back a vector
// that is not of unit length.
void Normalize(double v[3]) {
    const double length = vtkMath::Norm(v);
    if (length > 0.0)
        for (int i = 0; i < 3; ++i)
            v[i] /= length;
}

// Signed distance of the point from origin along u, in the units of the points as long as u has
// unit length.
double Projection(vtkPoints* points, int id, const double origin[3], const double u[3]) {
    double p[3];
    points->GetPoint(id, p);
    return (p[0] - origin[0]) * u[0] + (p[1] - origin[1]) * u[1] + (p[2] - origin[2]) * u[2];
}

// One polygon's coordinates and bounds, as the point-in-polygon test takes them.
struct PolygonShape {
    // The coordinates are copied, so points appended to the shared vtkPoints later do not affect
    // the shape.
    PolygonShape(vtkPoints* points, const std::vector<int>& ids) : coordinates(ids.size() * 3) {
        for (size_t i = 0; i < ids.size(); ++i)
            points->GetPoint(ids[i], &coordinates[i * 3]);
        // The bounds start inverted, so the first point sets both ends of each axis.
        bounds[0] = bounds[2] = bounds[4] = std::numeric_limits<double>::max();
        bounds[1] = bounds[3] = bounds[5] = std::numeric_limits<double>::lowest();
        for (size_t i = 0; i < ids.size(); ++i)
            for (int c = 0; c < 3; ++c) {
                bounds[2 * c] = std::min(bounds[2 * c], coordinates[i * 3 + c]);
                bounds[2 * c + 1] = std::max(bounds[2 * c + 1], coordinates[i * 3 + c]);
            }
    }
    bool Contains(vtkPoints* points, int id, double normal[3]) {
        double p[3];
        points->GetPoint(id, p);
        // PointInPolygon answers 1 for inside, 0 for outside and -1 for a degenerate polygon; the
        // last counts as not inside here.
        return vtkPolygon::PointInPolygon(p, static_cast<int>(coordinates.size() / 3), coordinates.data(),
                                          bounds, normal) == 1;
    }
    std::vector<double> coordinates;
    double bounds[6];
};

// The label polygons are compared by; 0 without labels.
double Label(vtkDataArray* labels, vtkIdType cell) {
    return labels != nullptr ? labels->GetTuple1(cell) : 0.0;
}

} // namespace

void CloseOpenEnds(vtkPolyData* polyData) {
    if (polyData == nullptr || polyData->GetNumberOfCells() == 0 || polyData->GetLines() == nullptr)
        return;
    const vtkIdType pointCount = polyData->GetNumberOfPoints();
    // Counts by point id how many lines touch the point. In a closed chain each point is used
    // twice, so an odd count marks a dangling end.
    std::vector<int> uses(static_cast<size_t>(pointCount), 0);
    vtkCellArray* lines = polyData->GetLines();
    vtkNew<vtkIdList> ids;
    for (lines->InitTraversal(); lines->GetNextCell(ids);)
        for (vtkIdType k = 0; k < std::min<vtkIdType>(2, ids->GetNumberOfIds()); ++k)
            ++uses[static_cast<size_t>(ids->GetId(k))];

    std::vector<vtkIdType> openEnds;
    for (vtkIdType i = 0; i < pointCount; ++i)
        if (uses[static_cast<size_t>(i)] % 2 == 1)
            openEnds.push_back(i);
    std::vector<std::array<float, 3>> coordinates(openEnds.size());
    for (size_t k = 0; k < openEnds.size(); ++k) {
        double p[3];
        polyData->GetPoint(openEnds[k], p);
        coordinates[k] = {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
    }
    for (size_t a = 0; a < openEnds.size(); ++a) {
        // An earlier pass may already have joined this point as the partner of another, which made
        // its count even.
        if (uses[static_cast<size_t>(openEnds[a])] % 2 == 0)
            continue;
        // A squared distance, and the starting value is also the limit: ends 30 apart give 900 and
        // are joined, ends 32 apart give 1024 and are not. The strict comparison below keeps the
        // first of equally near candidates.
        float nearest = 1000.0f;
        size_t found = openEnds.size();
        for (size_t b = 0; b < openEnds.size(); ++b) {
            if (b == a || uses[static_cast<size_t>(openEnds[b])] % 2 == 0)
                continue;
            const float dx = coordinates[a][0] - coordinates[b][0];
            const float dy = coordinates[a][1] - coordinates[b][1];
            const float dz = coordinates[a][2] - coordinates[b][2];
            const float distance = dx * dx + dy * dy + dz * dz;
            if (distance < nearest) {
                nearest = distance;
                found = b;
            }
        }
        if (found == openEnds.size())
            continue;
        const vtkIdType line[2] = {openEnds[a], openEnds[found]};
        polyData->InsertNextCell(VTK_LINE, 2, line);
        // Both counts turn even, for example from 1 to 2, which takes the two ends out of later
        // searches, so an end is joined once at most.
        ++uses[static_cast<size_t>(openEnds[a])];
        ++uses[static_cast<size_t>(openEnds[found])];
    }
}

vtkSmartPointer<vtkPolyData> StripByLabel(vtkPolyData* input) {
    auto result = vtkSmartPointer<vtkPolyData>::New();
    if (input == nullptr || input->GetNumberOfCells() == 0)
        return result;
    vtkDataArray* labels = input->GetCellData()->GetScalars();
    if (labels == nullptr) {
        CloseOpenEnds(input);
        vtkNew<vtkStripper> stripper;
        stripper->SetMaximumLength(MaximumStripLength);
        stripper->SetInputData(input);
        stripper->Update();
        // Takes over just points and lines, so other cells and attributes of the stripper's output
        // do not reach the result.
        vtkNew<vtkPolyData> lines;
        lines->SetPoints(stripper->GetOutput()->GetPoints());
        lines->SetLines(stripper->GetOutput()->GetLines());
        result->DeepCopy(lines);
        return result;
    }

    // Distinct labels by exact comparison, in order of first appearance: cells labelled 3, 1, 3, 2
    // give 3, 1, 2. This order also fixes the order of the polylines in the result.
    std::vector<double> order;
    for (vtkIdType cell = 0; cell < input->GetNumberOfCells(); ++cell) {
        const double label = labels->GetTuple1(cell);
        if (std::find(order.begin(), order.end(), label) == order.end())
            order.push_back(label);
    }
    vtkNew<vtkThreshold> threshold;
    threshold->SetInputData(input);
    threshold->SetInputArrayToProcess(0, 0, 0, vtkDataObject::FIELD_ASSOCIATION_CELLS,
                                      vtkDataSetAttributes::SCALARS);
    threshold->SetThresholdFunction(vtkThreshold::THRESHOLD_BETWEEN);
    // The threshold answers an unstructured grid; this filter turns it back into the poly data
    // that CloseOpenEnds and the stripper need.
    vtkNew<vtkDataSetSurfaceFilter> surface;
    surface->SetInputConnection(threshold->GetOutputPort());
    vtkNew<vtkStripper> stripper;
    stripper->SetMaximumLength(MaximumStripLength);
    vtkNew<vtkAppendPolyData> append;
    for (double label : order) {
        // A narrow band instead of equality: label 2 selects 1.99999 to 2.00001. Labels must lie
        // further apart than this margin for their lines to stay separate.
        threshold->SetLowerThreshold(label - 0.00001);
        threshold->SetUpperThreshold(label + 0.00001);
        surface->Update();
        // The joined ends go into a copy, so that the next label's run starts from the filters' own
        // output.
        vtkNew<vtkPolyData> part;
        part->DeepCopy(surface->GetOutput());
        CloseOpenEnds(part);
        stripper->SetInputData(part);
        stripper->Update();
        // A new object for each label, because the append filter holds on to its inputs until it
        // runs after the loop; a reused one would show the last label in all of them.
        auto lines = vtkSmartPointer<vtkPolyData>::New();
        lines->SetPoints(stripper->GetOutput()->GetPoints());
        lines->SetLines(stripper->GetOutput()->GetLines());
        // One value for each polyline. The append filter keeps cell scalars only when its inputs
        // all have them, so each part must carry its own.
        vtkNew<vtkFloatArray> lineLabels;
        lineLabels->SetNumberOfComponents(1);
        lineLabels->SetNumberOfTuples(lines->GetNumberOfLines());
        lineLabels->FillValue(static_cast<float>(label));
        lines->GetCellData()->SetScalars(lineLabels);
        append->AddInputData(lines);
    }
    append->Update();
    result->DeepCopy(append->GetOutput());
    return result;
}

vtkSmartPointer<vtkPolyData> SimplifyPolygons(vtkPolyData* input) {
    auto result = vtkSmartPointer<vtkPolyData>::New();
    if (input == nullptr || input->GetNumberOfCells() == 0)
        return result;
    result->SetPoints(input->GetPoints());
    vtkNew<vtkCellArray> polygons;
    vtkDataArray* labels = input->GetCellData()->GetScalars();
    vtkNew<vtkFloatArray> outputLabels;
    outputLabels->SetNumberOfComponents(1);

    for (vtkIdType cell = 0; cell < input->GetNumberOfCells(); ++cell) {
        if (!IsPolygonCell(input->GetCellType(cell)))
            continue;
        std::vector<int> ids = CellIds(input, cell);
        // Tested before the closing id is removed: a closed triangle a b c a has four ids and
        // passes, while one stored as a b c is dropped.
        if (ids.size() < 4)
            continue;
        if (ids.back() == ids.front())
            ids.pop_back();
        const size_t n = ids.size();
        std::vector<std::array<double, 3>> p(n);
        for (size_t k = 0; k < n; ++k)
            input->GetPoint(ids[k], p[k].data());

        // The closing edge, taken backwards from vertex 0 to the last vertex. The sign does not
        // matter, as only the length of the cross product is tested.
        double previous[3] = {p[n - 1][0] - p[0][0], p[n - 1][1] - p[0][1], p[n - 1][2] - p[0][2]};
        Normalize(previous);
        std::vector<int> corners;
        // Step k judges vertex k - 1 between its incoming and outgoing edge; at k = n the outgoing
        // edge wraps round to vertex 0.
        for (size_t k = 1; k <= n; ++k) {
            const auto& to = p[k % n];
            const auto& from = p[k - 1];
            double direction[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
            Normalize(direction);
            double cross[3];
            vtkMath::Cross(previous, direction, cross);
            // With unit directions this length is the sine of the turn, so a straight continuation
            // and an exact reversal both give about 0 and add no corner.
            if (vtkMath::Norm(cross) > DoubleEpsilon) {
                const int id = ids[k - 1];
                if (corners.size() < 2)
                    corners.push_back(id);
                else if (id == corners[corners.size() - 2])
                    corners.pop_back();
                else if (id != corners.back())
                    corners.push_back(id);
            }
            // Updated at each vertex, corner or not, so a turn is measured between adjacent edges
            // and not from the last corner kept.
            std::copy(direction, direction + 3, previous);
        }
        // In the outline (0,0) (1,0) (2,0) (2,2) (0,2) the vertex (1,0) is no corner; four corners
        // remain of five ids and are written. An outline with fewer than three corners keeps its
        // ids.
        InsertPolygon(polygons, corners.size() >= 3 && corners.size() < n ? corners : ids);
        // Added in the same pass as its polygon; skipped cells add neither, which keeps labels and
        // polygons in step.
        if (labels != nullptr)
            outputLabels->InsertNextValue(static_cast<float>(labels->GetTuple1(cell)));
    }
    result->SetPolys(polygons);
    if (labels != nullptr)
        result->GetCellData()->SetScalars(outputLabels);
    return result;
}

vtkSmartPointer<vtkPolyData> MergeHoles(vtkPolyData* input) {
    auto result = vtkSmartPointer<vtkPolyData>::New();
    if (input == nullptr || input->GetNumberOfCells() == 0)
        return result;
    vtkPoints* points = input->GetPoints();
    result->SetPoints(points);
    vtkNew<vtkCellArray> polygons;
    vtkDataArray* labels = input->GetCellData()->GetScalars();
    vtkNew<vtkFloatArray> outputLabels;
    outputLabels->SetNumberOfComponents(1);
    // Polygons are written through here so that each gets its label at the same index.
    const auto write = [&](const std::vector<int>& ids, double label) {
        InsertPolygon(polygons, ids);
        if (labels != nullptr)
            outputLabels->InsertNextValue(static_cast<float>(label));
    };
    const auto finish = [&] {
        result->SetPolys(polygons);
        if (labels != nullptr)
            result->GetCellData()->SetScalars(outputLabels);
        return result;
    };

    const vtkIdType pointCount = input->GetNumberOfPoints();
    double origin[3] = {0.0, 0.0, 0.0};
    double u[3] = {0.0, 0.0, 0.0};
    bool hasDirection = false;
    if (pointCount > 0) {
        input->GetPoint(0, origin);
        // The bridging direction runs from point 0 to the first point, from the middle of the list
        // on, that is not nearly the same place: of 10 points, 5 to 9 are tried in turn.
        for (vtkIdType m = pointCount / 2; m < pointCount && !hasDirection; ++m) {
            double p[3];
            input->GetPoint(m, p);
            for (int c = 0; c < 3; ++c)
                u[c] = p[c] - origin[c];
            hasDirection = vtkMath::Norm(u) >= 0.01;
        }
    }
    if (!hasDirection) {
        for (vtkIdType cell = 0; cell < input->GetNumberOfCells(); ++cell)
            if (IsPolygonCell(input->GetCellType(cell)))
                write(CellIds(input, cell), Label(labels, cell));
        return finish();
    }
    // Needed because BridgeHole multiplies u by ray lengths and compares projections as distances.
    Normalize(u);

    // The key is the squared diagonal of the cell's bounding box. A record is handled once it has
    // been taken as an outline, merged as a hole or dropped, and is then not looked at again.
    struct Record {
        double key;
        vtkIdType cell;
        bool handled;
    };
    std::vector<Record> records;
    for (vtkIdType cell = 0; cell < input->GetNumberOfCells(); ++cell)
        if (IsPolygonCell(input->GetCellType(cell)))
            records.push_back({input->GetCell(cell)->GetLength2(), cell, false});
    if (records.empty())
        return finish();
    // A polygon's box is at least as large as that of anything inside it, so with the largest
    // first an outline has its turn before its holes.
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.key > b.key; });

    // The contours share one plane, so the normal of a single polygon, the smallest, serves all
    // the containment tests.
    double normal[3];
    {
        const std::vector<int> last = CellIds(input, records.back().cell);
        std::vector<vtkIdType> ids(last.begin(), last.end());
        vtkPolygon::ComputeNormal(points, static_cast<int>(ids.size()), ids.data(), normal);
    }

    for (size_t r = 0; r < records.size(); ++r) {
        if (records[r].handled)
            continue;
        records[r].handled = true;
        const std::vector<int> outer = CellIds(input, records[r].cell);
        // Already marked as handled, so an outline this short is left out altogether and cannot
        // return as a hole.
        if (outer.size() < 4)
            continue;
        const double label = Label(labels, records[r].cell);
        PolygonShape outerShape(points, outer);

        struct Hole {
            size_t record;
            std::vector<int> ids;
            double key;
        };
        std::vector<Hole> holes;
        for (size_t p = 0; p < records.size(); ++p) {
            if (p == r || records[p].handled)
                continue;
            // A polygon of another label is no hole here; it stays unhandled and gets its own turn
            // as an outline.
            if (labels != nullptr && std::fabs(Label(labels, records[p].cell) - label) > DoubleEpsilon)
                continue;
            std::vector<int> ids = CellIds(input, records[p].cell);
            // One vertex decides for the whole polygon, which holds as long as contours do not
            // cross each other.
            if (ids.empty() || !outerShape.Contains(points, ids.front(), normal))
                continue;
            std::vector<int> sorted = ids;
            std::sort(sorted.begin(), sorted.end());
            // A hole with ids 4 5 6 4 is dropped here, neither merged nor written later. The
            // search for repeats uses a sorted copy because the splice needs the ids in outline
            // order.
            if (ids.size() < 4 || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
                records[p].handled = true;
                continue;
            }
            double key = -1e299;
            for (int id : ids)
                key = std::max(key, Projection(points, id, origin, u));
            holes.push_back({p, std::move(ids), key});
        }
        if (holes.empty()) {
            write(outer, label);
            continue;
        }

        // A polygon inside another hole is an island of that hole: neither merged nor drawn.
        if (holes.size() >= 2) {
            for (Hole& hole : holes) {
                if (records[hole.record].handled)
                    continue;
                for (Hole& other : holes) {
                    // Passing over known islands loses nothing: whatever lies inside an island
                    // also lies inside the hole around it.
                    if (&other == &hole || records[other.record].handled)
                        continue;
                    PolygonShape otherShape(points, other.ids);
                    if (otherShape.Contains(points, hole.ids.front(), normal)) {
                        records[hole.record].handled = true;
                        break;
                    }
                }
            }
        }
        std::vector<int> merged = outer;
        // Bridges run towards +u, so the hole farthest along u goes first. Once it is part of the
        // outline, the ray of a hole behind it ends on it instead of running across it.
        std::stable_sort(holes.begin(), holes.end(),
                         [](const Hole& a, const Hole& b) { return a.key > b.key; });
        for (Hole& hole : holes) {
            if (records[hole.record].handled)
                continue;
            std::vector<int> spliced, strip;
            // On success this also inserts the crossing points into merged; on failure merged is
            // unchanged and spliced empty, so the hole is given up and the outline kept.
            BridgeHole(merged, result, hole.ids, origin, u, spliced, strip);
            if (!spliced.empty())
                merged = spliced;
            // Two bridges that end at one outline vertex give a strip of three ids. Parallel rays
            // meet in a point only when they coincide, so such a strip has no area.
            if (strip.size() >= 4)
                write(strip, label);
            records[hole.record].handled = true;
        }
        write(merged, label);
    }
    return finish();
}

bool BridgeHole(std::vector<int>& outer, vtkPolyData* polyData, const std::vector<int>& hole,
                const double origin[3], const double u[3], std::vector<int>& merged,
                std::vector<int>& strip) {
    merged.clear();
    strip.clear();
    if (polyData == nullptr || polyData->GetPoints() == nullptr || outer.empty() || hole.empty())
        return false;
    vtkPoints* points = polyData->GetPoints();
    const int outerCount = static_cast<int>(outer.size());
    const int holeCount = static_cast<int>(hole.size());
    // Computed once for the outline, since both ray searches use these projections to pass over
    // edges.
    std::vector<double> s(outer.size());
    for (int i = 0; i < outerCount; ++i)
        s[i] = Projection(points, outer[i], origin, u);
    int h = 0;
    double tH = -std::numeric_limits<double>::max();
    for (int k = 0; k < holeCount; ++k) {
        const double t = Projection(points, hole[k], origin, u);
        // The strict comparison keeps the first of several equally far vertices.
        if (t > tH) {
            tH = t;
            h = k;
        }
    }

    const auto point = [&](int id) {
        std::array<double, 3> p;
        points->GetPoint(id, p.data());
        return p;
    };
    const auto along = [&](const std::array<double, 3>& from, double length) {
        return std::array<double, 3>{from[0] + length * u[0], from[1] + length * u[1],
                                     from[2] + length * u[2]};
    };
    // Adding holeCount keeps the remainder from going negative: for h = 0 and four vertices, prev
    // is 3.
    const int prev = (h + holeCount - 1) % holeCount;
    const int next = (h + 1) % holeCount;
    // The second bridge starts from the previous vertex unless its ray runs into the edge from h
    // to next. The hole itself would then block it, and the next vertex is taken.
    int q = prev;
    {
        auto a = point(hole[prev]);
        auto b = along(a, 1000.0);
        auto c = point(hole[h]);
        auto d = point(hole[next]);
        double pa = 0.0, pc = 0.0;
        if (vtkLine::Intersection(a.data(), b.data(), c.data(), d.data(), pa, pc) == vtkLine::Intersect)
            q = next;
    }

    // Edge i runs from outer[i] to outer[i + 1], with the parameter going from 0 to 1 along it;
    // edge -1 means that nothing was hit.
    struct Crossing {
        int edge = -1;
        double parameter = 0.0;
        std::array<double, 3> at{};
    };
    const auto firstCrossing = [&](int vertex) {
        Crossing best;
        const auto from = point(hole[vertex]);
        const auto to = along(from, 10000.0);
        double nearest = 1e299;
        for (int i = 0; i + 1 < outerCount; ++i) {
            // An edge is tried only if one of its ends lies past the hole's farthest vertex. The
            // ray from h starts at that height and moves on, so an edge wholly behind cannot stop
            // it.
            if (!(s[i] > tH || s[i + 1] > tH))
                continue;
            const auto a = point(outer[i]);
            const auto b = point(outer[i + 1]);
            double rayParameter = 0.0, e = 0.0;
            if (vtkLine::Intersection(from.data(), to.data(), a.data(), b.data(), rayParameter, e) !=
                vtkLine::Intersect)
                continue;
            const std::array<double, 3> x{a[0] + e * (b[0] - a[0]), a[1] + e * (b[1] - a[1]),
                                          a[2] + e * (b[2] - a[2])};
            const double distance = vtkMath::Distance2BetweenPoints(from.data(), x.data());
            // The nearest hit wins, as a bridge to a farther edge would cross the outline. On
            // equal distances the earlier edge stays.
            if (distance < nearest) {
                nearest = distance;
                best = {i, e, x};
            }
        }
        return best;
    };
    const Crossing fromH = firstCrossing(h);
    const Crossing fromQ = firstCrossing(q);
    // Both rays must hit before anything is changed: up to here neither the outline nor the points
    // have been touched.
    if (fromH.edge < 0 || fromQ.edge < 0)
        return false;

    // The ids of the two crossings: an edge's own vertex at parameter 0 or 1, else a new point (H's
    // first).
    const auto crossingId = [&](const Crossing& c) {
        if (c.parameter == 0.0)
            return outer[c.edge];
        if (c.parameter == 1.0)
            return outer[c.edge + 1];
        return static_cast<int>(points->InsertNextPoint(c.at.data()));
    };
    // These must stay the same exact tests as in crossingId; otherwise a new point would not be
    // inserted into the outline, or a vertex would be inserted twice.
    const bool hIsNew = fromH.parameter != 0.0 && fromH.parameter != 1.0;
    const bool qIsNew = fromQ.parameter != 0.0 && fromQ.parameter != 1.0;
    const int idH = crossingId(fromH);
    const int idQ = crossingId(fromQ);

    // With outline 10 11 12 13 and new points 20 (H) and 21 (Q) at 0.25 and 0.75 of edge 1,
    // widened becomes 10 11 20 21 12 13, position 0 1 4 5, p1 = 2 and p2 = 3.
    std::vector<int> widened;
    int p1 = -1, p2 = -1;
    std::vector<int> position(outer.size());
    for (int i = 0; i < outerCount; ++i) {
        position[i] = static_cast<int>(widened.size());
        widened.push_back(outer[i]);
        std::vector<std::pair<double, int>> inserted;
        if (hIsNew && fromH.edge == i)
            inserted.emplace_back(fromH.parameter, 0);
        if (qIsNew && fromQ.edge == i)
            inserted.emplace_back(fromQ.parameter, 1);
        // Two crossings on one edge must follow the outline's direction, so they go in by
        // parameter; at equal parameters H comes first.
        std::stable_sort(inserted.begin(), inserted.end());
        for (const auto& [parameter, which] : inserted) {
            (which == 0 ? p1 : p2) = static_cast<int>(widened.size());
            widened.push_back(which == 0 ? idH : idQ);
        }
    }
    const auto vertexPosition = [&](const Crossing& c) {
        return position[c.parameter == 0.0 ? c.edge : c.edge + 1];
    };
    if (!hIsNew)
        p1 = vertexPosition(fromH);
    if (!qIsNew)
        p2 = vertexPosition(fromQ);
    outer = widened;

    const int lo = std::min(p1, p2);
    const int hi = std::max(p1, p2);
    // Vertex e is the hole's end of the bridge met first along the outline, d that of the second.
    const int e = p1 < p2 ? h : q;
    const int d = p1 < p2 ? q : h;
    merged.assign(outer.begin(), outer.begin() + lo + 1);
    // Walks the hole from e the long way round to d, leaving out the edge between them, which
    // borders the strip. With four vertices, e = 2 and d = 1 give 2 3 0 1; e = 1 and d = 2 step by
    // 3, that is backwards, and give 1 0 3 2.
    const int stepAround = e == (d + 1) % holeCount ? 1 : holeCount - 1;
    for (int k = 0, vertex = e; k < holeCount; ++k, vertex = (vertex + stepAround) % holeCount)
        merged.push_back(hole[vertex]);
    merged.insert(merged.end(), outer.begin() + hi, outer.end());
    // Continuing the example with hole 30 31 32 33, h = 2 and q = 1: merged is 10 11 20 32 33 30
    // 31 21 12 13 and strip 20 21 31 32. Putting d before e keeps the strip from crossing itself.
    strip.assign(outer.begin() + lo, outer.begin() + hi + 1);
    strip.push_back(hole[d]);
    strip.push_back(hole[e]);
    return true;
}

} // namespace VtkExtensionsAPI
