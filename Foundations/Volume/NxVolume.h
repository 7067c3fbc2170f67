#pragma once

#include "Volume/NxVolumeMemory.h"

// An owning volume that loads itself from a raw volume file: a 12-byte header of three signed 32-bit
// little-endian dimensions, then width x height x depth unsigned 16-bit samples holding 12 bits.
class NxVolume : public NxVolumeMemory {
public:
    NxVolume() = default;
    NxVolume(int width, int height, int depth, unsigned bits, bool isUnsigned);
    // The dimensions, bits and signedness of `info`, one channel.
    explicit NxVolume(const NxBuffer3DInfo& info);
    // `info` whole.
    NxVolume(const NxBuffer3DInfo& info, bool copyWhole);
    ~NxVolume() override;

    // Loads the whole volume; with flag value 2 samples are raised from 12 to 16 bits. A header that does
    // not fit the file's size is refused before anything is allocated; a failed load leaves the volume
    // released.
    bool ReadInfo(const std::string& path, unsigned flags) override;
};
