/*
 * Holds look-up tables with 8 to 16 bits on either side as a one-row image, with one entry per
 * input value and one plane per channel, and runs them over pixel buffers. Create fixes the format
 * and has to succeed before a table can be filled, edited or composed. The fill formulas store
 * through SetValues, which checks the range and clamps to the output bits, so they may overshoot
 * at the ends. ApplyLUTBuffer hands a table to ApplyLUTBlocks, which shifts samples and entries
 * where bit depths differ; ConvertBitDepthBuffer is the same path with an identity table.
 */
#include "Image/NxLut.h"

#include "BufferTools/BufferTools.h"
#include "Image/BufferToolsBlocks.h"
#include "Image/MedianFilterBuffer1D.h"
#include "Image/NxCopyBuffer.h"
#include "Image/NxPlaneAccess.h"
#include "Image/NxTextFile.h"
#include "Image/NxTextLineReader.h"
#include "PixelKernels/LookUpKernels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using NxPlaneAccess::Plane;
using NxPlaneAccess::Row;

namespace {

// Entries that the fill methods gather on the stack before each SetValues call, so the range check
// runs once per batch and not once per entry.
constexpr uint32_t Chunk = 32;

// Position of the highest set bit, counted from 1: 255 gives 8, 256 gives 9 and 0 gives 0.
unsigned BitLength(uint64_t v) {
    unsigned bits = 0;
    for (; v != 0; v >>= 1)
        ++bits;
    return bits;
}

// Truncation toward zero that never leaves the int range (NaN gives 0).
int32_t TruncateToInt(long double v) {
    // Only NaN is unequal to itself. It and the values beyond the int range are caught first
    // because casting them to int is undefined.
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0L)
        return INT32_MAX;
    if (v <= -2147483648.0L)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

// v >> d for d > 0, v << -d for d < 0; a negative v is shifted by magnitude.
int64_t ShiftValue(int64_t v, int d) {
    return NxShiftSigned(v, d);
}

} // namespace

NxLut::NxLut(const NxLut& other) {
    other.m_Coefficients.CopyTo(m_Coefficients);
}

NxLut& NxLut::operator=(const NxLut& other) {
    if (&other != this)
        other.m_Coefficients.CopyTo(m_Coefficients);
    return *this;
}

NxLut::~NxLut() {
    Reset();
}

// Resets before it looks at the arguments, so a refused call leaves the table empty and not with
// its former contents.
bool NxLut::Create(int inputBits, int outputBits, int channels, bool identity) {
    Reset();
    if (inputBits < 8 || inputBits > 16 || outputBits < 8 || outputBits > 16 || channels < 1 || channels > 4)
        return false;
    // 12 bits in and 8 bits out make 4096 entries in a single row, each holding an 8-bit value.
    if (!m_Coefficients.Create(1 << inputBits, 1, static_cast<unsigned>(channels), static_cast<unsigned>(outputBits))) {
        Reset();
        return false;
    }
    if (identity)
        return SetIdentity();
    Zero();
    return true;
}

bool NxLut::Create(int bits, int channels, bool identity) {
    return Create(bits, bits, channels, identity);
}

bool NxLut::Create(const NxLut& like, bool identity) {
    if (&like == this) {
        // The three sizes are read before the inner Create, whose Reset would turn them into
        // zeros.
        const int in = GetInputBits(), out = GetOutputBits(), ch = GetChannelCount();
        return Create(in, out, ch, identity);
    }
    return Create(like.GetInputBits(), like.GetOutputBits(), like.GetChannelCount(), identity);
}

bool NxLut::Create(const NxPixelType& type, bool identity) {
    return Create(static_cast<int>(type.bits), static_cast<int>(type.bits), static_cast<int>(type.channels),
                  identity);
}

void NxLut::Reset() {
    m_Coefficients.Reset();
}

bool NxLut::IsValid() const {
    return GetEntryCount() != 0 && m_Coefficients.IsValid();
}

int NxLut::GetInputBits() const {
    if (!IsValid())
        return 0;
    // The entry count is a power of two, so its bit length less one is the exponent: 256 entries
    // have bit length 9 and thus 8 input bits.
    return static_cast<int>(BitLength(GetEntryCount())) - 1;
}

