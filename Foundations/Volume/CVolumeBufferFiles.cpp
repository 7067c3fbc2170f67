// The file forms of CVolumeBuffer: ".vol" files, the stream form and image stacks.
#include "Volume/CVolumeBuffer.h"

#include "FileUtils/FileOpenUTF8.h"
#include "Image/NxImage.h"
#include "Volume/VolumeFileIo.h"
#include "Win32/TemporaryFile.h"

#include <cstdio>
#include <cstring>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

namespace {

constexpr int ChunkSlices = 32;

struct FileCloser {
    void operator()(FILE* f) const {
        if (f != nullptr)
            std::fclose(f);
    }
};

} // namespace

bool CVolumeBuffer::ReadVolHeader(const std::string& path, VolumeDimensions& dimensions, bool& swapBytes) {
    int w = 0, h = 0, d = 0;
    if (!NxReadVolumeHeader(path, w, h, d))
        return false;
    const int64_t fileSize = VolumeIo::FileSize(path);
    if (fileSize < 12)
        return false;
    // Sizes from the file are computed in 64 bits: a header whose product overflows fits no file.
    auto fits = [fileSize](int a, int b, int c) {
        int64_t bytes = 0;
        return a > 0 && b > 0 && c > 0 && VolumeIo::CheckedProduct(2, a, b, c, bytes) &&
               bytes == fileSize - 12;
    };
    bool swap = false;
    if (!fits(w, h, d)) {
        w = VolumeIo::Swap32(w);
        h = VolumeIo::Swap32(h);
        d = VolumeIo::Swap32(d);
        swap = true;
        if (!fits(w, h, d))
            return false;
    }
    dimensions = {w, h, d};
    swapBytes = swap;
    return true;
}

bool CVolumeBuffer::LoadVol(const std::string& path, int bytesPerSample, bool isSigned, bool initialise) {
    VolumeDimensions ignored;
    return LoadVol(path, bytesPerSample, isSigned, initialise, ignored);
}

