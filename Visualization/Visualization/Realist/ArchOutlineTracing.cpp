/*
 * Turns a mask into an open outline and finds centre points of a bright band. The hull of the
 * non-zero pixels is opened at its longest side and can be resampled to whole pixels, and samples
 * can be moved onto hull points. Band centres come from lines sampled along the normals of a point
 * list, where the side with the larger pixel sum is taken for the band. Curves are resampled
 * through splines over the arc length. Functions that fill `out` append to it without clearing it,
 * so earlier points stay in front.
 */
#include "Visualization/Realist/ArchOutlineTracing.h"

#include "Image/NxBuffer2D.h"

#include <vtkCardinalSpline.h>
#include <vtkCellArray.h>
#include <vtkIdList.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPointsProjectedHull.h>
#include <vtkPolyData.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace AutoArch {

namespace {

constexpr double QuarterTurn = 1.570796325;
constexpr double Turn = 6.2831853;
// The bounds, at odd multiples of 45 degrees, between the directions in which SampleLine steps
// along x and those in which it steps along y.
constexpr double EighthTurn = 0.7853981624999999;
constexpr double ThreeEighths = 2.3561944875;
constexpr double FiveEighths = 3.9269908125;
constexpr double SevenEighths = 5.4977871375;
constexpr int LeastBrightRun = 16;
constexpr double FarthestMatch = 1500.0;
constexpr double CurvePoints = 500.0;

// The counter-clockwise convex hull of the image's non-zero pixels, in the toolkit's order.
bool ConvexHull(const NxBuffer2D& image, ArchPoints& hull) {
    if (image.width <= 0 || image.height <= 0 || image.GetPlane(0) == nullptr)
        return false;
    vtkNew<vtkPointsProjectedHull> points;
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y < image.height; ++y)
            if (PixelAt(image, x, y) != 0.0)
                points->InsertNextPoint(x, y, 0.0);
    // The toolkit's scan reads past its arrays for a single point, which is its own hull.
    if (points->GetNumberOfPoints() < 2) {
        for (vtkIdType k = 0; k < points->GetNumberOfPoints(); ++k) {
            double p[3];
            points->GetPoint(k, p);
            hull.emplace_back(p[0], p[1]);
        }
        return true;
    }
    const int n = points->GetSizeCCWHullZ();
    if (n <= 0)
        return true;
    std::vector<double> xy(static_cast<std::size_t>(n) * 2);
    const int got = points->GetCCWHullZ(xy.data(), n);
    for (int i = 0; i < got && i < n; ++i)
        hull.emplace_back(xy[2 * i], xy[2 * i + 1]);
    return true;
}

// A spline of each coordinate on the running arc length; the length, or -1 when there are fewer than
// two points.
double FitSplines(const std::vector<ArchPoint>& points, vtkCardinalSpline* x, vtkCardinalSpline* y) {
    if (points.size() < 2)
        return -1.0;
    x->RemoveAllPoints();
    y->RemoveAllPoints();
    double t = 0.0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The points (0, 0), (3, 4), (3, 10) get the parameters 0, 5 and 11. A repeated point adds
        // no length and shares its predecessor's parameter.
        if (k > 0)
            t += Distance(points[k - 1], points[k]);
        x->AddPoint(t, points[k].x);
        y->AddPoint(t, points[k].y);
    }
    return t;
}

bool Inside(const ArchPoint& p, int width, int height) {
    return p.x > 0 && p.x < width && p.y > 0 && p.y < height;
}

// The points of a sampled line strictly inside the image, and the sum of the pixels under them.
double InsideSamples(const NxBuffer2D& image, ArchPoints& line) {
    // The line itself is shortened: ProfileAlongNormals takes its new size as the reach of the
    // final profile.
    line.erase(std::remove_if(line.begin(), line.end(),
                              [&image](const ArchPoint& p) { return !Inside(p, image.width, image.height); }),
               line.end());
    double sum = 0.0;
    for (const ArchPoint& p : line)
        sum += PixelAt(image, p.x, p.y);
    return sum;
}

} // namespace

