/*
 * Blends a filtered version of a slice into the slice itself, in place. SetInput takes the image,
 * and DoUpdate copies its pixels before the first blend, filters that copy and writes the mix
 * back. Both copies are kept between updates, so a new blend factor above 0 costs only a blend,
 * while new parameters cost a filter run too.
 */
#include "Visualization/Layouts/View2DFilter.h"

#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Processing/BlendImages.h"
#include "Visualization/Processing/ImageFilter.h"

#include <vtkImageData.h>
#include <vtkSmartPointer.h>

#include <algorithm>

class View2DFilter::Pimpl {
public:
    // Not owned: the image must stay alive for as long as it is set here.
    vtkImageData* input = nullptr;
    vtkSmartPointer<vtkImageData> unfiltered;
    // The same image as the input, so a blend overwrites the pixels that came in.
    vtkImageData* output = nullptr;
    vtkSmartPointer<vtkImageData> filtered;
    std::shared_ptr<ImageFilter> filter;
    // Stays at -1 when the constructor finds no usable filter; any value up to 0 turns filtering
    // off.
    float blendFactor = -1.0f;
    // The output holds a blend: the slicer's pixels are in the unfiltered copy only.
    bool blended = false;
};

View2DFilter::View2DFilter() : m_Pimpl(std::make_unique<Pimpl>()) {
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    std::shared_ptr<ImageFilter> filter = ImageFilter::GetShared(preferences.GetCurrentFilterType());
    if (filter == nullptr || !filter->HasFilter())
        return;
    m_Pimpl->filter = filter;
    m_Pimpl->blendFactor = preferences.GetCurrentFilterBlend();
    filter->SetParameters(preferences.GetCurrentFilterParameters());
    if (preferences.IsVoxelSpacingValid()) {
        const Vector3d spacing = preferences.GetVoxelSpacing();
        filter->SetSpacing(spacing.x, spacing.y, spacing.z);
    }
}

View2DFilter::~View2DFilter() = default;

void View2DFilter::SetInput(vtkImageData* image) {
    if (image == m_Pimpl->input)
        return;
    m_Pimpl->input = m_Pimpl->output = image;
    // Both copies hold pixels of the previous image and would otherwise be blended into the new
    // one.
    m_Pimpl->unfiltered = nullptr;
    m_Pimpl->filtered = nullptr;
    m_Pimpl->blended = false;
    Modified();
}

void View2DFilter::SetBlendFactor(float factor) {
    const float value = std::clamp(factor, 0.0f, 1.0f);
    // The unfiltered copy is kept, because DoUpdate needs it to give the slice its pixels back;
    // raising the factor later runs the filter again.
    if (value <= 0.0f)
        m_Pimpl->filtered = nullptr;
    m_Pimpl->blendFactor = value;
    CVisuPreferences::Instance().SetCurrentFilterBlend(value);
    Modified();
}

float View2DFilter::GetBlendFactor() const {
    return m_Pimpl->blendFactor;
}

void View2DFilter::SetNamedValue(std::string name, float value) {
    if (name == "blendFactor")
        SetBlendFactor(value);
}

void View2DFilter::SetParameters(std::string parameters) {
    if (m_Pimpl->filter == nullptr)
        return;
    m_Pimpl->filter->SetParameters(parameters);
    DropFilteredImage();
}

void View2DFilter::DropFilteredImage() {
    m_Pimpl->filtered = nullptr;
    Modified();
}

bool View2DFilter::HasFilter() const {
    return m_Pimpl->filter != nullptr;
}

bool View2DFilter::HasFilteredImage() const {
    return m_Pimpl->filtered != nullptr;
}

bool View2DFilter::HasUnfilteredCopy() const {
    return m_Pimpl->unfiltered != nullptr;
}

void View2DFilter::DoUpdate() {
    Pimpl& p = *m_Pimpl;
    if (p.input == nullptr || p.output == nullptr)
        return;
    // A filter that cannot show (none, or a blend of 0) is not run, and the slice is not copied: the
    // slice shows the slicer's pixels, those of an earlier blend given back.
    if (p.filter == nullptr || p.blendFactor <= 0.0f) {
        if (p.blended && p.unfiltered != nullptr) {
            // With the unfiltered copy as both sources, the result is the pixels from before the
            // first blend.
            Visualization::Processing::BlendImages(p.output, p.unfiltered, p.unfiltered, 0.0f);
            p.output->Modified();
        }
        p.blended = false;
        return;
    }
    // Until the first blend the slice holds the slicer's pixels.
    if (p.unfiltered == nullptr) {
        p.unfiltered = vtkSmartPointer<vtkImageData>::New();
        p.unfiltered->DeepCopy(p.input);
    }
    if (p.filtered == nullptr) {
        p.filtered = vtkSmartPointer<vtkImageData>::New();
        p.filtered->DeepCopy(p.unfiltered);
        p.filter->Apply(p.unfiltered, p.filtered);
    }
    // Mixing from the unfiltered copy rather than from the output keeps repeated updates from
    // piling one blend on another.
    Visualization::Processing::BlendImages(p.output, p.unfiltered, p.filtered, p.blendFactor);
    p.output->Modified();
    p.blended = true;
}
