/*
 * Copies samples between the planes of a buffer and packed byte arrays, rescaling them by bit
 * shifts when the significant bits differ from 8. The four functions run the same way: check the
 * arguments, pick byte or 16-bit samples from the storage size or the requested bits, then hand
 * the planes to one worker template, a plain one for exactly 8 bits and one with a shifter
 * otherwise. The worker's result is returned as it is.
 */
#include "Image/NxPixelLayout.h"

#include "Image/NxBuffer2D.h"
#include "Image/NxInterlacers.h"

#include <cstdint>

using E = uint8_t;
using G = uint16_t;
using I = uint32_t;

// The instances that the codecs and the DICOM pixel transforms use.
template class ConvertorTemplate<E, E>;
// In the shifters, copiers and interlacers called below, the first argument is the source sample
// type and the second the destination: G, E reads 16-bit samples and writes bytes. Explicit
// instantiation generates the members of a class even where nothing here calls them.
template class ConvertorTemplate<E, G>;
template class ConvertorTemplate<G, E>;
template class ConvertorTemplate<G, G>;
template class ConvertorTemplate<E, I>;
template class ConvertorTemplate<G, I>;
template class ConvertorTemplate<I, E>;
template class ConvertorTemplate<I, G>;
template class CastTemplate<E, E>;
template class CastTemplate<E, G>;
template class CastTemplate<G, E>;
template class CastTemplate<G, G>;
template class CastTemplate<E, I>;
template class CastTemplate<G, I>;
template class CastTemplate<I, E>;
template class CastTemplate<I, G>;
template class CopierTemplate<E, E>;
template class CopierTemplate<E, G>;
template class CopierTemplate<G, E>;
template class CopierTemplate<G, G>;
template class CopierTemplate<E, I>;
template class CopierTemplate<G, I>;
template class CopierTemplate<I, E>;
template class CopierTemplate<I, G>;
template class LeftShifterTemplate<E, E>;
template class LeftShifterTemplate<E, G>;
template class LeftShifterTemplate<G, E>;
template class LeftShifterTemplate<G, G>;
template class RightShifterTemplate<E, E>;
template class RightShifterTemplate<E, G>;
template class RightShifterTemplate<G, E>;
template class RightShifterTemplate<G, G>;
template class CopierHelperBaseTemplate<E, E>;
template class CopierHelperBaseTemplate<E, G>;
template class CopierHelperBaseTemplate<G, E>;
template class CopierHelperBaseTemplate<G, G>;
template class CopierHelperTemplate<E, E>;
template class CopierHelperTemplate<E, G>;
template class CopierHelperTemplate<G, E>;
template class CopierHelperTemplate<G, G>;
template class CopierShifterTemplate<E, E>;
template class CopierShifterTemplate<E, G>;
template class CopierShifterTemplate<G, E>;
template class CopierShifterTemplate<G, G>;
template class InterlacerShifterTemplate<E, E>;
template class InterlacerShifterTemplate<E, G>;
template class InterlacerShifterTemplate<G, E>;
template class InterlacerShifterTemplate<G, G>;
template class DeinterlacerShifterTemplate<E, E>;
template class DeinterlacerShifterTemplate<E, G>;
template class DeinterlacerShifterTemplate<G, E>;
template class DeinterlacerShifterTemplate<G, G>;
template class InterlacerTemplateBase<E, E>;
template class InterlacerTemplateBase<E, G>;
template class InterlacerTemplateBase<G, E>;
template class InterlacerTemplateBase<G, G>;
template class InterlacerTemplateBase<I, E>;
template class InterlacerTemplateBase<I, G>;
template class InterlacerTemplateSerial<E, E>;
template class InterlacerTemplateSerial<E, G>;
template class InterlacerTemplateSerial<G, E>;
template class InterlacerTemplateSerial<G, G>;
template class InterlacerTemplateSerial<I, E>;
template class InterlacerTemplateSerial<I, G>;
template class DeinterlacerTemplate<E, E>;
template class DeinterlacerTemplate<E, G>;
template class DeinterlacerTemplate<G, E>;
template class DeinterlacerTemplate<G, G>;
template class DeinterlacerTemplate<E, I>;
template class DeinterlacerTemplate<G, I>;
template class TriplerTemplateBase<E, E>;
template class TriplerTemplateBase<G, E>;
template class TriplerTemplateSerial<E, E>;
template class TriplerTemplateSerial<G, E>;
template class SimpleCopierTemplate<E>;
template class SimpleCopierTemplate<G>;
template class SimpleInterlacerTemplate<E>;
template class SimpleInterlacerTemplate<G>;
template class SimpleDeinterlacerTemplate<E>;
template class SimpleDeinterlacerTemplate<G>;
template class SimpleReinterlacerTemplate<E>;
template class SimpleReinterlacerTemplate<G>;
template class SimpleTriplerTemplate<E>;

