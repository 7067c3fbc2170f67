/*
 * Fits polynomials to arch points and thins point lists to fewer vertices. A caller picks the fit
 * axis first; the curve fit then swaps coordinates if needed, solves for coefficients, evaluates
 * them at whole-number abscissas and swaps back. The thinning walks the list in stretches,
 * shortening each until its points lie close to a straight line, with the mean, variance and
 * covariance giving that line's direction. Results are appended to the output lists, which are not
 * cleared first.
 */
#include "Visualization/Realist/ArchCurveFitting.h"

#include "Image/NxBuffer2D.h"

#include <vtkMath.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace AutoArch {

namespace {

constexpr double QuarterTurn = 1.570796325;
constexpr long ShortStretch = 10;

// Needs at least one value, since the sum is divided by the size.
double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

} // namespace

// Returns 1 to fit y over x and 0 to fit x over y, judging by the first and last point alone.
// Spans are rounded up before comparing and a tie goes to 1: 3.2 in x against 3.9 in y are both 4,
// so x is the abscissa. With fewer than two points the axis stays as it was.
bool ChooseFitAxis(const ArchPoints& points, int& axis) {
    if (points.size() < 2)
        return false;
    const ArchPoint& f = points.front();
    const ArchPoint& l = points.back();
    axis = std::ceil(std::fabs(f.y - l.y)) <= std::ceil(std::fabs(f.x - l.x)) ? 1 : 0;
    return true;
}

// Fits the points first .. first + count - 1 and appends the curve at each whole abscissa from a0
// to a1. Degrees other than 2 and 3 yield no values in PolyEval, so such a call can succeed
// without adding a point.
bool FitPolynomialCurve(const ArchPoints& points, int degree, int axis, int first, int offset, int a0, int a1,
                        int count, int width, int height, ArchPoints& out) {
    // The signs are checked first, so the conversions to size_t are exact and the sum can't
    // overflow as an int would.
    if (points.empty() || degree < 0 || first < 0 || count < 0 || a1 < a0 ||
        static_cast<std::size_t>(first) + static_cast<std::size_t>(count) > points.size())
        return false;
    ArchPoints samples;
    samples.reserve(static_cast<std::size_t>(count));
    for (int k = first; k < first + count; ++k) {
        const ArchPoint& p = points[static_cast<std::size_t>(k)];
        // For axis 0 the coordinates trade places, so the solver always sees the abscissa in x;
        // the result is swapped back below.
        samples.push_back(axis == 1 ? p : ArchPoint(p.y, p.x));
    }
    std::vector<double> coefficients;
    if (!PolyFit(count, degree, samples, coefficients))
        return false;
    std::vector<int> abscissas;
    for (long a = a0; a <= a1; ++a)
        abscissas.push_back(static_cast<int>(a));
    std::vector<double> values;
    PolyEval(degree, abscissas, values, coefficients);
    // The value's own abscissa goes with it, so that the curve lies where it was computed.
    const double valueLimit = (axis == 1 ? height : width) - 1;
    const int abscissaLimit = (axis == 1 ? width : height) - 1;
    for (std::size_t j = 0; j < values.size(); ++j) {
        const double v = values[j];
        const int a = abscissas[j];
        // Written as a negated condition so that a NaN is dropped too. With a height of 100 and
        // axis 1, a value of 99.0 stays and 99.2 goes. The abscissa is tested before the offset is
        // added.
        if (!(v >= 0.0 && v <= valueLimit && v > 0.5) || a < 0 || a > abscissaLimit)
            continue;
        const double at = static_cast<double>(a) + offset;
        out.push_back(axis == 1 ? ArchPoint(at, v) : ArchPoint(v, at));
    }
    return true;
}

