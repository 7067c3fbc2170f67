#pragma once

#include "Visualization/Volume/IVolumeFilter.h"

#include <atomic>
#include <string>

class RealistParameters;

namespace R3D {

// The realistic model's filter in the 3D charge: when the scanner profile asks for it and the volume
// is large enough, one iteration of nonlinear anisotropic diffusion in place, whose automatic threshold
// (the noise measured on the volume) becomes the parameters' gradient width. Runs on the charge's
// thread; the parameters' gradient width is atomic for that reason.
class VolumeAnisotropicFilter : public IVolumeFilter {
public:
    // The parameters are not owned and outlive the filter (the model owns both).
    VolumeAnisotropicFilter(RealistParameters* parameters, const std::string& profileText, int iterations,
                            float sigma, float timeStep);
    ~VolumeAnisotropicFilter() override;

    // Iterations x 320 for a volume the filter runs on, else 0.
    int GetStepCount(const CVolumeBuffer& volume) const override;
    // False for a volume without samples or a failed run; true, the volume unchanged, when filtering is
    // off or the volume too small. The threshold is handed over after every run, failed or not.
    bool Apply(CVolumeBuffer& volume, FilterProgress& progress) override;
    // The profile text's flag; the parameters' profile's for an empty text.
    virtual bool IsFilterEnabled(const CVolumeBuffer& volume) const;
    // All three dimensions above 9.
    virtual bool IsVolumeLargeEnough(const CVolumeBuffer& volume) const;

    // The diffusion threshold the last run ended with; 0 before any.
    float GetLastThreshold() const { return m_LastThreshold.load(); }

private:
    RealistParameters* m_Parameters;
    std::string m_ProfileText;
    int m_Iterations;
    float m_Sigma;
    float m_TimeStep;
    std::atomic<float> m_LastThreshold{0.0f};
};

} // namespace R3D
