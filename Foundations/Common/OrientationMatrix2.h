#pragma once

#include <array>

namespace Foundations::Common {

// 2 x 2 matrix, row-major: element (row, column) at index row * 2 + column.
struct OrientationMatrix2 {
    std::array<double, 4> m{1.0, 0.0, 0.0, 1.0};

    OrientationMatrix2() = default;
    OrientationMatrix2(double a, double b, double c, double d) : m{a, b, c, d} {}

    static OrientationMatrix2 Identity() { return {}; }
    double& operator()(int row, int column) { return m[row * 2 + column]; }
    double operator()(int row, int column) const { return m[row * 2 + column]; }

    OrientationMatrix2 Transposed() const;
    double Determinant() const;
    // The adjugate divided by the determinant; the matrix itself when the determinant is within the
    // tolerance of 0.
    OrientationMatrix2 Inverse() const;
};

OrientationMatrix2 operator*(const OrientationMatrix2& a, const OrientationMatrix2& b);
// Element-wise within the tolerance.
bool NearlyEqual(const OrientationMatrix2& a, const OrientationMatrix2& b);

} // namespace Foundations::Common
