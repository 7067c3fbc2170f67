/*
 * Provides the 3 x 3 arithmetic used to compare an image's axes with a reference frame.
 * Determinant and Inverse are both built on Minor, which hands the remaining 2 x 2 to
 * OrientationMatrix2.
 */
#include "Common/OrientationMatrix3.h"

#include <cmath>

namespace Foundations::Common {

OrientationMatrix3 OrientationMatrix3::FromColumns(const OrientationVector& c0, const OrientationVector& c1,
                                                   const OrientationVector& c2) {
    OrientationMatrix3 r;
    // Storage is row-major, so the vectors are interleaved: all x components first, then y, then
    // z.
    r.m = {c0.x, c1.x, c2.x, c0.y, c1.y, c2.y, c0.z, c1.z, c2.z};
    return r;
}

OrientationMatrix3 OrientationMatrix3::Transposed() const {
    OrientationMatrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r(i, j) = (*this)(j, i);
    return r;
}

OrientationMatrix2 OrientationMatrix3::Minor(int row, int column) const {
    OrientationMatrix2 r;
    int index = 0;
    for (int i = 0; i < 3; ++i) {
        if (i == row)
            continue;
        for (int j = 0; j < 3; ++j) {
            if (j == column)
                continue;
            // Kept elements are met in row-major order, the order in which the 2 x 2 stores them,
            // so a running index is enough. Minor(2, 2) copies elements 0, 1, 3 and 4.
            r.m[index++] = (*this)(i, j);
        }
    }
    return r;
}

double OrientationMatrix3::Determinant() const {
    return m[0] * Minor(0, 0).Determinant() - m[1] * Minor(0, 1).Determinant() +
           m[2] * Minor(0, 2).Determinant();
}

OrientationMatrix3 OrientationMatrix3::Inverse() const {
    const double det = Determinant();
    // Guards the division below; a NaN determinant also takes this exit.
    if (!(std::fabs(det) > OrientationTolerance))
        return *this;
    OrientationMatrix3 r;
    // Inverse(i, j) = cofactor(j, i) / det.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
            // The swapped indices in Minor(j, i) do the transposition of the adjugate; with (i, j)
            // the result would be the inverse's transpose.
            r(i, j) = sign * Minor(j, i).Determinant() / det;
        }
    return r;
}

OrientationMatrix3 operator*(const OrientationMatrix3& a, const OrientationMatrix3& b) {
    OrientationMatrix3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r(i, j) = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j);
    return r;
}

} // namespace Foundations::Common
