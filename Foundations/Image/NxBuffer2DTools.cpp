/*
 * Applies image operations to whole buffers: each function checks that the descriptions suit one
 * another, then runs a BufferTools primitive, or a loop written here, on one channel's plane at a
 * time. ForEachChannel drives most of them and picks the 8 or 16 bit step from the storage width
 * of the source or first input. ComposeBuffer and LinearBuffer instead chain other whole-buffer
 * calls through channel views and scratch images. Cases whose result is known beforehand, such as
 * adding 0 or subtracting a buffer from itself, turn into a plain copy or zero fill. No state
 * survives a call, so everything travels through the arguments.
 */
#include "Image/NxBuffer2DTools.h"

#include "BufferTools/BufferTools.h"
#include "Image/BufferToolsBlocks.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxImage.h"
#include "Image/NxLut.h"
#include "Image/NxPlaneAccess.h"
#include "Image/NxPlaneOperations.h"
#include "Image/NxRect.h"

#include <algorithm>

using NxPlaneAccess::Plane;
using NxPlaneAccess::Row;

namespace {

// Calls one of the two steps for channels 0, 1, 2 and so on, and stops at the first that returns
// false. The storage width comes from `reference` alone, so callers have to make sure beforehand
// that the other buffers can be accessed with the same sample type.
template <class Step8, class Step16> bool ForEachChannel(const NxBuffer2D& reference, Step8 step8, Step16 step16) {
    if (reference.channels == 0)
        return false;
    // Storage width decides the sample type, not the nominal bit depth, which may be smaller than
    // the storage that holds it.
    const unsigned storage = reference.GetStorageBits();
    if (storage != 8 && storage != 16)
        return false;
    for (int c = 0; c < static_cast<int>(reference.channels); ++c)
        if (!(storage == 8 ? step8(c) : step16(c)))
            return false;
    return true;
}

bool Copy(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination) {
    return CopyBuffer(tools, source, destination, false);
}

bool FillZero(BufferTools* tools, NxBuffer2D* destination) {
    return SetBuffer(tools, destination, 0, 0);
}

// The primitives loop over a's size and a's channels, so b must cover a as well as both fitting
// the destination. Testing only against d would let a smaller b be read past its end.
bool TwoInputsFit(const NxBuffer2D& a, const NxBuffer2D& b, const NxBuffer2D& d) {
    return a.FitsIn(d) && b.FitsIn(d) && a.FitsIn(b);
}

// Runs `op8`/`op16` with (first, second, destination) planes of channel c.
template <class T, class Op>
bool TwoPlanes(BufferTools* tools, const NxBuffer2D& a, const NxBuffer2D& b, NxBuffer2D& d, int c, Op op) {
    // `op` is a pointer to a BufferTools member, which lets one template serve sums, differences
    // and absolute differences. The size is a's, but each plane steps by its own pitch, since the
    // buffers may pad their rows differently.
    return (tools->*op)(Plane<const T>(a, c), Plane<const T>(b, c), Plane<T>(d, c), a.width, a.height, a.GetPitch(),
                        b.GetPitch(), d.GetPitch());
}

// Same as TwoPlanes for primitives that also take a constant, which sits between the destination
// plane and the size in their argument list.
template <class T, class Op, class V>
bool TwoPlanesC(BufferTools* tools, const NxBuffer2D& a, const NxBuffer2D& b, NxBuffer2D& d, int c, Op op, V value) {
    return (tools->*op)(Plane<const T>(a, c), Plane<const T>(b, c), Plane<T>(d, c), value, a.width, a.height,
                        a.GetPitch(), b.GetPitch(), d.GetPitch());
}

// Adds or subtracts two buffers channel by channel, with `k` added to each result when not 0.
template <class Op8, class OpC8, class Op16, class OpC16>
bool TwoBuffersPlusC(BufferTools* tools, const NxBuffer2D& a, const NxBuffer2D& b, NxBuffer2D& d, int32_t k,
                     Op8 op8, OpC8 opC8, Op16 op16, OpC16 opC16) {
    return ForEachChannel(
        a,
        [&](int c) {
            // A zero constant selects the primitive without one; both forms give the same sums, so
            // the choice is made per call and not per sample.
            return k == 0 ? TwoPlanes<uint8_t>(tools, a, b, d, c, op8)
                          : TwoPlanesC<uint8_t>(tools, a, b, d, c, opC8, k);
        },
        [&](int c) {
            return k == 0 ? TwoPlanes<uint16_t>(tools, a, b, d, c, op16)
                          : TwoPlanesC<uint16_t>(tools, a, b, d, c, opC16, k);
        });
}

// One-input counterpart of TwoPlanesC. `value` is taken by reference and its type is deduced, so
// callers pass a variable that already has the exact type the primitive expects.
template <class T, class Op, class V>
bool OnePlaneC(BufferTools* tools, const NxBuffer2D& s, NxBuffer2D& d, int c, Op op, const V& value) {
    return (tools->*op)(Plane<const T>(s, c), Plane<T>(d, c), value, s.width, s.height, s.GetPitch(), d.GetPitch());
}

} // namespace

