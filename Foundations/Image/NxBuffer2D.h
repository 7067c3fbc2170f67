#pragma once

#include "CodecRegistry/NxImageCodec.h"
#include "Image/NxBuffer2DInfo.h"

class NxImageMemory;
class NxImage;
class NxRect;

// A planar 2D buffer over memory it does not own: one plane per channel, each plane the start of row 0,
// one row pitch in bytes for all planes. Sample (x, y) of channel c lies at
// plane c + y * pitch + x * storage bytes. Views (regions, channels, fields) are again NxBuffer2D values
// into the same memory, valid only while that memory lives. Operations that touch samples trust the
// caller's planes and regions; SubBufferClipped is the clipping form.
class NxBuffer2D : public NxBuffer2DInfo {
public:
    static constexpr int MaxPlanes = 4;

    NxBuffer2D() = default;
    NxBuffer2D(int width, int height, unsigned channels, unsigned bits, int pitch, bool isUnsigned);
    NxBuffer2D(int width, int height, unsigned channels, unsigned bits, bool isUnsigned, int pitch);
    NxBuffer2D(const NxBufferInfo& description, int pitch);
    NxBuffer2D(const NxBuffer2D&) = default;
    NxBuffer2D& operator=(const NxBuffer2D&) = default;

    unsigned char* GetPlane(int index) const {
        return index >= 0 && index < MaxPlanes ? m_Planes[index] : nullptr;
    }
    int GetPitch() const { return m_Pitch; }
    bool SetPlane(void* pointer, int index);
    void ResetPlanes(int pitch);
    void Detach() { ResetPlanes(0); }
    bool IsValid() const { return channels != 0 && m_Planes[0] != nullptr; }

    // Pixel type and size; planes and pitch stay.
    void CopyGeometry(const NxBufferInfo& from);
    bool HasSameGeometry(const NxBufferInfo& other) const;
    bool FitsIn(const NxBuffer2D& other) const;

    // Views, written into `out`. Channel indices of 4 or more are skipped.
    bool SelectChannels(NxBuffer2D& out, int i0, int i1, int i2, int i3) const;
    bool SelectChannel(NxBuffer2D& out, int index) const;
    // The last channel of a valid 2- or 4-channel buffer, else 4 (none).
    int GetAlphaIndex() const;
    bool AlphaView(NxBuffer2D& out) const;
    bool HasAlpha() const;
    // The channels without alpha; a grey buffer with `expandGrey` as three views of its plane.
    bool ColorView(NxBuffer2D& out, bool expandGrey) const;
    bool SubBuffer(NxBuffer2D& out, int x, int y, int width, int height) const;
    bool SubBuffer(NxBuffer2D& out, const NxRect& rect) const;
    bool SubBufferClipped(NxBuffer2D& out, int x, int y, int width, int height) const;
    bool SubBufferClipped(NxBuffer2D& out, const NxRect& rect) const;
    // Rows 0, 2, 4 ... and rows 1, 3, 5 ...
    bool EvenField(NxBuffer2D& out) const;
    bool OddField(NxBuffer2D& out) const;

    // Copies this buffer's channels into the top-left corner of `dst`, which it must fit in.
    bool CopyPixelsTo(NxBuffer2D& dst) const;
    // `dst` becomes an owned copy (alignment 0: the library default); empty when that fails.
    bool CopyTo(NxImageMemory& dst, int alignment = 0) const;
    // Every sample to the value clamped to the pixel type; 8-, 16- and 32-bit storage only.
    bool Fill(int64_t value);
    void Zero();
    bool IsEqual(const NxBuffer2D& other, int tolerance = 0) const;
    bool IsFilledWith(int64_t value, int tolerance = 0) const;
    bool IsBorderEqual(const NxBuffer2D& other, int left, int right, int top, int bottom,
                       int tolerance = 0) const;
    bool IsBorderFilledWith(int64_t value, int left, int right, int top, int bottom, int tolerance = 0) const;

    // Saving goes through the codec of the path's extension; signed samples need flag 0x10.
    bool CanSave(const std::string& path) const;
    bool Save(const std::string& path, unsigned flags) const;
    virtual bool Save(const std::string& path, NxImageProgressCallback progress, void* progressData,
                      unsigned flags) const;

    // `dst` becomes the rectangle of this buffer, the part outside it set to `fillValue`.
    bool CropTo(NxImage& dst, const NxRect& rect, int64_t fillValue) const;
    // `dst` becomes a 1-channel 8-bit image of the rectangle: 255 where it overlaps this buffer, else 0.
    bool MakeMask(NxImage& dst, const NxRect& rect) const;

protected:
    unsigned char* m_Planes[MaxPlanes] = {nullptr, nullptr, nullptr, nullptr};
    int m_Pitch = 0;
};