double PixelAt(const NxBuffer2D& image, double x, double y) {
    // Compared as doubles first: a point far outside (or not a number) never reaches an integer.
    if (!(x > -1.0 && x < image.width && y > -1.0 && y < image.height))
        return 0.0;
    // Cuts toward zero, so 2.9 reads column 2 and -0.5 reads column 0.
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    if (ix < 0 || iy < 0 || ix >= image.width || iy >= image.height || image.GetPlane(0) == nullptr)
        return 0.0;
    const unsigned char* row = image.GetPlane(0) + static_cast<std::size_t>(iy) * image.GetPitch();
    switch (image.GetStorageBytes()) {
    case 1:
        return image.isUnsigned ? row[ix] : reinterpret_cast<const int8_t*>(row)[ix];
    case 2:
        return image.isUnsigned ? reinterpret_cast<const uint16_t*>(row)[ix]
                                : reinterpret_cast<const int16_t*>(row)[ix];
    case 4:
        return image.isUnsigned ? reinterpret_cast<const uint32_t*>(row)[ix]
                                : reinterpret_cast<const int32_t*>(row)[ix];
    default:
        return 0.0;
    }
}

double Distance(const ArchPoint& a, const ArchPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

bool SamePoint(const ArchPoint& a, const ArchPoint& b) {
    return std::fabs(a.x - b.x) < 2.220446e-16 && std::fabs(a.y - b.y) < 2.220446e-16;
}

bool ArchOutline(const NxBuffer2D& mask, ArchPoints& out) {
    ArchPoints h;
    if (!ConvexHull(mask, h) || h.size() < 2)
        return false;
    const std::size_t n = h.size();
    double largestX = 0.0, largestY = 0.0;
    std::size_t r = 0, s = 0;
    // The hull bridges the open side of an arch with one long edge; the edge with the largest
    // extent along x or along y is taken for it.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double dx = std::fabs(h[k + 1].x - h[k].x);
        const double dy = std::fabs(h[k + 1].y - h[k].y);
        if (dx > largestX) {
            largestX = dx;
            r = k;
        }
        if (dy > largestY) {
            largestY = dy;
            s = k;
        }
    }
    const std::size_t e = largestX >= largestY ? r : s;
    ArchPoints outline;
    // Edge e is left out together with both its end points. For 8 hull points and e = 3 the
    // outline is 5, 6, 7, 0, 1, 2, one open run. A hull of two points leaves nothing, and the
    // result is still true.
    for (std::size_t k = e + 2; k < n; ++k)
        outline.push_back(h[k]);
    for (std::size_t k = 0; k < e; ++k)
        outline.push_back(h[k]);
    // A list whose last point lies left of its second is turned round. With two points both are
    // the same one, and the order stays.
    if (outline.size() >= 2 && outline.back().x < outline[1].x)
        std::reverse(outline.begin(), outline.end());
    out.insert(out.end(), outline.begin(), outline.end());
    return true;
}

bool ResampleOutline(const ArchPoints& outline, int width, int height, ArchPoints& out) {
    vtkNew<vtkCardinalSpline> xs;
    vtkNew<vtkCardinalSpline> ys;
    const double length = FitSplines(outline, xs, ys);
    if (!(length > 0.0))
        return false;
    // The samples lie at 1 .. the rounded length, so the start point at 0 is left out. For a
    // length of 10.6 the last one is at 11, where the spline holds its end value.
    const long n = static_cast<long>(std::floor(length + 0.5)) + 1;
    ArchPoints samples;
    for (long j = 1; j < n; ++j) {
        const double x = std::floor(xs->Evaluate(static_cast<double>(j)) + 0.5);
        const double y = std::floor(ys->Evaluate(static_cast<double>(j)) + 0.5);
        if (x >= 0 && x < width && y >= 0 && y < height)
            samples.emplace_back(x, y);
    }
    // Samples one unit apart can round to the same pixel, as (2.6, 5) and (3.4, 5) both become (3,
    // 5). Only neighbours in the list are compared, so a pixel visited again later stays.
    for (std::size_t k = 0; k < samples.size(); ++k)
        if (k == 0 || !SamePoint(samples[k], samples[k - 1]))
            out.push_back(samples[k]);
    return true;
}

bool HullPoints(const NxBuffer2D& image, ArchPoints& out) {
    ArchPoints h;
    if (!ConvexHull(image, h) || h.size() <= 1)
        return false;
    for (std::size_t k = 1; k < h.size(); ++k)
        if (h[k].x > 0 && h[k].x < image.width - 1 && h[k].y > 0 && h[k].y < image.height - 1)
            out.push_back(h[k]);
    return true;
}

