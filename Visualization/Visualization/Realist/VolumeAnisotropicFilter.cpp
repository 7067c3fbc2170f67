/*
 * Smooths a volume by anisotropic diffusion when the scanner profile asks for it, and passes the
 * threshold the filter ended with to the renderer as its gradient width. IsFilterEnabled and
 * IsVolumeLargeEnough decide both whether Apply does any work and whether GetStepCount announces
 * steps, so progress and work agree.
 */
#include "Visualization/Realist/VolumeAnisotropicFilter.h"

#include "Visualization/Processing/anisotropicDiffusion3DFilter.h"
#include "Visualization/Realist/RealistParameters.h"
#include "Visualization/Realist/ScannerProfile.h"

#include "BufferTools/BufferToolsSingleton.h"

#include <exception>

namespace R3D {

VolumeAnisotropicFilter::VolumeAnisotropicFilter(RealistParameters* parameters,
                                                 const std::string& profileText, int iterations, float sigma,
                                                 float timeStep)
    : m_Parameters(parameters), m_ProfileText(profileText), m_Iterations(iterations), m_Sigma(sigma),
      m_TimeStep(timeStep) {}

VolumeAnisotropicFilter::~VolumeAnisotropicFilter() = default;

bool VolumeAnisotropicFilter::IsFilterEnabled(const CVolumeBuffer&) const {
    // A non-empty text wins outright: if it cannot be read, the default profile leaves the filter
    // off and the parameters' profile is not consulted.
    if (!m_ProfileText.empty())
        return ScannerProfile(m_ProfileText).GetEnableFilter();
    const ScannerProfile* profile = m_Parameters != nullptr ? m_Parameters->GetProfile() : nullptr;
    return profile != nullptr && profile->GetEnableFilter();
}

bool VolumeAnisotropicFilter::IsVolumeLargeEnough(const CVolumeBuffer& volume) const {
    return volume.width > 9 && volume.height > 9 && volume.depth > 9;
}

int VolumeAnisotropicFilter::GetStepCount(const CVolumeBuffer& volume) const {
    // Three iterations announce 960 steps; a volume that Apply would pass over announces 0.
    return IsFilterEnabled(volume) && IsVolumeLargeEnough(volume) ? m_Iterations * 320 : 0;
}

bool VolumeAnisotropicFilter::Apply(CVolumeBuffer& volume, FilterProgress& progress) {
    if (volume.GetData() == nullptr)
        return false;
    // Having nothing to do counts as success, and the gradient width stays as it was.
    if (!IsFilterEnabled(volume) || !IsVolumeLargeEnough(volume))
        return true;
    try {
        const VolumeProgress perStep = MakeVolumeProgress(progress);
        Visualization::Processing::anisotropicDiffusion3DFilter filter(BufferToolsSingleton::GetInstance(3));
        filter.SetParameters(&volume, m_Iterations, m_Sigma, 8.0f, 70.0f, m_TimeStep);
        filter.SetLambdaFactor(0.9f);
        filter.SetAutomaticLambdas(true);
        const bool ran = filter.Run(&volume, perStep);
        // Without lambdas the width falls back to 70, the value given to SetParameters above.
        const float threshold = filter.GetLambdas().empty() ? 70.0f : filter.GetLambdas().back();
        m_LastThreshold.store(threshold);
        // Set even when Run returned false.
        if (m_Parameters != nullptr)
            m_Parameters->SetGradientWidth(threshold);
        return ran;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace R3D