bool CopyBorderBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int left, int right,
                      int top, int bottom) {
    if (!tools || !source || !destination)
        return false;
    if (source == destination)
        return true;
    // Only the source's size is compared with the destination here. The four border widths go to
    // the primitive as given, so the caller must provide a destination with room for them.
    if (!source->FitsIn(*destination) || source->width < 1 || source->height < 1)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->CopyBorder8u(Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c), s.width, s.height, left,
                                       right, top, bottom, s.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            return tools->CopyBorder16u(Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c), s.width, s.height, left,
                                        right, top, bottom, s.GetPitch(), d.GetPitch());
        });
}

// Follows the same checks and channel walk as CopyBorderBuffer; `reflect` is handed through
// unchanged to select the primitive's variant of mirroring.
bool MirrorBorderBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int left,
                        int right, int top, int bottom, bool reflect) {
    if (!tools || !source || !destination)
        return false;
    if (source == destination)
        return true;
    if (!source->FitsIn(*destination) || source->width < 1 || source->height < 1)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->MirrorBorder8u(Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c), s.width, s.height, left,
                                         right, top, bottom, reflect, s.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            return tools->MirrorBorder16u(Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c), s.width, s.height,
                                          left, right, top, bottom, reflect, s.GetPitch(), d.GetPitch());
        });
}

// Has no shortcut for identical pointers, unlike the border functions, because an in-place mirror
// still has to move samples. The nominal bit depths must be equal, not just the storage widths,
// while extra destination channels are allowed and stay untouched.
bool MirrorBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int mode) {
    if (!tools || !source || !destination)
        return false;
    if (destination->channels < source->channels || destination->bits != source->bits || source->width < 1 ||
        source->height < 1 || destination->width < source->width || destination->height < source->height)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->Mirror8u(Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c), s.width, s.height, mode,
                                   s.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            return tools->Mirror16u(Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c), s.width, s.height, mode,
                                    s.GetPitch(), d.GetPitch());
        });
}

bool MirrorBufferLeftRight(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination) {
    return MirrorBuffer(tools, source, destination, 1);
}

bool MirrorBufferTopBottom(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination) {
    return MirrorBuffer(tools, source, destination, 2);
}

bool MirrorBufferBoth(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination) {
    return MirrorBuffer(tools, source, destination, 3);
}

// Scales each source channel to the destination's full width and height. Storage widths must match
// because source and destination planes are accessed with one sample type; extra destination
// channels are not written.
bool ResizeBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int interpolation) {
    if (!tools || !source || !destination)
        return false;
    // One buffer has one size, so there is nothing to scale.
    if (source == destination)
        return true;
    if (source->GetStorageBits() != destination->GetStorageBits() || destination->channels < source->channels ||
        source->width < 1 || source->height < 1)
        return false;
    // Equal sizes need no interpolation, and a copy keeps the samples free of filter rounding. The
    // interpolation argument has no influence on this path.
    if (source->width == destination->width && source->height == destination->height)
        return Copy(tools, source, destination);
    if (destination->width < 1 || destination->height < 1)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    // The limits come from the destination, as it is the one that receives the results. They
    // matter most for bicubic interpolation, which can overshoot beyond the values of its
    // neighbouring samples near sharp edges.
    const int64_t low = d.GetMinValue(), high = d.GetMaxValue(true);
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->Resize8u(Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c), s.width, s.height, d.width,
                                   d.height, interpolation, s.GetPitch(), d.GetPitch(), static_cast<uint8_t>(low),
                                   static_cast<uint8_t>(high));
        },
        [&](int c) {
            return tools->Resize16u(Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c), s.width, s.height, d.width,
                                    d.height, interpolation, s.GetPitch(), d.GetPitch(), static_cast<uint16_t>(low),
                                    static_cast<uint16_t>(high));
        });
}

