/*
 * Loads a raw volume file into one contiguous, owned block. ReadInfo checks the header against the
 * file's size, has Create reserve the memory, fills it with a single read and may then scale the
 * samples.
 */
#include "Volume/NxVolume.h"

#include "FileUtils/FileOpenUTF8.h"
#include "Volume/VolumeFileIo.h"

#include <cstdio>

NxVolume::NxVolume(int width, int height, int depth, unsigned bits, bool isUnsigned)
    : NxVolumeMemory(width, height, depth, bits, isUnsigned, true) {}

NxVolume::NxVolume(const NxBuffer3DInfo& info)
    : NxVolumeMemory(NxBuffer3DInfo(info.width, info.height, info.depth, info.bits, info.isUnsigned), true) {}

NxVolume::NxVolume(const NxBuffer3DInfo& info, bool /*copyWhole*/) : NxVolumeMemory(info, true) {}

NxVolume::~NxVolume() {
    Release();
}

bool NxVolume::ReadInfo(const std::string& path, unsigned flags) {
    int w = 0, h = 0, d = 0;
    if (!NxReadVolumeHeader(path, w, h, d))
        return false;
    // The header is outside input: its size must be possible and present in the file before any memory
    // is asked for.
    int64_t words = 0;
    const int64_t fileSize = VolumeIo::FileSize(path);
    // A size of -1 (unreadable file) fails the 12-byte test. Halving the byte count avoids
    // doubling `words`, which could overflow: 512 x 512 x 100 gives 26,214,400 samples, so the
    // file needs at least 52,428,812 bytes.
    if (w < 1 || h < 1 || d < 1 || !VolumeIo::CheckedProduct(w, h, d, 1, words) || fileSize < 12 ||
        words > (fileSize - 12) / 2) {
        Release();
        return false;
    }
    const bool raise = (flags & 2u) != 0;
    // Must be contiguous, as the read below fills all slices in one run from GetData().
    if (!Create(w, h, d, raise ? 16 : 12, true, 0, true)) {
        Release();
        return false;
    }
    FILE* file = FileOpenUTF8(path, "rb");
    bool ok = file != nullptr && std::fseek(file, 12, SEEK_SET) == 0 &&
              std::fread(GetData(), 2, static_cast<size_t>(words), file) == static_cast<size_t>(words);
    if (file != nullptr)
        std::fclose(file);
    if (!ok) {
        Release();
        return false;
    }
    if (raise) {
        // Scales in place: 4095 becomes 65520.
        auto* samples = reinterpret_cast<uint16_t*>(GetData());
        for (int64_t i = 0; i < words; ++i)
            samples[i] = static_cast<uint16_t>(samples[i] << 4);
    }
    return true;
}
