#pragma once

#include <array>

#include "Common/OrientationMatrix2.h"
#include "Common/OrientationVector.h"

namespace Foundations::Common {

// 3 x 3 matrix, row-major: element (row, column) at index row * 3 + column.
struct OrientationMatrix3 {
    std::array<double, 9> m{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};

    OrientationMatrix3() = default;
    static OrientationMatrix3 Identity() { return {}; }
    // The matrix whose columns are the three vectors (rows x, y, z).
    static OrientationMatrix3 FromColumns(const OrientationVector& c0, const OrientationVector& c1,
                                          const OrientationVector& c2);

    double& operator()(int row, int column) { return m[row * 3 + column]; }
    double operator()(int row, int column) const { return m[row * 3 + column]; }

    OrientationMatrix3 Transposed() const;
    // Expansion along the first row.
    double Determinant() const;
    // The adjugate divided by the determinant; the matrix itself when the determinant is within the
    // tolerance of 0.
    OrientationMatrix3 Inverse() const;
    // The 2 x 2 of the elements left when row and column are taken out, in their order.
    OrientationMatrix2 Minor(int row, int column) const;
};

OrientationMatrix3 operator*(const OrientationMatrix3& a, const OrientationMatrix3& b);

} // namespace Foundations::Common
