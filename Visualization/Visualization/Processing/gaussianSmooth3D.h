#pragma once

#include "Visualization/Processing/algorithm3D.h"

namespace Visualization::Processing {

// Gaussian smoothing of a volume along the axes of a code: 1 x, 2 y, 3 z, 12 x then y, 13 x then z, 23
// y then z, 123 x, y and z, with one standard deviation (in samples) on every axis. Made with a
// BufferTools instance it takes the slice-kernel route (unsigned 16-bit volumes only), otherwise the
// plain route (GaussianVolumeSmoothing.h). Holds the two volumes without owning them; sigma and the
// axes code start at 0, so that nothing runs before they are set. Runs on the caller's thread.
class gaussianSmooth3D : public algorithm3D {
public:
    explicit gaussianSmooth3D(BufferTools* tools = nullptr);
    ~gaussianSmooth3D() override;

    // A null input writes "mauvais pointeur en entrée" to the diagnostic log and answers false; else
    // attaches it and stores sigma and the code. The parameters are to be validated again either way.
    bool SetParameters(NxBuffer3D* input, float sigma, int axes);
    // SetParameters (input, 0, 0).
    bool Init(NxBuffer3D* input);
    // False for a null input; else attaches it, keeping sigma and the code.
    bool SetInputVolume(NxBuffer3D* input);
    void SetSigma(float sigma);
    void SetAxesXY();
    void SetAxesYZ();
    void SetAxesXZ();
    float GetSigma() const { return m_Sigma; }
    int GetAxes() const { return m_Axes; }

    // Input and output set, of one width, height, depth, signedness and storage size, sigma above 0;
    // with an instance, an unsigned 16-bit input. The answer is kept as the valid flag.
    bool Validate();
    // False for a null output, parameters that do not validate or an axes code outside the list; else the
    // smoothing's answer (false when a volume or axis is refused, before anything is written). The plain
    // route's two- and three-axis codes pass through a temporary volume of the input's shape, released on
    // every path.
    bool Run(NxBuffer3D* output);

    bool SetInputWithDefaults(NxBuffer3D* volume) override;
    bool SetInput(NxBuffer3D* volume) override;
    // Run (output); reports no progress.
    bool Run(NxBuffer3D* output, const VolumeProgress& progress) override;
    bool CheckParameters() override;

private:
    bool RunPlain(NxBuffer3D& output);
    bool RunTools(NxBuffer3D& output);

    int m_Axes = 0;
    float m_Sigma = 0.0f;
};

} // namespace Visualization::Processing