// Least-squares fit with the highest power first: for degree 2, c[0] belongs to the square and
// c[2] is the constant. The coefficients are written just on success, so a failed fit leaves the
// caller's list as it was.
bool PolyFit(int count, int degree, const ArchPoints& samples, std::vector<double>& coefficients) {
    if (count <= 0 || degree < 0 || degree >= count || samples.size() < static_cast<std::size_t>(count))
        return false;
    const int terms = degree + 1;
    std::set<double> abscissas;
    for (int i = 0; i < count; ++i)
        abscissas.insert(samples[static_cast<std::size_t>(i)].x);
    // Repeated abscissas add no equation for a further term: samples at 1, 1 and 2 can't settle a
    // parabola's three coefficients.
    if (abscissas.size() < static_cast<std::size_t>(terms))
        return false;

    std::vector<std::vector<double>> rows(static_cast<std::size_t>(count), std::vector<double>(terms));
    std::vector<std::vector<double>> rhs(static_cast<std::size_t>(count), std::vector<double>(1));
    std::vector<double*> x(static_cast<std::size_t>(count)), y(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::vector<double>& row = rows[static_cast<std::size_t>(i)];
        // Filled from the constant term backwards, each power from the one after it: x = 3 with
        // degree 2 gives 9, 3, 1.
        row[static_cast<std::size_t>(degree)] = 1.0;
        for (int c = degree - 1; c >= 0; --c)
            row[static_cast<std::size_t>(c)] = row[static_cast<std::size_t>(c) + 1] * samples[static_cast<std::size_t>(i)].x;
        rhs[static_cast<std::size_t>(i)][0] = samples[static_cast<std::size_t>(i)].y;
        x[static_cast<std::size_t>(i)] = row.data();
        y[static_cast<std::size_t>(i)] = rhs[static_cast<std::size_t>(i)].data();
    }
    std::vector<std::vector<double>> solution(static_cast<std::size_t>(terms), std::vector<double>(1));
    // VTK takes arrays of row pointers. They point into the vectors above, which must not be
    // resized until the solution has been read.
    std::vector<double*> m(static_cast<std::size_t>(terms));
    for (int c = 0; c < terms; ++c)
        m[static_cast<std::size_t>(c)] = solution[static_cast<std::size_t>(c)].data();
    if (vtkMath::SolveLeastSquares(count, x.data(), terms, y.data(), 1, m.data(), 1) == 0)
        return false;
    std::vector<double> result;
    for (int c = 0; c < terms; ++c) {
        const double value = solution[static_cast<std::size_t>(c)][0];
        if (!std::isfinite(value))
            return false;
        result.push_back(value);
    }
    coefficients = result;
    return true;
}

// Appends one value per abscissa in the same order, which lets the curve fit pair them by index.
// For x = 2 and coefficients 1, 2, 3 the value is 4 + 4 + 3 = 11.
bool PolyEval(int degree, const std::vector<int>& abscissas, std::vector<double>& values,
              const std::vector<double>& c) {
    if ((degree != 2 && degree != 3) || c.size() < static_cast<std::size_t>(degree) + 1)
        return true;
    for (int a : abscissas) {
        const double x = a;
        values.push_back(degree == 2 ? x * c[0] * x + x * c[1] + c[2] : x * c[0] * x * x + x * c[1] * x + x * c[2] + c[3]);
    }
    return true;
}

bool KeepInsideCircle(const NxBuffer2D& image, const ArchPoints& points, ArchPoints& out) {
    const double cx = image.width / 2;
    const double cy = image.height / 2;
    const double radius = std::min(image.width, image.height) / 2;
    for (const ArchPoint& p : points) {
        const double d = std::sqrt((p.y - cy) * (p.y - cy) + (p.x - cx) * (p.x - cx));
        // Dropping the fraction admits points up to just under one pixel beyond the radius: in a
        // 100 x 80 image the radius is 40, so a distance of 40.9 passes and 41 does not.
        if (std::trunc(d) <= radius)
            out.push_back(p);
    }
    return true;
}

// Sample variance, divided by n - 1, hence at least two values. On failure the result is left
// unwritten.
bool Variance(const std::vector<double>& values, double& variance, int n, double mean) {
    if (n < 2 || values.size() < static_cast<std::size_t>(n))
        return false;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += (values[static_cast<std::size_t>(i)] - mean) * (values[static_cast<std::size_t>(i)] - mean);
    variance = sum / (n - 1);
    return true;
}

bool Covariance(double& covariance, const std::vector<double>& xs, const std::vector<double>& ys, double meanX,
                double meanY, int n) {
    if (n < 2 || xs.size() < static_cast<std::size_t>(n) || ys.size() < static_cast<std::size_t>(n))
        return false;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += (xs[static_cast<std::size_t>(i)] - meanX) * (ys[static_cast<std::size_t>(i)] - meanY);
    covariance = sum / (n - 1);
    return true;
}

