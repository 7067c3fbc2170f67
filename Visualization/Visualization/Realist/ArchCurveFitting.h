#pragma once

#include "Visualization/Realist/ArchPoints.h"

#include <vector>

class NxBuffer2D;

// The traced band centres replaced by a smooth curve: a polynomial of y in x (or of x in y) fitted by
// least squares, sampled once per pixel, kept within the circle inscribed in the image and thinned to a
// short polyline of nearly straight stretches.
namespace AutoArch {

// 1 (y of x) when the curve spans at least as many whole pixels along x as along y between its ends,
// else 0 (x of y). False for fewer than 2 points.
bool ChooseFitAxis(const ArchPoints& points, int& axis);

// Fits points first .. first + count - 1 with a polynomial of `degree` (axis 1: y of x; axis 0: x of
// y) and samples it at the abscissas a0 .. a1; appends each value v above 0.5 that lies in the image
// with its abscissa inside it, as (abscissa + offset, v) for axis 1 and (v, abscissa + offset) for
// axis 0. False for an empty list, a negative degree or first point, points beyond the list, a1 < a0,
// or a fit that fails.
bool FitPolynomialCurve(const ArchPoints& points, int degree, int axis, int first, int offset, int a0, int a1,
                        int count, int width, int height, ArchPoints& out);

// The least-squares coefficients (highest power first) of a polynomial of `degree` through the
// (x, y) samples. False for no samples, a degree of at least the count, samples with fewer distinct x
// than the coefficients (the system has no single solution, which the solver does not always see in
// floating point), a solve that fails or coefficients that are not finite.
bool PolyFit(int count, int degree, const ArchPoints& samples, std::vector<double>& coefficients);

// Appends the values of the polynomial of degree 2 or 3 at the abscissas; any other degree appends
// nothing. Always true.
bool PolyEval(int degree, const std::vector<int>& abscissas, std::vector<double>& values,
              const std::vector<double>& coefficients);

// The points whose distance from (width / 2, height / 2), cut to an integer, is at most
// min(width, height) / 2.
bool KeepInsideCircle(const NxBuffer2D& image, const ArchPoints& points, ArchPoints& out);

// Breaks the list into stretches whose points lie, in mean square, within `tolerance` of one of the two
// axes through their centroid (or are fewer than 10), splitting a stretch that does not at the largest
// distance in its second half, and appends the first point of each stretch and the list's last point.
// Point 0 starts no stretch. False for an empty list.
bool SimplifyPolyline(const ArchPoints& points, double tolerance, ArchPoints& out);

// Sum of squared deviations, and of products of deviations, over n - 1. False for n below 2.
bool Variance(const std::vector<double>& values, double& variance, int n, double mean);
bool Covariance(double& covariance, const std::vector<double>& xs, const std::vector<double>& ys, double meanX,
                double meanY, int n);

} // namespace AutoArch
