#pragma once

#include <vector>

class CVolumeBuffer;

// Gaussian kernels and the separable integer Gaussian smoothing of volumes.

// `size` taps (at least 3, made odd) of exp(-(i - m)^2 / (2 sigma^2)) / (sqrt(2 pi) sigma) * scale.
void GaussianKernel(int size, std::vector<double>& kernel, double sigma, double scale);
// The smallest kernel whose edge tap falls below threshold x scale, one size back when that edge tap
// would truncate to 0 (never below 3 taps).
void FitGaussianKernel(std::vector<double>& kernel, double threshold, double sigma, double scale);
// The fitted kernel truncated to integers (not renormalised); returns the sum of the taps.
int IntegerGaussianKernel(std::vector<int>& taps, double threshold, double sigma, double scale);

struct VolumeSmoothingParameters {
    CVolumeBuffer* volume = nullptr;
    double sigma = 1;
};

// Smooths an unsigned 16-bit contiguous volume in place (any size: the planes are taken from the linear
// layout, so the brick multiples of 32 are not needed): each XY plane along
// x then y, then each XZ plane along z, with taps scaled by 4096 (sigma clamped to 0.01 .. 10). Each
// pass computes positions r .. n - r - 2 of an axis of n samples (r the kernel radius) and passes the
// other positions through. The volume ends linear. False, with nothing changed, for
// other volumes.
bool SmoothVolumeGaussian(const VolumeSmoothingParameters& parameters);