namespace {

// The cast checks nothing, so T must match the storage size of the buffer. Callers use E after
// finding 8-bit storage and G after finding 16-bit storage.
template <typename T> const T* PlaneOf(const NxBuffer2D& buffer, int index) {
    return reinterpret_cast<const T*>(buffer.GetPlane(index));
}

// The const buffer protects the descriptor, not the samples: GetPlane still gives a pointer that
// can be written through.
template <typename T> T* WritablePlaneOf(const NxBuffer2D& buffer, int index) {
    return reinterpret_cast<T*>(buffer.GetPlane(index));
}

// Whether `buffer` can take width x height samples of `bits` significant bits in planes 0 .. planes - 1.
bool CanReceive(const NxBuffer2D* buffer, int width, int height, int bits, int planes) {
    if (buffer == nullptr || width <= 0 || height <= 0 || width > buffer->width || height > buffer->height)
        return false;
    // The storage size must match exactly: 10 bits need a 16-bit buffer, and 8 bits are refused by
    // one. The buffer's own significant bits are not compared with `bits`.
    const unsigned storage = bits <= 8 ? 8 : 16;
    if (buffer->GetStorageBits() != storage)
        return false;
    for (int c = 0; c < planes; ++c) {
        if (buffer->GetPlane(c) == nullptr)
            return false;
    }
    return true;
}

} // namespace

bool NxBufferToRGB24(const NxBuffer2D* buffer, unsigned char* destination, const int& destinationStride) {
    if (buffer == nullptr || !buffer->IsValid() || destination == nullptr)
        return false;
    // Read once from the reference, so the stride stays fixed for the whole call even while the
    // destination is written.
    const int stride = destinationStride;
    const int n = static_cast<int>(buffer->bits);
    const unsigned storage = buffer->GetStorageBits();
    const int w = buffer->width;
    const int h = buffer->height;
    const int pitch = buffer->GetPitch();
    // After this test, storage other than 8 means 16, which the last branch of the grey and of the
    // colour case relies on.
    if (storage != 8 && storage != 16)
        return false;
    if (buffer->channels == 1 || buffer->channels == 2) {
        if (storage == 8 && n == 8)
            return SimpleTriplerTemplate<E>().Triple(PlaneOf<E>(*buffer, 0), destination, w, h, pitch,
                                                     stride);
        if (storage == 8) {
            // Fewer than 8 bits are moved to the top of the byte: 6-bit samples get a shift of 2,
            // and 63 << 2 is 252. The worker receives the address of this local, so it must not
            // outlive the block.
            const LeftShifterTemplate<E, E> shifter(8 - n);
            return TriplerTemplateSerial<E, E>(&shifter).Triple(PlaneOf<E>(*buffer, 0), destination, w, h,
                                                                pitch, stride);
        }
        // 16-bit storage goes with 9 to 16 significant bits, so the shift is 1 to 8. For 12 bits
        // it is 4, and 4095 >> 4 is 255.
        const RightShifterTemplate<G, E> shifter(n - 8);
        return TriplerTemplateSerial<G, E>(&shifter).Triple(PlaneOf<G>(*buffer, 0), destination, w, h, pitch,
                                                            stride);
    }
    if (buffer->channels != 3 && buffer->channels != 4)
        return false;
    // Colour is read from three separate planes. The two extra ones are tested before any worker
    // starts, so a refusal leaves the destination unchanged.
    if (buffer->GetPlane(1) == nullptr || buffer->GetPlane(2) == nullptr)
        return false;
    if (storage == 8 && n == 8)
        return SimpleInterlacerTemplate<E>().Interlace(PlaneOf<E>(*buffer, 0), PlaneOf<E>(*buffer, 1),
                                                       PlaneOf<E>(*buffer, 2), destination, w, h, pitch,
                                                       stride);
    if (storage == 8) {
        const LeftShifterTemplate<E, E> shifter(8 - n);
        return InterlacerTemplateSerial<E, E>(&shifter).Interlace(
            PlaneOf<E>(*buffer, 0), PlaneOf<E>(*buffer, 1), PlaneOf<E>(*buffer, 2), destination, w, h, pitch,
            stride);
    }
    const RightShifterTemplate<G, E> shifter(n - 8);
    return InterlacerTemplateSerial<G, E>(&shifter).Interlace(PlaneOf<G>(*buffer, 0), PlaneOf<G>(*buffer, 1),
                                                              PlaneOf<G>(*buffer, 2), destination, w, h,
                                                              pitch, stride);
}

