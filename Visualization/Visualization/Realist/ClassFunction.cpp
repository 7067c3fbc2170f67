/*
 * Keeps the class limits as positions on a 0 to 4096 intensity axis and derives transfer function
 * points from them. One list holds the samples and a second holds the indices of those that are
 * limits, so a limit is reached through its index and samples between limits can be rescaled with
 * it. The constructor fills both lists from the scanner profile, MoveLimit and SetAllLimits shift
 * the values without changing the indices, and ColorPoints and OpacityPoints read the result at
 * the class middles. The index list must stay in rising order, since neighbouring entries bound a
 * class.
 */
#include "Visualization/Realist/ClassFunction.h"

#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/R3DException.h"
#include "Visualization/Realist/ScannerProfile.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

constexpr double Scale = 4096.0;

// The line comes from the caller, because __LINE__ in here would be the same for every error.
[[noreturn]] void Throw(const char* text, int line) {
    std::ostringstream message;
    message << text << ": in file " << __FILE__ << " line " << line;
    throw R3D::Exception(message.str());
}

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("invalid vector<T> subscript");
}

double Lerp(double t, double a, double b) {
    return a + (b - a) * t;
}

// The run index - 1 .. m spread over at most a tenth of a level, away from the nearer end of the scale.
void SpreadRun(const std::vector<double>& r, std::vector<double>& out, size_t index, size_t m) {
    // Taking at most half the gap to the neighbour keeps the order strict. Below the middle of the
    // scale the run grows upwards: 0, 0, 0, 5 becomes 0, 0.05, 0.1, 5. Above it the run grows
    // downwards, measured from the value already written to out, since an earlier run may have
    // been spread up towards this one.
    const double p = r[index - 1];
    double from = p, to = p;
    if (Scale - p < p) {
        const double w = index >= 2 ? out[index - 2] : 0.0;
        from = p - std::min((p - w) / 2, 0.1);
    } else {
        const double w = m + 1 < r.size() ? r[m + 1] : Scale;
        to = p + std::min((w - p) / 2, 0.1);
    }
    // A run has at least two members, so count - 1 is never zero.
    const size_t count = m - (index - 1) + 1;
    for (size_t j = 0; j < count; ++j)
        out[index - 1 + j] = from + (to - from) * static_cast<double>(j) / static_cast<double>(count - 1);
}

std::vector<double> CheckAndRepair(const std::vector<double>& r) {
    std::vector<double> out(r.size(), r.empty() ? 0.0 : r[0]);
    size_t index = 1;
    while (index < r.size()) {
        const double p = r[index - 1];
        const double q = r[index];
        if (q > Scale)
            Throw("Value exceeds maximum.", __LINE__);
        if (q > p) {
            out[index] = q;
            ++index;
        } else if (q < p) {
            Throw("Vector contains invalid values.", __LINE__);
        } else {
            // Finds the last index m of the run that began at index - 1; the search then resumes
            // after it, against the run's original value.
            size_t m = index;
            while (m + 1 < r.size() && r[m + 1] == p)
                ++m;
            SpreadRun(r, out, index, m);
            index = m + 1;
        }
    }
    return out;
}

// s mapped from [a0, a1] onto [b0, b1]; b0 for an empty source interval (s is then a0 itself).
double Map(double s, double a0, double a1, double b0, double b1) {
    return a1 != a0 ? b0 + (s - a0) * (b1 - b0) / (a1 - a0) : b0;
}

} // namespace

