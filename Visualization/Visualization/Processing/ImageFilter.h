#pragma once

#include "VisuCore/Events/VisuSignal.h"

#include <memory>
#include <string>

class vtkImageData;

namespace Visualization::Processing {
class Filter;
}

// The 2D image filter of a FilterType row as the views use it: a wrapped processing filter (none for
// most rows, which then leave images as they are) with its parameters as text. GUI thread.
class ImageFilter : public VisuObject {
public:
    // The processing filter a FilterType row makes: FILTER_ANTIGAUSSIAN the Gaussian sharpening; the
    // other rows none.
    static std::unique_ptr<Visualization::Processing::Filter> MakeFilter(int filterType);
    // The parameter text a new filter of that row starts with; empty for a row without filter.
    static std::string GetDefaultParameters(int filterType);
    // The process's shared filter of that row, made on first request; a row without filter gets the
    // pass-through entry of row 0.
    static std::shared_ptr<ImageFilter> GetShared(int filterType);

    ImageFilter(int filterType, std::unique_ptr<Visualization::Processing::Filter> filter);
    ~ImageFilter() override;

    int GetFilterType() const;
    bool HasFilter() const;
    // Hands a non-empty text to the filter's parameters (nothing without a filter); emits Changed
    // when they took it.
    void SetParameters(const std::string& text);
    // The filter's parameter text; empty without a filter.
    std::string GetParameters() const;
    // Runs the filter; false without one, else the filter's answer.
    bool Apply(vtkImageData* input, vtkImageData* output);
    // The voxel spacing, handed to the filter as floats.
    void SetSpacing(double x, double y, double z);

    // The parameters changed; the filter itself is the sender.
    VisuSignal<> Changed;

private:
    int m_FilterType;
    std::unique_ptr<Visualization::Processing::Filter> m_Filter;
};
