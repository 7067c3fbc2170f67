/*
 * Holds the pixels of one slice in a VTK image and converts them to an NxImage. Callers fill the
 * pixels through GetImageData; the full-image CopyTo then builds a local copy, moving
 * single-component samples row by row at their own width and splitting three one-byte components
 * into planes. The target is written only by the last step, so an earlier failure leaves it as it
 * was. The region overload runs that conversion first and crops its result.
 */
#include "Visualization/CutPlanes/SlicingImage.h"

#include "Image/NxImage.h"
#include "Image/NxRect.h"

#include <vtkImageData.h>
#include <vtkType.h>

#include <algorithm>
#include <cstring>

namespace Slicing {

namespace {

bool IsUnsignedScalar(int type) {
    switch (type) {
    case VTK_UNSIGNED_CHAR:
    case VTK_UNSIGNED_SHORT:
    case VTK_UNSIGNED_INT:
    case VTK_UNSIGNED_LONG:
    case VTK_UNSIGNED_LONG_LONG:
        return true;
    default:
        return false;
    }
}

} // namespace

Image::Image() : m_ImageData(vtkSmartPointer<vtkImageData>::New()) {}

Image::~Image() = default;

vtkImageData* Image::GetImageData() const {
    return m_ImageData;
}

bool Image::CopyTo(NxImage& target, unsigned volumeBits) const {
    vtkImageData* data = m_ImageData;
    // A newly constructed image has no scalars yet, so the call ends here before a size or type is
    // read.
    if (data == nullptr || data->GetPointData() == nullptr || data->GetScalarPointer() == nullptr)
        return false;
    int dims[3] = {0, 0, 0};
    data->GetDimensions(dims);
    const int width = dims[0];
    const int height = dims[1];
    if (width <= 0 || height <= 0)
        return false;
    const int components = data->GetNumberOfScalarComponents();
    const int type = data->GetScalarType();
    const int sampleBytes = data->GetScalarSize();
    if (components == 1) {
        const unsigned storage = static_cast<unsigned>(sampleBytes) * 8u;
        NxImage copy;
        if (!copy.Create(width, height, 1, storage))
            return false;
        // Fewer significant bits than the samples hold narrow the storage itself: those keep the
        // samples' own width.
        const unsigned narrowest = storage / 2u + 1u;
        // With 16-bit storage narrowest is 9: a volumeBits of 12 is taken over, while 8 or 16
        // leaves what Create set.
        if (volumeBits >= narrowest && volumeBits < storage)
            copy.bits = volumeBits;
        copy.isUnsigned = IsUnsignedScalar(type);
        const auto* source = static_cast<const unsigned char*>(data->GetScalarPointer());
        const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(sampleBytes);
        // Source rows are read as packed end to end, while target rows lie GetPitch() apart; a
        // single block copy would misplace rows wherever the two strides differ.
        for (int row = 0; row < height; ++row)
            std::memcpy(copy.GetPlane(0) + static_cast<ptrdiff_t>(row) * copy.GetPitch(),
                        source + static_cast<size_t>(row) * rowBytes, rowBytes);
        if (type == VTK_UNSIGNED_SHORT && copy.bits < 16) {
            // For 12 bits top is 4095, so a sample of 5000 is stored as 4095.
            const uint16_t top = static_cast<uint16_t>((1u << copy.bits) - 1u);
            for (int row = 0; row < height; ++row) {
                auto* samples = reinterpret_cast<uint16_t*>(copy.GetPlane(0) + static_cast<ptrdiff_t>(row) * copy.GetPitch());
                for (int column = 0; column < width; ++column)
                    samples[column] = std::min(samples[column], top);
            }
        }
        return copy.CopyTo(target);
    }
    if (components == 3 && sampleBytes == 1) {
        NxImage copy;
        if (!copy.Create(width, height, 3, 8))
            return false;
        const auto* source = static_cast<const unsigned char*>(data->GetScalarPointer());
        for (int row = 0; row < height; ++row) {
            for (int channel = 0; channel < 3; ++channel) {
                unsigned char* plane = copy.GetPlane(channel) + static_cast<ptrdiff_t>(row) * copy.GetPitch();
                const unsigned char* from = source + static_cast<size_t>(row) * static_cast<size_t>(width) * 3u;
                // VTK interleaves the components: channel 1 of column 2 is from[2 * 3 + 1], the
                // eighth byte of the row.
                for (int column = 0; column < width; ++column)
                    plane[column] = from[column * 3 + channel];
            }
        }
        return copy.CopyTo(target);
    }
    return false;
}

bool Image::CopyTo(int x, int y, int width, int height, NxImage& target, unsigned volumeBits) const {
    NxImage whole;
    if (!CopyTo(whole, volumeBits))
        return false;
    NxRect region(x, y, width, height);
    // ClipTo trims region itself, so CropTo below gets the trimmed rectangle.
    if (!region.ClipTo(whole) || region.IsEmpty())
        return whole.CopyTo(target);
    NxImage kept;
    if (!whole.CropTo(kept, region, 0))
        return false;
    return kept.CopyTo(target);
}

} // namespace Slicing
