/*
 * Runs the single-plane routines of BufferTools over whole buffers, channel by channel. Integer
 * work goes through two dispatchers, one looping over the channels and one for a single channel's
 * statistics, which choose the 8- or 16-bit lambda from the storage width. Float arithmetic goes
 * through two runners that take a BufferTools member pointer, while the weighted sum and the
 * linear combination compute their samples here. Zeroing and copying floats reuse the 8-bit paths
 * through a byte view of the same planes. No state is kept between calls, but a failure at a later
 * channel leaves the earlier channels already written.
 */
#include "Image/NxPlaneOperations.h"

#include "BufferTools/BufferTools.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxImage.h"
#include "Image/NxPlaneAccess.h"

#include <algorithm>

using NxPlaneAccess::Plane;
using NxPlaneAccess::Row;

namespace {

// Runs the 8- or 16-bit step on every channel of `reference`, stopping at the first failure.
template <class Step8, class Step16>
bool ForEachChannel(const NxBuffer2D& reference, Step8 step8, Step16 step16) {
    // Without this test the loop below would run zero times and report success for an empty
    // buffer.
    if (reference.channels == 0)
        return false;
    // The storage width decides, not the significant bits: 10-bit samples are stored in 16 bits
    // and take the 16-bit step.
    const unsigned storage = reference.GetStorageBits();
    if (storage != 8 && storage != 16)
        return false;
    for (int c = 0; c < static_cast<int>(reference.channels); ++c) {
        if (!(storage == 8 ? step8(c) : step16(c)))
            return false;
    }
    // Reached only when every channel succeeded. The steps run in ascending channel order, so a
    // false at channel 2 means channels 0 and 1 were processed.
    return true;
}

// The mask may be larger than the reference, in which case only its top left part is read. Its
// channel count need not match, because MaskPlane wraps the index.
bool MaskUsable(const NxBuffer2D& mask, const NxBuffer2D& reference) {
    return mask.channels >= 1 && mask.GetStorageBits() == 8 && mask.width >= reference.width &&
           mask.height >= reference.height;
}

// Wraps the channel index, so a one-channel mask serves every channel; with two mask planes,
// channels 0, 1 and 2 use planes 0, 1 and 0. The mask needs at least one channel, which MaskUsable
// checks first, or the modulo would divide by zero.
const uint8_t* MaskPlane(const NxBuffer2D& mask, int c) {
    return Plane<const uint8_t>(mask, c % static_cast<int>(mask.channels));
}

template <class T>
void WeightedSumPlane(const NxBuffer2D& a, const NxBuffer2D& b, NxBuffer2D& d, int c, int32_t wa, int32_t wb,
                      int32_t shift) {
    // Half of the divisor, which turns the truncating shift into rounding: shift 4 adds 8. With
    // shift 1 nothing is added, so samples 10 and 11 with weights 1 and 1 give 21 >> 1 = 10.
    const int32_t half = shift >= 2 ? (1 << (shift - 1)) : 0;
    // The limits come from the significant bits and not from T, so a 10-bit unsigned destination
    // held in uint16_t is capped at 1023 instead of 65535.
    const int64_t low = d.GetMinValue(), high = d.GetMaxValue(true);
    const T* pa = Plane<const T>(a, c);
    const T* pb = Plane<const T>(b, c);
    T* pd = Plane<T>(d, c);
    for (int y = 0; y < a.height; ++y) {
        // Each buffer has its own pitch in bytes, so the row pointers are found separately for
        // every line.
        const T* ra = Row(pa, a.GetPitch(), y);
        const T* rb = Row(pb, b.GetPitch(), y);
        T* rd = Row(pd, d.GetPitch(), y);
        for (int x = 0; x < a.width; ++x) {
            const int32_t s = wa * static_cast<int32_t>(ra[x]) + wb * static_cast<int32_t>(rb[x]) + half;
            // Clamping comes before the narrowing cast, which would otherwise wrap: weights 1 and
            // -1 on samples 10 and 20 with shift 0 give -10, stored as 0 in an unsigned buffer.
            rd[x] = static_cast<T>(std::clamp<int64_t>(s >> shift, low, high));
        }
    }
}

// The same planes and pitch seen as 8-bit samples, four per float.
bool ByteView(const NxBuffer2D& floats, NxBuffer2D& bytes) {
    // Copies no samples: writing through the resulting view changes the float buffer, so the view
    // is useful only while those planes exist.
    if (!IsFloat32(&floats))
        return false;
    // The width counts samples and grows fourfold, 100 floats becoming 400 bytes, whereas the
    // pitch is already in bytes and stays the same.
    bytes = NxBuffer2D(floats.width * 4, floats.height, floats.channels, 8, floats.GetPitch(), floats.isUnsigned);
    // All plane slots are carried over, not just those in use, so the view mirrors the source
    // whatever its channel count.
    for (int c = 0; c < NxBuffer2D::MaxPlanes; ++c)
        bytes.SetPlane(floats.GetPlane(c), c);
    return true;
}

// Precondition shared by the one-source float operations. The callers loop over the channels and
// size of the source, so it is the source that must have channels and fit in the destination.
bool FloatPair(const NxBuffer2D* source, const NxBuffer2D* destination) {
    return source && destination && IsFloat32(source) && IsFloat32(destination) && source->channels > 0 &&
           source->FitsIn(*destination);
}

// The loops built on this take their channel count and size from the first operand, so it has to
// fit in the second as well as in the destination.
bool FloatTriple(const NxBuffer2D* first, const NxBuffer2D* second, const NxBuffer2D* destination) {
    return first && second && destination && IsFloat32(first) && IsFloat32(second) && IsFloat32(destination) &&
           first->channels > 0 && first->FitsIn(*second) && first->FitsIn(*destination) &&
           second->FitsIn(*destination);
}

using Float3Op = bool (BufferTools::*)(const float*, const float*, float*, const int32_t&, const int32_t&,
                                      const int32_t&, const int32_t&, const int32_t&);

// Shared body of adding, subtracting and multiplying two buffers; `op` selects the BufferTools
// routine. The operands keep the caller's order, which matters for subtraction, and each plane is
// passed with the pitch of its own buffer.
bool RunFloat3(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination,
               Float3Op op) {
    if (!tools || !FloatTriple(first, second, destination))
        return false;
    for (int c = 0; c < static_cast<int>(first->channels); ++c) {
        if (!(tools->*op)(Plane<const float>(*first, c), Plane<const float>(*second, c), Plane<float>(*destination, c),
                          first->width, first->height, first->GetPitch(), second->GetPitch(),
                          destination->GetPitch()))
            return false;
    }
    return true;
}

using FloatCOp = bool (BufferTools::*)(const float*, float*, const float&, const int32_t&, const int32_t&,
                                      const int32_t&, const int32_t&);

// Counterpart of RunFloat3 for one source and a constant, with the same constant for every
// channel. Source and destination may be the same buffer, which MulAddC32fBuffer relies on for its
// second pass.
bool RunFloatC(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float value, FloatCOp op) {
    if (!tools || !FloatPair(source, destination))
        return false;
    for (int c = 0; c < static_cast<int>(source->channels); ++c) {
        if (!(tools->*op)(Plane<const float>(*source, c), Plane<float>(*destination, c), value, source->width,
                          source->height, source->GetPitch(), destination->GetPitch()))
            return false;
    }
    return true;
}

// Asks for at least one pixel as well as a valid zero-based channel, so that a minimum or mean is
// never requested of an empty plane.
bool StatisticsUsable(BufferTools* tools, const NxBuffer2D* buffer, int channel) {
    return tools && buffer && buffer->channels > 0 && channel >= 0 &&
           channel < static_cast<int>(buffer->channels) && buffer->width >= 1 && buffer->height >= 1;
}

} // namespace