int32_t NxLut::GetMaxValue() const {
    const int bits = GetOutputBits();
    // 10 output bits give 1023. An empty table gives 0, and 31 bits are left out because 1 << 31
    // does not fit an int32_t.
    return bits > 0 && bits < 31 ? (int32_t(1) << bits) - 1 : 0;
}

// The view refers to the table's own entries: CopyChannel writes through one to change its target.
// It must not be used after the table is reset or created anew.
bool NxLut::GetChannel(NxBuffer2D& view, int channel) const {
    return m_Coefficients.SelectChannel(view, channel) && view.channels == 1;
}

bool NxLut::HasSameFormat(const NxLut& other) const {
    return GetChannelCount() == other.GetChannelCount() && GetEntryCount() == other.GetEntryCount() &&
           GetOutputBits() == other.GetOutputBits();
}

bool NxLut::IsEqual(const NxLut& other, int tolerance) const {
    return HasSameFormat(other) && m_Coefficients.IsEqual(other.m_Coefficients, tolerance);
}

bool NxLut::CopyChannel(const NxLut& source, int sourceChannel, NxLut& target, int targetChannel) {
    NxBuffer2D from, to;
    if (!source.GetChannel(from, sourceChannel) || !target.GetChannel(to, targetChannel))
        return false;
    return from.CopyPixelsTo(to);
}

bool NxLut::CompareChannel(const NxLut& a, int channelA, const NxLut& b, int channelB, int tolerance) {
    NxBuffer2D va, vb;
    if (!a.GetChannel(va, channelA) || !b.GetChannel(vb, channelB))
        return false;
    return va.IsEqual(vb, tolerance);
}

bool NxLut::RangeUsable(uint32_t index, uint32_t count, int channel) const {
    const uint32_t n = GetEntryCount();
    // The sum is taken in 64 bits, so a huge count cannot wrap round and pass. A count of 0 is
    // accepted as long as index lies inside the table.
    if (!IsValid() || index >= n || uint64_t(index) + count > n)
        return false;
    if (channel < 0 || channel >= GetChannelCount() || m_Coefficients.GetPlane(channel) == nullptr)
        return false;
    const unsigned storage = m_Coefficients.GetStorageBits();
    // The methods that test for 8 bits and otherwise treat the entries as 16-bit words rely on
    // this limit.
    return storage == 8 || storage == 16;
}

bool NxLut::GetValues(uint32_t index, uint32_t* values, uint32_t count, int channel, bool clamp) const {
    if (!values || !RangeUsable(index, count, channel))
        return false;
    // A 10-bit table sits in 16-bit words, so a word written through a channel view can exceed
    // 1023. With clamp on, such an entry reads as 1023; without it, the raw word is returned.
    const uint32_t max = static_cast<uint32_t>(GetMaxValue());
    if (m_Coefficients.GetStorageBits() == 8) {
        const uint8_t* p = Plane<const uint8_t>(m_Coefficients, channel) + index;
        for (uint32_t i = 0; i < count; ++i)
            values[i] = clamp ? std::min<uint32_t>(p[i], max) : p[i];
    } else {
        const uint16_t* p = Plane<const uint16_t>(m_Coefficients, channel) + index;
        for (uint32_t i = 0; i < count; ++i)
            values[i] = clamp ? std::min<uint32_t>(p[i], max) : p[i];
    }
    return true;
}

bool NxLut::GetValue(uint32_t index, uint32_t& value, int channel, bool clamp) const {
    return GetValues(index, &value, 1, channel, clamp);
}

bool NxLut::SetValues(uint32_t index, const int32_t* values, uint32_t count, int channel) {
    if (!values || !RangeUsable(index, count, channel))
        return false;
    // Negative values become 0 and values above the output range become its maximum, so 256 stored
    // in an 8-bit table reads back as 255.
    const int32_t max = GetMaxValue();
    if (m_Coefficients.GetStorageBits() == 8) {
        uint8_t* p = Plane<uint8_t>(m_Coefficients, channel) + index;
        for (uint32_t i = 0; i < count; ++i)
            p[i] = static_cast<uint8_t>(std::clamp(values[i], 0, max));
    } else {
        uint16_t* p = Plane<uint16_t>(m_Coefficients, channel) + index;
        for (uint32_t i = 0; i < count; ++i)
            p[i] = static_cast<uint16_t>(std::clamp(values[i], 0, max));
    }
    return true;
}

