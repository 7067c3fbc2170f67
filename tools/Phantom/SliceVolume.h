#pragma once

#include "VolumeLoading/VeloMedicalObject3DCallback.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

// A 3D object keeping packed 16-bit slices, which it offers to the readers: frames are decoded into
// place on all cores. The slices are left unwritten at allocation, since a read fills every one.
class SliceVolume : public VeloMedicalObject3DCallback {
public:
    bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override {
        m_Width = width;
        m_Height = height;
        m_Depth = depth;
        m_Bits = bits;
        m_Signed = isSigned;
        m_SliceBytes = static_cast<std::size_t>(width) * height * 2;
        m_Voxels.reset(new unsigned char[m_SliceBytes * static_cast<std::size_t>(depth)]);
        return true;
    }
    bool SetSlice(int index, const void* data, int64_t byteCount) override {
        void* slice = GetSliceBuffer(index, byteCount);
        if (slice == nullptr)
            return false;
        if (data != slice)
            std::memcpy(slice, data, m_SliceBytes);
        return true;
    }
    void* GetSliceBuffer(int index, int64_t byteCount) override {
        if (index < 0 || index >= m_Depth || static_cast<std::size_t>(byteCount) != m_SliceBytes)
            return nullptr;
        return Slice(index);
    }
    bool SetDescription(const VeloVolumeDescription&) override { return true; }
    bool Reset() override {
        m_Voxels.reset();
        m_Depth = 0;
        return true;
    }

    unsigned char* Slice(int index) { return m_Voxels.get() + m_SliceBytes * static_cast<std::size_t>(index); }

protected:
    int m_Width = 0, m_Height = 0, m_Depth = 0, m_Bits = 0;
    bool m_Signed = false;
    std::size_t m_SliceBytes = 0;
    std::unique_ptr<unsigned char[]> m_Voxels;
};
