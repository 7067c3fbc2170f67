/*
 * Describes a volume through a table of slice pointers, which either step through one block or are
 * set one by one. SetData and SetSlice switch between these two layouts, and CopyTo and Save
 * depend on which one is in force. Comparison, region copies and image export go slice by slice
 * through GetSlice, which wraps a table entry in a 2D buffer. The depth field and the table are
 * separate, so slice access checks an index against both.
 */
#include "Volume/NxBuffer3D.h"

#include "Image/NxBuffer2D.h"
#include "Image/NxImage.h"
#include "Volume/VolumeFileIo.h"
#include "Win32/TemporaryFile.h"

#include <cstring>
#include <vector>

NxBuffer3D::NxBuffer3D() {
    ResizeSliceTable(depth);
}

NxBuffer3D::NxBuffer3D(const NxBufferInfo& info, int depth, bool contiguous)
    : NxBuffer3DInfo(info, depth), m_Contiguous(contiguous) {
    ResizeSliceTable(depth);
}

NxBuffer3D::NxBuffer3D(int width, int height, int depth, unsigned bits, bool isUnsigned, bool contiguous)
    : NxBuffer3DInfo(width, height, depth, bits, isUnsigned), m_Contiguous(contiguous) {
    ResizeSliceTable(depth);
}

NxBuffer3D::NxBuffer3D(const NxBuffer3DInfo& info, bool contiguous)
    : NxBuffer3DInfo(info), m_Contiguous(contiguous) {
    ResizeSliceTable(depth);
}

// The copy does not share the source's memory: its row pitch is 0 and its slice pointers are null
// until SetData or SetSlice is called.
NxBuffer3D::NxBuffer3D(const NxBuffer3D& other) : NxBuffer3DInfo(other), m_Contiguous(other.m_Contiguous) {
    ResizeSliceTable(depth);
}

// Assigning drops the old pointers, whereas SetDepth keeps those of the slices that remain. A
// negative count gives an empty table.
void NxBuffer3D::ResizeSliceTable(int n) {
    m_Slices.assign(static_cast<size_t>(n > 0 ? n : 0), nullptr);
}

int64_t NxBuffer3D::GetSliceBytes() const {
    // Widened to 64 bits before multiplying, since volume sizes can exceed an int.
    return static_cast<int64_t>(rowPitch) * (height > 0 ? height : 0) * static_cast<int64_t>(channels);
}

void NxBuffer3D::SetData(unsigned char* block) {
    m_Contiguous = true;
    m_Data = block;
    ResizeSliceTable(depth);
    // The stride is taken now, so rowPitch and height must be set before this call; changing them
    // later does not move the pointers. With a pitch of 1024 and a height of 512, slice 3 starts
    // at 3 * 524288 = 1572864.
    const int64_t stride = GetSliceBytes();
    for (size_t z = 0; z < m_Slices.size(); ++z)
        m_Slices[z] = block == nullptr ? nullptr : block + static_cast<int64_t>(z) * stride;
}

bool NxBuffer3D::SetSlice(unsigned char* pointer, int z) {
    if (z < 0 || z >= depth || z >= GetSliceTableSize())
        return false;
    // One separately placed slice ends the single-block layout, so the block pointer goes too. The
    // other table entries keep their values.
    m_Contiguous = false;
    m_Data = nullptr;
    m_Slices[static_cast<size_t>(z)] = pointer;
    return true;
}

unsigned char* NxBuffer3D::GetSlicePointer(int z) const {
    if (z < 0 || z >= depth || z >= GetSliceTableSize())
        return nullptr;
    return m_Slices[static_cast<size_t>(z)];
}

bool NxBuffer3D::GetSlice(NxBuffer2D& view, int z) const {
    if (z < 0 || z >= depth || z >= GetSliceTableSize() || channels != 1)
        return false;
    NxBuffer2D slice(width, height, 1, bits, isUnsigned, rowPitch);
    slice.SetPlane(m_Slices[static_cast<size_t>(z)], 0);
    // Assigned last, so a failure leaves the caller's view alone. Success does not mean the slice
    // has memory: a null table entry is passed on as it is.
    view = slice;
    return true;
}

void NxBuffer3D::SetDepth(int n) {
    depth = n;
    // Added slices are null even in a contiguous volume, until SetData lays out the table again or
    // SetSlice fills them.
    m_Slices.resize(static_cast<size_t>(n > 0 ? n : 0), nullptr);
}

void NxBuffer3D::Reset() {
    SetData(nullptr);
    rowPitch = 0;
}

