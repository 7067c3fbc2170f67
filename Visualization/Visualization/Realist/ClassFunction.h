#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace R3D::Container {
class ColorSet;
}
class ScannerProfile;

// The anatomic classes on the intensity axis (0 .. 4096, 12-bit data): sample values of which some are
// class limits, and one colour (H, S, V, opacity, each 0 .. 1) per class. Six classes (Skin .. Amalgam)
// need seven limits; class k spans limit k to limit k + 1. It answers the colour and opacity points of
// the 3D view's transfer functions and moves limits, carrying the samples between them along.
class ClassFunction {
public:
    using Color = std::array<double, 4>;

    // Limits from the profile's thresholds and reference levels (LutType 2 interpolates between the
    // levels, any other scales the first), folded into the scale; colours from the set's classes in list
    // order (already fractions).
    ClassFunction(const ScannerProfile& profile, const R3D::Container::ColorSet& set);

    std::size_t GetLimitCount() const { return m_LimitIndices.size(); }
    std::size_t GetColorCount() const { return m_Colors.size(); }
    // Limit k as a fraction of the scale; std::out_of_range for k outside the limits.
    double LimitValue(int k) const;
    // Limit k on the 0 .. 4096 scale; std::out_of_range as above.
    double LimitSample(int k) const;
    // std::out_of_range for k outside the colours.
    void GetColor(int k, Color& out) const;
    void SetColor(int k, const Color& in);

    // Moves limit k to the fraction x, kept 0.1 inside its neighbours; answers its new value on the
    // 0 .. 4096 scale. std::out_of_range for k outside the limits.
    double MoveLimit(int k, double x);
    // All limits at once from one fraction per limit. A run of equal values is spread over a tenth of a
    // level; R3D::Exception ("Value exceeds maximum.", "Vector contains invalid values.") for a value
    // above the scale after the first or a decreasing pair, the limits then unchanged.
    void SetAllLimits(const std::vector<double>& fractions);

    // (0, first colour), (middle of each class, its colour), (4096, last colour): intensity, h, s, v.
    std::vector<std::array<double, 4>> ColorPoints() const;
    // (0, 0), (middle of each class, its opacity x factor).
    std::vector<std::array<double, 2>> OpacityPoints(double factor) const;

    const std::vector<double>& GetValues() const { return m_Values; }

private:
    void AppendLimit(double value);
    std::size_t LimitIndex(int k) const;
    double Middle(std::size_t j) const;
    const Color& ClassColor(std::size_t j) const;

    std::vector<double> m_Values;
    std::vector<unsigned> m_LimitIndices;
    std::vector<Color> m_Colors;
};
