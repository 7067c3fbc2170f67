/*
 * Samples a volume along a curve into a flat image, one column per curve step and one row per
 * axial slice. BuildCurvedCutImage first brings the process-wide cache in line with the request,
 * then answers from it or resamples the curve, sizes the output and hands over to Cut. Cut works
 * out the read positions within a slice once, as taps, and applies them to row after row, since
 * rows differ only in their slice. The cache is one static object without a lock, so calls must
 * not overlap; only the rows of a single cut run in parallel.
 */
#include "Visualization/VolumeRendering/CurvedCutImage.h"

#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/ImageArrayPool.h"
#include "Visualization/VolumeRendering/PointsSignature.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkSMPTools.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>

namespace VtkExtensionsAPI {
namespace {

// The images already cut, and what they were cut from. A key is (volume, its modification time,
// position, thickness); the reference points, slices and projection mode hold for every entry.
struct Cache {
    using Key = std::tuple<const vtkImageData*, vtkMTimeType, int, std::uint32_t>;
    // The key's volume pointer holds no reference. The modification time beside it tells apart a
    // changed volume, or a new one at the same address, because the toolkit's time stamps come
    // from one increasing counter.
    std::map<Key, vtkSmartPointer<vtkImageData>> images;
    std::uint32_t signature = 0;
    std::vector<double> referencePoints;
    std::uint32_t projectionMode = 0;
    std::int32_t zStart = 0;
    std::uint32_t rowCount = 0;
    // Set while CleanupCaches sits in the clean-up registry, so that it is not entered twice.
    bool cleanupRegistered = false;

