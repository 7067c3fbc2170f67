/*
 * Counts how often each sample value occurs in an image, per channel, and derives statistics from
 * the counts. The counts live in one buffer, m_Counts, as a row of 32-bit bins per channel, and
 * methods reach them through GetBins, which also checks the channel. Work on part of a channel
 * passes RangeUsable first. A histogram must be created with its bit depth and channel count
 * before ComputeHistogramBuffer can fill it. Save and Load carry it to and from a text table.
 */
#include "Image/NxHistogram.h"

#include "BufferTools/BufferTools.h"
#include "Image/MedianFilterBuffer1D.h"
#include "Image/NxPlaneAccess.h"
#include "Image/NxTextFile.h"
#include "Image/NxTextLineReader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

using NxPlaneAccess::Plane;
using NxPlaneAccess::Row;

NxHistogram::NxHistogram(const NxHistogram& other) {
    other.m_Counts.CopyTo(m_Counts);
}

NxHistogram& NxHistogram::operator=(const NxHistogram& other) {
    if (&other != this)
        other.m_Counts.CopyTo(m_Counts);
    return *this;
}

NxHistogram::~NxHistogram() {
    Reset();
}

// Bit depths 8 to 16 give 256 to 65536 bins. The old counts go first, so a refused format leaves
// the histogram empty.
bool NxHistogram::Create(int bits, int channels) {
    Reset();
    if (bits < 8 || bits > 16 || channels < 1 || channels > 4)
        return false;
    if (!m_Counts.Create(1 << bits, 1, static_cast<unsigned>(channels), 32)) {
        Reset();
        return false;
    }
    m_Counts.Zero();
    return true;
}

bool NxHistogram::Create(const NxHistogram& like) {
    // Both values are read before the call because Create begins with Reset, and `like` may be
    // this very histogram. Only the format is taken over; the counts start at zero. An invalid
    // `like` reports 0 bits, which Create refuses.
    const int bits = like.GetBitCount(), channels = like.GetChannelCount();
    return Create(bits, channels);
}

bool NxHistogram::Create(const NxPixelType& type) {
    return Create(static_cast<int>(type.bits), static_cast<int>(type.channels));
}

void NxHistogram::Reset() {
    m_Counts.Reset();
}

bool NxHistogram::IsValid() const {
    return GetBinCount() != 0 && m_Counts.IsValid();
}

int NxHistogram::GetBitCount() const {
    if (!IsValid())
        return 0;
    // The bin count is a power of two and as a number needs one bit more than the depth: 256 takes
    // 9 bits, so the depth is 8.
    return static_cast<int>(NxBitsForValue(GetBinCount())) - 1;
}

// A histogram without bins matches only a type of 0 bits, and the channel counts must agree even
// then.
bool NxHistogram::HasFormat(const NxPixelType& type) const {
    if (static_cast<unsigned>(GetChannelCount()) != type.channels)
        return false;
    return IsValid() ? NxBitsForValue(GetBinCount()) == type.bits + 1 : type.bits == 0;
}

// Returns writable bins even from a const histogram. Null stands for a channel out of range, and
// the methods below rely on it as their channel check.
uint32_t* NxHistogram::GetBins(int channel) const {
    if (channel < 0 || channel >= GetChannelCount())
        return nullptr;
    return Plane<uint32_t>(m_Counts, channel);
}

bool NxHistogram::GetBin(uint32_t index, uint32_t& value, int channel) const {
    const uint32_t* bins = GetBins(channel);
    if (!bins || index >= GetBinCount())
        return false;
    value = bins[index];
    return true;
}

bool NxHistogram::SetBin(uint32_t index, uint32_t value, int channel) {
    uint32_t* bins = GetBins(channel);
    if (!bins || index >= GetBinCount())
        return false;
    bins[index] = value;
    return true;
}

bool NxHistogram::Fill(uint32_t value) {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!Fill(value, c))
            return false;
    return true;
}

bool NxHistogram::Fill(uint32_t value, int channel) {
    uint32_t* bins = GetBins(channel);
    if (!bins)
        return false;
    std::fill(bins, bins + GetBinCount(), value);
    return true;
}

