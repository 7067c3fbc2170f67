/*
 * Builds a wall-like mesh by repeating a polyline at heights one unit apart in z, with optional
 * texture coordinates and normals, and keeps recent results in a process-wide cache.
 * BuildSurfaceBand checks the input, turns it into a key and asks the cache; on a miss Build makes
 * the mesh and the result may be stored. The cache is the only shared state and its mutex guards
 * it; the build itself runs outside the lock. Outputs share their arrays with the cached meshes
 * through shallow copies, so replace an output's arrays rather than editing them in place.
 */
#include "Visualization/CutPlanes/SurfaceBand.h"

#include "Visualization/VolumeRendering/CVtkExtensions.h"

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>
#include <vector>

namespace VtkExtensionsAPI {
namespace {

// Every input of a build, as the cache compares them.
struct BandKey {
    std::vector<double> values;
    std::uint64_t hash = 0;

    // The hash rejects most mismatches cheaply; the full comparison decides, so two inputs with
    // colliding hashes can't receive each other's band.
    bool operator==(const BandKey& other) const { return hash == other.hash && values == other.values; }
};

struct BandEntry {
    BandKey key;
    vtkSmartPointer<vtkPolyData> band;
    // Size as counted when stored, so that eviction subtracts exactly what was added.
    std::uint64_t bytes = 0;
};

// Least-recently-used list: the front is the next to be evicted, the back the latest stored or
// found.
class BandCache {
public:
    static BandCache& Instance() {
        static BandCache cache;
        return cache;
    }

    // Returns an owning pointer taken under the lock, so the band outlives an eviction or clear by
    // another thread. Null means a miss.
    vtkSmartPointer<vtkPolyData> Find(const BandKey& key) {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (it->key == key) {
                // The newest at the back: found entries stay longest.
                m_Entries.splice(m_Entries.end(), m_Entries, it);
                return m_Entries.back().band;
            }
        }
        return nullptr;
    }

    // The budget comes with each call, so a smaller one than before also evicts older bands. VTK
    // reports the size in kibibytes: with a budget of 1 MiB, a band of 1025 is refused and the
    // entries already held stay.
    bool Store(BandKey key, vtkPolyData* band, std::uint64_t budget) {
        const std::uint64_t bytes = static_cast<std::uint64_t>(band->GetActualMemorySize()) * 1024u;
        if (bytes > budget)
            return false;
        const std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_Registered) {
            RegisterCleanupFunction(&CleanUp);
            m_Registered = true;
        }
        // A separate object is kept, so arrays later swapped on the caller's mesh don't change the
        // cached one.
        auto kept = vtkSmartPointer<vtkPolyData>::New();
        kept->ShallowCopy(band);
        m_Entries.push_back(BandEntry{std::move(key), kept, bytes});
        m_Bytes += bytes;
        // The new entry is at the back and fits the budget alone, so the loop ends before removing
        // it. With a budget of 100 and entries of 40 and 50, adding 30 gives 120; dropping the 40
        // leaves 80.
        while (m_Bytes > budget) {
            m_Bytes -= m_Entries.front().bytes;
            m_Entries.pop_front();
        }
        return true;
    }

    // The registry forgets the function once it ran, so its run lets the next store register it again;
    // a direct clear leaves the function listed and must not.
    void Clear(bool fromRegistry) {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Entries.clear();
        m_Bytes = 0;
        if (fromRegistry)
            m_Registered = false;
    }

    int Size() {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        return static_cast<int>(m_Entries.size());
    }

private:
    static void CleanUp() { Instance().Clear(true); }

    std::mutex m_Mutex;
    std::list<BandEntry> m_Entries;
    std::uint64_t m_Bytes = 0;
    bool m_Registered = false;
};

void Append(BandKey& key, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // FNV-1a over the value's eight bytes at once, mixed per value.
    key.hash ^= bits;
    key.hash *= 1099511628211ull;
    // Multiplication carries bits only upwards, and doubles such as 1.0 have all their set bits at
    // the top; the shift brings those down into the low half.
    key.hash ^= key.hash >> 29;
    key.values.push_back(value);
}

void AppendPoints(BandKey& key, vtkPoints* points, vtkIdType count) {
    for (vtkIdType i = 0; i < count; ++i) {
        double p[3];
        points->GetPoint(i, p);
        Append(key, p[0]);
        Append(key, p[1]);
        Append(key, p[2]);
    }
}