// Works in stages: fill the target, clip the overlay against it, bring the overlay's colour to a
// form the target accepts, then blend or copy. The target is written in the first stage, so a
// later failure returns false with the background already in place.
bool ComposeBuffer(BufferTools* tools, const NxBuffer2D* background, const NxBuffer2D* overlay, NxBuffer2D* target,
                   const NxPoint* position) {
    if (!tools || !target || !target->IsValid())
        return false;
    if (background) {
        if (!background->IsValid() || !CopyBuffer(tools, background, target, true))
            return false;
    } else if (!SetBuffer(tools, target, 0, 0)) {
        return false;
    }
    // A missing or invalid overlay is not an error: the target then holds just the background or
    // zeros.
    if (!overlay || !overlay->IsValid())
        return true;
    const NxPoint p = position ? *position : NxPoint{};
    // The rectangle is in target coordinates and may start out partly outside. An overlay that
    // misses the target completely also counts as success, as nothing needs drawing.
    NxRect rect(p.x, p.y, overlay->width, overlay->height);
    if (!rect.ClipTo(0, 0, target->width, target->height))
        return true;
    NxBuffer2D part, targetPart;
    // Subtracting the position turns the clipped rectangle back into overlay coordinates. A 100 x
    // 50 overlay at (-20, 10) on a 200 x 200 target clips to (0, 10) with size 80 x 50, and is
    // read from (20, 0) onwards.
    if (!overlay->SubBuffer(part, rect.x - p.x, rect.y - p.y, rect.width, rect.height))
        return false;
    if (!target->SubBuffer(targetPart, rect))
        return true;
    NxBuffer2D colour;
    if (!part.ColorView(colour, targetPart.channels >= 3))
        return false;
    // Declared at function level because `colour` and `alpha` may refer to the pixels of these
    // images until the final blend or copy. Moving them into the blocks below would free that
    // memory too early.
    NxImage colourScratch, alphaScratch;
    // Conversion is done only when the colour part does not fit as it is. It changes the bit depth
    // to the target's; the second fit test then rejects what a depth change cannot cure, such as
    // too many channels.
    if (!colour.FitsIn(targetPart)) {
        if (!ConvertBitDepthBuffer(&colourScratch, &colour, static_cast<int>(targetPart.bits), tools) ||
            !colourScratch.ColorView(colour, false))
            return false;
        if (!colour.FitsIn(targetPart))
            return false;
    }
    NxBuffer2D alpha;
    if (part.AlphaView(alpha)) {
        // The mask handed to the blend has at most 8 bits, so a deeper alpha channel is reduced
        // into its own scratch image first and `alpha` is then pointed at the result.
        if (alpha.bits > 8) {
            NxBuffer2D deep(alpha);
            if (!ConvertBitDepthBuffer(&alphaScratch, &deep, 8, tools) || !alphaScratch.SelectChannel(alpha, 0))
                return false;
        }
        // The target region is both the lower layer and the output, so the overlay blends with the
        // background written at the start.
        return BlendMaskBuffer(tools, &colour, &targetPart, &alpha, &targetPart);
    }
    // Without alpha the overlay is opaque and simply replaces the target region.
    return CopyBuffer(tools, &colour, &targetPart, true);
}

// Bounds and replacements are first clamped to the source's range, so the narrowing casts below
// cannot wrap. For an unsigned 8-bit source, low -5, high 300, lowValue -1 and highValue 0 become
// bounds 0 and 255 with replacements 0 and 0. Size, channels and bit depth must match exactly; a
// larger destination is refused.
bool ThresholdBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int low, int high,
                     int lowValue, int highValue) {
    if (!tools || !source || !destination)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    if (s.bits != d.bits || s.channels != d.channels || s.width != d.width || s.height != d.height || s.width < 1 ||
        s.height < 1)
        return false;
    const int64_t lo = s.Clamp(low), hi = s.Clamp(high);
    // The negative test comes before clamping: on an unsigned source, clamping first would turn -1
    // into 0 and lose its special meaning. The bound used as replacement is the clamped one.
    const int64_t lv = lowValue < 0 ? lo : s.Clamp(lowValue);
    const int64_t hv = highValue < 0 ? hi : s.Clamp(highValue);
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->Threshold8u(Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c), s.width, s.height,
                                      uint8_t(lo), uint8_t(hi), uint8_t(lv), uint8_t(hv), s.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            return tools->Threshold16u(Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c), s.width, s.height,
                                       uint16_t(lo), uint16_t(hi), uint16_t(lv), uint16_t(hv), s.GetPitch(),
                                       d.GetPitch());
        });
}

