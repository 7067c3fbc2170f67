/*
 * Holds the collection by value: adding or removing entries in a copy from GetImages leaves the
 * held list alone, while changes to an entry's attributes reach it through the shared body.
 */
#include "VisuCore/Layouts/LayoutImagesSource.h"

#include <algorithm>

LayoutImagesSource::LayoutImagesSource() = default;

LayoutImagesSource::~LayoutImagesSource() = default;

VisuImageCollection LayoutImagesSource::GetImages() const {
    return m_Images;
}

void LayoutImagesSource::SetImages(const VisuImageCollection& images) {
    if (&images != &m_Images)
        m_Images = images;
}

int LayoutImagesSource::CountImages(int pipelineType) const {
    return static_cast<int>(
        std::count_if(m_Images.begin(), m_Images.end(),
                      [pipelineType](const auto& image) { return image.GetViewType() == pipelineType; }));
}