    static Cache& Instance() {
        static Cache cache;
        return cache;
    }
};

// The scalars go to ImageArrayPool while the entries still hold their images; clearing the map
// first would leave nothing to hand over.
void EmptyCache(Cache& cache) {
    for (auto& entry : cache.images)
        ImageArrayPool::GiveScalars(entry.second);
    cache.images.clear();
}

// Runs from the clean-up registry, which drops its functions on a run; resetting the flag makes
// the next build register again. The slices and projection mode may stay, as they matter only for
// entries and none are left.
void CleanupCaches() {
    Cache& cache = Cache::Instance();
    EmptyCache(cache);
    cache.referencePoints.clear();
    cache.signature = 0;
    cache.cleanupRegistered = false;
}

// Flattens the points to x, y, z triples for an exact comparison; null gives an empty list, the
// same as no points.
std::vector<double> Coordinates(vtkPoints* points) {
    std::vector<double> coordinates;
    const vtkIdType count = points != nullptr ? points->GetNumberOfPoints() : 0;
    coordinates.reserve(static_cast<std::size_t>(3 * count));
    for (vtkIdType i = 0; i < count; ++i) {
        double p[3];
        points->GetPoint(i, p);
        coordinates.insert(coordinates.end(), p, p + 3);
    }
    return coordinates;
}

struct Point2 {
    double x = 0.0;
    double y = 0.0;
};

// Where one sample is read in every axial slice: the offset of its voxel in a slice, the offsets of
// its neighbours at +x and +y (0 past the last column or row) and the bilinear weights.
struct Tap {
    // A tap left invalid is never read through; Cut takes 0 in its place.
    bool valid = false;
    std::ptrdiff_t offset = 0;
    std::ptrdiff_t dx = 0;
    std::ptrdiff_t dy = 0;
    double fx = 0.0;
    double fy = 0.0;
};

// Turns a position into offsets usable in any slice. In a slice 4 wide and 5 high, x = 2.25, y =
// 1.5 gives offset 1 * 4 + 2 = 6, dx = 1, dy = 4, fx = 0.25 and fy = 0.5.
Tap MakeTap(double x, double y, const int dimensions[3]) {
    Tap tap;
    // The test comes before the casts, so they see only values inside the slice; it is negated so
    // that NaN fails it too.
    if (!(x > 0.0 && x <= dimensions[0] - 1 && y > 0.0 && y <= dimensions[1] - 1))
        return tap;
    const auto ix = static_cast<std::ptrdiff_t>(x), iy = static_cast<std::ptrdiff_t>(y);
    tap.valid = true;
    tap.offset = iy * dimensions[0] + ix;
    // The step is 0 only for x exactly on the last column, where fx is 0 as well: the neighbour
    // has no weight, but Sample still reads it, so it must lie inside the slice. The same holds
    // for dy.
    tap.dx = ix + 1 < dimensions[0] ? 1 : 0;
    tap.dy = iy + 1 < dimensions[1] ? dimensions[0] : 0;
    tap.fx = x - static_cast<double>(ix);
    tap.fy = y - static_cast<double>(iy);
    return tap;
}

template <class T>
double Sample(const T* slice, const Tap& tap, bool interpolate) {
    const T* s = slice + tap.offset;
    if (!interpolate)
        return static_cast<double>(s[0]);
    const double fx = tap.fx, fy = tap.fy;
    return (1.0 - fx) * (1.0 - fy) * s[0] + fx * (1.0 - fy) * s[tap.dx] + (1.0 - fx) * fy * s[tap.dy] +
           fx * fy * s[tap.dy + tap.dx];
}

// The unit normals of the curve's segments, (y_c - y_next, x_next - x_c) / length, one per sample (the
// last takes the segment before it); a segment of zero length takes its nearest neighbour's normal.
std::vector<Point2> SegmentNormals(const std::vector<Point2>& samples) {
    const std::size_t count = samples.size();
    // Normals start as (0, 0) and stay so for a single sample or a curve whose samples all
    // coincide; every point across the slab then falls on the curve sample itself.
    std::vector<Point2> normals(count);
    std::vector<bool> known(count, false);
    for (std::size_t c = 0; count > 1 && c < count; ++c) {
        const std::size_t a = c + 1 < count ? c : c - 1;
        const double dx = samples[a + 1].x - samples[a].x, dy = samples[a + 1].y - samples[a].y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length > 0.0) {
            normals[c] = {-dy / length, dx / length};
            known[c] = true;
        }
    }
    for (std::size_t c = 0; c < count; ++c) {
        if (known[c])
            continue;
        // Searches outwards one sample at a time; at equal distance the earlier sample wins. Only
        // normals from the first pass count as known, so borrowed ones are not passed on.
        for (std::size_t d = 1; d < count; ++d) {
            if (c >= d && known[c - d]) {
                normals[c] = normals[c - d];
                break;
            }
            if (c + d < count && known[c + d]) {
                normals[c] = normals[c + d];
                break;
            }
        }
    }
    return normals;
}

// Drops the fraction towards zero, then limits to the type's range: for short, -3.9 becomes -3 and
// 40000.7 becomes 32767. Without the limit the cast of an out-of-range value would be undefined.
template <class T>
T ToScalar(double value) {
    constexpr double low = std::numeric_limits<T>::lowest(), high = std::numeric_limits<T>::max();
    return static_cast<T>(std::clamp(std::trunc(value), low, high));
}

// The sizes of one cut: columns, rows, slices from one row to the next, and taps per column of a
// thick cut.
struct Layout {
    int width = 0;
    int height = 0;
    int rowStep = 1;
    int samplesAcross = 1;
};

// T must match the scalar type of both images, as both are accessed through raw pointers. The
// output must already be allocated at width x height, and samples must hold width points.
template <class T>
void Cut(vtkImageData* output, vtkImageData* volume, const std::vector<Point2>& samples, const Layout& layout,
         const std::vector<double>& weights, const CurvedCutImageParameters& parameters, FilterProgress* progress) {
    int dimensions[3];
    volume->GetDimensions(dimensions);
    const T* voxels = static_cast<const T*>(volume->GetScalarPointer());
    T* pixels = static_cast<T*>(output->GetScalarPointer());
    const std::ptrdiff_t sliceSize = std::ptrdiff_t(dimensions[0]) * dimensions[1];
    const int width = layout.width, height = layout.height, q = layout.samplesAcross;
    const bool thick = parameters.Thickness > 1;
    const bool interpolate = parameters.Interpolate;

    // Where each column reads: the curve sample itself, or the points of its line across the curve.
    std::vector<Tap> taps;
    if (!thick) {
        taps.reserve(static_cast<std::size_t>(width));
        for (const Point2& s : samples)
            taps.push_back(MakeTap(s.x, s.y, dimensions));
    } else {
        const std::vector<Point2> normals = SegmentNormals(samples);
        const double step = parameters.ThicknessStep > 0.0f ? parameters.ThicknessStep : 1.0;
        const double half = parameters.Thickness / 2.0;
        // Taps lie column by column, q to a column; cutRow finds column c at c * q.
        taps.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(q));
        for (int c = 0; c < width; ++c)
            for (int k = 0; k < q; ++k) {
                // With Thickness 4 and step 1, q is 5 and half is 2, so the offsets along the
                // normal are 2, 1, 0, -1 and -2.
                const double along = half - k * step;
                taps.push_back(MakeTap(samples[c].x + along * normals[c].x, samples[c].y + along * normals[c].y,
                                       dimensions));
            }
    }
    double range[2] = {0.0, 0.0};
    // The volume's minimum is the value that entry 0 of the weight table stands for. It is fetched
    // here once, before the threads start.
    volume->GetPointData()->GetScalars()->GetRange(range, 0);
    const double minimum = range[0];
    // Mode 1 takes the maximum even when a weight table is given; any other mode means a weighted
    // mean with a table and a plain mean without one.
    const bool weighted = !weights.empty() && parameters.ProjectionMode != 1;
    const bool maximum = !weighted && parameters.ProjectionMode == 1;