bool CVolumeBuffer::LoadVol(const std::string& path, int bytesPerSample, bool isSigned, bool initialise,
                            VolumeDimensions& fileDimensions) {
    try {
        VolumeDimensions file;
        bool swap = false;
        if (!ReadVolHeader(path, file, swap) || (bytesPerSample != 1 && bytesPerSample != 2))
            return false;
        fileDimensions = file;
        const VolumeDimensions padded{PadDimension(file.width), PadDimension(file.height),
                                      PadDimension(file.depth)};
        if (initialise) {
            if (!Initialize(padded, bytesPerSample, 8 * bytesPerSample, isSigned, true))
                return false;
        } else if (width != padded.width || height != padded.height || depth != padded.depth ||
                   static_cast<int>(GetStorageBytes()) != bytesPerSample || channels != 1 ||
                   !IsContiguous() || GetData() == nullptr || rowPitch != width * bytesPerSample) {
            return false;
        }
        const bool centre = GetCentreInPadding();
        const int ox = centre ? (padded.width - file.width) / 2 : 0;
        const int oy = centre ? (padded.height - file.height) / 2 : 0;
        const int oz = centre ? (padded.depth - file.depth) / 2 : 0;

        std::unique_ptr<FILE, FileCloser> in(FileOpenUTF8(path, "rb"));
        if (!in || std::fseek(in.get(), 12, SEEK_SET) != 0)
            return false;
        const size_t fileRow = static_cast<size_t>(bytesPerSample) * file.width;
        const size_t fileSlice = fileRow * file.height;
        std::vector<unsigned char> chunk(fileSlice * ChunkSlices);
        // The file holds the slices last to first: each goes straight to its mirrored place, which is
        // where reading in order and then mirroring the whole padded depth would put it.
        for (int first = 0; first < file.depth; first += ChunkSlices) {
            const int count = std::min(ChunkSlices, file.depth - first);
            if (std::fread(chunk.data(), fileSlice, static_cast<size_t>(count), in.get()) !=
                static_cast<size_t>(count))
                return false;
            if (swap && bytesPerSample == 2)
                VolumeIo::SwapBytes16(chunk.data(), fileSlice * count / 2);
            for (int k = 0; k < count; ++k) {
                unsigned char* slice = GetSlicePointer(depth - 1 - (oz + first + k));
                for (int y = 0; y < file.height; ++y)
                    std::memcpy(slice + static_cast<size_t>(oy + y) * rowPitch +
                                    static_cast<size_t>(ox) * bytesPerSample,
                                chunk.data() + k * fileSlice + y * fileRow, fileRow);
            }
        }
        if (!initialise) {
            // Slices outside the data are mirrored as well.
            const size_t sliceBytes = static_cast<size_t>(GetSliceBytes());
            std::vector<unsigned char> temp(sliceBytes);
            for (int z = 0; z < depth / 2; ++z) {
                if (z >= oz && z < oz + file.depth)
                    continue;
                unsigned char* a = GetSlicePointer(z);
                unsigned char* b = GetSlicePointer(depth - 1 - z);
                std::memcpy(temp.data(), a, sliceBytes);
                std::memcpy(a, b, sliceBytes);
                std::memcpy(b, temp.data(), sliceBytes);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool CVolumeBuffer::SaveVol(const std::string& path) const {
    const int bytes = static_cast<int>(GetStorageBytes());
    if (!IsContiguous() || GetData() == nullptr || bytes == 0 || rowPitch != width * bytes || depth < 1)
        return false;
    Platform::Win32::TemporaryFile writer(path, ".", ".part");
    unsigned char header[12];
    VolumeIo::WriteLe32(header, width);
    VolumeIo::WriteLe32(header + 4, height);
    VolumeIo::WriteLe32(header + 8, depth);
    if (!writer.Write(header, sizeof header))
        return false;
    const size_t sliceBytes = static_cast<size_t>(width) * height * bytes;
    for (int z = depth - 1; z >= 0; --z)
        if (!writer.Write(GetSlicePointer(z), sliceBytes))
            return false;
    return writer.Commit();
}

bool CVolumeBuffer::WriteStream(std::ostream& out) const {
    // Refused before the header: a header without its samples would read back as a volume.
    if (!IsContiguous() || GetData() == nullptr)
        return false;
    int minimum = 0, maximum = 0;
    GetMinMax(minimum, maximum);
    const int32_t header[8] = {width,   height,  depth,    static_cast<int32_t>(GetStorageBytes()),
                               minimum, maximum, m_Layout, 0};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    const int64_t sliceBytes = static_cast<int64_t>(width) * height * GetStorageBytes();
    for (int first = 0; first < depth && out; first += ChunkSlices) {
        const int count = std::min(ChunkSlices, depth - first);
        out.write(reinterpret_cast<const char*>(GetSlicePointer(first)),
                  static_cast<std::streamsize>(sliceBytes * count));
    }
    return static_cast<bool>(out);
}

bool CVolumeBuffer::ReadStream(std::istream& in) {
    int32_t header[8] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return false;
    const int w = header[0], h = header[1], d = header[2], bytes = header[3];
    // The header is outside input: its size is refused unless the pixel type holds such samples and,
    // where the stream can tell, that many bytes follow.
    int64_t total = 0;
    const unsigned storage = bits != 0 ? GetStorageBytes() : 0;
    if (w < 1 || h < 1 || d < 1 || bytes < 1 || static_cast<unsigned>(bytes) != storage ||
        !VolumeIo::CheckedProduct(w, h, d, bytes, total))
        return false;
    const std::streampos here = in.tellg();
    if (here != std::streampos(-1)) {
        in.seekg(0, std::ios::end);
        const std::streampos end = in.tellg();
        in.seekg(here);
        if (end != std::streampos(-1) && static_cast<int64_t>(end - here) < total)
            return false;
    }
    m_Layout = header[6];
    if (m_OwnsMemory)
        Free();
    else
        Reset();
    m_OwnsMemory = true;
    width = w;
    height = h;
    depth = d;
    channels = 1;
    ResizeSliceTable(d);
    if (!Allocate(0, true))
        return false;
    const int64_t sliceBytes = static_cast<int64_t>(w) * h * bytes;
    for (int first = 0; first < d; first += ChunkSlices) {
        const int count = std::min(ChunkSlices, d - first);
        if (!in.read(reinterpret_cast<char*>(GetSlicePointer(first)),
                     static_cast<std::streamsize>(sliceBytes * count)))
            return false;
    }
    return true;
}

bool CVolumeBuffer::LoadImageStack(const std::vector<std::string>& paths) {
    if (paths.empty())
        return false;
    NxPixelType type;
    int imageWidth = 0, imageHeight = 0, ox = 0, oy = 0, oz = 0;
    for (size_t i = 0; i < paths.size(); ++i) {
        NxImage image;
        if (!image.Load(paths[i], nullptr, nullptr, 0) || !image.IsValid()) {
            Release();
            return false;
        }
        if (i == 0) {
            type = image;
            imageWidth = image.width;
            imageHeight = image.height;
            const VolumeDimensions padded{PadDimension(image.width), PadDimension(image.height),
                                          PadDimension(static_cast<int>(paths.size()))};
            if (!Initialize(padded, static_cast<int>(image.GetStorageBytes()), static_cast<int>(image.bits),
                            !image.isUnsigned, true))
                return false;
            if (GetCentreInPadding()) {
                ox = (padded.width - imageWidth) / 2;
                oy = (padded.height - imageHeight) / 2;
                oz = (padded.depth - static_cast<int>(paths.size())) / 2;
            }
        } else if (image.width != imageWidth || image.height != imageHeight || !image.IsSame(type)) {
            // Every slice has the first image's size and pixel type; another image would not fit.
            Release();
            return false;
        }
        const size_t rowBytes = static_cast<size_t>(imageWidth) * GetStorageBytes();
        unsigned char* slice = GetSlicePointer(oz + static_cast<int>(i));
        for (int y = 0; y < imageHeight; ++y)
            std::memcpy(slice + static_cast<size_t>(oy + y) * rowPitch +
                            static_cast<size_t>(ox) * GetStorageBytes(),
                        image.GetPlane(0) + static_cast<size_t>(y) * image.GetPitch(), rowBytes);
    }
    return true;
}