bool BlendMaskBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second,
                     const NxBuffer2D* mask, NxBuffer2D* destination) {
    // The mask is read while the destination is written, and a mask plane can serve several
    // channels. Were they the same buffer, the result of channel 0 would become the mask of a
    // later one.
    if (!tools || !first || !second || !destination || mask == destination)
        return false;
    // Blending a buffer with itself changes nothing, and a missing mask selects the second buffer
    // entirely. Both end as a plain copy, so the geometry and mask checks below don't apply to
    // them.
    if (first == second || !mask)
        return CopyBuffer(tools, second, destination);
    if (!first->HasSameGeometry(*second) || !first->FitsIn(*destination) || !MaskUsable(*mask, *first))
        return false;
    const NxBuffer2D &a = *first, &b = *second, &m = *mask;
    NxBuffer2D& d = *destination;
    // The storage width and channel count of the first buffer drive the loop for all the buffers,
    // which is why it had to fit in the destination.
    return ForEachChannel(
        a,
        [&](int c) {
            return tools->BlendMask8u(Plane<uint8_t>(a, c), Plane<uint8_t>(b, c), MaskPlane(m, c),
                                      Plane<uint8_t>(d, c), a.width, a.height, a.GetPitch(), b.GetPitch(),
                                      m.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            return tools->BlendMask16u(Plane<uint16_t>(a, c), Plane<uint16_t>(b, c), MaskPlane(m, c),
                                       Plane<uint16_t>(d, c), a.width, a.height, a.GetPitch(), b.GetPitch(),
                                       m.GetPitch(), d.GetPitch());
        });
}

bool BlendConstantBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, int weight,
                         int weightShift, NxBuffer2D* destination) {
    if (!tools || !first || !second || !destination)
        return false;
    // The weight is brought into 0 to 255 whatever the sample width, so 16-bit buffers are also
    // blended with an 8-bit weight. With shift 0, a weight of 300 becomes 255 and -5 becomes 0.
    const uint8_t w = static_cast<uint8_t>(NxPixelType(1, 8, true).ShiftAndClamp(weight, weightShift));
    // Weight 0 leaves nothing of the first buffer, so the second is copied. This is tested after
    // the clamp, so negative weights end here too.
    if (first == second || w == 0)
        return CopyBuffer(tools, second, destination);
    if (!first->HasSameGeometry(*second) || !first->FitsIn(*destination))
        return false;
    const NxBuffer2D &a = *first, &b = *second;
    NxBuffer2D& d = *destination;
    return ForEachChannel(
        a,
        [&](int c) {
            return tools->BlendConstant8u(Plane<uint8_t>(a, c), Plane<uint8_t>(b, c), w, Plane<uint8_t>(d, c),
                                          a.width, a.height, a.GetPitch(), b.GetPitch(), d.GetPitch());
        },
        [&](int c) {
            return tools->BlendConstant16u(Plane<uint16_t>(a, c), Plane<uint16_t>(b, c), w, Plane<uint16_t>(d, c),
                                           a.width, a.height, a.GetPitch(), b.GetPitch(), d.GetPitch());
        });
}

