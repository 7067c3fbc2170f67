/*
 * Bends a fixed 13-point arch template onto a volume. Compute runs the steps in order:
 * BuildTemplate fills the half curve, IntensityPercentile picks the value that fewer than 5 % of
 * the samples above 0 exceed, FindLandmarks sums the samples above it into projections and reads
 * three landmarks off them, and a thin-plate spline carries the mirrored template onto those. The
 * member arrays and m_Landmarks hand results from step to step, so each step relies on the earlier
 * ones having succeeded.
 */
#include "Visualization/Realist/TemplateArch.h"

#include "Image/NxBuffer2D.h"
#include "VisuCore/Events/FilterProgress.h"
#include "Volume/NxBuffer3D.h"

#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkThinPlateSplineTransform.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace AutoArch {

namespace {

// 95 %.
constexpr uint64_t PercentileNumerator = 19;
constexpr uint64_t PercentileDenominator = 20;
// The peak that ScaleToMax gives a projection. The two limits below are relative to it: 900 is
// about 22 % of the peak and 450 about 11 %.
constexpr double ScaledMaximum = 4098.0;
constexpr double BrightProjection = 900.0;
constexpr double BrightBand = 450.0;
constexpr int TemplateHalf = 7;

// The samples of a volume of 8- or 16-bit storage, slice by slice in the order given, as ints.
template <class Visit> bool ForEachSample(const NxBuffer3D& volume, int slice, Visit visit) {
    // Failure is found before the first visit, so false means that nothing of this slice was
    // counted.
    NxBuffer2D view;
    if (!volume.GetSlice(view, slice) || view.GetPlane(0) == nullptr)
        return false;
    // Any size other than 1 byte is read as 16 bits, so callers must have passed HasSamplesWeRead
    // first.
    const unsigned bytes = view.GetStorageBytes();
    for (int y = 0; y < view.height; ++y) {
        const unsigned char* row = view.GetPlane(0) + static_cast<std::size_t>(y) * view.GetPitch();
        for (int x = 0; x < view.width; ++x) {
            int v;
            if (bytes == 1)
                v = view.isUnsigned ? row[x] : reinterpret_cast<const int8_t*>(row)[x];
            else
                v = view.isUnsigned ? reinterpret_cast<const uint16_t*>(row)[x]
                                    : reinterpret_cast<const int16_t*>(row)[x];
            visit(x, y, v);
        }
    }
    return true;
}

// The positive dimensions matter beyond reading: FindLandmarks clamps columns to 0 .. X - 1 and
// takes addresses inside its arrays, which an empty axis would break.
bool HasSamplesWeRead(const NxBuffer3D* volume) {
    return volume != nullptr && volume->width > 0 && volume->height > 0 && volume->depth > 0 &&
           volume->channels == 1 && (volume->GetStorageBytes() == 1 || volume->GetStorageBytes() == 2);
}

double Largest(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

} // namespace

TemplateArch::TemplateArch(FilterProgress* progress) : m_Progress(progress) {}

TemplateArch::~TemplateArch() = default;

void TemplateArch::ReportProgress(double value) {
    if (m_Progress == nullptr)
        return;
    // The template warp runs to its end whatever the sink asks.
    bool cancel = false;
    m_Progress->OnProgress(value, &cancel);
}

bool TemplateArch::BuildTemplate() {
    try {
        // Point 0 keeps these zeros: it is the middle of the front, on the mirror axis, and is not
        // assigned below.
        m_TemplateX.assign(TemplateHalf, 0.0);
        m_TemplateY.assign(TemplateHalf, 0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::vector<double>& x = m_TemplateX;
    std::vector<double>& y = m_TemplateY;
    x[1] = 9.01019019019019;
    y[1] = -1.630934918844351;
    x[2] = 25.94;
    y[2] = -42.90657755114134;
    x[6] = 53.46688;
    y[6] = -99.36904740659095;
    // Points 3 to 5 round the corner between two circles of radius 15.
    const double alpha = std::atan(0.16992561596136638);
    const double beta = std::atan(0.35703417018385347);
    // The first circle has its centre at (h, A) and passes through point 2; the second has its
    // centre at (g, J). Here h is about 40.73 and g about 30.55.
    const double h = 15.0 * std::cos(alpha) + 25.94;
    const double A = 15.0 * std::sin(alpha) + y[2];
    const double g = 44.68 - 15.0 * std::cos(beta);
    const double J = -66.14852286961302 - 15.0 * std::sin(beta);
    // The factor 199 / 200 stops just short of the end of a stretch: going from 25.94 towards g
    // puts x[3] at about 30.53.
    x[3] = 25.94 + (g - 25.94) / 200.0 * 199.0;
    y[3] = A - std::sqrt(std::fabs(225.0 - (x[3] - h) * (x[3] - h)));
    // H is the first circle's height at x = g and K the second's at x = h. Point 4 lies on the
    // straight line joining them, at y of about -60.13.
    const double H = A - std::sqrt(std::fabs(225.0 - (g - h) * (g - h)));
    const double K = J + std::sqrt(std::fabs(225.0 - (h - g) * (h - g)));
    x[4] = g + (h - g) / 200.0 * 199.0;
    y[4] = H + (K - H) / (h - g) * (x[4] - g);
    x[5] = h + (44.68 - h) / 200.0 * 199.0;
    y[5] = J + std::sqrt(std::fabs(225.0 - (x[5] - g) * (x[5] - g)));
    return true;
}

bool TemplateArch::Compute(const NxBuffer3D* volume, ArchPoints& out) {
    if (volume == nullptr || !BuildTemplate())
        return false;
    const std::vector<double>& x = m_TemplateX;
    const std::vector<double>& y = m_TemplateY;
    vtkNew<vtkPoints> shape;
    vtkNew<vtkPoints> shapeLandmarks;
    ReportProgress(0.1);
    // The points form one walk along the arch: 6 to 1 mirrored to negative x, the middle, then 1
    // to 6, which makes 13. The sign of y flips because the template's y grows towards the front
    // while image rows grow away from it.
    for (int k = TemplateHalf - 1; k >= 1; --k)
        shape->InsertNextPoint(-x[k], -y[k], 0.0);
    shape->InsertNextPoint(x[0], y[0], 0.0);
    for (int k = 1; k < TemplateHalf; ++k)
        shape->InsertNextPoint(x[k], -y[k], 0.0);
    // These pair by index with the targets below: left end, middle, right end. Both lists must
    // keep the same order.
    shapeLandmarks->InsertNextPoint(-x[6], -y[6], 0.0);
    shapeLandmarks->InsertNextPoint(x[0], y[0], 0.0);
    shapeLandmarks->InsertNextPoint(x[6], -y[6], 0.0);
    ReportProgress(0.25);

    int threshold = 0;
    if (!IntensityPercentile(volume, threshold))
        return false;
    ReportProgress(0.55);
    if (!FindLandmarks(volume, threshold))
        return false;
    ReportProgress(0.85);

    const ArchLandmarks& l = m_Landmarks;
    vtkNew<vtkPoints> targets;
    targets->InsertNextPoint(l.leftX, l.bandRow, 0.0);
    targets->InsertNextPoint(l.apexX, l.apexRow, 0.0);
    targets->InsertNextPoint(l.rightX, l.bandRow, 0.0);
    vtkNew<vtkThinPlateSplineTransform> warp;
    warp->SetSourceLandmarks(shapeLandmarks);
    warp->SetTargetLandmarks(targets);
    warp->SetBasisToR();
    vtkNew<vtkPoints> bent;
    warp->TransformPoints(shape, bent);

    // Gathered apart from the output, so a non-finite coordinate at a late point still leaves the
    // caller's list untouched.
    ArchPoints points;
    for (vtkIdType k = 0; k < bent->GetNumberOfPoints(); ++k) {
        double p[3];
        bent->GetPoint(k, p);
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]))
            return false;
        points.emplace_back(p[0], p[1]);
    }
    out.insert(out.end(), points.begin(), points.end());
    ReportProgress(1.0);
    return true;
}

