/*
 * Walks a volume file from front to back and feeds it to overridable hooks. Load checks the
 * header, calls Begin, passes slices to AddSlice with indices counting up from 0, and lets End
 * decide the result. When Begin refuses, Load returns before opening the file for samples, and
 * neither End nor Abort is called.
 */
#include "Volume/CVolumeSerializer.h"

#include "FileUtils/FileOpenUTF8.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/VolumeFileIo.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

bool CVolumeSerializer::Begin(int, int, int, int, int) {
    return true;
}
bool CVolumeSerializer::AddSlice(int, const unsigned char*, int64_t) {
    return true;
}
bool CVolumeSerializer::End() {
    return true;
}
bool CVolumeSerializer::Abort() {
    return true;
}

bool CVolumeSerializer::Load(const std::string& path, int bytesPerSample, int extra) {
    VolumeDimensions size;
    bool swap = false;
    if (!CVolumeBuffer::ReadVolHeader(path, size, swap) || bytesPerSample < 1)
        return false;
    if (!Begin(size.width, size.height, size.depth, 8 * bytesPerSample, extra))
        return false;
    FILE* file = nullptr;
    try {
        // Widened to 64 bits before multiplying: 2 bytes at 40000 x 40000 is 3200000000, more than
        // a 32-bit int holds.
        const int64_t sliceBytes = static_cast<int64_t>(bytesPerSample) * size.width * size.height;
        file = FileOpenUTF8(path, "rb");
        if (file == nullptr || std::fseek(file, 12, SEEK_SET) != 0)
            throw std::runtime_error("the volume file does not open");
        std::vector<unsigned char> chunk(static_cast<size_t>(sliceBytes) * 32);
        int index = 0;
        while (index < size.depth) {
            // The last chunk may be shorter: a depth of 70 is read as 32, 32 and 6.
            const int count = std::min(32, size.depth - index);
            // The header matched the file's size: a short read means the file changed under us.
            if (std::fread(chunk.data(), static_cast<size_t>(sliceBytes), static_cast<size_t>(count), file) !=
                static_cast<size_t>(count))
                throw std::runtime_error("the volume file is short");
            if (swap && bytesPerSample == 2)
                VolumeIo::SwapBytes16(chunk.data(), static_cast<size_t>(sliceBytes) * count / 2);
            // The pointer leads into `chunk`, which the next read overwrites, so an override must
            // copy samples it needs later.
            for (int k = 0; k < count; ++k, ++index)
                if (!AddSlice(index, chunk.data() + k * sliceBytes, sliceBytes)) {
                    std::fclose(file);
                    return false;
                }
        }
        std::fclose(file);
        return End();
    } catch (...) {
        if (file != nullptr)
            std::fclose(file);
        Abort();
        return false;
    }
}
