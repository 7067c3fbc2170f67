/*
 * Makes views of planar pixel memory and copies, fills, compares, crops and saves through them. A
 * view is just a new set of plane pointers, size and pitch, so writing through it changes the
 * original pixels. The view builders copy this descriptor before writing the result, which lets a
 * buffer be replaced by a view of itself. Borders, crops and masks are made by cutting regions
 * with SubBuffer and handing them to the whole-buffer operations; SubBuffer does not check its
 * region, so those callers work out a fitting one first.
 */
#include "Image/NxBuffer2D.h"

#include "Image/NxImage.h"
#include "Image/NxImageCodecChoice.h"
#include "Image/NxRect.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Widens a 1- or 2-byte sample to 64 bits so that callers can subtract without overflow; the bytes
// FF FF read as 65535 unsigned and as -1 signed. The memcpy allows rows that are not aligned to 2
// bytes.
int64_t ReadSample(const unsigned char* row, int x, unsigned storageBytes, bool isUnsigned) {
    if (storageBytes == 1)
        return isUnsigned ? int64_t(row[x]) : int64_t(reinterpret_cast<const int8_t*>(row)[x]);
    uint16_t value;
    std::memcpy(&value, row + 2 * x, 2);
    return isUnsigned ? int64_t(value) : int64_t(static_cast<int16_t>(value));
}

} // namespace

// This and the next constructor differ only in the order of pitch and signedness, and the argument
// types choose between them: (..., 64, true) lands here and (..., true, 64) in the other. Two
// plain ints are ambiguous and do not compile.
NxBuffer2D::NxBuffer2D(int width, int height, unsigned channels, unsigned bits, int pitch, bool isUnsigned)
    : NxBuffer2DInfo(width, height, channels, bits, isUnsigned), m_Pitch(pitch) {}

NxBuffer2D::NxBuffer2D(int width, int height, unsigned channels, unsigned bits, bool isUnsigned, int pitch)
    : NxBuffer2DInfo(width, height, channels, bits, isUnsigned), m_Pitch(pitch) {}

NxBuffer2D::NxBuffer2D(const NxBufferInfo& description, int pitch)
    : NxBuffer2DInfo(description.width, description.height, description), m_Pitch(pitch) {}

bool NxBuffer2D::SetPlane(void* pointer, int index) {
    if (index < 0 || index >= MaxPlanes)
        return false;
    m_Planes[index] = static_cast<unsigned char*>(pointer);
    return true;
}

void NxBuffer2D::ResetPlanes(int pitch) {
    m_Pitch = pitch;
    for (unsigned char*& plane : m_Planes)
        plane = nullptr;
}

void NxBuffer2D::CopyGeometry(const NxBufferInfo& from) {
    // The cast limits the assignment to the pixel type part of the object.
    static_cast<NxPixelType&>(*this) = from;
    width = from.width;
    height = from.height;
}

bool NxBuffer2D::HasSameGeometry(const NxBufferInfo& other) const {
    return IsSame(other) && width == other.width && height == other.height;
}

bool NxBuffer2D::FitsIn(const NxBuffer2D& other) const {
    if (&other == this)
        return true;
    return NxPixelType::FitsIn(other) && other.width >= width && other.height >= height;
}

// Packs the chosen planes to the front in the order given: indices 2, 4, 0, 4 on a 3-channel
// buffer give 2 channels, old plane 2 and then old plane 0. An index may repeat, which makes
// several channels share one plane. If no index is usable the result has 0 channels and the call
// returns false, with `out` already overwritten.
bool NxBuffer2D::SelectChannels(NxBuffer2D& out, int i0, int i1, int i2, int i3) const {
    if (!IsValid())
        return false;
    const NxBuffer2D source(*this); // out may be this buffer
    out.CopyGeometry(source);
    out.ResetPlanes(source.m_Pitch);
    unsigned count = 0;
    for (int index : {i0, i1, i2, i3}) {
        if (index >= 0 && static_cast<unsigned>(index) < source.channels)
            out.m_Planes[count++] = source.m_Planes[index];
    }
    out.channels = count;
    return out.IsValid();
}