bool BlendOnValueBuffer(BufferTools* tools, int value, int valueShift, const NxBuffer2D* source,
                        const NxBuffer2D* mask, NxBuffer2D* destination) {
    if (!tools || !source || !destination || mask == destination)
        return false;
    // A missing mask means the source covers the value completely, hence a copy. BlendValueBuffer
    // treats the same case the other way round and fills with the value.
    if (!mask)
        return CopyBuffer(tools, source, destination);
    if (!source->FitsIn(*destination) || !MaskUsable(*mask, *source))
        return false;
    const NxBuffer2D &s = *source, &m = *mask;
    NxBuffer2D& d = *destination;
    // Clamped to the destination's range before the casts below cut it to the sample type: with
    // shift 0, 300 in an 8-bit unsigned buffer becomes 255, where the bare cast would give 44.
    const int64_t v = d.ShiftAndClamp(value, valueShift);
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->BlendOnValue8u(static_cast<uint8_t>(v), Plane<uint8_t>(s, c), MaskPlane(m, c),
                                         Plane<uint8_t>(d, c), s.width, s.height, s.GetPitch(), m.GetPitch(),
                                         d.GetPitch());
        },
        [&](int c) {
            return tools->BlendOnValue16u(static_cast<uint16_t>(v), Plane<uint16_t>(s, c), MaskPlane(m, c),
                                          Plane<uint16_t>(d, c), s.width, s.height, s.GetPitch(), m.GetPitch(),
                                          d.GetPitch());
        });
}

