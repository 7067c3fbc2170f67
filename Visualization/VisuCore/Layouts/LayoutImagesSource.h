#pragma once

#include "VisuCore/Base/Singleton.h"
#include "VisuCore/Layouts/VisuImageCollection.h"

// The images a review layout shows instead of slicing the volume: set by the facade when it prepares
// such a layout, read by the review views. One per process, made on first use. GUI thread only.
class LayoutImagesSource : public Visualization::Singleton<LayoutImagesSource> {
public:
    ~LayoutImagesSource() override;

    // A copy of the held collection (its entries share their bodies with the held ones).
    VisuImageCollection GetImages() const;
    // The held entries become copies of the given ones.
    void SetImages(const VisuImageCollection& images);
    // How many held images a view of that kind (PipelineType row) shows.
    int CountImages(int pipelineType) const;

private:
    friend class Visualization::Singleton<LayoutImagesSource>;
    LayoutImagesSource();

    VisuImageCollection m_Images;
};
