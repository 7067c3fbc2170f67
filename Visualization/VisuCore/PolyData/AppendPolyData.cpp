/*
 * Collects surfaces with one colour each and joins them into a single surface whose scalars select
 * a table entry per piece. A piece's position in the list gives both its table entry and its
 * scalar band, so an empty piece still takes up its place. Append walks the list once: it lifts
 * points off those of earlier pieces if asked to, writes the scalars, and leaves joining the
 * geometry to vtkAppendPolyData. The lifting compares quantised integer coordinates through a hash
 * table that is filled one piece behind the walk.
 */
#include "VisuCore/PolyData/AppendPolyData.h"

#include "VisuCore/Entities/Color.h"
#include "VisuCore/PolyData/DistinctScalars.h"

#include <vtkAppendPolyData.h>
#include <vtkCellData.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace Visualization::Core {

namespace {

using QuantisedPoint = std::array<std::int32_t, 3>;

// 10^6 times the coordinate, truncated toward zero; saturated at the ends of the 32-bit range, which
// a plain conversion would leave undefined.
std::int32_t Quantise(double coordinate) {
    const double scaled = std::trunc(coordinate * 1e6);
    // Written as a negated comparison so that a NaN, for which every comparison is false, also
    // ends up here instead of reaching the cast.
    if (!(scaled > std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (scaled >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(scaled);
}

// The quantised points of the pieces merged so far, hashed by the sum of their coordinates.
class PointTable {
public:
    // Integer arithmetic gives about 1.2 buckets per point, so 5 points get 6 buckets. Zero points
    // give no buckets, which is why Insert and Contains test for that before BucketOf divides by
    // the bucket count.
    explicit PointTable(vtkIdType totalPoints)
        : m_Buckets(static_cast<std::size_t>(totalPoints * 120 / 100)) {}

    void Insert(const QuantisedPoint& point) {
        if (!m_Buckets.empty()) {
            m_Buckets[BucketOf(point)].push_back(point);
        }
    }

    bool Contains(const QuantisedPoint& point) const {
        if (m_Buckets.empty()) {
            return false;
        }
        const auto& bucket = m_Buckets[BucketOf(point)];
        // Different points can share a bucket, for instance (1, 2, 3) and (3, 2, 1) with the same
        // sum, so all three coordinates are compared.
        return std::find(bucket.begin(), bucket.end(), point) != bucket.end();
    }

private:
    std::size_t BucketOf(const QuantisedPoint& point) const {
        // Summed in 64 bits because three saturated coordinates would overflow 32.
        const std::int64_t sum = std::int64_t{point[0]} + point[1] + point[2] + 1;
        // The size is made signed so that the remainder follows the sign of the sum; the absolute
        // value then turns it into an index. A sum of -7 over 6 buckets gives -1 and so bucket 1.
        return static_cast<std::size_t>(std::llabs(sum % static_cast<std::int64_t>(m_Buckets.size())));
    }

    std::vector<std::vector<QuantisedPoint>> m_Buckets;
};

QuantisedPoint QuantisedAt(vtkPoints* points, vtkIdType id) {
    double p[3];
    points->GetPoint(id, p);
    return {Quantise(p[0]), Quantise(p[1]), Quantise(p[2])};
}

// Raises the point by 0.001 in z while it lies on an earlier piece's point. A coordinate so large that
// the step no longer changes its quantised form ends the search where it is.
void RaiseAboveEarlierPoints(const PointTable& earlierPoints, double p[3]) {
    QuantisedPoint quantised{Quantise(p[0]), Quantise(p[1]), Quantise(p[2])};
    while (earlierPoints.Contains(quantised)) {
        p[2] += 0.001;
        const std::int32_t raised = Quantise(p[2]);
        // At a saturated z the lookup would find the same point again for ever, so an unchanged
        // quantised value has to end the loop.
        if (raised == quantised[2]) {
            return;
        }
        quantised[2] = raised;
    }
}

// The cell scalars of piece i of n: i / n, spread within the piece's band by the distinct values the
// piece's own cell scalars had.
vtkSmartPointer<vtkFloatArray> PieceCellScalars(vtkPolyData* piece, std::size_t index, std::size_t count) {
    const double base = static_cast<double>(index) / static_cast<double>(count);
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfTuples(piece->GetNumberOfCells());
    vtkDataArray* original = piece->GetCellData()->GetScalars();
    if (!original) {
        // Without scalars there is nothing to tell the cells apart, so they all sit on the lower
        // edge of the band.
        scalars->FillValue(static_cast<float>(base));
        return scalars;
    }
    const DistinctScalars distinct(original);
    // Positions stop at the number of distinct values minus one, so the result stays below the
    // next piece's base. For piece 0 of 2 with scalars 5, 7, 5 the positions are 0, 1, 0, the
    // divisor is 2 * 2 = 4, and the cells get 0, 0.25, 0.
    const double band = static_cast<double>(distinct.values.size()) * static_cast<double>(count);
    for (vtkIdType cell = 0; cell < scalars->GetNumberOfTuples(); ++cell) {
        scalars->SetValue(
            cell, static_cast<float>(base + distinct.positions[static_cast<std::size_t>(cell)] / band));
    }
    return scalars;
}

} // namespace

struct AppendPolyData::Pimpl {
    struct Entry {
        // Holds a reference, so the surface lives at least as long as its entry.
        vtkSmartPointer<vtkPolyData> polyData;
        Entities::Color color;
    };
    std::vector<Entry> entries;
};

AppendPolyData::AppendPolyData() : m_Pimpl(std::make_unique<Pimpl>()) {}

AppendPolyData::~AppendPolyData() = default;

void AppendPolyData::AddPolyData(vtkPolyData* polyData, const Entities::Color& color) {
    if (!polyData) {
        return;
    }
    for (auto& entry : m_Pimpl->entries) {
        // Surfaces are matched by address, not by content; a repeated one keeps its original
        // position and with it its table entry.
        if (entry.polyData == polyData) {
            entry.color = color;
            return;
        }
    }
    m_Pimpl->entries.push_back({polyData, color});
}

bool AppendPolyData::Append(vtkPolyData* output, vtkLookupTable* table, bool separate) {
    const auto& entries = m_Pimpl->entries;
    if (entries.empty()) {
        return false;
    }
    const std::size_t count = entries.size();
    table->SetNumberOfTableValues(static_cast<vtkIdType>(count));
    auto append = vtkSmartPointer<vtkAppendPolyData>::New();
    auto pointScalars = vtkSmartPointer<vtkFloatArray>::New();

    const auto hasPoints = [](const Pimpl::Entry& entry) {
        return entry.polyData && entry.polyData->GetNumberOfPoints() > 0;
    };
    vtkIdType totalPoints = 0;
    for (const auto& entry : entries) {
        totalPoints += hasPoints(entry) ? entry.polyData->GetNumberOfPoints() : 0;
    }
    PointTable earlierPoints(totalPoints);
    vtkPoints* previousPiece = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (!hasPoints(entries[i])) {
            continue;
        }
        vtkPolyData* piece = entries[i].polyData;
        vtkPoints* points = piece->GetPoints();
        if (separate) {
            // The previous piece goes in only now, after its own points were raised, so the table
            // holds final positions. The current piece is not in it yet, which is why its own
            // coincident points are not moved apart.
            for (vtkIdType id = 0; previousPiece && id < previousPiece->GetNumberOfPoints(); ++id) {
                earlierPoints.Insert(QuantisedAt(previousPiece, id));
            }
            previousPiece = points;
        }
        const auto pieceScalar = static_cast<float>(static_cast<double>(i) / static_cast<double>(count));
        for (vtkIdType id = 0; id < points->GetNumberOfPoints(); ++id) {
            double p[3];
            points->GetPoint(id, p);
            if (separate) {
                RaiseAboveEarlierPoints(earlierPoints, p);
                points->SetPoint(id, p);
            }
            // Scalars are collected in the order in which the pieces are handed to the append
            // filter, so that they line up with the merged points.
            pointScalars->InsertNextValue(pieceScalar);
        }
        if (separate) {
            // SetPoint does not update the modification time, so without this call cached bounds
            // would still describe the old positions.
            points->Modified();
        }
        piece->GetCellData()->SetScalars(PieceCellScalars(piece, i, count));
        append->AddInputData(piece);
        double rgb[3];
        entries[i].color.GetRGB(rgb);
        table->SetTableValue(static_cast<vtkIdType>(i), rgb[0], rgb[1], rgb[2], 1.0);
    }

    output->Initialize();
    // If all the pieces are empty, the output stays initialised and empty, and the result is still
    // true.
    if (append->GetNumberOfInputConnections(0) > 0) {
        append->Update();
        output->ShallowCopy(append->GetOutput());
    }
    table->Build();
    // Must follow the shallow copy, which replaces the output's point data.
    output->GetPointData()->SetScalars(pointScalars);
    return true;
}

} // namespace Visualization::Core
