/*
 * Sharpens a slice by smoothing it into the output and then pushing each input sample away from
 * its smoothed value. The toolkit smoother is kept between calls, while its deviation is worked
 * out anew from the parameters, the filter's spacing and the output's spacing. The output
 * therefore serves twice: first as the holder of the smoothed samples, then as the place of the
 * result.
 */
#include "Visualization/Processing/GaussianFilter.h"

#include "Visualization/Processing/GaussianFilterParameters.h"

#include <vtkImageData.h>
#include <vtkImageGaussianSmooth.h>
#include <vtkSmartPointer.h>
#include <vtkType.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Visualization::Processing {
namespace {

// input + K (input - smoothed), in extended precision, rounded to a float, clamped, toward zero.
template <typename T>
void Sharpen(const T* input, T* smoothedOutput, int64_t count, float k, float lowest, float highest) {
    for (int64_t i = 0; i < count; ++i) {
        // The smoothed sample is read here before the result overwrites it. With input 1000,
        // smoothed 900 and k 0.5, the result is 1050.
        const int difference = int(input[i]) - int(smoothedOutput[i]);
        const float value = static_cast<float>(static_cast<long double>(difference) * k + input[i]);
        // Clamping must precede the cast, as a value outside the sample type would not survive it:
        // input 60000, smoothed 40000 and k 1 give 80000, stored as 65535 for unsigned samples.
        const float clamped = value < lowest ? lowest : (value > highest ? highest : value);
        smoothedOutput[i] = static_cast<T>(static_cast<int32_t>(clamped));
    }
}

} // namespace

struct GaussianFilter::Smoother {
    vtkSmartPointer<vtkImageGaussianSmooth> smoother = vtkSmartPointer<vtkImageGaussianSmooth>::New();
};

GaussianFilter::GaussianFilter()
    : Filter(std::make_unique<GaussianFilterParameters>()), m_Smoother(std::make_unique<Smoother>()) {
    m_Smoother->smoother->SetNumberOfThreads(1);
}

// Defaulted here, where Smoother is a complete type, as the unique_ptr needs to delete it.
GaussianFilter::~GaussianFilter() = default;

const GaussianFilterParameters& GaussianFilter::GetGaussianParameters() const {
    // The cast holds because the constructor always installs this parameter type and the base
    // class offers no way to replace it.
    return static_cast<const GaussianFilterParameters&>(*GetParameters());
}

bool GaussianFilter::Apply(vtkImageData* input, vtkImageData* output) {
    // The sharpening needs the original samples after the output has received the smoothed ones,
    // so the two images must differ.
    if (input == nullptr || output == nullptr || input == output)
        return false;
    int in[3], out[3];
    input->GetDimensions(in);
    output->GetDimensions(out);
    if (out[0] == 0 || out[1] == 0) {
        output->DeepCopy(input);
        output->GetDimensions(out);
    }
    if (out[0] != in[0] || out[1] != in[1])
        return false;
    const float f = std::max({GetSpacing(0), GetSpacing(1), GetSpacing(2)});
    // Read before the shallow copy below, which replaces the output's spacing with that of the
    // smoothed image.
    const double* spacing = output->GetSpacing();
    double g = std::max({spacing[0], spacing[1], spacing[2]});
    // Written as a negation so that a NaN also falls back to 1.
    if (!(g > 0.0))
        g = 1.0;
    const GaussianFilterParameters& parameters = GetGaussianParameters();
    // Sigma 2 with a largest filter spacing of 0.5 and a largest output spacing of 2 gives 2 / 0.5
    // / 2 = 2 pixels.
    const double deviation = parameters.GetSigma() / f / g;
    {
        vtkImageGaussianSmooth* smoother = m_Smoother->smoother;
        smoother->SetInputData(input);
        smoother->SetStandardDeviations(deviation, deviation, deviation);
        smoother->Update();
        output->ShallowCopy(smoother->GetOutput());
        // The smoother keeps neither image between calls (the output owns the smoothed samples now). So
        // each call runs it afresh: the input's samples may have changed in place, unseen by the
        // pipeline.
        smoother->SetInputData(nullptr);
        smoother->GetOutput()->ReleaseData();
    }
    const int64_t count = int64_t(in[0]) * in[1];
    // Both pointers are cast below according to the input's type, so the output must hold the same
    // one.
    if (output->GetScalarPointer() == nullptr || input->GetScalarPointer() == nullptr ||
        output->GetScalarType() != input->GetScalarType())
        return false;
    switch (input->GetScalarType()) {
    case VTK_UNSIGNED_SHORT:
        Sharpen(static_cast<const uint16_t*>(input->GetScalarPointer()),
                static_cast<uint16_t*>(output->GetScalarPointer()), count, parameters.GetK(), 0.0f, 65535.0f);
        return true;
    case VTK_SHORT:
        Sharpen(static_cast<const int16_t*>(input->GetScalarPointer()),
                static_cast<int16_t*>(output->GetScalarPointer()), count, parameters.GetK(), -32768.0f, 32767.0f);
        return true;
    default:
        return false;
    }
}

} // namespace Visualization::Processing