// The arc-length fraction of the polyline at fractional index x.
double ArcFraction(const std::vector<double>& cumulative, double x) {
    const double total = cumulative.back();
    const auto last = static_cast<double>(cumulative.size() - 1);
    // Coinciding points have no length to divide by, so the fraction falls back to the index.
    if (!(total > 0.0))
        return last > 0.0 ? x / last : 0.0;
    // Capping at the last interval keeps i + 1 in range when x is the last index. For lengths {0,
    // 1, 4}, x = 1.5 gives 1 + 0.5 * 3 = 2.5, hence 0.625; x = 2 uses interval 1 with weight 1 and
    // gives 1.
    const auto i = static_cast<std::size_t>(std::min(std::floor(x), last - 1.0));
    const double along = cumulative[i] + (x - static_cast<double>(i)) * (cumulative[i + 1] - cumulative[i]);
    return along / total;
}

// Entry i is the length from the first point to point i, so the last entry is the total. Needs at
// least one point.
std::vector<double> CumulativeLengths(vtkPoints* points) {
    std::vector<double> cumulative(static_cast<std::size_t>(points->GetNumberOfPoints()), 0.0);
    double previous[3];
    points->GetPoint(0, previous);
    for (vtkIdType i = 1; i < points->GetNumberOfPoints(); ++i) {
        double p[3];
        points->GetPoint(i, p);
        const double step = std::hypot(p[0] - previous[0], p[1] - previous[1], p[2] - previous[2]);
        cumulative[static_cast<std::size_t>(i)] = cumulative[static_cast<std::size_t>(i - 1)] + step;
        std::memcpy(previous, p, sizeof previous);
    }
    return cumulative;
}

// Relies on the checks in BuildSurfaceBand. Column i of level k is point k * n + i, and the
// texture coordinates and normals use the same order; rows counts the strips of cells, one fewer
// than the levels of points.
vtkSmartPointer<vtkPolyData> Build(int count, int rows, vtkPoints* reference, vtkPoints* stacked, int firstRow,
                                   int side, bool textureCoordinates, bool normals, bool closed, bool triangles) {
    const vtkIdType n = count;
    const vtkIdType levels = static_cast<vtkIdType>(rows) + 1;
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    points->SetNumberOfPoints(n * levels);
    // Every row repeats the stacked curve: read once.
    std::vector<std::array<double, 3>> column(static_cast<std::size_t>(n));
    for (vtkIdType i = 0; i < n; ++i)
        stacked->GetPoint(i, column[static_cast<std::size_t>(i)].data());
    for (vtkIdType k = 0; k < levels; ++k) {
        // Added to the curve's own z; firstRow = -2 with 3 rows gives rises of -2, -1, 0 and 1.
        const double rise = static_cast<double>(firstRow) + static_cast<double>(k);
        for (vtkIdType i = 0; i < n; ++i) {
            const std::array<double, 3>& p = column[static_cast<std::size_t>(i)];
            points->SetPoint(k * n + i, p[0], p[1], p[2] + rise);
        }
    }

    auto cells = vtkSmartPointer<vtkCellArray>::New();
    // A closed band has one more interval, joining the last column to the first through the
    // modulo. With n = 4, k = 1, i = 3 the corners are 7, 4, 8, 11.
    const vtkIdType intervals = closed ? n : n - 1;
    for (vtkIdType k = 0; k < rows; ++k) {
        for (vtkIdType i = 0; i < intervals; ++i) {
            const vtkIdType a = k * n + i;
            const vtkIdType b = k * n + (i + 1) % n;
            const vtkIdType c = b + n;
            const vtkIdType d = a + n;
            if (triangles) {
                // Both triangles share the diagonal a-c and keep the quad's winding.
                const vtkIdType first[3] = {a, b, c};
                const vtkIdType second[3] = {a, c, d};
                cells->InsertNextCell(3, first);
                cells->InsertNextCell(3, second);
            } else {
                const vtkIdType quad[4] = {a, b, c, d};
                cells->InsertNextCell(4, quad);
            }
        }
    }

    auto band = vtkSmartPointer<vtkPolyData>::New();
    band->SetPoints(points);
    band->SetPolys(cells);

    if (textureCoordinates) {
        const std::vector<double> cumulative = CumulativeLengths(reference);
        // Maps a column to a fractional index on the reference curve, whose point count may
        // differ: 5 reference points and 3 columns give 2, so the columns read indices 0, 2 and 4.
        const double scale = static_cast<double>(cumulative.size() - 1) / static_cast<double>(n - 1);
        auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
        coordinates->SetName("TextureCoordinates");
        coordinates->SetNumberOfComponents(2);
        coordinates->SetNumberOfTuples(n * levels);
        std::vector<double> fractions(static_cast<std::size_t>(n));
        for (vtkIdType i = 0; i < n; ++i)
            fractions[static_cast<std::size_t>(i)] = ArcFraction(cumulative, static_cast<double>(i) * scale);
        for (vtkIdType k = 0; k < levels; ++k) {
            const double v = static_cast<double>(k) / static_cast<double>(rows);
            for (vtkIdType i = 0; i < n; ++i)
                coordinates->SetTuple2(k * n + i, fractions[static_cast<std::size_t>(i)], v);
        }
        band->GetPointData()->SetTCoords(coordinates);
    }

    if (normals) {
        auto array = vtkSmartPointer<vtkFloatArray>::New();
        array->SetName("Normals");
        array->SetNumberOfComponents(3);
        array->SetNumberOfTuples(n * levels);
        // A negative side flips the normals, except when both curves are the same object.
        const double turn = side < 0 && stacked != reference ? -1.0 : 1.0;
        for (vtkIdType i = 0; i < n; ++i) {
            double before[3], after[3];
            // At the ends the missing neighbour is replaced by the point itself, giving a
            // one-sided difference.
            stacked->GetPoint(i > 0 ? i - 1 : i, before);
            stacked->GetPoint(i + 1 < n ? i + 1 : i, after);
            const double tx = after[0] - before[0];
            const double ty = after[1] - before[1];
            const double length = std::hypot(tx, ty);
            // The tangent in the xy plane turned by a right angle: (1, 0) gives (0, -1) when turn
            // is 1. Coinciding neighbours give a zero normal.
            const double nx = length > 0.0 ? turn * ty / length : 0.0;
            const double ny = length > 0.0 ? -turn * tx / length : 0.0;
            for (vtkIdType k = 0; k < levels; ++k)
                array->SetTuple3(k * n + i, nx, ny, 0.0);
        }
        band->GetPointData()->SetNormals(array);
    }
    return band;
}

} // namespace