    const auto cutRow = [&](int r) {
        // Computed in 64 bits, so a large start slice plus the row offset cannot wrap back into
        // the volume.
        const std::int64_t z = std::int64_t(parameters.ZStart) + std::int64_t(r) * layout.rowStep;
        T* out = pixels + std::ptrdiff_t(r) * width;
        if (z < 0 || z >= dimensions[2]) {
            std::fill(out, out + width, T(0));
            return;
        }
        const T* slice = voxels + z * sliceSize;
        if (!thick) {
            for (int c = 0; c < width; ++c)
                out[c] = taps[c].valid ? ToScalar<T>(Sample(slice, taps[c], interpolate)) : T(0);
            return;
        }
        for (int c = 0; c < width; ++c) {
            const Tap* line = taps.data() + std::size_t(c) * q;
            double value;
            if (weighted) {
                double sum = 0.0, weightSum = 0.0;
                for (int k = 0; k < q; ++k) {
                    // Points outside the volume enter as 0. If the volume's minimum is above 0,
                    // the test below drops them from the mean; otherwise they count with the
                    // weight for 0.
                    const double v = line[k].valid ? Sample(slice, line[k], interpolate) : 0.0;
                    if (v < minimum)
                        continue;
                    // With a minimum of -1000, a sample of -990.5 uses entry 9. Values below the
                    // minimum were skipped above, so the conversion to an unsigned index never
                    // sees a negative number; values past the table use its last weight.
                    const std::size_t index = static_cast<std::size_t>(v - minimum);
                    const double w = index < weights.size() ? weights[index] : weights.back();
                    sum += v * w;
                    weightSum += w;
                }
                // Weights that add up to practically nothing would make the division meaningless,
                // so the pixel takes the volume's minimum.
                value = std::fabs(weightSum) < 2.220446049250313e-16 ? minimum : sum / weightSum;
            } else if (maximum) {
                // From the lowest value, so that a column of negative samples keeps its largest.
                value = -std::numeric_limits<double>::infinity();
                for (int k = 0; k < q; ++k)
                    value = std::max(value, line[k].valid ? Sample(slice, line[k], interpolate) : 0.0);
            } else {
                double sum = 0.0;
                for (int k = 0; k < q; ++k)
                    sum += line[k].valid ? Sample(slice, line[k], interpolate) : 0.0;
                // Divides by all q points, including those outside the volume, which therefore
                // pull the mean towards 0.
                value = sum / q;
            }
            out[c] = ToScalar<T>(value);
        }
    };

