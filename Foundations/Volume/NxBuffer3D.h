#pragma once

#include "Volume/NxBuffer3DInfo.h"

#include <vector>

class NxBuffer2D;
class NxImage;

// A one-channel volume over memory it does not own: a table of slice pointers and one row pitch. The
// owner of the memory sets rowPitch after construction, then SetData (one block) or SetSlice per slice;
// the memory has to outlive the view.
class NxBuffer3D : public NxBuffer3DInfo {
public:
    NxBuffer3D();
    NxBuffer3D(const NxBufferInfo& info, int depth, bool contiguous);
    NxBuffer3D(int width, int height, int depth, unsigned bits, bool isUnsigned, bool contiguous);
    NxBuffer3D(const NxBuffer3DInfo& info, bool contiguous);
    // The description and the contiguous flag only.
    NxBuffer3D(const NxBuffer3D& other);
    NxBuffer3D& operator=(const NxBuffer3D&) = delete;
    ~NxBuffer3D() override = default;

    // Writes the raw volume file; the samples must lie in one block and be unsigned.
    virtual bool Save(const std::string& path, unsigned flags);

    void GetDimensions(int& w, int& h, int& d) const {
        w = width;
        h = height;
        d = depth;
    }
    void SetData(unsigned char* block);
    unsigned char* GetData() const { return m_Data; }
    bool SetSlice(unsigned char* pointer, int z);
    unsigned char* GetSlicePointer(int z) const;
    // A one-channel view of slice z; `view` is untouched on failure.
    bool GetSlice(NxBuffer2D& view, int z) const;
    void SetContiguous(bool flag) { m_Contiguous = flag; }
    bool IsContiguous() const { return m_Contiguous; }
    void SetDepth(int n);
    int GetSliceTableSize() const { return static_cast<int>(m_Slices.size()); }
    void Reset();
    // Bytes of one slice and of the whole volume at the present row pitch.
    int64_t GetSliceBytes() const;
    int64_t GetVolumeBytes() const { return GetSliceBytes() * (depth > 0 ? depth : 0); }

    bool CopyTo(NxBuffer3D& destination) const;
    bool IsEqual(const NxBuffer3D& other, int tolerance) const;
    bool CopySliceToImage(NxImage& image, int z) const;
    bool CopyRegionTo(NxBuffer3D& destination, int x, int y, int z) const;

    int rowPitch = 0;

protected:
    void ResizeSliceTable(int n);

    unsigned char* m_Data = nullptr;
    std::vector<unsigned char*> m_Slices;
    bool m_Contiguous = true;
};