// Returns false on unusable input and leaves the output untouched. The stacked curve may hold more
// points than pointsPerRow; the surplus is ignored.
bool BuildSurfaceBand(int pointsPerRow, int rows, vtkPoints* referencePoints, vtkPoints* stackedPoints, int firstRow,
                      int side, bool textureCoordinates, bool normals, bool closed, bool triangles, int cacheMebibytes,
                      bool useCache, bool& fromCache, bool& stored, vtkPolyData* output) {
    fromCache = false;
    stored = false;
    if (output == nullptr || referencePoints == nullptr || stackedPoints == nullptr || pointsPerRow < 2 || rows < 1 ||
        referencePoints->GetNumberOfPoints() < 2 || stackedPoints->GetNumberOfPoints() < pointsPerRow)
        return false;

    BandKey key;
    if (useCache) {
        // Keys the effect of side rather than its value, by the same condition as in Build, so
        // sides 1 and 2 share an entry.
        const int turned = side < 0 && stackedPoints != referencePoints ? 1 : 0;
        for (int value : {pointsPerRow, rows, firstRow, turned, textureCoordinates ? 1 : 0, normals ? 1 : 0,
                          closed ? 1 : 0, triangles ? 1 : 0})
            Append(key, value);
        // The reference count needs no entry of its own: with pointsPerRow in the key, the length
        // of the values fixes it.
        AppendPoints(key, referencePoints, referencePoints->GetNumberOfPoints());
        AppendPoints(key, stackedPoints, pointsPerRow);
        if (vtkSmartPointer<vtkPolyData> cached = BandCache::Instance().Find(key)) {
            output->ShallowCopy(cached);
            fromCache = true;
            return true;
        }
    }

    const vtkSmartPointer<vtkPolyData> band = Build(pointsPerRow, rows, referencePoints, stackedPoints, firstRow, side,
                                                    textureCoordinates, normals, closed, triangles);
    output->ShallowCopy(band);
    // A budget of zero or less still allows lookups but stores nothing. The cast comes before the
    // multiplication because 4096 MiB already exceeds 32 bits.
    if (useCache && cacheMebibytes > 0)
        stored = BandCache::Instance().Store(std::move(key), band,
                                             static_cast<std::uint64_t>(cacheMebibytes) * 1024u * 1024u);
    return true;
}

// Meshes already handed out stay valid, as they hold their own references to the arrays.
void ClearSurfaceBandCache() {
    BandCache::Instance().Clear(false);
}

int GetSurfaceBandCacheSize() {
    return BandCache::Instance().Size();
}

} // namespace VtkExtensionsAPI