bool NxBuffer2D::SelectChannel(NxBuffer2D& out, int index) const {
    return SelectChannels(out, index, 4, 4, 4);
}

int NxBuffer2D::GetAlphaIndex() const {
    if (IsValid() && (channels == 2 || channels == 4))
        return static_cast<int>(channels) - 1;
    return 4;
}

bool NxBuffer2D::AlphaView(NxBuffer2D& out) const {
    const int alpha = GetAlphaIndex();
    return alpha < 4 && SelectChannel(out, alpha);
}

// The trial view also tests the plane pointer, so a 4-channel buffer whose last plane is null has
// no alpha.
bool NxBuffer2D::HasAlpha() const {
    NxBuffer2D scratch;
    return AlphaView(scratch);
}

bool NxBuffer2D::ColorView(NxBuffer2D& out, bool expandGrey) const {
    // 1 and 2 channels give one colour, 3 and 4 give three. An invalid 2-channel buffer reports no
    // alpha, counts as 2 colours and fails at the end.
    const unsigned colours = GetAlphaIndex() < 4 ? channels - 1 : channels;
    if (colours == 1)
        return expandGrey ? SelectChannels(out, 0, 0, 0, 4) : SelectChannel(out, 0);
    if (colours == 3)
        return SelectChannels(out, 0, 1, 2, 4);
    return false;
}

bool NxBuffer2D::SubBuffer(NxBuffer2D& out, int x, int y, int w, int h) const {
    const NxBuffer2D source(*this);
    out.CopyGeometry(source);
    out.width = w;
    out.height = h;
    out.ResetPlanes(source.m_Pitch);
    // For x = 3, y = 2, a pitch of 64 and 2-byte samples the offset is 2 * 64 + 3 * 2 = 134 bytes.
    // The view keeps the parent's pitch, so its rows step over the pixels beside the region.
    // Widening before the multiplication keeps large offsets from overflowing an int.
    const ptrdiff_t offset = ptrdiff_t(y) * source.m_Pitch + ptrdiff_t(x) * source.GetStorageBytes();
    for (unsigned c = 0; c < source.channels && c < MaxPlanes; ++c) {
        // A null plane must stay null: with an offset added it would pass for a real one in
        // IsValid.
        if (source.m_Planes[c] != nullptr)
            out.m_Planes[c] = source.m_Planes[c] + offset;
    }
    return out.IsValid();
}

bool NxBuffer2D::SubBuffer(NxBuffer2D& out, const NxRect& rect) const {
    return SubBuffer(out, rect.x, rect.y, rect.width, rect.height);
}

bool NxBuffer2D::SubBufferClipped(NxBuffer2D& out, int x, int y, int w, int h) const {
    NxRect region(x, y, w, h);
    // When nothing of the region is left, `out` is not touched.
    if (!region.ClipTo(*this))
        return false;
    return SubBuffer(out, region);
}

bool NxBuffer2D::SubBufferClipped(NxBuffer2D& out, const NxRect& rect) const {
    return SubBufferClipped(out, rect.x, rect.y, rect.width, rect.height);
}

bool NxBuffer2D::EvenField(NxBuffer2D& out) const {
    const NxBuffer2D source(*this);
    out = source;
    // Height 5 gives rows 0, 2 and 4, so the half is rounded up here and down in OddField, which
    // gets rows 1 and 3. The doubled pitch skips the other field's rows.
    out.height = (source.height + 1) / 2;
    out.m_Pitch = source.m_Pitch * 2;
    return out.IsValid();
}

bool NxBuffer2D::OddField(NxBuffer2D& out) const {
    const NxBuffer2D source(*this);
    out = source;
    // A buffer of height 1 gives an odd field of 0 rows that still counts as valid, since IsValid
    // does not look at the size.
    out.height = source.height / 2;
    out.m_Pitch = source.m_Pitch * 2;
    for (unsigned char*& plane : out.m_Planes) {
        if (plane != nullptr)
            plane += source.m_Pitch;
    }
    return out.IsValid();
}

