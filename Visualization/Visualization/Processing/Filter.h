#pragma once

#include <memory>
#include <string>

class vtkImageData;

namespace Visualization::Processing {

class FilterParameters;

// A 2D image filter of the views: parameters that read and write their text, the voxel spacing of the
// volume, and the filtering of one image into another. Runs on the caller's thread; not shared between
// threads.
class Filter {
public:
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;
    virtual ~Filter();

    // Filters the input into the output; true on success.
    virtual bool Apply(vtkImageData* input, vtkImageData* output) = 0;

    // What the parameters write (empty when they cannot).
    std::string GetParametersText() const;
    // The parameters, for the caller to hand a text to; null for a filter without.
    FilterParameters* GetParameters() const;
    void SetSpacing(float x, float y, float z);
    float GetSpacing(int axis) const;

protected:
    explicit Filter(std::unique_ptr<FilterParameters> parameters);

private:
    std::unique_ptr<FilterParameters> m_Parameters;
    float m_Spacing[3] = {1.0f, 1.0f, 1.0f};
};

} // namespace Visualization::Processing