bool MatchToHull(const ArchPoints& hull, const NxBuffer2D& image, const ArchPoints& samples, ArchPoints& out) {
    if (hull.empty())
        return false;
    ArchPoints nearest;
    nearest.reserve(samples.size());
    for (const ArchPoint& sample : samples) {
        std::size_t best = 0;
        // Only a nearer point replaces the first candidate: a sample with no hull point nearer
        // than 1500 is matched to hull point 0.
        double bestDistance = FarthestMatch;
        for (std::size_t k = 0; k < hull.size(); ++k) {
            const double d = Distance(hull[k], sample);
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        nearest.push_back(hull[best]);
    }
    // A match is kept only when the next one differs in both x and y, which drops repeats and
    // steps parallel to an axis. The matches (10, 50), (10, 50), (14, 47), (20, 47) leave just
    // (10, 50). The last match has no successor and is not appended.
    for (std::size_t i = 0; i + 1 < nearest.size(); ++i) {
        const ArchPoint& p = nearest[i];
        const ArchPoint& q = nearest[i + 1];
        if (p.x != q.x && p.y != q.y && Inside(p, image.width, image.height) && Inside(q, image.width, image.height))
            out.push_back(p);
    }
    return true;
}

bool TraceBandCentres(const ArchPoints& points, const NxBuffer2D& image, ArchPoints& out) {
    ArchPoints centres;
    // Looks up to 200 steps to either side, starting at the point itself.
    if (!ProfileAlongNormals(points, 200, 0, image, centres))
        return false;
    for (const ArchPoint& c : centres)
        if (c.x >= 1 && c.x < image.width && c.y >= 1 && c.y < image.height)
            out.push_back(c);
    return true;
}

bool ProfileAlongNormals(const ArchPoints& points, int reach, int offset, const NxBuffer2D& image,
                         ArchPoints& out) {
    if (points.size() < 2 || image.GetPlane(0) == nullptr)
        return false;
    ArchPoints centres;
    centres.reserve(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        double theta = 0.0;
        SegmentNormalAngle(points, i, theta);
        const ArchPoint& p = points[i];
        ArchPoints forward, backward;
        SampleLine(p.x, p.y, theta, reach, offset, forward);
        SampleLine(p.x, p.y, theta, offset, reach, backward);
        const double forwardSum = InsideSamples(image, forward);
        const double backwardSum = InsideSamples(image, backward);

        ArchPoints profile;
        bool backwards = false;
        if (forwardSum + backwardSum != 0.0) {
            backwards = backwardSum > forwardSum;
            // Sampled anew with as many steps as stayed inside the image, so that the profile does
            // not run on past the border.
            if (backwards)
                SampleLine(p.x, p.y, theta, offset, static_cast<int>(backward.size()) - 1, profile);
            else
                SampleLine(p.x, p.y, theta, static_cast<int>(forward.size()) - 1, offset, profile);
        }
        // With both sides dark the point alone is the profile, too short to give a centre.
        if (profile.empty()) {
            profile.push_back(p);
            backwards = false;
        }
        const std::size_t bright = static_cast<std::size_t>(
            std::count_if(profile.begin(), profile.end(),
                          [&image](const ArchPoint& q) { return PixelAt(image, q.x, q.y) > 0.0; }));
        // (0, 0) stands for no centre and is dropped by the last loop, so the result can be
        // shorter than the input and its indices need not match those of `points`.
        ArchPoint centre(0.0, 0.0);
        // The bright samples are only counted and need not be adjacent. In a forward profile 20 of
        // them give index 10, the middle of a band that begins at the point.
        if (bright >= static_cast<std::size_t>(LeastBrightRun)) {
            // A backward profile ends at the point: its middle is counted from that end.
            const std::size_t index = backwards ? profile.size() - bright / 2 + 1 : bright / 2;
            if (index < profile.size())
                centre = profile[index];
        }
        centres.push_back(centre);
    }
    for (const ArchPoint& c : centres)
        if (c.x != 0.0 && c.y != 0.0)
            out.push_back(c);
    return true;
}

bool SegmentNormalAngle(const ArchPoints& points, std::size_t i, double& angle) {
    // A segment along +x gives a normal toward +y. For the last point, which starts no segment,
    // the angle stays as the caller set it.
    if (i + 1 < points.size())
        angle = std::atan2(points[i + 1].y - points[i].y, points[i + 1].x - points[i].x) + QuarterTurn;
    return true;
}

bool SampleLine(double x0, double y0, double angle, int forward, int backward, ArchPoints& out) {
    // Brings the angle into one turn, as normals can be negative: -90 degrees becomes 270.
    const double a = angle - std::floor(angle / Turn) * Turn;
    const double c = std::tan(a);
    const double d = y0 - c * x0;
    const long count = static_cast<long>(forward) + backward + 1;
    // Sample number `backward` is the point itself. Steps are one pixel along the axis the line
    // follows more closely, so samples lie 1 to about 1.41 apart. From (50, 30) at 90 degrees,
    // with 3 forward and 1 backward, y runs 29 .. 33 at an x of about 50.
    for (long k = 0; k < count; ++k) {
        double x, y;
        if (a <= EighthTurn) {
            x = x0 - backward + k;
            y = c * x + d;
        } else if (a <= ThreeEighths) {
            // Near the vertical the tangent is huge; dividing by it keeps x close to x0.
            y = y0 - backward + k;
            x = (y - d) / c;
        } else if (a <= FiveEighths) {
            x = x0 + backward - k;
            y = c * x + d;
        } else if (a <= SevenEighths) {
            y = y0 + backward - k;
            x = (y - d) / c;
        } else {
            x = x0 - backward + k;
            y = c * x + d;
        }
        out.emplace_back(x, y);
    }
    return true;
}

bool ResampleCurve(const ArchPoints& points, ArchPoints& out) {
    vtkNew<vtkPoints> input;
    for (const ArchPoint& p : points)
        input->InsertNextPoint(p.x, p.y, 0.0);
    vtkNew<vtkPolyData> polyline;
    ResampleUnitSpacing(input, polyline);
    vtkPoints* resampled = polyline->GetPoints();
    const vtkIdType m = resampled != nullptr ? resampled->GetNumberOfPoints() : 0;
    if (m == 0)
        return false;
    // Keeps every step-th point, aiming at 500: 1300 points give 2.6, rounded to a step of 3, and
    // 434 points. Up to 749 points all are kept.
    const vtkIdType step = std::max<vtkIdType>(1, static_cast<vtkIdType>(static_cast<double>(m) / CurvePoints + 0.5));
    for (vtkIdType k = 0; k < m; k += step) {
        double p[3];
        resampled->GetPoint(k, p);
        out.emplace_back(p[0], p[1]);
    }
    return true;
}

bool ResampleUnitSpacing(vtkPoints* points, vtkPolyData* polyline) {
    if (points == nullptr || polyline == nullptr || points->GetNumberOfPoints() < 2)
        return false;
    std::vector<ArchPoint> current;
    for (vtkIdType k = 0; k < points->GetNumberOfPoints(); ++k) {
        double p[3];
        points->GetPoint(k, p);
        current.emplace_back(p[0], p[1]);
    }
    vtkNew<vtkCardinalSpline> xs;
    vtkNew<vtkCardinalSpline> ys;
    // Twice: the first pass's arc length is along the polygon, the second's along the smooth curve.
    for (int pass = 0; pass < 2; ++pass) {
        const double length = FitSplines(current, xs, ys);
        // A curve shorter than one unit is left with a single point by the first pass, so the
        // second finds no length and fails.
        if (!(length > 0.0))
            return false;
        // Rounded down, so that no sample lies past the end: a length of 10.6 gives 11 points at 0
        // .. 10, the last one 0.6 short of the end.
        const long n = static_cast<long>(std::floor(length)) + 1;
        std::vector<ArchPoint> next;
        next.reserve(static_cast<std::size_t>(n));
        for (long j = 0; j < n; ++j)
            next.emplace_back(xs->Evaluate(static_cast<double>(j)), ys->Evaluate(static_cast<double>(j)));
        current.swap(next);
    }
    vtkNew<vtkPoints> resampled;
    vtkNew<vtkIdList> line;
    for (const ArchPoint& p : current)
        line->InsertNextId(resampled->InsertNextPoint(p.x, p.y, 0.0));
    vtkNew<vtkCellArray> lines;
    lines->InsertNextCell(line);
    polyline->SetPoints(resampled);
    polyline->SetLines(lines);
    return true;
}

} // namespace AutoArch
