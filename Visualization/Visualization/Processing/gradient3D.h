#pragma once

#include "Visualization/Processing/algorithm3D.h"

namespace Visualization::Processing {

// One derivative of a volume along an axis (1 x, 2 y, 3 z) (VolumeGradients.h). With a BufferTools
// instance, the slice-kernel gradient (GradientTools): with sigma > 0 the difference of the input
// smoothed by a Gaussian of standard deviation sigma along the two other axes, without smoothing the
// biased difference of the difference mode (0, -1 or 1); unsigned 16-bit in and out, the output biased
// by 32767. Without: the plain smoothed gradient (SmoothedGradientX, Y or Z) with sigma (which must be
// positive), into a signed output of the input's sample size.
class gradient3D : public algorithm3D {
public:
    explicit gradient3D(BufferTools* tools = nullptr);
    ~gradient3D() override;

    // False for a null volume; else attaches it and keeps sigma and the axis. Either way the parameters
    // are to be checked again.
    bool SetParameters(NxBuffer3D* volume, float sigma, int axis);
    // The same with sigma -1 (no smoothing).
    bool SetParameters(NxBuffer3D* volume, int axis);
    void SetDifferenceMode(int mode) { m_DifferenceMode = mode; }
    int GetDifferenceMode() const { return m_DifferenceMode; }
    int GetAxis() const { return m_Axis; }
    float GetSigma() const { return m_Sigma; }

    // Axis 0, sigma -1: no run passes the check until an axis is set.
    bool SetInputWithDefaults(NxBuffer3D* volume) override;
    bool SetInput(NxBuffer3D* volume) override;
    // False for a null output or parameters that do not pass; else the derivative's answer. Reports no
    // progress.
    bool Run(NxBuffer3D* output, const VolumeProgress& progress) override;
    // Input and output set, of one size, the axis 1 .. 3; with tools both unsigned 16-bit; without, sigma
    // positive and the output signed, of the input's sample size.
    bool CheckParameters() override;

private:
    int m_Axis = 0;
    int m_DifferenceMode = 0;
    float m_Sigma = -1.0f;
};

} // namespace Visualization::Processing