bool NxHistogram::HasSameFormat(const NxHistogram& other) const {
    return GetChannelCount() == other.GetChannelCount() && GetBinCount() == other.GetBinCount();
}

bool NxHistogram::IsEqual(const NxHistogram& other) const {
    return HasSameFormat(other) && m_Counts.IsEqual(other.m_Counts);
}

// Only the bin counts must agree; the channel counts may differ. Source and target may be the same
// histogram with different channels, which ComputeHistogramBuffer uses to repeat channel 0.
bool NxHistogram::CopyChannel(const NxHistogram& source, int sourceChannel, NxHistogram& target, int targetChannel) {
    const uint32_t* from = source.GetBins(sourceChannel);
    uint32_t* to = target.GetBins(targetChannel);
    if (!from || !to || source.GetBinCount() != target.GetBinCount())
        return false;
    std::copy(from, from + source.GetBinCount(), to);
    return true;
}

// False means either different counts or channels that cannot be compared, without telling which.
bool NxHistogram::CompareChannel(const NxHistogram& a, int channelA, const NxHistogram& b, int channelB) {
    const uint32_t* pa = a.GetBins(channelA);
    const uint32_t* pb = b.GetBins(channelB);
    if (!pa || !pb || a.GetBinCount() != b.GetBinCount())
        return false;
    return std::equal(pa, pa + a.GetBinCount(), pb);
}

// Keeps the larger count bin by bin: 3 and 7 merged into 5 and 2 give 5 and 7.
bool NxHistogram::MaxMerge(const NxHistogram& source, int sourceChannel, NxHistogram& target, int targetChannel) {
    const uint32_t* from = source.GetBins(sourceChannel);
    uint32_t* to = target.GetBins(targetChannel);
    if (!from || !to || source.GetBinCount() != target.GetBinCount())
        return false;
    for (uint32_t i = 0; i < source.GetBinCount(); ++i)
        to[i] = std::max(to[i], from[i]);
    return true;
}

// The end is summed in 64 bits so that a large index cannot wrap past the test. With 256 bins,
// index 250 allows a count of 6 but not 7. A count of 0 passes, so methods that need at least one
// bin test for it themselves. Once this holds, index + count in the callers' loops cannot
// overflow.
bool NxHistogram::RangeUsable(uint32_t index, uint32_t count, int channel) const {
    const uint32_t n = GetBinCount();
    return GetBins(channel) != nullptr && count <= n && index <= n && uint64_t(index) + count <= n && index < n;
}

bool NxHistogram::GetNonZeroRange(uint32_t& first, uint32_t& last, int channel) const {
    const uint32_t* bins = GetBins(channel);
    const uint32_t n = GetBinCount();
    if (!bins || n == 0)
        return false;
    // These starting values remain when every bin is zero. The call still returns true, and first
    // > last (255 and 0 for 256 bins) marks the channel as empty.
    first = n - 1;
    last = 0;
    for (uint32_t i = 0; i < n; ++i)
        if (bins[i] != 0) {
            first = i;
            break;
        }
    // The test comes before the decrement, so the unsigned i reaches 0 inside the body and the
    // loop then ends.
    for (uint32_t i = n; i-- > 0;)
        if (bins[i] != 0) {
            last = i;
            break;
        }
    return true;
}

// Multiplies the counts by a / b and rounds to the nearest whole number: 5 times 1 / 2 is 2.5, and
// adding 0.5 makes it 3.
bool NxHistogram::Scale(double a, double b, uint32_t index, uint32_t count, int channel) {
    if (b == 0.0 || !RangeUsable(index, count, channel))
        return false;
    uint32_t* bins = GetBins(channel);
    const double factor = a / b;
    for (uint32_t i = index; i < index + count; ++i)
        if (bins[i] != 0) {
            const double v = factor * bins[i] + 0.5;
            // Clamped before the cast, because converting a double outside the range of uint32_t
            // is undefined. Negative factors therefore end at 0, and very large results at the
            // highest count.
            bins[i] = v <= 0.0 ? 0u : v >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
        }
    return true;
}

bool NxHistogram::MedianFilter(uint32_t size, int channel) {
    uint32_t* bins = GetBins(channel);
    if (!bins)
        return false;
    MedianFilterBuffer1D filter(bins, GetBinCount(), 4, size);
    return filter.Init() && filter.Apply();
}

