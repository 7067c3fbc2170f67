#pragma once

#include "Image/NxImage.h"
#include "VisuCore/Layouts/VisuImageContainer.h"

#include <memory>
#include <string>

// An image of a layout as the canvas hands it on for storing and printing: a 0.5 mm slice windowed at
// 2000/1000, one plane higher per group, with its overlay document and review information.
inline VisuImageContainer LayoutImage(std::shared_ptr<NxImage> pixels, int pipeline, int group, bool reference,
                                      const std::string& overlay) {
    VisuImageContainer image;
    image.SetImage(std::move(pixels));
    image.SetViewType(pipeline);
    image.SetGroupNumber(group);
    image.SetMainImage(reference);
    image.SetPixelSpacing(0.5, 0.5);
    image.SetWindow(2000, 1000);
    image.SetGeometry(Vector3d(0, 0, group), Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    image.SetSecondName(overlay);
    image.SetThirdName("<reviewInfo version=\"1\"/>");
    return image;
}