// Keeps the points where stretches begin, plus the list's last point. The tolerance is compared
// with a mean squared distance, so 4 stands for about 2 pixels. Lists of up to three points never
// enter the loop and give just their last point.
bool SimplifyPolyline(const ArchPoints& points, double tolerance, ArchPoints& out) {
    const long n = static_cast<long>(points.size());
    if (n == 0)
        return false;
    std::vector<long> breaks{1};
    // The split's distance from the middle of a stretch carries over to the next split.
    long offset = 0;
    std::vector<double> xs, ys, a, b;
    while (breaks.back() < n - 2) {
        const long start = breaks.back();
        long end = n;
        for (;;) {
            // The stretch's own points, up to the list's last one.
            const long last = std::min(end, n - 1);
            // At least 2, because the end stays at or beyond start + 1. The variance and
            // covariance calls therefore can't fail, and their return values are ignored.
            const long m = last - start + 1;
            xs.clear();
            ys.clear();
            for (long k = start; k <= last; ++k) {
                xs.push_back(points[static_cast<std::size_t>(k)].x);
                ys.push_back(points[static_cast<std::size_t>(k)].y);
            }
            const double mx = Mean(xs), my = Mean(ys);
            double vx = 0.0, vy = 0.0, cv = 0.0;
            Variance(xs, vx, static_cast<int>(m), mx);
            Variance(ys, vy, static_cast<int>(m), my);
            Covariance(cv, xs, ys, mx, my, static_cast<int>(m));
            double thetaA = QuarterTurn, thetaB = QuarterTurn;
            // Equal variances would mean a division by zero, so the angles then keep their preset.
            if (vx != vy) {
                thetaB = 0.5 * std::atan(2.0 * cv / (vx - vy));
                thetaA = 0.5 * std::atan(2.0 * cv / (vy - vx));
            }
            a.clear();
            b.clear();
            double sumA = 0.0, sumB = 0.0;
            bool aAboveB = true;
            for (long k = 0; k < m; ++k) {
                const double dx = xs[static_cast<std::size_t>(k)] - mx, dy = ys[static_cast<std::size_t>(k)] - my;
                // Unless the variances are equal, one of a and b is the distance from the
                // stretch's main line and the other the position along it. Which is which depends
                // on the larger variance: for a vertical run dx is 0, so a is |dy| and b is 0.
                a.push_back(std::fabs(std::sin(thetaA) * dx + std::cos(thetaA) * dy));
                b.push_back(std::fabs(std::cos(thetaB) * dx + std::sin(thetaB) * dy));
                sumA += a.back() * a.back();
                sumB += b.back() * b.back();
                aAboveB = aAboveB && a.back() > b.back();
            }
            // Either mean square below the tolerance is enough, as the straight direction may be
            // in a or b. Stretches under ten points are accepted however bent they are.
            if (sumA / m < tolerance || sumB / m < tolerance || m < ShortStretch) {
                // The accepted end also starts the next stretch. It exceeds the previous break, so
                // the outer loop moves forward.
                breaks.push_back(end);
                break;
            }
            const std::vector<double>& u = aAboveB ? b : a;
            const long h = m / 2;
            double largest = 0.0;
            // Looks for the largest deviation in the second half, without the last point; the
            // first of equals wins. With start 1 and 20 points the search runs from 9 to 18. A
            // maximum at 14 sets the offset to 5, and the new end is 1 + 14 - 2 = 13.
            for (long k = h - 1; k <= m - 2; ++k) {
                if (u[static_cast<std::size_t>(k)] > largest) {
                    largest = u[static_cast<std::size_t>(k)];
                    offset = k - (h - 1);
                }
            }
            // Each split shortens the stretch and leaves it at least one segment: the repeat ends.
            end = std::max(std::min(start + (h - 1 + offset) - 2, end - 1), start + 1);
        }
    }
    // The last break closes the final stretch and may equal the list's size, so it is not used as
    // an index; the list's own last point takes its place.
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k)
        out.push_back(points[static_cast<std::size_t>(breaks[k])]);
    out.push_back(points.back());
    return true;
}

} // namespace AutoArch