bool NxHistogram::MedianFilter(uint32_t size) {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!MedianFilter(size, c))
            return false;
    return true;
}

// Bins from 1 upwards draw between 0 and the average count, and bin 0 takes what is left, so the
// channel adds up to exactly `total`. With 2560 over 256 bins each draw is 0 to 10. A total below
// the bin count makes the average 0 and puts everything into bin 0.
bool NxHistogram::FillRandom(uint32_t total, int channel) {
    uint32_t* bins = GetBins(channel);
    const uint32_t n = GetBinCount();
    if (!bins || n == 0)
        return false;
    const float c = static_cast<float>(total / n);
    uint32_t remaining = total;
    for (uint32_t i = 1; i < n; ++i) {
        const int r = std::rand() % 32768;
        // The cap at `remaining` keeps the subtraction below from going under zero and wrapping.
        const uint32_t d = std::min(static_cast<uint32_t>(static_cast<float>(r) * c / 32767.0f), remaining);
        bins[i] = d;
        remaining -= d;
    }
    bins[0] = remaining;
    return true;
}

// Each channel receives the full total, not a share of it.
bool NxHistogram::FillRandom(uint32_t total) {
    if (!IsValid())
        return false;
    for (int c = 0; c < GetChannelCount(); ++c)
        if (!FillRandom(total, c))
            return false;
    return true;
}

// Averages the bin numbers weighted by their counts: 1 in bin 10 and 3 in bin 20 give 70 / 4 =
// 17.5. Bin numbers count from the start of the channel, not of the range. A range without counts
// gives 0 and still succeeds.
bool NxHistogram::GetMean(uint32_t index, uint32_t count, double& mean, int channel) const {
    mean = 0.0;
    if (!RangeUsable(index, count, channel))
        return false;
    const uint32_t* bins = GetBins(channel);
    double weighted = 0.0, total = 0.0;
    for (uint32_t x = index; x < index + count; ++x) {
        weighted += double(x) * bins[x];
        total += bins[x];
    }
    mean = total == 0.0 ? 0.0 : weighted / total;
    return true;
}

bool NxHistogram::GetSquaredDeviationSum(uint32_t index, uint32_t count, double& result, int channel) const {
    double m = 0.0;
    if (!GetMean(index, count, m, channel))
        return false;
    double sum = 0.0;
    if (m > 0.0) {
        const uint32_t* bins = GetBins(channel);
        for (uint32_t x = index; x < index + count; ++x) {
            const double d = double(x) - m - 1.0;
            sum += d * d * bins[x];
        }
    }
    result = sum;
    return true;
}

// The same average as GetMean but in single precision and rounded half up, so 17.5 becomes 18. On
// failure `mean` keeps its old value, whereas GetMean sets it to 0.
bool NxHistogram::GetMeanRounded(uint32_t& mean, uint32_t index, uint32_t count, int channel) const {
    if (!RangeUsable(index, count, channel))
        return false;
    const uint32_t* bins = GetBins(channel);
    float weighted = 0.0f;
    uint32_t total = 0;
    for (uint32_t x = index; x < index + count; ++x) {
        weighted += static_cast<float>(x) * static_cast<float>(bins[x]);
        total += bins[x];
    }
    mean = total == 0 ? 0u : static_cast<uint32_t>(weighted / static_cast<float>(total) + 0.5f);
    return true;
}

// Weighting by the square of each count pulls the result towards the peaks: 1 in bin 10 and 3 in
// bin 20 give (10 + 180) / 10 = 19, against a plain mean of 17.5.
bool NxHistogram::GetSquareWeightedMean(uint32_t& mean, uint32_t index, uint32_t count, int channel) const {
    if (!RangeUsable(index, count, channel))
        return false;
    const uint32_t* bins = GetBins(channel);
    long double numerator = 0.0L, denominator = 0.0L;
    for (uint32_t x = index; x < index + count; ++x) {
        const long double h2 = static_cast<long double>(bins[x]) * bins[x];
        numerator += x * h2;
        denominator += h2;
    }
    mean = denominator == 0.0L ? 0u : static_cast<uint32_t>(numerator / denominator + 0.5L);
    return true;
}