bool ThresholdInPlaceBuffer(BufferTools* tools, NxBuffer2D* buffer, int low, int high, int lowValue, int highValue) {
    if (!tools || !buffer || buffer->width < 1 || buffer->height < 1)
        return false;
    NxBuffer2D& b = *buffer;
    // The bounds are limited by the storage width here, whereas ThresholdBuffer limits them by the
    // source's value range. The replacement values still go through Clamp, since they are what may
    // end up in the buffer.
    const int top = b.GetStorageBits() == 8 ? 255 : 65535;
    const int lo = std::clamp(low, 0, top), hi = std::clamp(high, 0, top);
    const int64_t lv = lowValue < 0 ? lo : b.Clamp(lowValue);
    const int64_t hv = highValue < 0 ? hi : b.Clamp(highValue);
    return ForEachChannel(
        b,
        [&](int c) {
            return tools->ThresholdInPlace8u(Plane<uint8_t>(b, c), b.width, b.height, uint8_t(lo), uint8_t(hi),
                                             uint8_t(lv), uint8_t(hv), b.GetPitch());
        },
        [&](int c) {
            return tools->ThresholdInPlace16u(Plane<uint16_t>(b, c), b.width, b.height, uint16_t(lo), uint16_t(hi),
                                              uint16_t(lv), uint16_t(hv), b.GetPitch());
        });
}

namespace {

// Expects single-channel descriptions, hence plane 0 on both sides. The size test runs before any
// sample is written, and a missing plane gives false.
template <class T>
bool BinarizeChannel(const NxBuffer2D& s, NxBuffer2D& d, int64_t lo, int64_t hi, int64_t outside, int64_t inside) {
    if (s.width < 1 || s.height < 1 || d.width < s.width || d.height < s.height || s.bits != d.bits)
        return false;
    const T* ps = Plane<const T>(s, 0);
    T* pd = Plane<T>(d, 0);
    if (!ps || !pd)
        return false;
    for (int y = 0; y < s.height; ++y) {
        const T* rs = Row(ps, s.GetPitch(), y);
        T* rd = Row(pd, d.GetPitch(), y);
        for (int x = 0; x < s.width; ++x) {
            const int64_t v = rs[x];
            // Both bounds belong to the range. With 100..150, outside 0 and inside 255, the
            // samples 99 and 151 become 0 while 100 and 150 become 255.
            const bool in = lo == hi ? v == lo : !(v < lo || v > hi);
            rd[x] = static_cast<T>(in ? inside : outside);
        }
    }
    return true;
}

} // namespace

// The pixel loop is in BinarizeChannel, so `tools` is only tested for null and never called.
// Bounds are clamped to the source's range and output values to the destination's before anything
// is compared.
bool BinarizeBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int low, int high,
                    int outsideValue, int insideValue) {
    if (!tools || !source || !destination)
        return false;
    if (source->bits != destination->bits || source->channels != destination->channels)
        return false;
    const int64_t lo = source->Clamp(low), hi = source->Clamp(high);
    const int64_t outside = destination->Clamp(outsideValue), inside = destination->Clamp(insideValue);
    // Reversed bounds and an inside value below the outside value are refused, so an inverted mask
    // cannot be requested through this function. Equal values pass. The test sees clamped numbers:
    // on an unsigned 8-bit source, 300..400 becomes 255..255 and selects just the samples equal to
    // 255.
    if (hi < lo || inside < outside)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    // `sample` exists only to carry the sample type into the generic lambda; its value is never
    // read. The selected channels are views, so writing to `dc` changes the caller's destination.
    auto step = [&](int c, auto sample) {
        NxBuffer2D sc, dc;
        if (!s.SelectChannel(sc, c) || !d.SelectChannel(dc, c))
            return false;
        using T = decltype(sample);
        return BinarizeChannel<T>(sc, dc, lo, hi, outside, inside);
    };
    return ForEachChannel(
        s, [&](int c) { return step(c, uint8_t()); }, [&](int c) { return step(c, uint16_t()); });
}