bool BlendValueBuffer(BufferTools* tools, const NxBuffer2D* source, int value, int valueShift,
                      const NxBuffer2D* mask, NxBuffer2D* destination) {
    if (!tools || !source || !destination || mask == destination)
        return false;
    // Without a mask the value covers everything. The fill uses the destination's own size and
    // channels, and the source is neither read nor compared with it.
    if (!mask)
        return SetBuffer(tools, destination, value, valueShift);
    if (!source->FitsIn(*destination) || !MaskUsable(*mask, *source))
        return false;
    const NxBuffer2D &s = *source, &m = *mask;
    NxBuffer2D& d = *destination;
    // One value serves all channels, limited here to the destination's range so that the narrowing
    // casts keep it intact.
    const int64_t v = d.ShiftAndClamp(value, valueShift);
    return ForEachChannel(
        s,
        [&](int c) {
            return tools->BlendValue8u(Plane<uint8_t>(s, c), static_cast<uint8_t>(v), MaskPlane(m, c),
                                       Plane<uint8_t>(d, c), s.width, s.height, s.GetPitch(), m.GetPitch(),
                                       d.GetPitch());
        },
        [&](int c) {
            return tools->BlendValue16u(Plane<uint16_t>(s, c), static_cast<uint16_t>(v), MaskPlane(m, c),
                                        Plane<uint16_t>(d, c), s.width, s.height, s.GetPitch(), m.GetPitch(),
                                        d.GetPitch());
        });
}

bool WeightedSumBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second,
                       NxBuffer2D* destination, const int& firstWeight, const int& secondWeight, const int& shift) {
    if (!tools || !first || !second || !destination)
        return false;
    // Equal significant bits are required because one sample type is used for all three buffers
    // and the shifted sum is not rescaled between depths. The shift is applied to a 32-bit
    // integer, so only 0 to 31 is defined.
    if (first->bits != second->bits || first->bits != destination->bits || !first->HasSameGeometry(*second) ||
        !first->FitsIn(*destination) || shift < 0 || shift > 31)
        return false;
    // No channels counts as success here, whereas ForEachChannel would report false for it.
    if (first->channels == 0)
        return true;
    const NxBuffer2D &a = *first, &b = *second;
    NxBuffer2D& d = *destination;
    // The sums are computed by WeightedSumPlane rather than by BufferTools, and these steps cannot
    // fail. From here on, false can only mean a storage width other than 8 or 16 bits.
    return ForEachChannel(
        a,
        [&](int c) {
            WeightedSumPlane<uint8_t>(a, b, d, c, firstWeight, secondWeight, shift);
            return true;
        },
        [&](int c) {
            WeightedSumPlane<uint16_t>(a, b, d, c, firstWeight, secondWeight, shift);
            return true;
        });
}

bool SetBuffer(BufferTools* tools, NxBuffer2D* buffer, const int* values, int count, int shift) {
    static const int zero = 0;
    if (!tools || !buffer || buffer->width < 1 || buffer->height < 1)
        return false;
    // A null or empty list is replaced by a single zero, which also keeps `count` at 1 or more for
    // the modulo below.
    if (!values || count <= 0) {
        values = &zero;
        count = 1;
    }
    NxBuffer2D& b = *buffer;
    // The list repeats over the channels: {10, 20} on three channels gives 10, 20, 10. Each entry
    // is shifted and clamped to the buffer's range before the step narrows it.
    auto value = [&](int c) { return b.ShiftAndClamp(values[c % count], shift); };
    return ForEachChannel(
        b,
        [&](int c) { return tools->Set8u(Plane<uint8_t>(b, c), b.width, b.height, static_cast<uint8_t>(value(c)), b.GetPitch()); },
        [&](int c) {
            return tools->Set16u(Plane<uint16_t>(b, c), b.width, b.height, static_cast<uint16_t>(value(c)),
                                 b.GetPitch());
        });
}

// Passes the parameter as a list of one, which the modulo in the list form repeats for every
// channel.
bool SetBuffer(BufferTools* tools, NxBuffer2D* buffer, int value, int shift) {
    return SetBuffer(tools, buffer, &value, 1, shift);
}

bool SetBorderBuffer(BufferTools* tools, NxBuffer2D* buffer, int left, int right, int top, int bottom,
                     const int* values, int count, int shift) {
    static const int zero = 0;
    if (!tools || !buffer || buffer->width < 1 || buffer->height < 1)
        return false;
    // Same fallback as in SetBuffer: no list means a zero border, and `count` never reaches the
    // modulo as 0.
    if (!values || count <= 0) {
        values = &zero;
        count = 1;
    }
    NxBuffer2D& b = *buffer;
    auto value = [&](int c) { return b.ShiftAndClamp(values[c % count], shift); };
    return ForEachChannel(
        b,
        [&](int c) {
            // The four border sizes are handed on unchanged; only the colour value is adjusted to
            // the buffer, separately for each channel.
            return tools->SetBorder8u(Plane<uint8_t>(b, c), b.width, b.height, left, right, top, bottom,
                                      static_cast<uint8_t>(value(c)), b.GetPitch());
        },
        [&](int c) {
            return tools->SetBorder16u(Plane<uint16_t>(b, c), b.width, b.height, left, right, top, bottom,
                                       static_cast<uint16_t>(value(c)), b.GetPitch());
        });
}