bool NxHistogram::GetMinBin(uint32_t& bin, uint32_t index, uint32_t count, int channel) const {
    // RangeUsable lets an empty range through, and min_element would then return its end, which is
    // no bin of the range.
    if (!RangeUsable(index, count, channel) || count == 0)
        return false;
    const uint32_t* bins = GetBins(channel);
    bin = static_cast<uint32_t>(std::min_element(bins + index, bins + index + count) - bins);
    return true;
}

bool NxHistogram::GetMaxBin(uint32_t& bin, uint32_t index, uint32_t count, int channel) const {
    if (!RangeUsable(index, count, channel) || count == 0)
        return false;
    const uint32_t* bins = GetBins(channel);
    // Among equal counts max_element returns the first, so the lowest bin wins. Subtracting `bins`
    // rather than the range start gives a number valid for the whole channel.
    bin = static_cast<uint32_t>(std::max_element(bins + index, bins + index + count) - bins);
    return true;
}

bool NxHistogram::GetMaxBin(uint32_t& bin, int channel) const {
    return GetMaxBin(bin, 0, GetBinCount(), channel);
}

bool NxHistogram::GetMinCount(uint32_t& value, uint32_t index, uint32_t count, int channel) const {
    uint32_t bin = 0;
    return GetMinBin(bin, index, count, channel) && GetBin(bin, value, channel);
}

bool NxHistogram::GetMaxCount(uint32_t& value, uint32_t index, uint32_t count, int channel) const {
    uint32_t bin = 0;
    return GetMaxBin(bin, index, count, channel) && GetBin(bin, value, channel);
}

bool NxHistogram::GetSum(uint32_t& sum, uint32_t index, uint32_t count, int channel) const {
    if (!RangeUsable(index, count, channel))
        return false;
    const uint32_t* bins = GetBins(channel);
    uint32_t s = 0;
    for (uint32_t x = index; x < index + count; ++x)
        s += bins[x];
    sum = s;
    return true;
}

bool NxHistogram::GetSum(uint32_t& sum, int channel) const {
    return GetSum(sum, 0, GetBinCount(), channel);
}

// Finds the bin where the running count, taken from the chosen end, first reaches the given share
// of the total. For counts 1, 2, 3, 4 and 30 percent the target is 3: from the low end the sums 1,
// 3 stop at bin 1, from the high end 4 stops at bin 3. A percentage of 0 or less makes the target
// 0 and returns the first bin scanned, even an empty one.
bool NxHistogram::GetPercentile(int64_t& bin, uint32_t index, uint32_t count, double percent, bool fromLow,
                                int channel) const {
    if (percent > 100.0 || count == 0 || !RangeUsable(index, count, channel))
        return false;
    uint32_t total = 0;
    if (!GetSum(total, index, count, channel))
        return false;
    const uint32_t target = static_cast<uint32_t>(static_cast<double>(total) * std::max(percent, 0.0) / 100.0);
    const uint32_t* bins = GetBins(channel);
    uint32_t running = 0;
    if (fromLow) {
        for (uint32_t x = index; x < index + count; ++x) {
            running += bins[x];
            if (running >= target) {
                bin = x;
                return true;
            }
        }
        bin = int64_t(index) + count;
    } else {
        // Signed 64-bit x can step to -1, which ends the loop when index is 0; an unsigned one
        // would wrap round.
        for (int64_t x = int64_t(index) + count - 1; x >= index; --x) {
            running += bins[x];
            if (running >= target) {
                bin = x;
                return true;
            }
        }
        bin = int64_t(index) - 1;
    }
    return true;
}

bool NxHistogram::ToText(std::string& text) const {
    text.clear();
    if (!IsValid())
        return false;
    // One row per bin and one column per channel. Load takes bit count and channel count from the
    // header by position, so their order must stay.
    text =
        TableFileText({{"bitcount", GetBitCount()}, {"nb channels", GetChannelCount()}}, "histogram",
                      GetBinCount(), GetChannelCount(), [this](uint32_t i, int c) { return GetBins(c)[i]; });
    return true;
}

bool NxHistogram::Save(const std::string& path) const {
    return WriteTableFile(*this, path);
}

