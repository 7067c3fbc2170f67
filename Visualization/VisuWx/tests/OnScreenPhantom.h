#pragma once

#include "Visualization/Layouts/RenderingModel.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Volume/CVolumeBuffer.h"

#include "PhantomVolume.h"

#include <cstddef>
#include <cstdint>
#include <array>
#include <cstring>
#include <vector>

// The head phantom of that size copied into the volume's buffer and published as its loaded samples
// (16-bit, 12 bits stored), as a loader hands a volume over; false when the volume refuses it.
inline bool PublishPhantom(CVisuVolume& volume, int columns, int rows, int slices) {
    const PhantomVolume phantom(columns, rows, slices);
    CVolumeBuffer* buffer = volume.ResetBuffer();
    if (!volume.AllocateBuffer(buffer, columns, rows, slices, 2, 12, false))
        return false;
    for (int z = 0; z < slices; ++z)
        for (int y = 0; y < rows; ++y)
            std::memcpy(buffer->GetSlicePointer(z) + static_cast<std::size_t>(y) * buffer->rowPitch,
                        &phantom.GetVoxels()[(static_cast<std::size_t>(z) * rows + y) * columns],
                        static_cast<std::size_t>(columns) * sizeof(std::uint16_t));
    return volume.PublishBuffer(buffer);
}

// Bone and teeth, opaque and light; soft tissue and air clear.
class BoneModel : public RenderingModel {
public:
    std::vector<std::array<double, 4>> GetColorPoints() const override {
        return {{{0.0, 0.0, 0.0, 0.0}}, {{1800.0, 0.8, 0.6, 0.4}}, {{3500.0, 1.0, 1.0, 0.95}}};
    }
    std::vector<std::array<double, 2>> GetOpacityPoints() const override {
        return {{{0.0, 0.0}}, {{1600.0, 0.0}}, {{2200.0, 0.6}}, {{4095.0, 1.0}}};
    }
    std::vector<std::array<double, 2>> GetGradientOpacityPoints() const override { return {{{0.0, 1.0}}}; }
    bool GetLightParameter(int, double&) const override { return false; }
};