// Common path of the named filters below, which differ only in the type constant. Source and
// destination must be different buffers, because a neighbourhood filter still needs the original
// samples around a pixel after earlier results have been written. Filter type and mask size are
// left for the primitive to judge.
bool FilterBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int filterType,
                  int maskSize) {
    if (!tools || !source || !destination || source == destination)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    if (s.width < 1 || s.height < 1 || d.width < s.width || d.height < s.height || s.channels != d.channels ||
        s.bits != d.bits)
        return false;
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->Filter8u(filterType, Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c), s.width, s.height,
                                   maskSize, s.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            return tools->Filter16u(filterType, Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c), s.width,
                                    s.height, maskSize, s.GetPitch(), d.GetPitch());
        });
}

bool FilterMinBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize) {
    return FilterBuffer(tools, source, destination, BufferTools::FilterTypeMin, maskSize);
}

bool FilterMaxBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize) {
    return FilterBuffer(tools, source, destination, BufferTools::FilterTypeMax, maskSize);
}

bool FilterMeanBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize) {
    return FilterBuffer(tools, source, destination, BufferTools::FilterTypeMean, maskSize);
}

bool FilterMedianBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize) {
    return FilterBuffer(tools, source, destination, BufferTools::FilterTypeMedian, maskSize);
}

bool FilterGradientBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int maskSize) {
    return FilterBuffer(tools, source, destination, BufferTools::FilterTypeGradient, maskSize);
}

bool AbsDiffBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination) {
    if (!tools || !first || !second || !destination)
        return false;
    // A buffer differs from itself by 0 everywhere, so the result needs no reading. This path
    // skips the fit test and clears the destination as a whole.
    if (first == second)
        return FillZero(tools, destination);
    if (!TwoInputsFit(*first, *second, *destination))
        return false;
    const NxBuffer2D &a = *first, &b = *second;
    NxBuffer2D& d = *destination;
    return ForEachChannel(
        a, [&](int c) { return TwoPlanes<uint8_t>(tools, a, b, d, c, &BufferTools::AbsDiff8u); },
        [&](int c) { return TwoPlanes<uint16_t>(tools, a, b, d, c, &BufferTools::AbsDiff16u); });
}

// Adds `constant` inside the primitive together with the sum, not in a second pass, so no
// intermediate result has to be stored between the two additions.
bool AddBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
               int constant) {
    if (!tools || !first || !second || !destination || !TwoInputsFit(*first, *second, *destination))
        return false;
    return TwoBuffersPlusC(tools, *first, *second, *destination, constant, &BufferTools::Add8u,
                           &BufferTools::AddPlusC8u, &BufferTools::Add16u, &BufferTools::AddPlusC16u);
}

bool SubtractBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
                    int constant) {
    if (!tools || !first || !second || !destination)
        return false;
    // The shortcut holds only for a zero constant: first + constant - first leaves the constant
    // itself, which the general path has to write.
    if (first == second && constant == 0)
        return FillZero(tools, destination);
    if (!TwoInputsFit(*first, *second, *destination))
        return false;
    return TwoBuffersPlusC(tools, *first, *second, *destination, constant, &BufferTools::Sub8u,
                           &BufferTools::SubPlusC8u, &BufferTools::Sub16u, &BufferTools::SubPlusC16u);
}