bool NxLut::SetValue(uint32_t index, int32_t value, int channel) {
    return SetValues(index, &value, 1, channel);
}

bool NxLut::FillConstant(uint32_t index, uint32_t count, int32_t value, int channel) {
    if (!RangeUsable(index, count, channel))
        return false;
    int32_t chunk[Chunk];
    std::fill(chunk, chunk + Chunk, value);
    // 70 entries are written in batches of 32, 32 and 6.
    for (uint32_t k = 0; k < count; k += Chunk) {
        if (!SetValues(index + k, chunk, std::min(Chunk, count - k), channel))
            return false;
    }
    return true;
}

bool NxLut::FillConstant(int32_t value, int channel) {
    return FillConstant(0, GetEntryCount(), value, channel);
}

// Entry k gets from + (to - from) * k / count, rounded to nearest. The value `to` belongs to the
// position just after the last entry, which is why a full ramp is asked for with the maximum plus
// one.
bool NxLut::FillLinear(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, int channel) {
    if (!RangeUsable(index, count, channel))
        return false;
    const int64_t D = int64_t(to) - from;
    if (D == 0)
        return FillConstant(index, count, from, channel);
    const uint64_t magnitude = D < 0 ? uint64_t(-D) : uint64_t(D);
    // Estimates the bits of the largest product, difference times last index. Above 30 bits the
    // long double formula is used; below, exact integer division.
    const bool wide = BitLength(magnitude) + BitLength(count - 1) > 30;
    // Integer division drops the fraction toward zero, so half the divisor is added with the sign
    // of the slope to round falling ramps like rising ones.
    const int64_t half = D >= 0 ? int64_t(count / 2) : -int64_t(count / 2);
    int32_t chunk[Chunk];
    for (uint32_t k0 = 0; k0 < count; k0 += Chunk) {
        const uint32_t n = std::min(Chunk, count - k0);
        // Restarted from k0 for each batch and exact in integers, so no error builds up along the
        // table.
        int64_t accumulator = D * int64_t(k0) + half;
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t k = k0 + i;
            if (wide) {
                chunk[i] = TruncateToInt(from + D * (static_cast<long double>(k) / count) + 0.5L);
            } else if (D == int64_t(count)) {
                // A slope of exactly one, as in an 8-bit identity, needs no division.
                chunk[i] = static_cast<int32_t>(from + int64_t(k));
            } else {
                // With from 0, to 256 and 4096 entries, k = 7 gives (1792 + 2048) / 4096 = 0 and k
                // = 8 gives 1. The last entry works out to 256, which SetValues lowers to 255.
                chunk[i] = static_cast<int32_t>(from + accumulator / int64_t(count));
            }
            accumulator += D;
        }
        if (!SetValues(index + k0, chunk, n, channel))
            return false;
    }
    return true;
}

bool NxLut::FillLinear(const int32_t& from, const int32_t& to, int channel) {
    return FillLinear(0, GetEntryCount(), from, to, channel);
}

bool NxLut::FillPower(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, double gamma,
                      int channel) {
    // Written as a negated comparison so that a NaN gamma is refused along with 0 and negative
    // ones.
    if (!(gamma > 0.0) || !RangeUsable(index, count, channel))
        return false;
    const long double range = static_cast<long double>(to) - from;
    const long double exponent = 1.0L / gamma;
    int32_t chunk[Chunk];
    for (uint32_t k0 = 0; k0 < count; k0 += Chunk) {
        const uint32_t n = std::min(Chunk, count - k0);
        for (uint32_t i = 0; i < n; ++i) {
            // Divided by count and not count - 1, so `to` is again the value just past the end.
            // With gamma 2, range 0 to 256 and 256 entries, k = 64 gives t = 0.25, its square root
            // 0.5 and the entry 128.
            const long double t = static_cast<long double>(k0 + i) / count;
            chunk[i] = TruncateToInt(from + range * std::pow(t, exponent) + 0.5L);
        }
        if (!SetValues(index + k0, chunk, n, channel))
            return false;
    }
    return true;
}

bool NxLut::FillPower(double gamma, int channel) {
    const int32_t from = 0;
    const int32_t to = GetMaxValue() + 1;
    return FillPower(0, GetEntryCount(), from, to, gamma, channel);
}