bool NxHistogram::Load(const std::string& path) {
    // Turns the two header values into a zeroed histogram and reports its size, which has to
    // happen before `set` can store a cell.
    const auto make = [this](const int* header, uint32_t& rows, int& channels) {
        const int bits = header[0];
        channels = header[1];
        if (bits < 8 || bits > 16 || channels < 1 || channels > 4 || !Create(bits, channels))
            return false;
        rows = GetBinCount();
        return true;
    };
    const auto set = [this](uint32_t i, int c, int value) {
        return SetBin(i, static_cast<uint32_t>(value), c);
    };
    return NxTextLineReader::ReadTableFile(path, 2, make, set, [this] { Reset(); }) && IsValid();
}

namespace {

// Fits samples to the bin depth by shifting. A 12-bit sample of 2748 in 256 bins goes right by 4
// into bin 171; an 8-bit sample of 200 in 1024 bins goes left by 2 into bin 800. The bins are
// cleared first, so counts replace older ones instead of adding to them.
template <class T> bool CountShifted(const NxBuffer2D& b, int plane, uint32_t* bins, uint32_t n, int shift) {
    const T* p = Plane<const T>(b, plane);
    if (!p)
        return false;
    std::fill(bins, bins + n, 0u);
    for (int y = 0; y < b.height; ++y) {
        const T* r = Row(p, b.GetPitch(), y);
        for (int x = 0; x < b.width; ++x) {
            const uint64_t index = shift >= 0 ? uint64_t(r[x]) >> shift : uint64_t(r[x]) << -shift;
            // A 12-bit buffer holding 5000 would give bin 312 of 256. Stopping here leaves the
            // bins partly counted, so the result must not be used after false.
            if (index >= n)
                return false;
            ++bins[index];
        }
    }
    return true;
}

} // namespace

bool ComputeHistogramBuffer(BufferTools* tools, const NxBuffer2D* buffer, NxHistogram* histogram) {
    if (!tools || !buffer || !histogram || !histogram->IsValid() || !buffer->IsValid())
        return false;
    // Positive when the samples have more bits than the histogram, negative when they have fewer.
    const int shift = static_cast<int>(buffer->bits) - histogram->GetBitCount();
    const unsigned bytes = buffer->GetStorageBytes();
    if (bytes != 1 && bytes != 2)
        return false;
    const uint32_t n = histogram->GetBinCount();
    for (int k = 0; k < histogram->GetChannelCount(); ++k) {
        uint32_t* bins = histogram->GetBins(k);
        const bool hasPlane = k < static_cast<int>(buffer->channels) && buffer->GetPlane(k) != nullptr;
        // Channels the buffer lacks repeat channel 0, already counted as k starts there, so a grey
        // image fills a three-channel histogram with equal rows.
        if (!hasPlane && k > 0) {
            if (!NxHistogram::CopyChannel(*histogram, 0, *histogram, k))
                return false;
            continue;
        }
        const int plane = k % static_cast<int>(buffer->channels);
        bool ok;
        // The accelerated count trusts its samples; our own loop checks every index, so samples beyond
        // the declared bits fail instead of counting past the bins.
        if (shift == 0 && buffer->bits == bytes * 8) {
            // Reading the bins through the signed type of the same width is allowed by the
            // aliasing rules. The bin count is at most 65536, so its cast keeps the value.
            int32_t* signedBins = reinterpret_cast<int32_t*>(bins);
            ok = bytes == 1 ? tools->Histogram8u(Plane<const uint8_t>(*buffer, plane), buffer->width, buffer->height,
                                                 buffer->GetPitch(), signedBins, static_cast<int32_t>(n))
                            : tools->Histogram16u(Plane<const uint16_t>(*buffer, plane), buffer->width,
                                                  buffer->height, buffer->GetPitch(), signedBins,
                                                  static_cast<int32_t>(n));
        } else if (bytes == 1) {
            ok = CountShifted<uint8_t>(*buffer, plane, bins, n, shift);
        } else {
            ok = CountShifted<uint16_t>(*buffer, plane, bins, n, shift);
        }
        // Channels counted before the failure keep their new values.
        if (!ok)
            return false;
    }
    return true;
}