bool SetBorderBuffer(BufferTools* tools, NxBuffer2D* buffer, int left, int right, int top, int bottom,
                     int value, int shift) {
    return SetBorderBuffer(tools, buffer, left, right, top, bottom, &value, 1, shift);
}

namespace {

// Runs the 8- or 16-bit statistic on one channel.
template <class Step8, class Step16>
bool OnChannel(BufferTools* tools, const NxBuffer2D* buffer, int channel, Step8 step8, Step16 step16) {
    // Has to come first: the callers pass buffer and tools on without testing them, and the
    // lambdas use tools as soon as they run.
    if (!StatisticsUsable(tools, buffer, channel))
        return false;
    const unsigned storage = buffer->GetStorageBits();
    if (storage == 8)
        return step8(Plane<const uint8_t>(*buffer, channel));
    if (storage == 16)
        return step16(Plane<const uint16_t>(*buffer, channel));
    return false;
}

} // namespace

bool MinPlane(BufferTools* tools, const NxBuffer2D* buffer, int* min, int channel) {
    if (!min)
        return false;
    // These are read before OnChannel has checked the buffer, hence the guards against null. The
    // zeros are never used, because OnChannel then returns false without running a lambda.
    const int32_t w = buffer ? buffer->width : 0, h = buffer ? buffer->height : 0, p = buffer ? buffer->GetPitch() : 0;
    return OnChannel(
        tools, buffer, channel,
        [&](const uint8_t* s) {
            uint8_t v = 0;
            // The comma expression stores the result and yields true, but only after Min8u
            // succeeded, so on failure the caller's variable keeps its old value.
            return tools->Min8u(s, w, h, &v, p) && (*min = v, true);
        },
        [&](const uint16_t* s) {
            uint16_t v = 0;
            return tools->Min16u(s, w, h, &v, p) && (*min = v, true);
        });
}

// Works like MinPlane: the sample-sized local receives the result, and `max` is assigned only on
// success.
bool MaxPlane(BufferTools* tools, const NxBuffer2D* buffer, int* max, int channel) {
    if (!max)
        return false;
    const int32_t w = buffer ? buffer->width : 0, h = buffer ? buffer->height : 0, p = buffer ? buffer->GetPitch() : 0;
    return OnChannel(
        tools, buffer, channel,
        [&](const uint8_t* s) {
            uint8_t v = 0;
            return tools->Max8u(s, w, h, &v, p) && (*max = v, true);
        },
        [&](const uint16_t* s) {
            uint16_t v = 0;
            return tools->Max16u(s, w, h, &v, p) && (*max = v, true);
        });
}

bool MinMaxPlane(BufferTools* tools, const NxBuffer2D* buffer, int* min, int* max, int channel) {
    if (!min || !max)
        return false;
    const int32_t w = buffer ? buffer->width : 0, h = buffer ? buffer->height : 0, p = buffer ? buffer->GetPitch() : 0;
    return OnChannel(
        tools, buffer, channel,
        [&](const uint8_t* s) {
            uint8_t lo = 0, hi = 0;
            // Both results are stored together after success, so the caller never sees a new
            // minimum beside an old maximum.
            return tools->MinMax8u(s, w, h, &lo, &hi, p) && (*min = lo, *max = hi, true);
        },
        [&](const uint16_t* s) {
            uint16_t lo = 0, hi = 0;
            return tools->MinMax16u(s, w, h, &lo, &hi, p) && (*min = lo, *max = hi, true);
        });
}