// Unlike the linear and power fills, x runs from 0 at the first entry to 1 at the last, so the
// last entry is meant to reach `to` itself. This is why the shorter overload passes the maximum
// and not the maximum plus one.
bool NxLut::Fill(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, const Filler& filler,
                 int channel) {
    if (!RangeUsable(index, count, channel))
        return false;
    // A single entry has no step: it gets the curve's start, y(0).
    const float step = count > 1 ? static_cast<float>(1.0 / (count - 1)) : 0.0f;
    const float base = static_cast<float>(from);
    const float range = static_cast<float>(to) - base;
    for (uint32_t k = 0; k < count; ++k) {
        const float x = step * static_cast<float>(k);
        const float y = filler(x);
        const float v = y * range + base;
        // The filler may return anything: results outside the range end up at 0 or the maximum,
        // and a NaN becomes 0.
        if (!SetValue(index + k, TruncateToInt(static_cast<long double>(v) + 0.5L), channel))
            return false;
    }
    return true;
}

bool NxLut::Fill(uint32_t index, uint32_t count, const Filler& filler, int channel) {
    const int32_t from = 0;
    const int32_t to = GetMaxValue();
    return Fill(index, count, from, to, filler, channel);
}

bool NxLut::Fill(const Filler& filler, int channel) {
    return Fill(0, GetEntryCount(), filler, channel);
}

// Entries before the window get `from` and those after it get `to`. For index 64 and count 128 in
// a table of 256, these are entries 0 to 63 and 192 to 255. Callers check the range first, so
// index + count cannot overflow here.
bool NxLut::WriteWindowEnds(uint32_t index, uint32_t count, int32_t from, int32_t to, int channel) {
    if (index > 0 && !FillConstant(0, index, from, channel))
        return false;
    const uint32_t end = index + count;
    if (end < GetEntryCount() && !FillConstant(end, GetEntryCount() - end, to, channel))
        return false;
    return true;
}

bool NxLut::FillLinearWindow(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, int channel) {
    return RangeUsable(index, count, channel) && WriteWindowEnds(index, count, from, to, channel) &&
           FillLinear(index, count, from, to, channel);
}

bool NxLut::FillPowerWindow(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, double gamma,
                            int channel) {
    // Gamma is tested here although FillPower tests it too, because by then the ends would already
    // have been overwritten.
    return gamma > 0.0 && RangeUsable(index, count, channel) && WriteWindowEnds(index, count, from, to, channel) &&
           FillPower(index, count, from, to, gamma, channel);
}

bool NxLut::FillWindow(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, const Filler& filler,
                       int channel) {
    return RangeUsable(index, count, channel) && WriteWindowEnds(index, count, from, to, channel) &&
           Fill(index, count, from, to, filler, channel);
}

bool NxLut::SetIdentity(int channel) {
    const int32_t from = 0;
    // One past the maximum, since FillLinear stops short of `to`. From 8 to 10 bits the entries go
    // up in steps of 4, from 0 to 1020.
    const int32_t to = GetMaxValue() + 1;
    return FillLinear(from, to, channel);
}

bool NxLut::SetIdentity() {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!SetIdentity(c))
            return false;
    return true;
}

bool NxLut::SetInverseIdentity(int channel) {
    const int32_t from = GetMaxValue();
    // One below zero for the same reason: an 8-bit table runs from 255 down to exactly 0 at its
    // last entry.
    const int32_t to = -1;
    return FillLinear(from, to, channel);
}

bool NxLut::SetInverseIdentity() {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!SetInverseIdentity(c))
            return false;
    return true;
}

void NxLut::Zero() {
    if (IsValid())
        m_Coefficients.Zero();
}

// Mirrors the values already stored, 10 becoming 245 in an 8-bit table, whereas SetInverseIdentity
// discards them. Reading with the clamp on keeps the difference from going negative.
bool NxLut::Invert(int channel) {
    const uint32_t n = GetEntryCount();
    if (!RangeUsable(0, n, channel))
        return false;
    const int32_t max = GetMaxValue();
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t v = 0;
        if (!GetValue(i, v, channel, true) || !SetValue(i, max - static_cast<int32_t>(v), channel))
            return false;
    }
    return true;
}

bool NxLut::Invert() {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!Invert(c))
            return false;
    return true;
}