// `shift` scales the product back down to the destination's range. The caller chooses it;
// CombineBuffer shows how to derive it from the bit depths.
bool MultiplyBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
                    int shift) {
    if (!tools || !first || !second || !destination || !TwoInputsFit(*first, *second, *destination))
        return false;
    const NxBuffer2D &a = *first, &b = *second;
    NxBuffer2D& d = *destination;
    return ForEachChannel(
        a,
        [&](int c) {
            return tools->Mul8u(Plane<const uint8_t>(a, c), Plane<const uint8_t>(b, c), Plane<uint8_t>(d, c), shift,
                                a.width, a.height, a.GetPitch(), b.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            // Signedness matters only in the 16-bit step, and the destination's flag decides how
            // all three planes are read. The 8-bit step treats samples as unsigned.
            if (d.isUnsigned)
                return tools->Mul16u(Plane<const uint16_t>(a, c), Plane<const uint16_t>(b, c), Plane<uint16_t>(d, c),
                                     shift, a.width, a.height, a.GetPitch(), b.GetPitch(), d.GetPitch());
            return tools->Mul16s(Plane<const int16_t>(a, c), Plane<const int16_t>(b, c), Plane<int16_t>(d, c), shift,
                                 a.width, a.height, a.GetPitch(), b.GetPitch(), d.GetPitch());
        });
}

namespace {

// Rounds down, so 3 and 4 give 3. Widening to 32 bits before adding keeps the carry: 65535 + 65535
// = 131070, which shifts back to 65535. The result therefore needs no clamping.
template <class T> bool AveragePlanes(const NxBuffer2D& a, const NxBuffer2D& b, NxBuffer2D& d, int c) {
    const T* pa = Plane<const T>(a, c);
    const T* pb = Plane<const T>(b, c);
    T* pd = Plane<T>(d, c);
    if (!pa || !pb || !pd)
        return false;
    for (int y = 0; y < a.height; ++y) {
        const T* ra = Row(pa, a.GetPitch(), y);
        const T* rb = Row(pb, b.GetPitch(), y);
        T* rd = Row(pd, d.GetPitch(), y);
        for (int x = 0; x < a.width; ++x)
            rd[x] = static_cast<T>((uint32_t(ra[x]) + uint32_t(rb[x])) >> 1);
    }
    return true;
}

} // namespace

// Averages in AveragePlanes without a BufferTools primitive; `tools` must still be given, as with
// the other two-input functions.
bool AverageBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination) {
    if (!tools || !first || !second || !destination || !TwoInputsFit(*first, *second, *destination))
        return false;
    const NxBuffer2D &a = *first, &b = *second;
    NxBuffer2D& d = *destination;
    return ForEachChannel(
        a, [&](int c) { return AveragePlanes<uint8_t>(a, b, d, c); },
        [&](int c) { return AveragePlanes<uint16_t>(a, b, d, c); });
}

// Maps an operation number to one of the two-input functions, with no added constant for sum and
// difference. Unknown numbers give false with the destination unchanged.
bool CombineBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
                   int operation) {
    switch (operation) {
    case 0:
        return AddBuffer(tools, first, second, destination, 0);
    case 1:
        return SubtractBuffer(tools, first, second, destination, 0);
    case 2:
        return AbsDiffBuffer(tools, first, second, destination);
    case 3:
        return AverageBuffer(tools, first, second, destination);
    case 4: {
        // Checked here because the shift below reads all three descriptions; the other cases leave
        // this to the function they call.
        if (!first || !second || !destination)
            return false;
        // A product needs as many bits as both factors together, and the shift drops those the
        // destination lacks. For 8-bit inputs and output it is 8 + 8 - 8 = 8, so 255 * 255 = 65025
        // becomes 254. With a 16-bit destination it is 0, and the maximum stops it from going
        // negative for deeper ones.
        const int shift = std::max(0, int(first->bits) + int(second->bits) - int(destination->bits));
        return MultiplyBuffer(tools, first, second, destination, shift);
    }
    default:
        return false;
    }
}

bool AddConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value) {
    if (!tools || !source || !destination)
        return false;
    // Adding 0 is a copy, and CopyBuffer applies its own rules there in place of the fit test
    // below.
    if (value == 0)
        return Copy(tools, source, destination);
    if (!source->FitsIn(*destination))
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    const int32_t v = value;
    return ForEachChannel(
        s, [&](int c) { return OnePlaneC<uint8_t>(tools, s, d, c, &BufferTools::AddC8u, v); },
        [&](int c) { return OnePlaneC<uint16_t>(tools, s, d, c, &BufferTools::AddC16u, v); });
}