bool NxBuffer2D::CopyPixelsTo(NxBuffer2D& dst) const {
    if (!FitsIn(dst))
        return false;
    if (&dst == this)
        return true;
    const size_t rowBytes = size_t(GetRowBytes());
    for (unsigned c = 0; c < channels && c < MaxPlanes; ++c) {
        const unsigned char* from = m_Planes[c];
        unsigned char* to = dst.m_Planes[c];
        // A missing plane on either side is skipped and does not make the copy fail.
        if (from == nullptr || to == nullptr || from == to)
            continue;
        // Only the sample bytes of a row are copied, so the pitches may differ and row padding in
        // dst is kept. memmove permits a row to overlap its target.
        for (int row = 0; row < height; ++row)
            std::memmove(to + ptrdiff_t(row) * dst.m_Pitch, from + ptrdiff_t(row) * m_Pitch, rowBytes);
    }
    return true;
}

bool NxBuffer2D::CopyTo(NxImageMemory& dst, int alignment) const {
    if (dst.Holds(*this) || static_cast<const NxBuffer2D*>(&dst) == this) {
        // Releasing dst first would free the pixels still to be read: copy through a second image.
        NxImageMemory copy;
        // The temporary is complete before dst is changed, and its memory is its own, so the
        // second CopyTo can release dst. If either step fails dst ends up empty, and the pixels
        // this buffer viewed there are gone too.
        if (!CopyTo(copy, alignment)) {
            dst.Release();
            return false;
        }
        return copy.CopyTo(dst, alignment);
    }
    dst.Release();
    // Allocate is given only the alignment, so the geometry has to be set before it.
    dst.CopyGeometry(*this);
    if (!dst.Allocate(alignment) || !CopyPixelsTo(dst)) {
        dst.Release();
        return false;
    }
    return true;
}

bool NxBuffer2D::Fill(int64_t value) {
    const unsigned storage = GetStorageBits();
    if (storage != 8 && storage != 16 && storage != 32)
        return false;
    const int64_t clamped = Clamp(value);
    const size_t rowBytes = size_t(GetRowBytes());
    // Zero is all zero bytes at each accepted sample size, so the sample loop can be skipped.
    if (clamped == 0) {
        Zero();
        return true;
    }
    for (unsigned c = 0; c < channels && c < MaxPlanes; ++c) {
        unsigned char* plane = m_Planes[c];
        if (plane == nullptr || height <= 0 || width <= 0)
            continue;
        for (int x = 0; x < width; ++x) {
            if (storage == 8) {
                plane[x] = static_cast<unsigned char>(clamped);
            } else if (storage == 16) {
                const uint16_t sample = static_cast<uint16_t>(clamped);
                std::memcpy(plane + 2 * x, &sample, 2);
            } else {
                const uint32_t sample = static_cast<uint32_t>(clamped);
                std::memcpy(plane + 4 * x, &sample, 4);
            }
        }
        // Row 0 now holds the pattern and is copied to the other rows; starting at 1 avoids
        // copying it onto itself.
        for (int row = 1; row < height; ++row)
            std::memcpy(plane + ptrdiff_t(row) * m_Pitch, plane, rowBytes);
    }
    return true;
}

void NxBuffer2D::Zero() {
    if (width <= 0)
        return;
    const size_t rowBytes = size_t(GetRowBytes());
    for (unsigned c = 0; c < channels && c < MaxPlanes; ++c) {
        if (m_Planes[c] == nullptr)
            continue;
        for (int row = 0; row < height; ++row)
            std::memset(m_Planes[c] + ptrdiff_t(row) * m_Pitch, 0, rowBytes);
    }
}