// Both entries are read before either is written, so neither value is lost, and an index outside
// the table fails with nothing changed.
bool NxLut::SwapEntries(uint32_t a, uint32_t b, int channel) {
    uint32_t va = 0, vb = 0;
    return GetValue(a, va, channel, true) && GetValue(b, vb, channel, true) &&
           SetValue(a, static_cast<int32_t>(vb), channel) && SetValue(b, static_cast<int32_t>(va), channel);
}

// Builds a new curve from the three settings; the entries already in the channel are not read. A
// straight line is set by brightness and contrast, clamped, and then bent. With all three at 0 and
// equal bits on both sides the result is the identity.
bool NxLut::AdjustBrightnessContrast(int8_t brightness, int8_t contrast, int8_t bend, int channel) {
    const uint32_t n = GetEntryCount();
    if (!RangeUsable(0, n, channel))
        return false;
    const float P = static_cast<float>(GetMaxValue() + 1);
    const float M = P - 1.0f;
    const float H = P / 2.0f;
    const float N = static_cast<float>(n - 1);
    const float b = brightness, c = contrast, g = bend;
    // Contrast 64 gives a gain of 128 / 64 = 2, -64 gives 0.5 and -128 gives 0, a flat line. An
    // int8_t stops at 127, so the divisor stays above 0.
    const float f = c >= 0 ? 128.0f / (128.0f - c) : (c + 128.0f) / 128.0f;
    // Keeps the middle of the range fixed while contrast changes: for 8 bits, contrast 64 and
    // brightness 0 the offset is -127.5 and the gain 2, so 127.5 maps to itself. Brightness 64
    // alone adds 63.75.
    const float o = M * (128.0f - (128.0f - b) * f) / 256.0f;
    const float s = f * M / N;
    float r = 0.0f, K = 0.0f;
    // Constants of a hyperbola through or near both ends of the range. For 8 bits and bend 64, q
    // is 64, r is -32 and K is 9248, so 127 becomes 26; bend -64 lifts it to 229. Any bend other
    // than 0 keeps q below H and the divisor away from zero.
    if (bend != 0) {
        const float q = bend > 0 ? H * (128.0f - g) / 128.0f : H * (128.0f + g) / 128.0f;
        r = q * q / (2.0f * q - P);
        K = r * (r - P - 1.0f);
    }
    const int32_t max = GetMaxValue();
    auto clampToRange = [max](long double v) { return std::clamp(TruncateToInt(v), 0, max); };
    for (uint32_t i = 0; i < n; ++i) {
        const int32_t v = clampToRange(static_cast<long double>(s * static_cast<float>(i) + o) + 0.5L);
        int32_t stored = v;
        // At -128 both r and K are 0, and the formula would compute 0 / 0 for a value of 0, so the
        // limit of the curve is written directly.
        if (bend == -128)
            stored = max;
        else if (bend > 0)
            stored = clampToRange(static_cast<long double>(K / ((P - 1.0f - r) - static_cast<float>(v)) + r) + 0.5L);
        else if (bend < 0)
            stored = clampToRange(static_cast<long double>(K / (r - static_cast<float>(v)) + (P - 1.0f - r)) + 0.5L);
        if (!SetValue(i, stored, channel))
            return false;
    }
    return true;
}

// Entry j becomes second[first[j]], in the format this table already has. `second` may not be this
// table, since its entries are read in an order unrelated to the writing; `first` may be, because
// entry j is then read just before it is overwritten.
bool NxLut::Compose(const NxLut& first, const NxLut& second) {
    if (!IsValid() || !first.IsValid() || !second.IsValid() || &second == this)
        return false;
    // Positive differences shift right, negative ones left. A 12-bit table over a `first` with
    // 8-bit input reads entry 255 for j = 4095.
    const int dIn = GetInputBits() - first.GetInputBits();
    const int dMid = first.GetOutputBits() - second.GetInputBits();
    const int dOut = second.GetOutputBits() - GetOutputBits();
    const uint32_t n = GetEntryCount();
    for (int k = 0; k < GetChannelCount(); ++k) {
        // The remainder lets a table with fewer channels serve them all; a single-channel one is
        // used for each k.
        const int kf = k % first.GetChannelCount();
        const int ks = k % second.GetChannelCount();
        for (uint32_t j = 0; j < n; ++j) {
            uint32_t a = 0, b = 0;
            if (!first.GetValue(static_cast<uint32_t>(ShiftValue(j, dIn)), a, kf, true) ||
                !second.GetValue(static_cast<uint32_t>(ShiftValue(a, dMid)), b, ks, true) ||
                !SetValue(j, static_cast<int32_t>(ShiftValue(b, dOut)), k))
                return false;
        }
    }
    return true;
}