// Scales by factor / 2^shift, so factor 3 with shift 1 means 1.5. With `checkRange` the call is
// refused before writing if the largest sample would outgrow the destination; otherwise overflow
// is left to the primitive.
bool MultiplyConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int factor,
                            int shift, bool checkRange) {
    if (!tools || !source || !destination || factor < 0)
        return false;
    // Brings the shift into 0..31, also for negative input, because C++ remainders keep the sign:
    // -1 becomes 31. The local value serves the tests here, while the primitive gets the shift as
    // passed.
    const int s32 = ((shift % 32) + 32) % 32;
    // A factor equal to the divisor multiplies by one, for example 256 with shift 8. The 64-bit
    // shift keeps 2^31 positive.
    if (int64_t(factor) == (int64_t(1) << s32))
        return Copy(tools, source, destination);
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    if (d.width < s.width || d.height < s.height || d.channels < s.channels)
        return false;
    if (checkRange) {
        int largest = 0;
        if (!MaxPlane(tools, source, &largest, 0))
            return false;
        // For a largest sample of 200, factor 3 and shift 1 the result is 300, which needs 9 bits
        // and is refused for an 8-bit destination.
        const float x = static_cast<float>(factor) * static_cast<float>(largest) / static_cast<float>(int64_t(1) << s32);
        if (NxBitsForFloatValue(x) > d.bits)
            return false;
    }
    return ForEachChannel(
        s,
        [&](int c) {
            // The minimum keeps the narrowing cast from wrapping; without it a factor of 256 would
            // turn into 0.
            return tools->MulC8u(Plane<const uint8_t>(s, c), Plane<uint8_t>(d, c),
                                 static_cast<uint8_t>(std::min(factor, 255)), shift, s.width, s.height, s.GetPitch(),
                                 d.GetPitch());
        },
        [&](int c) {
            return tools->MulC16u(Plane<const uint16_t>(s, c), Plane<uint16_t>(d, c),
                                  static_cast<uint16_t>(std::min(factor, 65535)), shift, s.width, s.height,
                                  s.GetPitch(), d.GetPitch());
        });
}

namespace {

using Logic8 = bool (BufferTools::*)(const uint8_t*, uint8_t*, const uint8_t&, const int32_t&, const int32_t&,
                                     const int32_t&, const int32_t&);
using Logic16 = bool (BufferTools::*)(const uint16_t*, uint16_t*, const uint16_t&, const int32_t&, const int32_t&,
                                      const int32_t&, const int32_t&);

// Shared by the three bitwise functions, which have already checked the pointers and the value's
// range. Both casts are prepared, but only the one matching the storage width is used; their exact
// types are needed for the template to match the primitives' reference parameters.
bool RunLogic(BufferTools* tools, const NxBuffer2D& s, NxBuffer2D& d, int value, Logic8 op8, Logic16 op16) {
    if (!s.FitsIn(d))
        return false;
    const uint8_t v8 = static_cast<uint8_t>(value);
    const uint16_t v16 = static_cast<uint16_t>(value);
    return ForEachChannel(
        s, [&](int c) { return OnePlaneC<uint8_t>(tools, s, d, c, op8, v8); },
        [&](int c) { return OnePlaneC<uint16_t>(tools, s, d, c, op16, v16); });
}

} // namespace

bool XorConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value) {
    // A value that clamping would change is refused, not adjusted, since a clamped bit mask would
    // be a different mask. On an unsigned 8-bit source 300 gives false.
    if (!tools || !source || !destination || source->Clamp(value) != value)
        return false;
    if (value == 0)
        return Copy(tools, source, destination);
    return RunLogic(tools, *source, *destination, value, &BufferTools::XorC8u, &BufferTools::XorC16u);
}

bool OrConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value) {
    if (!tools || !source || !destination || source->Clamp(value) != value)
        return false;
    // OR with 0 changes no bit, so the samples are copied.
    if (value == 0)
        return Copy(tools, source, destination);
    return RunLogic(tools, *source, *destination, value, &BufferTools::OrC8u, &BufferTools::OrC16u);
}

bool AndConstantBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int value) {
    if (!tools || !source || !destination || source->Clamp(value) != value)
        return false;
    // AND with 0 clears every bit whatever the source holds, so the source is not read.
    if (value == 0)
        return FillZero(tools, destination);
    // The source's maximum has every value bit set, so the mask keeps each sample as it is: 255
    // for unsigned 8-bit data.
    if (value == source->GetMaxValue(true))
        return Copy(tools, source, destination);
    return RunLogic(tools, *source, *destination, value, &BufferTools::AndC8u, &BufferTools::AndC16u);
}

