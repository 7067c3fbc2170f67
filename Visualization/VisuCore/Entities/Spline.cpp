/*
 * Fits the control points with three cubic splines, one per coordinate, over a common parameter t,
 * and samples the curve into a line. Spline::Sample makes a sampler for the call; its SetLine
 * clears the coordinate splines, lets the sampler's AddKnot choose t for each point and computes
 * the fit, which has to happen before the sampler's own Sample evaluates at even steps of t. The
 * control points sit in a Line, so copies of a spline share them until Read gives one of them a
 * new line.
 */
#include "VisuCore/Entities/Spline.h"

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/EntityXml.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Visualization::Entities {

namespace {

// A cubic spline of one coordinate over knot parameters t, with zero first derivative at both ends.
class CubicSpline1D {
public:
    void Clear() {
        m_Knots.clear();
        m_Coefficients.clear();
    }

    size_t Size() const { return m_Knots.size(); }

    // Knots must arrive with strictly increasing t, because Compute divides by their distances.
    void AddKnot(double t, double value) { m_Knots.push_back({t, value}); }

    // The first derivatives m_k solve the tridiagonal system of the fit (m_0 = m_n-1 = 0), then each
    // interval gets its Hermite polynomial; the last knot extends the last interval's.
    void Compute() {
        const size_t n = m_Knots.size();
        m_Coefficients.assign(n, {0.0, 0.0, 0.0, 0.0});
        if (n < 2)
            return;
        std::vector<double> slope(n, 0.0);
        if (n > 2) {
            // Forward elimination over the interior knots 1 .. n-2, then back substitution.
            std::vector<double> diagonal(n, 0.0);
            std::vector<double> upper(n, 0.0);
            std::vector<double> right(n, 0.0);
            for (size_t k = 1; k + 1 < n; ++k) {
                const double hk = T(k) - T(k - 1);
                const double hk1 = T(k + 1) - T(k);
                const double lower = hk1;
                // Both interval lengths are positive, so the diagonal exceeds the sum of its
                // neighbours and elimination needs no pivoting.
                diagonal[k] = 2.0 * (hk + hk1);
                upper[k] = hk;
                right[k] = 3.0 * (hk1 * (Y(k) - Y(k - 1)) / hk + hk * (Y(k + 1) - Y(k)) / hk1);
                // Knot 1 has nothing to eliminate, as its left neighbour's slope is the fixed 0.
                if (k > 1) {
                    const double factor = lower / diagonal[k - 1];
                    diagonal[k] -= factor * upper[k - 1];
                    right[k] -= factor * right[k - 1];
                }
            }
            for (size_t k = n - 2; k >= 1; --k) {
                // Starts from slope[n - 1] = 0, the fixed end. Knots t = 0, 1, 2 with values 0, 1,
                // 2 give right = 6 and diagonal = 4, so slope[1] = 1.5.
                slope[k] = (right[k] - upper[k] * slope[k + 1]) / diagonal[k];
                if (k == 1)
                    break;
            }
        }
        for (size_t k = 0; k + 1 < n; ++k) {
            const double h = T(k + 1) - T(k);
            const double dy = Y(k + 1) - Y(k);
            // Powers of the distance from the left knot; the last two make the piece meet the next
            // knot's value and slope. In the example above, interval 0 gets {0, 0, 1.5, -0.5},
            // which is 1 at distance 1 with slope 1.5.
            m_Coefficients[k] = {Y(k), slope[k], 3.0 * dy / (h * h) - (slope[k + 1] + 2.0 * slope[k]) / h,
                                 -2.0 * dy / (h * h * h) + (slope[k + 1] + slope[k]) / (h * h)};
        }
        const auto& last = m_Coefficients[n - 2];
        const double h = T(n - 1) - T(n - 2);
        m_Coefficients[n - 1] = {Y(n - 1), slope[n - 1], last[2] + 3.0 * last[3] * h, last[3]};
    }

    double Evaluate(double t) const {
        const size_t n = m_Knots.size();
        if (n < 2)
            return 0.0;
        // Rounding in a sampler's k * step can pass the last knot; the limit keeps such a t on the
        // curve.
        t = std::clamp(t, T(0), T(n - 1));
        size_t low = 0;
        size_t high = n - 1;
        // Halves the range until low and high are neighbours. With knots 0, 1, 2, 3 and t = 1.5 it
        // ends at low = 1, so d = 0.5; t on the last knot ends in the last interval.
        while (n > 2 && high - low > 1) {
            const size_t middle = (low + high) / 2;
            (t <= T(middle) ? high : low) = middle;
        }
        const auto& c = m_Coefficients[low];
        const double d = t - T(low);
        return ((c[3] * d + c[2]) * d + c[1]) * d + c[0];
    }

    double LastT() const { return m_Knots.empty() ? 0.0 : m_Knots.back().t; }

private:
    struct Knot {
        double t;
        double value;
    };
    double T(size_t k) const { return m_Knots[k].t; }
    double Y(size_t k) const { return m_Knots[k].value; }

    std::vector<Knot> m_Knots;
    std::vector<std::array<double, 4>> m_Coefficients;
};

} // namespace

class Spline::Pimpl {
public:
    // Fills the coordinate splines from a line and samples them.
    class SplineSampler : public NotCopyable {
    public:
        // Clears first because length sampling fills one sampler twice; the fit waits for the last
        // knot, since the slopes depend on one another.
        virtual void SetLine(const Line& line) {
            for (CubicSpline1D& spline : m_Splines)
                spline.Clear();
            for (int i = 0; i < line.GetNumberOfPoints(); ++i)
                AddKnot(line, i, line.GetPoint(i));
            for (CubicSpline1D& spline : m_Splines)
                spline.Compute();
        }
        virtual void AddKnot(const Line& line, int index, const Vector3d& point) = 0;
        virtual void Sample(Line& out) const = 0;

    protected:
        // A knot that does not advance the parameter would make an interval of no length: it is left
        // out.
        void PutKnot(double t, const Vector3d& point) {
            // One check serves the three axes, which get the same t. Chord lengths 0, 3, 3, 7
            // leave three knots.
            if (m_Splines[0].Size() > 0 && !(t > m_Splines[0].LastT()))
                return;
            for (int axis = 0; axis < 3; ++axis)
                m_Splines[size_t(axis)].AddKnot(t, point[axis]);
        }
        size_t KnotCount() const { return m_Splines[0].Size(); }
        Vector3d At(double t) const {
            return {m_Splines[0].Evaluate(t), m_Splines[1].Evaluate(t), m_Splines[2].Evaluate(t)};
        }

    private:
        std::array<CubicSpline1D, 3> m_Splines;
    };

    // Knots at t = index: each control interval gets the same number of points.
    class CountSplineSampler : public SplineSampler {
    public:
        explicit CountSplineSampler(double pointsPerInterval) : m_PointsPerInterval(pointsPerInterval) {}
        void AddKnot(const Line&, int index, const Vector3d& point) override { PutKnot(index, point); }
        void Sample(Line& out) const override {
            // Gives the caller's handle a new body, so other handles of the old one keep their
            // points.
            out = Line();
            const size_t n = KnotCount();
            if (n < 2)
                return;
            // Rounds to a whole number, 2.5 to 3; a NaN fails the comparison and takes the 30.
            const double perInterval =
                m_PointsPerInterval >= 1.0 ? std::floor(m_PointsPerInterval + 0.5) : 30.0;
            // Three control points at 4 per interval give 4 * 2 + 1 = 9 points, 0.25 apart in t,
            // so k = 4 falls on the middle control point.
            const long count = long(perInterval) * long(n - 1) + 1;
            const double step = double(n - 1) / double(count - 1);
            for (long k = 0; k < count; ++k)
                out.AddPoint(At(double(k) * step));
        }

    private:
        double m_PointsPerInterval;
    };

    // Knots at the chord length up to each point: points fall evenly along the curve.
    class LengthSplineSampler : public SplineSampler {
    public:
        LengthSplineSampler(double length, double density) : m_Length(length), m_Density(density) {}
        void SetLength(double length) { m_Length = length; }
        void SetDensity(double density) { m_Density = density; }
        void AddKnot(const Line& line, int index, const Vector3d& point) override {
            PutKnot(line.GetLength(0, index), point);
        }
        void Sample(Line& out) const override {
            out = Line();
            if (!(m_Length > 0.0))
                return;
            // Length 10.3 at density 2 rounds 20.6 to 21 intervals, so the step becomes about 0.49
            // and the 22 points include both ends.
            const double count = std::floor(m_Length * m_Density + 0.5);
            if (!(count > 0.0))
                return;
            const double step = m_Length / count;
            for (long k = 0; k <= long(count); ++k)
                out.AddPoint(At(double(k) * step));
        }

    private:
        double m_Length;
        double m_Density;
    };
};

Spline::Spline() = default;

Spline::Spline(const Spline& other) = default;

Spline& Spline::operator=(const Spline& other) = default;

Spline::~Spline() = default;

Line Spline::GetControlLine() const {
    return m_Control.Clone();
}

bool Spline::IsEmpty() const {
    return m_Control.IsEmpty();
}

int Spline::GetNumberOfPoints() const {
    return m_Control.GetNumberOfPoints();
}

void Spline::AddPoint(const Vector3d& point) {
    m_Control.AddPoint(point);
}

void Spline::SetPoint(int index, const Vector3d& point) {
    // PointAt checks the index before the write; the change also reaches copies sharing these
    // control points.
    m_Control.PointAt(index) = point;
}

void Spline::RemovePoint(int index) {
    m_Control.RemovePoint(index);
}

void Spline::Clear() {
    m_Control.Clear();
}

void Spline::Translate(const Vector3d& offset) {
    m_Control.Translate(offset);
}

void Spline::Sample(Line& out, int mode, double parameter) const {
    switch (mode) {
    case CountSampling: {
        Pimpl::CountSplineSampler sampler(parameter);
        sampler.SetLine(m_Control);
        sampler.Sample(out);
        break;
    }
    case LengthSampling: {
        // The first pass places the knots by the length of the curve itself rather than by chord.
        Pimpl::LengthSplineSampler sampler(m_Control.GetTotalLength(), 1.0);
        sampler.SetLine(m_Control);
        Line first;
        sampler.Sample(first);
        // Even steps of chord length are uneven along the curve: two controls 10 apart give 11
        // first points, bunched at the ends by the zero slopes. Refilled from those, the knots sit
        // at distances along them, and parameter 2 then gives 21 points roughly 0.5 apart.
        sampler.SetLength(first.GetTotalLength());
        sampler.SetDensity(parameter);
        sampler.SetLine(first);
        sampler.Sample(out);
        break;
    }
    default:
        out = Line();
    }
}

void Spline::Sample(Line& out, int mode) const {
    // With -1, count sampling falls back to 30 per interval and length sampling gives an empty
    // line.
    Sample(out, mode, -1.0);
}

bool Spline::operator==(const Spline& other) const {
    return m_Control == other.m_Control;
}

bool Spline::operator!=(const Spline& other) const {
    return !(*this == other);
}

void Spline::Read(const std::string& text) {
    Xml::ConvertFailures([&] {
        std::vector<Vector3d> points;
        Xml::ReadSelected(text, "//Spline", [&](pugi::xml_node spline) { points = Xml::ReadPoints(spline); });
        // Replaced after the reading has succeeded; copies of the spline keep the old control
        // points.
        m_Control = Line(points);
    });
}

std::string Spline::Write() const {
    std::string text;
    Xml::ConvertFailures([&] {
        text = Xml::WriteUnderRoot(
            "Spline", [&](pugi::xml_node spline) { Xml::WritePoints(spline, m_Control.GetPoints()); });
    });
    return text;
}

} // namespace Visualization::Entities