// Squeezes the whole curve into the entries low to high, with 0 below and the maximum above. If
// high is less than low, no entry lies between them and the result is a step from 0 to the maximum
// at low.
bool NxLut::Stretch(int32_t low, int32_t high, int channel) {
    const uint32_t n = GetEntryCount();
    if (!RangeUsable(0, n, channel))
        return false;
    if (low == 0 && high == static_cast<int32_t>(n - 1))
        return true;
    // The new curve is built aside because each entry may come from anywhere in the old one, and
    // it is copied over only once complete.
    NxLut scratch;
    if (!scratch.Create(GetInputBits(), GetOutputBits(), 1, false))
        return false;
    const int32_t max = GetMaxValue();
    for (uint32_t j = 0; j < n; ++j) {
        const int64_t jj = j;
        int32_t value = 0;
        if (jj < low) {
            value = 0;
        } else if (jj > high) {
            value = max;
        } else {
            // For low 64, high 191 and 256 entries, j = 64 reads entry 0, j = 127 reads 126 (126.5
            // truncated) and j = 191 reads 255. A window of one entry would divide by zero, so it
            // takes entry 0.
            const long double t = high == low ? 0.0L : static_cast<long double>(jj - low) / (int64_t(high) - low);
            const int64_t source = static_cast<int64_t>(t * (n - 1));
            uint32_t v = 0;
            if (source < 0 || !GetValue(static_cast<uint32_t>(source), v, channel, true))
                return false;
            value = static_cast<int32_t>(v);
        }
        if (!scratch.SetValue(j, value, 0))
            return false;
    }
    return CopyChannel(scratch, 0, *this, channel);
}

bool NxLut::Stretch(int32_t low, int32_t high) {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!Stretch(low, high, c))
            return false;
    return true;
}

bool NxLut::MedianFilter(uint32_t size, int channel) {
    if (!RangeUsable(0, GetEntryCount(), channel))
        return false;
    // The filter is given the address of the table's own plane, the number of entries and the
    // bytes of each, and nothing is copied back afterwards. Init has to succeed before Apply runs.
    MedianFilterBuffer1D filter(m_Coefficients.GetPlane(channel), GetEntryCount(), m_Coefficients.GetStorageBytes(),
                                size);
    return filter.Init() && filter.Apply();
}

bool NxLut::MedianFilter(uint32_t size) {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!MedianFilter(size, c))
            return false;
    return true;
}

bool NxLut::ToText(std::string& text) const {
    text.clear();
    if (!IsValid())
        return false;
    // The three header values stand in the order in which Load takes them from its header array.
    text = TableFileText({{"input bitcount", GetInputBits()},
                          {"output bitcount", GetOutputBits()},
                          {"nb channels", GetChannelCount()}},
                         "lut", GetEntryCount(), GetChannelCount(), [this](uint32_t i, int c) {
                             uint32_t v = 0;
                             // Read without the clamp, so the text shows the stored words even
                             // where one exceeds the output range.
                             GetValue(i, v, c, false);
                             return v;
                         });
    return true;
}

bool NxLut::Save(const std::string& path) const {
    return WriteTableFile(*this, path);
}

bool NxLut::Load(const std::string& path) {
    // Creates the table from the header and reports its rows and channels to the reader, so it has
    // to run before values can be stored. The limits are checked first because Create would empty
    // the table even when it refuses.
    const auto make = [this](const int* header, uint32_t& rows, int& channels) {
        const int in = header[0], out = header[1];
        channels = header[2];
        if (in < 8 || in > 16 || out < 8 || out > 16 || channels < 1 || channels > 4 ||
            !Create(in, out, channels, false))
            return false;
        rows = GetEntryCount();
        return true;
    };
    // A value outside the output range is not an error: SetValue clamps it.
    const auto set = [this](uint32_t i, int c, int value) { return SetValue(i, value, c); };
    return NxTextLineReader::ReadTableFile(path, 3, make, set, [this] { Reset(); }) && IsValid();
}