// Takes one channel at a time through a float image: convert, multiply and add in place, convert
// back. With factor 1.5 and addend 10, an 8-bit sample of 100 becomes 160, and 200 becomes 310,
// which is clamped to 255.
bool LinearBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float factor, float addend) {
    if (factor == 1.0f && addend == 0.0f)
        return Copy(tools, source, destination);
    if (!tools || !source || !destination || !source->FitsIn(*destination) || source->channels == 0)
        return false;
    // One single-channel scratch image serves all channels in turn, as each pass overwrites it
    // completely. Floats hold integers up to 2^24 exactly, so 8 and 16 bit samples enter without
    // loss.
    NxImage scratch;
    if (!CreateFloat32Image(&scratch, source->width, source->height, 1))
        return false;
    const bool clamp = true;
    for (int c = 0; c < static_cast<int>(source->channels); ++c) {
        NxBuffer2D s, d;
        // The selected channel of the destination is a view, so the final conversion writes
        // straight into the caller's buffer.
        if (!source->SelectChannel(s, c) || !destination->SelectChannel(d, c))
            return false;
        if (!ConvertTo32fBuffer(tools, &s, &scratch) || !MulAddC32fBuffer(tools, &scratch, &scratch, factor, addend) ||
            !ConvertFrom32fBuffer(tools, &scratch, &d, clamp))
            return false;
    }
    return true;
}

namespace {

// Divides first and shifts afterwards, truncating both times: numerator 10000 and shift 4 give
// 10000 / 3 = 3333, then 208. With a cap of 255, a sample of 1 gives 625 and is stored as 255.
template <class T>
bool ReciprocalPlane(const NxBuffer2D& s, NxBuffer2D& d, int c, int64_t numerator, int shift, bool capped,
                     int64_t cap) {
    const T* ps = Plane<const T>(s, c);
    T* pd = Plane<T>(d, c);
    if (!ps || !pd)
        return false;
    const int64_t allOnes = (int64_t(1) << (8 * sizeof(T))) - 1;
    for (int y = 0; y < s.height; ++y) {
        const T* rs = Row(ps, s.GetPitch(), y);
        T* rd = Row(pd, d.GetPitch(), y);
        for (int x = 0; x < s.width; ++x) {
            const int64_t v = rs[x];
            int64_t out;
            // Zero has no reciprocal and stands for the largest result: the cap if there is one,
            // otherwise all bits of the sample type.
            if (v == 0)
                out = capped ? cap : allOnes;
            else {
                out = (numerator / v) >> shift;
                if (capped && out > cap)
                    out = cap;
            }
            // Applied even without a cap, or with one wider than the sample type, so the cast
            // stores the maximum and does not wrap.
            rd[x] = static_cast<T>(std::min(out, allOnes));
        }
    }
    return true;
}

} // namespace

// Either limits each result to the destination's bit depth or, without `saturate`, proves
// beforehand that the results fit. `tools` is needed only for that proof, as the division runs in
// ReciprocalPlane.
bool ReciprocalBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, int numerator,
                      int shift, bool saturate) {
    if (!tools || !source || !destination || numerator < 0 || shift < 0 || shift > 31)
        return false;
    const NxBuffer2D& s = *source;
    NxBuffer2D& d = *destination;
    if (d.width < s.width || d.height < s.height || d.channels < s.channels)
        return false;
    const unsigned bits = d.bits;
    int64_t cap = 0;
    if (saturate) {
        // Shifting a signed 64-bit 1 by 63 or more places would overflow, so such depths take the
        // type's maximum.
        cap = bits >= 63 ? INT64_MAX : (int64_t(1) << bits) - 1;
    } else {
        int m = 0;
        // The smallest sample gives the largest quotient, so checking that one value covers the
        // others. A minimum of 0 is refused, as its quotient has no bound.
        if (!MinPlane(tools, source, &m, 0) || m == 0)
            return false;
        // For an 8-bit destination, shift 2 and a minimum of 1, numerator 1000 gives 250 and
        // passes, while 2000 gives 500, needs 9 bits and is refused.
        const float x = static_cast<float>(numerator) / (static_cast<float>(int64_t(1) << shift) * static_cast<float>(m));
        if (NxBitsForFloatValue(x) > bits)
            return false;
    }
    return ForEachChannel(
        s, [&](int c) { return ReciprocalPlane<uint8_t>(s, d, c, numerator, shift, saturate, cap); },
        [&](int c) { return ReciprocalPlane<uint16_t>(s, d, c, numerator, shift, saturate, cap); });
}
