#pragma once

namespace Visualization {

// The settings of one kind of volume mapper (Visualization::VolumeMapper). A fresh record holds the
// defaults. The distances reach the toolkit as single-precision numbers; its mappers clamp the image
// sample distances to [0.1, 100].
struct VolumeMapperSettings {
    // 3D texture only, and only for the library's own texture mapper.
    bool LimitTextureSize = true;
    int MaximumTextureVoxels = 16777216;
    // GPU and fixed-point ray casting.
    double ImageSampleDistance = 1.0;
    double SampleDistance = 1.0;
    bool AutoAdjustSampleDistances = false;
    double MinimumImageSampleDistance = 1.0;
    double MaximumImageSampleDistance = 10.0;
};

} // namespace Visualization