// ---- Applying a table to a buffer ----

namespace {

// One channel of one block: each sample indexes the table after the index shift (clamped to the last
// entry), and the entry is shifted to the destination's bits. Shifts are split into a right and a
// left part, one of them 0, so the loop has no branch.
template <class TS, class TD, class TL>
void LookUpPlane(const TS* src, TD* dst, const TL* table, uint32_t last, int indexShift, int valueShift,
                 int width, int height, int srcPitch, int dstPitch) {
    const unsigned ir = indexShift > 0 ? unsigned(indexShift) : 0u;
    const unsigned il = indexShift < 0 ? unsigned(-indexShift) : 0u;
    const unsigned vr = valueShift > 0 ? unsigned(valueShift) : 0u;
    const unsigned vl = valueShift < 0 ? unsigned(-valueShift) : 0u;
    for (int y = 0; y < height; ++y) {
        const TS* s = Row(src, srcPitch, y);
        TD* d = Row(dst, dstPitch, y);
        for (int x = 0; x < width; ++x) {
            // A 12-bit sample of 4095 with shift 2 reads entry 1023. The limit matters for words
            // above their declared bits: 65535 in a 12-bit buffer would otherwise read far past a
            // table of 4096 entries.
            const uint32_t index = std::min((uint32_t(s[x]) >> ir) << il, last);
            d[x] = static_cast<TD>((uint32_t(table[index]) >> vr) << vl);
        }
    }
}

template <class TS, class TD>
void LookUpPlaneFor(const NxBuffer2D& s, int sc, NxBuffer2D& d, int dc, const NxImage& table, int tc,
                    int indexShift, int valueShift) {
    const uint32_t last = static_cast<uint32_t>(table.width - 1);
    // Without shifts the entries have the destination's word size (equal output and destination bits):
    // the plain look-up kernel serves, as for equal word sizes.
    if (indexShift == 0 && valueShift == 0 && table.GetStorageBytes() == sizeof(TD)) {
        PixelKernels::LookUp(Plane<const TS>(s, sc), Plane<TD>(d, dc), Plane<const TD>(table, tc), last + 1,
                             s.width, s.height, s.GetPitch(), d.GetPitch());
        return;
    }
    // The word size of the table is known only at run time, so the third type is picked here and
    // the loop itself stays free of tests.
    if (table.GetStorageBytes() == 1)
        LookUpPlane(Plane<const TS>(s, sc), Plane<TD>(d, dc), Plane<const uint8_t>(table, tc), last, indexShift,
                    valueShift, s.width, s.height, s.GetPitch(), d.GetPitch());
    else
        LookUpPlane(Plane<const TS>(s, sc), Plane<TD>(d, dc), Plane<const uint16_t>(table, tc), last, indexShift,
                    valueShift, s.width, s.height, s.GetPitch(), d.GetPitch());
}

class ApplyLUTBlocks : public BufferToolsBlocks {
public:
    // Keeps only a reference to the table, which must live until the processing is over.
    ApplyLUTBlocks(BufferTools* tools, const NxLut& lut) : BufferToolsBlocks(tools), m_Lut(lut) {}

protected:
    bool ProcessBlock(const NxBuffer2D& s, const NxBuffer2D& block, int) override {
        BufferTools* tools = GetTools();
        // A second view of the same pixels, needed because the block arrives const while its
        // planes are to be written.
        NxBuffer2D d(block);
        const NxImage& table = m_Lut.GetCoefficients();
        const unsigned bs = s.GetStorageBytes(), bd = d.GetStorageBytes(), bl = table.GetStorageBytes();
        if (!tools || (bs != 1 && bs != 2) || (bd != 1 && bd != 2) || (bl != 1 && bl != 2))
            return false;
        if (s.width > d.width || s.height > d.height)
            return false;
        // Both differences follow one rule, positive meaning a right shift: a 12-bit source with
        // an 8-bit table input gives 4, and a 10-bit table output with an 8-bit destination gives
        // 2.
        const int a = static_cast<int>(s.bits) - m_Lut.GetInputBits();
        const int v = m_Lut.GetOutputBits() - static_cast<int>(d.bits);
        const int sourceChannels = static_cast<int>(s.channels);
        const int lutChannels = m_Lut.GetChannelCount();
        // One source channel through one table channel gives the same result for each destination
        // channel, so it is computed once and copied. A grey source with a three-channel table
        // does not qualify, as each channel then has its own curve.
        const bool repeatFirst = sourceChannels == 1 && lutChannels == 1 && d.channels > 1;
        const int computed = repeatFirst ? 1 : static_cast<int>(d.channels);
        const int32_t entries = static_cast<int32_t>(table.width);
        for (int k = 0; k < computed; ++k) {
            const int sc = k % sourceChannels, tc = k % lutChannels;
            if (Plane<const void>(s, sc) == nullptr || Plane<void>(d, k) == nullptr ||
                Plane<const void>(table, tc) == nullptr)
                return false;
            // Without shifts and with one word size throughout, the BufferTools routines do the
            // work; otherwise the template is chosen by the source and destination word sizes.
            if (a == 0 && v == 0 && bs == bd && bd == bl) {
                const bool ok = bs == 1 ? tools->ApplyLut8u(Plane<const uint8_t>(s, sc), Plane<uint8_t>(d, k),
                                                            Plane<const uint8_t>(table, tc), entries, s.width,
                                                            s.height, s.GetPitch(), d.GetPitch())
                                        : tools->ApplyLut16u(Plane<const uint16_t>(s, sc), Plane<uint16_t>(d, k),
                                                             Plane<const uint16_t>(table, tc), entries, s.width,
                                                             s.height, s.GetPitch(), d.GetPitch());
                if (!ok)
                    return false;
            } else if (bs == 1 && bd == 1) {
                LookUpPlaneFor<uint8_t, uint8_t>(s, sc, d, k, table, tc, a, v);
            } else if (bs == 1) {
                LookUpPlaneFor<uint8_t, uint16_t>(s, sc, d, k, table, tc, a, v);
            } else if (bd == 1) {
                LookUpPlaneFor<uint16_t, uint8_t>(s, sc, d, k, table, tc, a, v);
            } else {
                LookUpPlaneFor<uint16_t, uint16_t>(s, sc, d, k, table, tc, a, v);
            }
        }
        if (repeatFirst) {
            NxBuffer2D first, other;
            // The block may be larger than the source, so the copies are confined to the area just
            // computed and leave the remaining pixels alone.
            if (!d.SubBuffer(first, 0, 0, s.width, s.height))
                return false;
            NxBuffer2D firstChannel;
            if (!first.SelectChannel(firstChannel, 0))
                return false;
            for (int k = 1; k < static_cast<int>(d.channels); ++k) {
                if (!first.SelectChannel(other, k) || !CopyBuffer(tools, &firstChannel, &other))
                    return false;
            }
        }
        return true;
    }

private:
    const NxLut& m_Lut;
};

} // namespace