bool MeanPlane(BufferTools* tools, const NxBuffer2D* buffer, double* mean, int channel) {
    if (!mean)
        return false;
    const int32_t w = buffer ? buffer->width : 0, h = buffer ? buffer->height : 0, p = buffer ? buffer->GetPitch() : 0;
    // Mean8u and Mean16u return the mean itself and no status, so once the checks have passed the
    // answer is true.
    return OnChannel(
        tools, buffer, channel, [&](const uint8_t* s) { return *mean = tools->Mean8u(s, w, h, p), true; },
        [&](const uint16_t* s) { return *mean = tools->Mean16u(s, w, h, p), true; });
}

bool MeanStdDevPlane(BufferTools* tools, const NxBuffer2D* buffer, double* mean, double* stdDev, int channel) {
    if (!mean || !stdDev)
        return false;
    const int32_t w = buffer ? buffer->width : 0, h = buffer ? buffer->height : 0, p = buffer ? buffer->GetPitch() : 0;
    // BufferTools delivers floats, while the caller gets doubles. The locals bridge the types and
    // keep the outputs untouched on failure.
    float m = 0, sd = 0;
    const bool ok = OnChannel(
        tools, buffer, channel, [&](const uint8_t* s) { return tools->MeanStdDev8u(s, w, h, &m, &sd, p); },
        [&](const uint16_t* s) { return tools->MeanStdDev16u(s, w, h, &m, &sd, p); });
    if (ok) {
        *mean = m;
        *stdDev = sd;
    }
    return ok;
}

bool CountInRangePlane(BufferTools* tools, const NxBuffer2D* buffer, int low, int high, int* count, int channel) {
    if (!count)
        return false;
    const int32_t w = buffer ? buffer->width : 0, h = buffer ? buffer->height : 0, p = buffer ? buffer->GetPitch() : 0;
    // A negative count stands for failure, since the lambdas return true whatever the tool
    // reports. A count of 0 is a valid result.
    int32_t n = -1;
    const bool ok = OnChannel(
        tools, buffer, channel, [&](const uint8_t* s) { return n = tools->CountInRange8u(s, w, h, low, high, p), true; },
        [&](const uint16_t* s) { return n = tools->CountInRange16u(s, w, h, low, high, p), true; });
    if (!ok || n < 0)
        return false;
    *count = n;
    return true;
}

// There is no separate float flag: exactly 32 significant bits is taken to mean float. The storage
// width would not do, since 24-bit samples also occupy 32 bits. Null gives false, so callers can
// test a pointer directly.
bool IsFloat32(const NxBuffer2D* buffer) {
    return buffer && buffer->bits == 32;
}

bool CreateFloat32Image(NxImage* image, int width, int height, unsigned channels, int alignment) {
    return image && image->Create(width, height, channels, 32, alignment);
}

bool Add32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination) {
    return RunFloat3(tools, first, second, destination, &BufferTools::Add32f);
}

bool Sub32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination) {
    return RunFloat3(tools, first, second, destination, &BufferTools::Sub32f);
}

bool Mul32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second, NxBuffer2D* destination) {
    return RunFloat3(tools, first, second, destination, &BufferTools::Mul32f);
}

// Computes the samples itself; `tools` is only checked for null, like in the other operations.
bool LinearCombination32fBuffer(BufferTools* tools, const NxBuffer2D* first, const NxBuffer2D* second,
                                NxBuffer2D* destination, float a, float b) {
    if (!tools || !FloatTriple(first, second, destination))
        return false;
    // The wider type keeps intermediate products from overflowing float: 2 * 3e38 - 1 * 3e38 gives
    // 3e38, where the first product alone would already be infinite in float. Rounding to float
    // happens once, at the store.
    const long double la = a, lb = b;
    for (int c = 0; c < static_cast<int>(first->channels); ++c) {
        const float* p1 = Plane<const float>(*first, c);
        const float* p2 = Plane<const float>(*second, c);
        float* pd = Plane<float>(*destination, c);
        // Checked per channel, so a missing plane in a later channel is noticed after the earlier
        // ones were written.
        if (!p1 || !p2 || !pd)
            return false;
        for (int y = 0; y < first->height; ++y) {
            const float* r1 = Row(p1, first->GetPitch(), y);
            const float* r2 = Row(p2, second->GetPitch(), y);
            float* rd = Row(pd, destination->GetPitch(), y);
            for (int x = 0; x < first->width; ++x)
                rd[x] = static_cast<float>(la * r1[x] + lb * r2[x]);
        }
    }
    return true;
}