bool IntensityPercentile(const NxBuffer3D* volume, int& threshold) {
    if (!HasSamplesWeRead(volume))
        return false;
    const unsigned storageBits = volume->GetStorageBits();
    // The declared depth is held between 1 and the storage size, which bounds both the shift and
    // the table. Twelve bits give a largest value of 4095 unsigned and 2047 signed.
    const unsigned bits = std::min(std::max(volume->bits, 1u), storageBits);
    const long largestValue = volume->isUnsigned ? (1L << bits) - 1 : (1L << (bits - 1)) - 1;
    std::vector<uint64_t> counts;
    try {
        counts.assign(static_cast<std::size_t>(largestValue) + 1, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    long largest = 0;
    for (int z = 0; z < volume->depth; ++z) {
        // Negative samples (of a signed volume) and samples beyond the type's range have no counter.
        const bool ok = ForEachSample(*volume, z, [&](int, int, int v) {
            if (v < 0 || v > largestValue)
                return;
            ++counts[static_cast<std::size_t>(v)];
            largest = std::max<long>(largest, v);
        });
        if (!ok)
            return false;
    }
    // Counting starts at 1, so however many zeros the volume holds, they do not pull the
    // percentile down.
    uint64_t above = 0;
    for (long k = 1; k <= largest; ++k)
        above += counts[static_cast<std::size_t>(k)];
    // Nothing above 0: no share to walk (and no division by 0).
    if (above == 0)
        return false;
    // The share is compared in whole counts: a running sum of fractions would cross 95 % a value early
    // or late as its rounding goes.
    uint64_t running = 0;
    threshold = static_cast<int>(largest);
    for (long k = 1; k <= largest; ++k) {
        running += counts[static_cast<std::size_t>(k)];
        // This is running / above > 19 / 20 without division. With 200 samples above 0 the right
        // side is 3800: a running count of 190 gives exactly 3800 and does not pass, 191 gives
        // 3820 and does. At k = largest both counts are equal, so the test is met by then at the
        // latest.
        if (running * PercentileDenominator > above * PercentileNumerator) {
            threshold = static_cast<int>(k);
            break;
        }
    }
    return true;
}

// Works in place and stops at the shorter of the array and columns x rows. The negated comparison
// also turns away a NaN maximum. A maximum of 2049 doubles every value.
void ScaleToMax(std::vector<double>& values, int columns, int rows, double maximum) {
    if (!(maximum > 0.0) || columns <= 0 || rows <= 0)
        return;
    const double factor = ScaledMaximum / maximum;
    const std::size_t n = std::min(values.size(), static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < n; ++i)
        values[i] = factor * values[i];
}

// Each landmark has a fallback, so a volume with no sample above the threshold still succeeds:
// with X = 500 and Y = 600 the apex is (250, 300), the ends are columns 200 and 300, and the band
// row is 300.
bool TemplateArch::FindLandmarks(const NxBuffer3D* volume, int a) {
    if (!HasSamplesWeRead(volume))
        return false;
    const int X = volume->width, Y = volume->height, Z = volume->depth;
    const std::size_t x = static_cast<std::size_t>(X), y = static_cast<std::size_t>(Y),
                      z = static_cast<std::size_t>(Z);
    // U: the visits of the lower slices; T: all visits; R: per visit, sums along the rows; Q: per
    // visit, sums down the columns; R and Q over the rows of the back two thirds.
    std::vector<double> U, T, R, Q, rowSums, bandSums;
    try {
        U.assign(y * x, 0.0);
        T.assign(y * x, 0.0);
        R.assign(z * y, 0.0);
        Q.assign(z * x, 0.0);
        rowSums.assign(y, 0.0);
        bandSums.assign(y, 0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Visit i reads slice Z - 1 - i, so R and Q are indexed by visit, not by slice number. With Z
    // = 400, `lower` holds for visits 201 to 399, which are slices 198 down to 0.
    for (int i = 0; i < Z; ++i) {
        const bool lower = i > Z / 2;
        double* r = &R[static_cast<std::size_t>(i) * y];
        double* q = &Q[static_cast<std::size_t>(i) * x];
        const bool ok = ForEachSample(*volume, Z - 1 - i, [&](int column, int row, int v) {
            // Strictly above: samples equal to the threshold add nothing.
            if (v <= a)
                return;
            const std::size_t at = static_cast<std::size_t>(row) * x + static_cast<std::size_t>(column);
            T[at] += v;
            if (lower)
                U[at] += v;
            // With Y = 600 this takes rows 201 to 599, which keeps the front third out of R and Q.
            if (row > Y / 3) {
                r[row] += v;
                q[column] += v;
            }
        });
        if (!ok)
            return false;
    }
    // Scaling has to wait until all slices are summed. Each projection is divided by its own peak,
    // so the brightness limits below do not depend on the volume's intensities or slice count.
    ScaleToMax(U, X, Y, Largest(U));
    ScaleToMax(T, X, Y, Largest(T));
    ScaleToMax(R, Y, Z, Largest(R));
    ScaleToMax(Q, X, Z, Largest(Q));
    auto u = [&](int row, int column) { return U[static_cast<std::size_t>(row) * x + static_cast<std::size_t>(column)]; };

    ArchLandmarks l;
    // The front of the arch: the mean column of the front half, and the row above which 2 % lie.
    double weighted = 0.0, total = 0.0;
    for (int j = 0; j < X; ++j) {
        double column = 0.0;
        for (int row = 0; row < Y / 2; ++row)
            column += u(row, j);
        weighted += j * column;
        total += column;
    }
    l.apexX = total > 0.0 ? static_cast<int>(weighted / total) : X / 2;
    double grand = 0.0;
    for (int row = 0; row < Y; ++row) {
        for (int j = 0; j < X; ++j)
            rowSums[static_cast<std::size_t>(row)] += u(row, j);
        grand += rowSums[static_cast<std::size_t>(row)];
    }
    l.apexRow = Y / 2;
    double running = 0.0;
    // The test on the grand total keeps an empty projection from dividing by 0; the apex row then
    // stays at Y / 2. For a total of 100000, the first row whose running sum passes 2000 is taken.
    for (int row = 0; row < Y && grand > 0.0; ++row) {
        running += rowSums[static_cast<std::size_t>(row)];
        if (running / grand > 0.02) {
            l.apexRow = row;
            break;
        }
    }

    // The band of the arch's ends: where the bright rows of the visits around the middle lie.
    const int bandEnd = Z / 2 + 50 < Z ? Z / 2 + 50 : Z - 1;
    double rowWeight = 0.0, visitWeight = 0.0, bandWeight = 0.0;
    for (int j = Z / 4; j < bandEnd; ++j)
        for (int row = Y / 2; row < 3 * Y / 4; ++row) {
            const double v = R[static_cast<std::size_t>(j) * y + static_cast<std::size_t>(row)];
            // One pass yields two brightness-weighted means: the row becomes the band row, the
            // visit becomes the centre of the search for the ends.
            if (v >= BrightProjection) {
                rowWeight += v * row;
                visitWeight += v * j;
                bandWeight += v;
            }
        }
    l.bandRow = bandWeight > 0.0 ? static_cast<int>(rowWeight / bandWeight) : Y / 2;
    const int centreVisit = bandWeight > 0.0 ? static_cast<int>(visitWeight / bandWeight) : Z / 4;

    // The ends: the mean bright columns of either side in the visits around that centre.
    double leftWeighted = 0.0, leftTotal = 0.0, rightWeighted = 0.0, rightTotal = 0.0;
    for (int j = std::max(centreVisit - 100, 0); j < std::min(centreVisit + 100, Z - 1); ++j)
        for (int column = 0; column < X; ++column) {
            const double v = Q[static_cast<std::size_t>(j) * x + static_cast<std::size_t>(column)];
            if (v < BrightProjection)
                continue;
            // With X = 500 the left side takes columns 0 to 199 and the right side 300 to 499; the
            // columns between count for neither.
            if (column < 4 * X / 10) {
                leftWeighted += v * column;
                leftTotal += v;
            } else if (column >= 6 * X / 10) {
                rightWeighted += v * column;
                rightTotal += v;
            }
        }
    l.leftX = leftTotal > 0.0 ? static_cast<int>(leftWeighted / leftTotal) : 4 * X / 10;
    l.rightX = rightTotal > 0.0 ? static_cast<int>(rightWeighted / rightTotal) : 6 * X / 10;
    l.leftX = std::clamp(l.leftX, 0, X - 1);
    l.rightX = std::clamp(l.rightX, 0, X - 1);

    // The outer edges of the bright band on the band row of all visits.
    auto bright = [&](int column) {
        return T[static_cast<std::size_t>(l.bandRow) * x + static_cast<std::size_t>(column)] > BrightProjection;
    };
    int I = 0;
    bool leftFound = false;
    if (!bright(0))
        for (int column = 1; column <= l.leftX; ++column)
            if (bright(column)) {
                I = column;
                leftFound = true;
                break;
            }
    // Reached when column 0 is already bright or nothing bright lies up to the left end. The first
    // bright column from there towards the middle becomes both the edge and the end.
    if (!leftFound)
        for (int column = l.leftX; column < X / 2; ++column)
            if (bright(column)) {
                I = l.leftX = column;
                break;
            }
    int J = X - 1;
    for (int column = X - 1; column > l.rightX; --column)
        if (bright(column)) {
            J = column;
            break;
        }
    // J still at the border means that the last column itself is bright or that nothing bright
    // lies outside the right end, so the search goes inwards as on the left.
    if (J == X - 1)
        for (int column = l.rightX; column > X / 2; --column)
            if (bright(column)) {
                J = l.rightX = column;
                break;
            }
    // Ends that span most of the band move inwards.
    if (J > I && static_cast<double>(l.rightX - l.leftX) / (J - I) > 0.8) {
        const int inwards =
            static_cast<int>((l.rightX - l.leftX - static_cast<int>(0.8 * (J - I))) * 0.5);
        l.leftX += inwards;
        l.rightX -= inwards;
    }

    // A band row without bright samples between the ends moves below the first row that has some.
    const int from = std::max(l.leftX + 100, 0);
    const int to = std::min(l.rightX - 101, X - 1);
    for (int row = l.bandRow; row < Y; ++row)
        for (int column = from; column <= to; ++column)
            if (u(row, column) > BrightBand)
                bandSums[static_cast<std::size_t>(row)] += u(row, column);
    if (bandSums[static_cast<std::size_t>(l.bandRow)] == 0.0)
        for (int row = l.bandRow + 1; row < Y; ++row)
            if (bandSums[static_cast<std::size_t>(row)] > 0.0) {
                // If the band row is 300 and row 310 is the first with a sum, the band row becomes
                // 330.
                l.bandRow = row + 20;
                break;
            }
    // Stored last, so a failed call leaves the earlier landmarks in place.
    m_Landmarks = l;
    return true;
}

} // namespace AutoArch