// The destination may be larger than the source but not smaller, and its bits and channels may
// differ from those of source and table.
bool ApplyLUTBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, const NxLut* lut) {
    if (!tools || !source || !destination || !lut)
        return false;
    if (lut->GetChannelCount() == 0 || !lut->IsValid() || source->channels == 0 || destination->channels == 0)
        return false;
    if (source->width < 1 || source->height < 1 || destination->width < source->width ||
        destination->height < source->height)
        return false;
    ApplyLUTBlocks blocks(tools, *lut);
    return blocks.SplitAndProcess(*source, *destination, 1, 0, 0, 0);
}

bool ConvertBitDepthBuffer(NxImage* target, const NxBuffer2D* source, int bits, BufferTools* tools) {
    // The target's Create frees its block, so a source that is the target or has a plane in that
    // block would lose its pixels before they are read.
    if (!target || !source || static_cast<const NxBuffer2D*>(target) == source || target->Holds(*source))
        return false;
    // Made before the target is touched, so bit depths outside 8 to 16 fail with the target
    // unchanged. One channel is enough for any source. From 12 to 8 bits the table rounds, 7
    // becoming 0 and 8 becoming 1; from 8 to 12 bits 255 becomes 4080.
    NxLut lut;
    if (!lut.Create(static_cast<int>(source->bits), bits, 1, true))
        return false;
    if (!target->Create(source->width, source->height, source->channels, static_cast<unsigned>(bits)))
        return false;
    return ApplyLUTBuffer(tools, source, target, &lut);
}
