#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>
#include <string>

class vtkImageData;

// The filtering of one list item's slice: in its update the slice image is replaced, in place, by
// factor x filtered + (1 - factor) x unfiltered, the filter being the library's shared filter of the
// current filter kind. It keeps the slicer's pixels in a copy of its own, so that a change of factor or
// parameters blends again without slicing again; a new slice image drops both copies. Without a filter
// or at a factor of 0 nothing is filtered or copied: the slice keeps the slicer's pixels. GUI thread
// only.
class View2DFilter : public VisuUtils::Updatable {
public:
    // Takes the current filter kind, parameters and blend factor of the preferences.
    View2DFilter();
    ~View2DFilter() override;

    void SetInput(vtkImageData* image);
    // Clamped to [0, 1]; stored here and as the library's current blend factor.
    void SetBlendFactor(float factor);
    float GetBlendFactor() const;
    // "blendFactor" sets the blend factor; other names are ignored.
    void SetNamedValue(std::string name, float value);
    // Nothing without a filter.
    void SetParameters(std::string parameters);
    void DropFilteredImage();

    bool HasFilter() const;
    bool HasFilteredImage() const;
    bool HasUnfilteredCopy() const;

protected:
    void DoUpdate() override;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