bool NxBuffer2D::IsEqual(const NxBuffer2D& other, int tolerance) const {
    if (&other == this)
        return true;
    // The other buffer may be larger; only the area of this one, from the top-left corner, is
    // compared.
    if (!FitsIn(other))
        return false;
    const unsigned bytes = GetStorageBytes();
    const size_t rowBytes = width > 0 ? size_t(GetRowBytes()) : 0;
    for (unsigned c = 0; c < channels && c < MaxPlanes; ++c) {
        if (m_Planes[c] == nullptr)
            return other.m_Planes[c] == nullptr;
        if (other.m_Planes[c] == nullptr)
            return false;
        for (int row = 0; row < height; ++row) {
            const unsigned char* a = m_Planes[c] + ptrdiff_t(row) * m_Pitch;
            const unsigned char* b = other.m_Planes[c] + ptrdiff_t(row) * other.m_Pitch;
            if (std::memcmp(a, b, rowBytes) == 0)
                continue;
            // Reached only when the row's bytes differ. The tolerance applies to 1- and 2-byte
            // storage; wider samples must match bit for bit. With tolerance 2, samples 100 and 102
            // pass and 100 and 103 do not.
            if (tolerance == 0 || (bytes != 1 && bytes != 2))
                return false;
            for (int x = 0; x < width; ++x) {
                const int64_t difference =
                    ReadSample(a, x, bytes, isUnsigned) - ReadSample(b, x, bytes, isUnsigned);
                if (std::llabs(difference) > tolerance)
                    return false;
            }
        }
    }
    return true;
}

bool NxBuffer2D::IsFilledWith(int64_t value, int tolerance) const {
    if (width <= 0 || height <= 0 || channels == 0)
        return false;
    const unsigned bytes = GetStorageBytes();
    if (bytes != 1 && bytes != 2)
        return false;
    const uint64_t mask = bytes == 1 ? 0xFF : 0xFFFF;
    // Both sides are compared as unsigned bit patterns: -1 in a signed 8-bit buffer becomes 255,
    // which is what ReadSample returns for that byte when asked for an unsigned value.
    const int64_t expected = int64_t(static_cast<uint64_t>(Clamp(value)) & mask);
    for (unsigned c = 0; c < channels && c < MaxPlanes; ++c) {
        if (m_Planes[c] == nullptr)
            return false;
        for (int row = 0; row < height; ++row) {
            const unsigned char* line = m_Planes[c] + ptrdiff_t(row) * m_Pitch;
            for (int x = 0; x < width; ++x) {
                if (std::llabs(ReadSample(line, x, bytes, true) - expected) > tolerance)
                    return false;
            }
        }
    }
    return true;
}

namespace {

// The strips of a border, each only when its count is above 0; false when a count exceeds the extent.
template <typename Test>
bool ForEachBorderStrip(const NxBuffer2D& buffer, int left, int right, int top, int bottom, Test test) {
    const int w = buffer.width;
    const int h = buffer.height;
    // SubBuffer does not clip, so this check is what keeps the strips inside the buffer. Left and
    // right may add up to more than the width; the strips then overlap but stay in range.
    if (left > w || right > w || top > h || bottom > h)
        return false;
    // In a 10 x 8 buffer with bottom = 2 the second strip starts at row 6. The side strips run the
    // full height, so corner samples can be tested twice, which does not change the answer.
    const NxRect strips[] = {
        {0, 0, w, top}, {0, h - bottom, w, bottom}, {0, 0, left, h}, {w - right, 0, right, h}};
    const int counts[] = {top, bottom, left, right};
    for (int i = 0; i < 4; ++i) {
        if (counts[i] > 0 && !test(strips[i]))
            return false;
    }
    return true;
}

} // namespace

bool NxBuffer2D::IsBorderEqual(const NxBuffer2D& other, int left, int right, int top, int bottom,
                               int tolerance) const {
    if (&other == this)
        return true;
    if (!HasSameGeometry(other))
        return false;
    // Two empty buffers of one geometry have equal borders whatever the counts, whereas
    // IsBorderFilledWith answers false for an empty buffer.
    if (width == 0 || height == 0)
        return true;
    return ForEachBorderStrip(*this, left, right, top, bottom, [&](const NxRect& strip) {
        NxBuffer2D mine;
        NxBuffer2D theirs;
        SubBuffer(mine, strip);
        other.SubBuffer(theirs, strip);
        return mine.IsEqual(theirs, tolerance);
    });
}