    // Rows cut on all threads; with a progress sink in blocks, progress between them on the calling
    // thread.
    const int block = progress != nullptr ? 32 : std::max(height, 1);
    for (int first = 0; first < height; first += block) {
        const int last = std::min(first + block, height);
        // Each row writes only its own stretch of the output and reads shared data that no longer
        // changes, so the rows need no lock.
        vtkSMPTools::For(first, last, 1, [&](vtkIdType begin, vtkIdType end) {
            for (vtkIdType r = begin; r < end; ++r)
                cutRow(static_cast<int>(r));
        });
        if (progress != nullptr && last < height)
            progress->OnProgress(double(last) / height, nullptr);
    }
}

} // namespace

// Keeps the registration flag, unlike CleanupCaches: the function is still in the registry and
// must not be added again.
void ClearCurvedCutImageCache() {
    EmptyCache(Cache::Instance());
}

int GetCurvedCutImageCacheSize() {
    return static_cast<int>(Cache::Instance().images.size());
}

bool BuildCurvedCutImage(vtkImageData* output, vtkImageData* volume, vtkPoints* reference, vtkPoints* curve,
                         int position, const std::vector<double>& weights, const CurvedCutImageParameters& parameters,
                         FilterProgress* progress) {
    Cache& cache = Cache::Instance();
    // Done on each call because a run of the registry resets the flag.
    if (!cache.cleanupRegistered) {
        RegisterCleanupFunction(&CleanupCaches);
        cache.cleanupRegistered = true;
    }
    if (output == nullptr || volume == nullptr || curve == nullptr || curve->GetNumberOfPoints() < 1)
        return false;
    const int type = volume->GetScalarType();
    // Cut is instantiated for these two types alone and steps one value per voxel, hence the
    // single component.
    if ((type != VTK_SHORT && type != VTK_UNSIGNED_SHORT) || volume->GetNumberOfScalarComponents() != 1 ||
        volume->GetScalarPointer() == nullptr)
        return false;

    // The signature only samples the points: the points themselves decide.
    const std::uint32_t signature = ComputePointsSignature(reference);
    std::vector<double> referencePoints = Coordinates(reference);
    const bool thick = parameters.Thickness > 1;
    // A thin cut does not use the projection mode, so it neither compares nor stores it; a thin
    // request between two slabs leaves the slab images in place.
    const bool stale = signature != cache.signature || referencePoints != cache.referencePoints ||
                       (thick && parameters.ProjectionMode != cache.projectionMode) ||
                       parameters.ZStart != cache.zStart || parameters.RowCount != cache.rowCount;
    // The new state is stored even when this request bypasses the cache, and stale images go
    // before the lookup, so whatever the map holds belongs to the stored state.
    cache.signature = signature;
    cache.referencePoints = std::move(referencePoints);
    if (thick)
        cache.projectionMode = parameters.ProjectionMode;
    cache.zStart = parameters.ZStart;
    cache.rowCount = parameters.RowCount;
    if (stale)
        EmptyCache(cache);

    // Governs both lookup and storing; other requests are computed anew each time.
    const bool caching = parameters.Interpolate && parameters.ThicknessStep <= 1.0f && parameters.CurveStep <= 1.0f;
    const Cache::Key key{volume, volume->GetMTime(), position, parameters.Thickness};
    if (caching) {
        const auto found = cache.images.find(key);
        if (found != cache.images.end()) {
            // A deep copy keeps the caller's later writes out of the cached image. A hit returns
            // without any progress call.
            output->DeepCopy(found->second);
            return true;
        }
    }

    // The curve resampled every CurveStep points.
    const vtkIdType n = curve->GetNumberOfPoints();
    const double curveStep = parameters.CurveStep >= 1.0f ? parameters.CurveStep : 1.0;
    const auto wholeStep = static_cast<vtkIdType>(curveStep);
    Layout layout;
    layout.rowStep = static_cast<int>(std::floor(curveStep + 0.5));
    // Ten curve points at step 3 give 3 + 1 = 4 columns, at parameters 0, 3, 6 and 9; ten slices
    // give (10 + 2) / 3 = 4 rows.
    layout.width = static_cast<int>(static_cast<double>(n) / curveStep) + (n % wholeStep != 0 ? 1 : 0);
    layout.height = static_cast<int>((parameters.RowCount + layout.rowStep - 1) / layout.rowStep);
    const double thicknessStep = parameters.ThicknessStep > 0.0f ? parameters.ThicknessStep : 1.0;
    layout.samplesAcross = static_cast<int>(parameters.Thickness / thicknessStep);
    // An odd count is forced: thickness 3 at step 0.5 gives 6, raised to 7. It also lifts 0, from
    // a step larger than the thickness, to 1.
    if (layout.samplesAcross % 2 == 0)
        ++layout.samplesAcross;
    std::vector<Point2> samples(static_cast<std::size_t>(layout.width));
    for (int c = 0; c < layout.width; ++c) {
        const double t = c * curveStep;
        auto l = static_cast<vtkIdType>(t);
        // At or past the last point both ends of the interpolation are that point, so f has no
        // effect and the curve's end is repeated.
        l = std::min(l, n - 1);
        const vtkIdType next = std::min(l + 1, n - 1);
        double a[3], b[3];
        curve->GetPoint(l, a);
        curve->GetPoint(next, b);
        const double f = t - static_cast<double>(l);
        samples[c] = {a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1])};
    }

    // The output's samples are written anew, each one; they are kept when no other image shares them.
    vtkDataArray* scalars = output->GetPointData()->GetScalars();
    int dimensions[3];
    output->GetDimensions(dimensions);
    // Writing in place is allowed only if nothing else references the array and its type and size
    // fit exactly; otherwise another holder would see its pixels change.
    const bool reuse = scalars != nullptr && scalars->GetReferenceCount() == 1 && scalars->GetDataType() == type &&
                       scalars->GetNumberOfComponents() == 1 && dimensions[0] == layout.width &&
                       dimensions[1] == layout.height && dimensions[2] == 1 &&
                       scalars->GetNumberOfTuples() == vtkIdType(layout.width) * layout.height;
    if (!reuse) {
        output->Initialize();
        output->SetDimensions(layout.width, layout.height, 1);
        ImageArrayPool::AllocateScalars(output, type);
    }
    output->SetOrigin(0.0, 0.0, 0.0);
    // Spacing stretches the pixels so that the image keeps its extent at any step: 10 curve points
    // in 4 columns give 2.5.
    output->SetSpacing(layout.width > 0 ? double(n) / layout.width : 1.0,
                       layout.height > 0 ? double(parameters.RowCount) / layout.height : 1.0, 1.0);
    if (progress != nullptr)
        progress->OnProgress(0.0, nullptr);
    if (type == VTK_SHORT)
        Cut<short>(output, volume, samples, layout, weights, parameters, progress);
    else
        Cut<unsigned short>(output, volume, samples, layout, weights, parameters, progress);
    // The pixels were written through a raw pointer, which the toolkit does not notice by itself.
    output->Modified();
    if (progress != nullptr)
        progress->OnProgress(1.0, nullptr);
    if (caching) {
        // A copy of its own: later writes into the output do not reach the cache.
        auto copy = vtkSmartPointer<vtkImageData>::New();
        // Copies dimensions, origin and spacing but no pixels; those follow by memcpy. Both
        // accepted types are two bytes wide, so sizeof(short) serves either.
        copy->CopyStructure(output);
        ImageArrayPool::AllocateScalars(copy, type);
        const std::size_t bytes = std::size_t(layout.width) * std::size_t(layout.height) * sizeof(short);
        if (bytes > 0)
            std::memcpy(copy->GetScalarPointer(), output->GetScalarPointer(), bytes);
        cache.images[key] = copy;
    }
    return true;
}

} // namespace VtkExtensionsAPI
