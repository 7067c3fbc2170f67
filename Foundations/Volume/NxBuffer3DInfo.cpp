/*
 * Reads a volume file's 12-byte header into a description, and copies and compares descriptions
 * without touching samples.
 */
#include "Volume/NxBuffer3DInfo.h"

#include "FileUtils/FileOpenUTF8.h"
#include "Volume/VolumeFileIo.h"

#include <cstdio>

bool NxReadVolumeHeader(const std::string& path, int& width, int& height, int& depth) {
    if (path.empty())
        return false;
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return false;
    unsigned char header[12];
    const bool ok = std::fread(header, 1, sizeof header, file) == sizeof header;
    // Closed before the result is tested, so a short file does not leak the handle; the outputs
    // are then left unset.
    std::fclose(file);
    if (!ok)
        return false;
    width = VolumeIo::ReadLe32(header);
    height = VolumeIo::ReadLe32(header + 4);
    depth = VolumeIo::ReadLe32(header + 8);
    return true;
}

bool NxBuffer3DInfo::ReadInfo(const std::string& path, unsigned flags) {
    // Read into locals first, so a failed read keeps the present description.
    int w = 0, h = 0, d = 0;
    if (!NxReadVolumeHeader(path, w, h, d))
        return false;
    channels = 1;
    isUnsigned = true;
    width = w;
    height = h;
    depth = d;
    bits = (flags & 2u) != 0 ? 16 : 12;
    return true;
}

// On an NxBuffer3D this changes depth but neither the slice table nor rowPitch, which have to be
// brought into line separately.
void NxBuffer3DInfo::CopyInfo(const NxBuffer3DInfo& other) {
    channels = other.channels;
    bits = other.bits;
    isUnsigned = other.isUnsigned;
    width = other.width;
    height = other.height;
    depth = other.depth;
}

bool NxBuffer3DInfo::HasSameGeometry(const NxBuffer3DInfo& other) const {
    if (&other == this)
        return true;
    return IsSame(other) && width == other.width && height == other.height && depth == other.depth;
}