ClassFunction::ClassFunction(const ScannerProfile& profile, const R3D::Container::ColorSet& set) {
    static const double defaultReferences[3] = {900, 1200, 3000};
    const double* r = profile.GetReferences() != nullptr ? profile.GetReferences() : defaultReferences;
    std::vector<double> t = profile.GetThresholds();
    // Thresholds the profile does not supply read as 0 instead of past the end.
    t.resize(ScannerProfile::ThresholdCount, 0.0);
    using P = ScannerProfile;
    // Limit 0 is never assigned below and stays at intensity 0, the lower end of the first class.
    double limits[7] = {0.0};
    // With the default levels, a skin threshold of 0.5 gives 900 + 0.5 * 300 = 1050 here, but 0.5
    // * 900 = 450 in the other branch.
    if (profile.GetLutType() == 2) {
        limits[1] = Lerp(t[P::SkinCenter], r[0], r[1]);
        limits[2] = Lerp(t[P::BoneFleshLimit], r[0], r[1]);
        limits[3] = Lerp(t[P::BoneEnd], r[1], r[2]);
        limits[4] = Lerp(t[P::DentinEnd], r[1], r[2]);
        limits[5] = Lerp(t[P::EnamelEnd], r[1], r[2]);
        limits[6] = Lerp(t[P::AmalgamStart], r[1], r[2]);
    } else {
        const P::Threshold used[6] = {P::SkinCenter, P::BoneFleshLimit, P::BoneEnd,
                                      P::DentinEnd,  P::EnamelEnd,      P::AmalgamStart};
        for (int k = 0; k < 6; ++k)
            limits[k + 1] = t[used[k]] * r[0];
    }
    for (double limit : limits)
        AppendLimit(limit);

    const size_t n = m_Values.size();
    const auto above = std::find_if(m_Values.begin(), m_Values.end(), [](double v) { return v > Scale; });
    // From the first value above the scale, all the rest are spaced evenly between the last value
    // that fits and 4096. Limits 0, 500, 1000, 2000, 3000, 5000, 6000 end in 3000, 3548, 4096.
    if (above != m_Values.end()) {
        const size_t i = static_cast<size_t>(above - m_Values.begin());
        const double c = i > 0 ? m_Values[i - 1] : 0.0;
        for (size_t k = i; k < n; ++k)
            m_Values[k] = c + static_cast<double>(k - i + 1) * (Scale - c) / static_cast<double>(n - i);
    }

    // Colours are found by list position; the class's Type is not consulted.
    for (const R3D::Container::AnatomicClass& c : set.Classes)
        m_Colors.push_back({c.H, c.S, c.V, c.Opacity});
}

void ClassFunction::AppendLimit(double value) {
    // The index is taken before the push, so it names the element about to be added.
    m_LimitIndices.push_back(static_cast<unsigned>(m_Values.size()));
    m_Values.push_back(value);
}

size_t ClassFunction::LimitIndex(int k) const {
    if (k < 0 || static_cast<size_t>(k) >= m_LimitIndices.size() || m_LimitIndices[k] >= m_Values.size())
        ThrowOutOfRange();
    return m_LimitIndices[k];
}

double ClassFunction::LimitValue(int k) const {
    return LimitSample(k) / Scale;
}

double ClassFunction::LimitSample(int k) const {
    return m_Values[LimitIndex(k)];
}

void ClassFunction::GetColor(int k, Color& out) const {
    if (k < 0 || static_cast<size_t>(k) >= m_Colors.size())
        ThrowOutOfRange();
    out = m_Colors[k];
}

void ClassFunction::SetColor(int k, const Color& in) {
    if (k < 0 || static_cast<size_t>(k) >= m_Colors.size())
        ThrowOutOfRange();
    m_Colors[k] = in;
}

