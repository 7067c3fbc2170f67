/*
 * Chains single steps into a conversion between two spaces, and converts displacements as the
 * difference of two converted points, so that a shift of origin cancels out.
 */
#include "Visualization/Layouts/View2DConversion.h"

View2DConversion::~View2DConversion() = default;

void View2DConversion::Convert(int from, int to, double x, double y, double z, double* outX, double* outY,
                               double* outZ) {
    if (from >= 0 && from <= 3 && to >= 0 && to <= 3) {
        if (from < to) {
            for (int space = from; space < to; ++space)
                ConvertStep(space, x, y, z);
        } else {
            // A backward step is numbered 6 less the space being left: from 3 to 1 runs step 3 (6
            // - 3), then step 4 (6 - 2).
            for (int space = from; space > to; --space)
                ConvertStep(6 - space, x, y, z);
        }
    }
    if (outX != nullptr)
        *outX = x;
    if (outY != nullptr)
        *outY = y;
    if (outZ != nullptr)
        *outZ = z;
}

void View2DConversion::ConvertVector(int from, int to, const double vector[3], double out[3]) {
    double v[3], o[3];
    Convert(from, to, vector[0], vector[1], vector[2], &v[0], &v[1], &v[2]);
    Convert(from, to, 0.0, 0.0, 0.0, &o[0], &o[1], &o[2]);
    for (int i = 0; i < 3; ++i)
        out[i] = v[i] - o[i];
}

void View2DConversion::ConvertDelta(int from, int to, const double point[3], const double delta[3], double out[3]) {
    double moved[3], p[3];
    // Both results stay in locals until the end, so out may be the same array as point or delta.
    Convert(from, to, point[0] + delta[0], point[1] + delta[1], point[2] + delta[2], &moved[0], &moved[1], &moved[2]);
    Convert(from, to, point[0], point[1], point[2], &p[0], &p[1], &p[2]);
    for (int i = 0; i < 3; ++i)
        out[i] = moved[i] - p[i];
}