bool NxBuffer2D::IsBorderFilledWith(int64_t value, int left, int right, int top, int bottom,
                                    int tolerance) const {
    if (width <= 0 || height <= 0)
        return false;
    return ForEachBorderStrip(*this, left, right, top, bottom, [&](const NxRect& strip) {
        NxBuffer2D mine;
        SubBuffer(mine, strip);
        return mine.IsFilledWith(value, tolerance);
    });
}

bool NxBuffer2D::CanSave(const std::string& path) const {
    return NxImageCodecForSaving(path) != nullptr;
}

bool NxBuffer2D::Save(const std::string& path, unsigned flags) const {
    // Goes through the virtual overload, so a derived class that overrides it also handles this
    // call.
    return Save(path, nullptr, nullptr, flags);
}

bool NxBuffer2D::Save(const std::string& path, NxImageProgressCallback progress, void* progressData,
                      unsigned flags) const {
    const NxImageCodec* codec = NxImageCodecForSaving(path);
    if (codec == nullptr)
        return false;
    if (!isUnsigned && (flags & NxImageFlagAllowSigned) == 0)
        return false;
    return codec->Save(*this, path, progress, progressData, flags);
}

bool NxBuffer2D::CropTo(NxImage& dst, const NxRect& rect, int64_t fillValue) const {
    if (dst.Holds(*this) || static_cast<const NxBuffer2D*>(&dst) == this) {
        NxImage crop;
        // Creating dst first could destroy the pixels still to be read, so the crop is built in a
        // separate image and then copied over.
        if (!CropTo(crop, rect, fillValue) || !crop.CopyTo(dst)) {
            dst.Reset();
            return false;
        }
        return true;
    }
    const NxRect target(rect);
    NxRect overlap(target);
    const bool overlaps = overlap.Intersect(NxRect(*this));
    // The crop keeps the signedness of its source, so signed samples keep their meaning.
    if (!IsValid() || !dst.Create(target.width, target.height, channels, bits)) {
        dst.Reset();
        return false;
    }
    dst.isUnsigned = isUnsigned;
    // Filling is left out only when the copy below will cover the whole target.
    if (!(overlaps && overlap.Equals(target)) && !dst.Fill(fillValue)) {
        dst.Reset();
        return false;
    }
    if (overlaps) {
        NxBuffer2D from;
        NxBuffer2D to;
        SubBuffer(from, overlap);
        // Translates the overlap from this buffer's coordinates to the crop's: a target starting
        // at x = -2 whose overlap starts at x = 0 is written from column 2 of dst.
        dst.SubBuffer(to, overlap.x - target.x, overlap.y - target.y, overlap.width, overlap.height);
        if (!from.CopyPixelsTo(to)) {
            dst.Reset();
            return false;
        }
    }
    return true;
}

bool NxBuffer2D::MakeMask(NxImage& dst, const NxRect& rect) const {
    const NxRect target(rect);
    NxRect overlap(target);
    // Worked out before Create, which changes this buffer's size if dst is the same object. The
    // pixels of this buffer are not read, so dst may also own them.
    const bool overlaps = overlap.Intersect(NxRect(*this));
    if (!dst.Create(target.width, target.height, 1, 8)) {
        dst.Reset();
        return false;
    }
    dst.Zero();
    if (overlaps) {
        NxBuffer2D inside;
        dst.SubBuffer(inside, overlap.x - target.x, overlap.y - target.y, overlap.width, overlap.height);
        // For a buffer 4 wide and a rectangle at x = 2 with width 4, mask columns 0 and 1 become
        // 255 and columns 2 and 3 stay 0.
        inside.Fill(255);
    }
    return true;
}