double ClassFunction::MoveLimit(int k, double x) {
    // Checks k first, so an invalid k throws before anything is changed.
    const size_t at = LimitIndex(k);
    const size_t last = m_LimitIndices.size() - 1;
    const double o = m_Values[at];
    // The ends of the scale stand in for missing neighbours, so the first limit cannot go below
    // 0.1 nor the last above 4095.9.
    const double p = k > 0 ? m_Values[m_LimitIndices[k - 1]] : 0.0;
    const double n = static_cast<size_t>(k) < last ? m_Values[m_LimitIndices[k + 1]] : Scale;
    // A tenth of a level inside both neighbours, the lower bound winning; a fraction already inside
    // lands exactly, so that moving a limit to where it is changes nothing.
    const double v = std::max(std::min(n - 0.1, Scale * x), p + 0.1);

    // Samples on either side keep their relative place between the limits. With a neighbour at
    // 1000 and the limit going from 2000 to 1500, a sample at 1500 moves to 1250.
    const size_t before = k > 0 ? m_LimitIndices[k - 1] + 1 : 0;
    for (size_t s = before; s < at; ++s)
        m_Values[s] = Map(m_Values[s], p, o, p, v);
    m_Values[at] = v;
    const size_t after = static_cast<size_t>(k) < last ? m_LimitIndices[k + 1] : m_Values.size();
    for (size_t s = at + 1; s < after; ++s)
        m_Values[s] = Map(m_Values[s], o, n, v, n);
    return v;
}

void ClassFunction::SetAllLimits(const std::vector<double>& fractions) {
    if (fractions.size() != m_LimitIndices.size())
        Throw("Vector contains invalid values.", __LINE__);
    std::vector<double> r(fractions.size());
    std::transform(fractions.begin(), fractions.end(), r.begin(), [](double f) { return f * Scale; });
    r = CheckAndRepair(r);

    // All mapping reads the old positions and writes to a copy, and the checks that throw come
    // earlier, so a rejected list leaves the limits as they were.
    const std::vector<double> old = m_Values;
    std::vector<double> result = m_Values;
    // Samples below the first limit are scaled between 0 and that limit.
    double prevOld = 0.0, prevNew = 0.0;
    size_t i = 0;
    for (size_t j = 0; j < m_LimitIndices.size(); ++j) {
        const size_t at = m_LimitIndices[j];
        const double o = old[at];
        for (; i < at; ++i)
            result[i] = Map(old[i], prevOld, o, prevNew, r[j]);
        result[at] = r[j];
        prevOld = o;
        prevNew = r[j];
        i = at + 1;
    }
    // Samples after the last limit are stretched between it and the fixed top of the scale.
    for (; i < old.size(); ++i)
        result[i] = Map(old[i], prevOld, Scale, prevNew, Scale);
    m_Values = std::move(result);
}

// Needs j + 1 to be a valid limit; the callers' loops stop one short for that reason.
double ClassFunction::Middle(size_t j) const {
    return (m_Values[m_LimitIndices[j]] + m_Values[m_LimitIndices[j + 1]]) / 2;
}

const ClassFunction::Color& ClassFunction::ClassColor(size_t j) const {
    // Classes beyond the last colour share it. The list must not be empty, as size() - 1 would
    // wrap around; both callers return early in that case.
    return m_Colors[std::min(j, m_Colors.size() - 1)];
}

std::vector<std::array<double, 4>> ClassFunction::ColorPoints() const {
    std::vector<std::array<double, 4>> points;
    // Fewer than two limits span no class, so there is no middle to place a point at.
    if (m_Colors.empty() || m_LimitIndices.size() < 2)
        return points;
    const Color& first = m_Colors.front();
    points.push_back({0.0, first[0], first[1], first[2]});
    for (size_t j = 0; j + 1 < m_LimitIndices.size(); ++j) {
        const Color& c = ClassColor(j);
        points.push_back({Middle(j), c[0], c[1], c[2]});
    }
    const Color& last = m_Colors.back();
    points.push_back({Scale, last[0], last[1], last[2]});
    return points;
}

std::vector<std::array<double, 2>> ClassFunction::OpacityPoints(double factor) const {
    std::vector<std::array<double, 2>> points;
    if (m_Colors.empty() || m_LimitIndices.size() < 2)
        return points;
    points.push_back({0.0, 0.0});
    // The last point is the middle of the last class; unlike ColorPoints, no point is added at
    // 4096.
    for (size_t j = 0; j + 1 < m_LimitIndices.size(); ++j)
        points.push_back({Middle(j), ClassColor(j)[3] * factor});
    return points;
}