bool NxBuffer3D::CopyTo(NxBuffer3D& destination) const {
    if (!HasSameGeometry(destination) || rowPitch != destination.rowPitch || channels > 1 ||
        m_Contiguous != destination.m_Contiguous)
        return false;
    if (&destination == this)
        return true;
    if (m_Contiguous) {
        // Without memory on either side, the copy succeeds only if there are no bytes to copy, as
        // with a height of 0.
        if (m_Data == nullptr || destination.m_Data == nullptr)
            return GetVolumeBytes() == 0;
        std::memcpy(destination.m_Data, m_Data, static_cast<size_t>(GetVolumeBytes()));
        return true;
    }
    const size_t bytes = static_cast<size_t>(GetSliceBytes());
    for (int z = 0; z < depth; ++z) {
        const unsigned char* from = GetSlicePointer(z);
        unsigned char* to = destination.GetSlicePointer(z);
        // Slices before the missing one have already been copied by then, so a false result can
        // leave the destination partly written.
        if (from == nullptr || to == nullptr)
            return false;
        std::memcpy(to, from, bytes);
    }
    return true;
}

bool NxBuffer3D::IsEqual(const NxBuffer3D& other, int tolerance) const {
    // For a nonzero height, volumes with different row pitches compare as unequal, whatever their
    // samples. With a depth of 0 no slice is compared and the result is true.
    if (!HasSameGeometry(other) || GetSliceBytes() != other.GetSliceBytes())
        return false;
    for (int z = 0; z < depth; ++z) {
        NxBuffer2D mine, theirs;
        if (!GetSlice(mine, z) || !other.GetSlice(theirs, z) || !mine.IsEqual(theirs, tolerance))
            return false;
    }
    return true;
}

bool NxBuffer3D::CopySliceToImage(NxImage& image, int z) const {
    NxBuffer2D view;
    if (!GetSlice(view, z))
        return false;
    if (!image.Create(view) || !view.CopyPixelsTo(image)) {
        // The caller does not keep an image that was created but not filled. A bad slice index
        // returns earlier and leaves the image as it was.
        image.Release();
        return false;
    }
    return true;
}

bool NxBuffer3D::CopyRegionTo(NxBuffer3D& destination, int x, int y, int z) const {
    if (!IsSame(destination) || width < destination.width || height < destination.height ||
        depth < destination.depth)
        return false;
    // The slice views do not check their regions: a box reaching past an edge would read outside the
    // source's memory, and a box past the last slice would fail only after filling the first slices.
    if (x < 0 || y < 0 || z < 0 || x > width - destination.width || y > height - destination.height ||
        z > depth - destination.depth)
        return false;
    for (int i = 0; i < destination.depth; ++i) {
        NxBuffer2D from, to, region;
        if (!GetSlice(from, z + i) || !destination.GetSlice(to, i) ||
            !from.SubBuffer(region, x, y, destination.width, destination.height) || !region.CopyPixelsTo(to))
            return false;
    }
    return true;
}

bool NxBuffer3D::Save(const std::string& path, unsigned /*flags*/) {
    // The samples are written from the single block; a volume of separate slices has none to write.
    if (!isUnsigned || path.empty() || !m_Contiguous || m_Data == nullptr || channels != 1 ||
        GetStorageBytes() != 2)
        return false;
    // The check for 2-byte storage above is what makes this division and the cast to uint16_t
    // below valid.
    const int64_t words = GetVolumeBytes() / 2;
    if (words <= 0)
        return false;
    Platform::Win32::TemporaryFile writer(path, ".", ".part");
    if (!writer.IsOpen())
        return false;
    unsigned char header[12];
    VolumeIo::WriteLe32(header, width);
    VolumeIo::WriteLe32(header + 4, height);
    VolumeIo::WriteLe32(header + 8, depth);
    if (!writer.Write(header, sizeof header))
        return false;
    // 12-bit samples give shift 0 and are written unchanged; 16-bit ones give 4 and go through
    // NxShiftSigned.
    const int shift = static_cast<int>(bits) - 12;
    const auto* samples = reinterpret_cast<const uint16_t*>(m_Data);
    // Converting in a separate buffer leaves the volume's samples untouched. 200000 samples go out
    // as three chunks of 65536 and one of 3392.
    std::vector<uint16_t> chunk(1 << 16);
    for (int64_t done = 0; done < words;) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(words - done, int64_t(chunk.size())));
        for (size_t i = 0; i < n; ++i) {
            const uint16_t value = samples[done + static_cast<int64_t>(i)];
            chunk[i] = shift == 0 ? value : static_cast<uint16_t>(NxShiftSigned(value, shift));
        }
        if (!writer.Write(chunk.data(), n * 2))
            return false;
        done += static_cast<int64_t>(n);
    }
    // Reached only after the header and all samples are written; a failed write returns without
    // committing.
    return writer.Commit();
}
