#pragma once

#include "Visualization/Processing/Filter.h"

#include <memory>

namespace Visualization::Processing {

class GaussianFilterParameters;

// Unsharp masking of one slice of 16-bit samples: output = input + K (input - Gaussian(input)), clamped
// to the sample type's range and truncated toward zero. The Gaussian's standard deviation in pixels is
// Sigma divided by the largest of the filter's spacings and by the largest of the output image's.
// The filter runs slice after slice: it keeps one toolkit smoother, given the deviation of each call,
// rather than making one per slice; it keeps no image between calls.
class GaussianFilter : public Filter {
public:
    GaussianFilter();
    ~GaussianFilter() override;

    const GaussianFilterParameters& GetGaussianParameters() const;

    // False for the same image as input and output, an output of another width or height (untouched),
    // and samples other than 16-bit (the output then holds the smoothed image). An output without
    // pixels is first made a copy of the input.
    bool Apply(vtkImageData* input, vtkImageData* output) override;

private:
    struct Smoother;
    std::unique_ptr<Smoother> m_Smoother;
};

} // namespace Visualization::Processing