bool NxBufferToGray8(const NxBuffer2D* buffer, unsigned char* destination, const int& destinationStride) {
    // Exactly one channel is required: a two-channel buffer, which NxBufferToRGB24 accepts, is
    // refused here.
    if (buffer == nullptr || !buffer->IsValid() || buffer->channels != 1 || destination == nullptr)
        return false;
    const int stride = destinationStride;
    const int n = static_cast<int>(buffer->bits);
    const unsigned storage = buffer->GetStorageBits();
    const int w = buffer->width;
    const int h = buffer->height;
    const int pitch = buffer->GetPitch();
    // Workers take the source's row step before the destination's: pitch, stride when reading a
    // buffer, and stride, pitch when filling one. Swapping them would walk both images with the
    // wrong step.
    if (storage == 8 && n == 8)
        return SimpleCopierTemplate<E>().Copy(PlaneOf<E>(*buffer, 0), destination, w, h, pitch, stride);
    if (storage == 8) {
        const LeftShifterTemplate<E, E> shifter(8 - n);
        return CopierTemplate<E, E>(&shifter).Copy(PlaneOf<E>(*buffer, 0), destination, w, h, pitch, stride);
    }
    if (storage == 16) {
        const RightShifterTemplate<G, E> shifter(n - 8);
        return CopierTemplate<G, E>(&shifter).Copy(PlaneOf<G>(*buffer, 0), destination, w, h, pitch, stride);
    }
    return false;
}

bool NxRGB24ToBuffer(const unsigned char* source, int width, int height, const int& sourceStride,
                     NxBuffer2D* buffer, int bits) {
    // The limit of 16 has to be tested here, because CanReceive treats any count above 8 as 16-bit
    // storage and would accept 17.
    if (source == nullptr || bits < 1 || bits > 16 || !CanReceive(buffer, width, height, bits, 3))
        return false;
    const int stride = sourceStride;
    const int pitch = buffer->GetPitch();
    if (bits == 8)
        return SimpleDeinterlacerTemplate<E>().Deinterlace(
            source, WritablePlaneOf<E>(*buffer, 0), WritablePlaneOf<E>(*buffer, 1),
            WritablePlaneOf<E>(*buffer, 2), width, height, stride, pitch);
    if (bits < 8) {
        // Keeps the top bits of each byte: for 5 bits the shift is 3, and 255 >> 3 is 31.
        const RightShifterTemplate<E, E> shifter(8 - bits);
        return DeinterlacerTemplate<E, E>(&shifter).Deinterlace(
            source, WritablePlaneOf<E>(*buffer, 0), WritablePlaneOf<E>(*buffer, 1),
            WritablePlaneOf<E>(*buffer, 2), width, height, stride, pitch);
    }
    // The byte becomes the top of the wider sample and the low bits stay zero: for 12 bits, 255 <<
    // 4 is 4080, not 4095. NxBufferToRGB24 shifts right by the same count when the buffer's bits
    // equal `bits`, which gives the original byte back.
    const LeftShifterTemplate<E, G> shifter(bits - 8);
    return DeinterlacerTemplate<E, G>(&shifter).Deinterlace(
        source, WritablePlaneOf<G>(*buffer, 0), WritablePlaneOf<G>(*buffer, 1),
        WritablePlaneOf<G>(*buffer, 2), width, height, stride, pitch);
}

bool NxGray8ToBuffer(const unsigned char* source, int width, int height, const int& sourceStride,
                     NxBuffer2D* buffer, int bits) {
    // One plane is enough, so a buffer with more channels is accepted too and just its plane 0 is
    // handed to the worker.
    if (source == nullptr || bits < 1 || bits > 16 || !CanReceive(buffer, width, height, bits, 1))
        return false;
    const int stride = sourceStride;
    const int pitch = buffer->GetPitch();
    if (bits == 8)
        return SimpleCopierTemplate<E>().Copy(source, WritablePlaneOf<E>(*buffer, 0), width, height, stride,
                                              pitch);
    if (bits < 8) {
        const RightShifterTemplate<E, E> shifter(8 - bits);
        return CopierTemplate<E, E>(&shifter).Copy(source, WritablePlaneOf<E>(*buffer, 0), width, height,
                                                   stride, pitch);
    }
    const LeftShifterTemplate<E, G> shifter(bits - 8);
    return CopierTemplate<E, G>(&shifter).Copy(source, WritablePlaneOf<G>(*buffer, 0), width, height, stride,
                                               pitch);
}
