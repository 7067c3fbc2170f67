// Blending and the sample-wise maximum and minimum of two images, through the plain kernel objects.
#include "BufferTools.h"

#include "BlendKernels.h"
#include "SelectionKernels.h"

using Blend8 = BlendBaseTemplate<unsigned char, unsigned char>;
using Blend16 = BlendBaseTemplate<unsigned short, unsigned char>;

// Gives blending, maximum and minimum a typed 8-bit and 16-bit entry each, by choosing a kernel
// type and passing the arguments straight to a shared driver template. The blend methods go to
// BlendOperations with Blend8 or Blend16, and the selection methods go to SelectionOperations with
// a maximum, minimum or combined kernel. No pointer or size is checked at this level and no sample
// is touched here; the driver's result is returned unchanged. The methods share no state, so they
// can be called in any order.
bool BufferTools::BlendConstant8u(const uint8_t* a, const uint8_t* b, const uint8_t& weight, uint8_t* dst,
                                  const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                  const int32_t& bPitch, const int32_t& dstPitch) {
    return BlendOperations::Constant<Blend8>(a, b, weight, dst, width, height, aPitch, bPitch, dstPitch);
}

// The second input is one value for the whole image, so it has no pitch, and the weights plane
// brings its own instead. All pitches have the same type, so exchanging two of them compiles
// without complaint; keep them in the order of the planes they belong to.
bool BufferTools::BlendValue8u(const uint8_t* a, const uint8_t& b, const uint8_t* weights, uint8_t* dst,
                               const int32_t& width, const int32_t& height, const int32_t& aPitch,
                               const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::Value<Blend8>(a, b, weights, dst, width, height, aPitch, weightPitch, dstPitch);
}

// Mirror of BlendValue8u: here the first input is the single value and the second is the plane, so
// the first pitch belongs to b.
bool BufferTools::BlendOnValue8u(const uint8_t& a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                                 const int32_t& width, const int32_t& height, const int32_t& bPitch,
                                 const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::OnValue<Blend8>(a, b, weights, dst, width, height, bPitch, weightPitch, dstPitch);
}

// Both inputs and the weights are planes, which makes four pitches, passed in the order a, b,
// weights, destination.
bool BufferTools::BlendMask8u(const uint8_t* a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                              const int32_t& width, const int32_t& height, const int32_t& aPitch,
                              const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::Mask<Blend8>(a, b, weights, dst, width, height, aPitch, bPitch, weightPitch,
                                         dstPitch);
}

// Samples are 16-bit but the weight stays 8-bit, matching the two type arguments of Blend16. A
// weight prepared for the 8-bit method therefore has the right type here as well.
bool BufferTools::BlendConstant16u(const uint16_t* a, const uint16_t* b, const uint8_t& weight, uint16_t* dst,
                                   const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                   const int32_t& bPitch, const int32_t& dstPitch) {
    return BlendOperations::Constant<Blend16>(a, b, weight, dst, width, height, aPitch, bPitch, dstPitch);
}

// The constant b is a 16-bit sample, while the weights plane holds one byte per sample. The pitch
// of the weights must describe that narrower plane, not the image.
bool BufferTools::BlendValue16u(const uint16_t* a, const uint16_t& b, const uint8_t* weights, uint16_t* dst,
                                const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::Value<Blend16>(a, b, weights, dst, width, height, aPitch, weightPitch, dstPitch);
}

// The single 16-bit value stands in for the first input; bPitch and weightPitch describe planes of
// different sample sizes.
bool BufferTools::BlendOnValue16u(const uint16_t& a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                                  const int32_t& width, const int32_t& height, const int32_t& bPitch,
                                  const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::OnValue<Blend16>(a, b, weights, dst, width, height, bPitch, weightPitch,
                                             dstPitch);
}

// Three of the planes hold 16-bit samples and the weights hold 8-bit ones, so weightPitch normally
// differs from the others even when the dimensions agree.
bool BufferTools::BlendMask16u(const uint16_t* a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                               const int32_t& width, const int32_t& height, const int32_t& aPitch,
                               const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch) {
    return BlendOperations::Mask<Blend16>(a, b, weights, dst, width, height, aPitch, bPitch, weightPitch,
                                          dstPitch);
}

// The kernel type named in the template argument is all that separates this method from MinOf8u.
// Both have the same signature and driver, so a wrong kernel would still compile.
bool BufferTools::MaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                          const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                          const int32_t& dstPitch) {
    return SelectionOperations::Select<Max2BuffersTemplate<unsigned char>>(src1, src2, dst, width, height,
                                                                           src1Pitch, src2Pitch, dstPitch);
}

bool BufferTools::MaxOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                           const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                           const int32_t& dstPitch) {
    return SelectionOperations::Select<Max2BuffersTemplate<unsigned short>>(src1, src2, dst, width, height,
                                                                            src1Pitch, src2Pitch, dstPitch);
}

bool BufferTools::MinOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                          const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                          const int32_t& dstPitch) {
    return SelectionOperations::Select<Min2BuffersTemplate<unsigned char>>(src1, src2, dst, width, height,
                                                                           src1Pitch, src2Pitch, dstPitch);
}

// The kernel's element type has to follow the pointer type, unsigned short here, when a variant
// for another sample size is added.
bool BufferTools::MinOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                           const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                           const int32_t& dstPitch) {
    return SelectionOperations::Select<Min2BuffersTemplate<unsigned short>>(src1, src2, dst, width, height,
                                                                            src1Pitch, src2Pitch, dstPitch);
}

// Fills two destinations in one call, each with its own pitch. The minimum comes before the
// maximum in both the plane and the pitch arguments, and since the two have the same types,
// swapping them would go unnoticed by the compiler.
bool BufferTools::MinMaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dstMin, uint8_t* dstMax,
                             const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                             const int32_t& src2Pitch, const int32_t& dstMinPitch,
                             const int32_t& dstMaxPitch) {
    return SelectionOperations::MinMax<MinMax2BuffersTemplate<unsigned char>>(
        src1, src2, dstMin, dstMax, width, height, src1Pitch, src2Pitch, dstMinPitch, dstMaxPitch);
}

bool BufferTools::MinMaxOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dstMin, uint16_t* dstMax,
                              const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                              const int32_t& src2Pitch, const int32_t& dstMinPitch,
                              const int32_t& dstMaxPitch) {
    return SelectionOperations::MinMax<MinMax2BuffersTemplate<unsigned short>>(
        src1, src2, dstMin, dstMax, width, height, src1Pitch, src2Pitch, dstMinPitch, dstMaxPitch);
}