bool AddC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float value) {
    return RunFloatC(tools, source, destination, value, &BufferTools::AddC32f);
}

bool MulC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float value) {
    return RunFloatC(tools, source, destination, value, &BufferTools::MulC32f);
}

bool DivC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float value) {
    // Refused before the reciprocal is formed; -0.0f compares equal to zero and is refused too.
    if (value == 0.0f)
        return false;
    // Multiplies by the reciprocal, so 4 becomes an exact 0.25, but 3 becomes a rounded 1/3 and
    // results may differ slightly from a true division.
    return MulC32fBuffer(tools, source, destination, 1.0f / value);
}

bool MulAddC32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, float factor,
                      float addend) {
    // The product goes into the destination first and the addend is then applied there in place:
    // sample 3, factor 2 and addend 1 give 6, then 7. If the second step fails, the destination is
    // left holding products.
    return MulC32fBuffer(tools, source, destination, factor) &&
           AddC32fBuffer(tools, destination, destination, addend);
}

bool MinMax32fPlane(BufferTools* tools, const NxBuffer2D* buffer, float* min, float* max, int channel) {
    if (!tools || !IsFloat32(buffer) || !min || !max || channel < 0 || channel >= static_cast<int>(buffer->channels))
        return false;
    // The caller's pointers go straight to BufferTools, without the temporary copies the integer
    // statistics use.
    return tools->MinMax32f(Plane<const float>(*buffer, channel), buffer->width, buffer->height, min, max,
                            buffer->GetPitch());
}

bool MinMax32fBuffer(BufferTools* tools, const NxBuffer2D* buffer, float* min, float* max) {
    if (!min || !max || !IsFloat32(buffer) || buffer->channels == 0)
        return false;
    float lo = 0, hi = 0;
    // Channel 0 supplies the starting range. Starting from zeros instead would report a minimum of
    // 0 for a buffer whose samples run from 5 to 9.
    if (!MinMax32fPlane(tools, buffer, &lo, &hi, 0))
        return false;
    for (int c = 1; c < static_cast<int>(buffer->channels); ++c) {
        float l = 0, h = 0;
        if (!MinMax32fPlane(tools, buffer, &l, &h, c))
            return false;
        // Widens the range channel by channel: 2 to 5 followed by -1 to 3 gives -1 to 5. The
        // outputs are assigned only once all channels have succeeded.
        lo = std::min(lo, l);
        hi = std::max(hi, h);
    }
    *min = lo;
    *max = hi;
    return true;
}

bool Convolve32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination,
                       const float* kernel, int kernelWidth, int kernelHeight) {
    if (!tools || !kernel || kernelWidth < 1 || kernelHeight < 1 || !FloatPair(source, destination) ||
        source->GetStorageBits() != 32)
        return false;
    // The anchor is the kernel's middle: 1 for a size of 3 and 0 for a size of 1. Even sizes take
    // the later of the two middle cells, 2 for a size of 4.
    const int32_t ax = kernelWidth / 2, ay = kernelHeight / 2;
    for (int c = 0; c < static_cast<int>(source->channels); ++c) {
        if (!tools->Convolve32f(Plane<const float>(*source, c), Plane<float>(*destination, c), source->width,
                                source->height, kernel, kernelWidth, kernelHeight, ax, ay, source->GetPitch(),
                                destination->GetPitch()))
            return false;
    }
    return true;
}

bool Zero32fBuffer(BufferTools* tools, NxBuffer2D* buffer) {
    NxBuffer2D bytes;
    // Four zero bytes are the float 0.0, so an 8-bit fill of the view is enough. SetBuffer also
    // checks `tools` and refuses an empty size.
    return buffer && ByteView(*buffer, bytes) && SetBuffer(tools, &bytes, 0, 0);
}

bool Copy32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, bool allChannels) {
    if (!tools || !source || !destination)
        return false;
    // Nothing to do for the same buffer, and this succeeds before the float check, so it holds for
    // other formats as well.
    if (source == destination)
        return true;
    NxBuffer2D from, to;
    if (!ByteView(*source, from) || !ByteView(*destination, to))
        return false;
    // Both views share the planes of the real buffers, so the bytes land in the destination and
    // the float bit patterns are kept unchanged.
    return CopyBuffer(tools, &from, &to, allChannels);
}
