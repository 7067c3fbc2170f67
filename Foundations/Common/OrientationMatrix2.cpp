/*
 * Implements the small matrix arithmetic behind the in-plane turns and flips, with results
 * returned as new values.
 */
#include "Common/OrientationMatrix2.h"

#include <cmath>

#include "Common/OrientationVector.h"

namespace Foundations::Common {

OrientationMatrix2 OrientationMatrix2::Transposed() const {
    return {m[0], m[2], m[1], m[3]};
}

double OrientationMatrix2::Determinant() const {
    return m[0] * m[3] - m[1] * m[2];
}

OrientationMatrix2 OrientationMatrix2::Inverse() const {
    const double det = Determinant();
    // The negated test also catches a NaN determinant. A caller gets no signal that the matrix was
    // singular. The quarter turn (0, -1, 1, 0) has determinant 1 and inverts to (0, 1, -1, 0).
    if (!(std::fabs(det) > OrientationTolerance))
        return *this;
    return {m[3] / det, -m[1] / det, -m[2] / det, m[0] / det};
}

OrientationMatrix2 operator*(const OrientationMatrix2& a, const OrientationMatrix2& b) {
    OrientationMatrix2 r;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            r(i, j) = a(i, 0) * b(0, j) + a(i, 1) * b(1, j);
    return r;
}

bool NearlyEqual(const OrientationMatrix2& a, const OrientationMatrix2& b) {
    for (int i = 0; i < 4; ++i)
        if (!NearlyEqual(a.m[i], b.m[i]))
            return false;
    return true;
}

} // namespace Foundations::Common
