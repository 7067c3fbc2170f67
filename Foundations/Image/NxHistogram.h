#pragma once

#include "Image/NxImage.h"

#include <cstdint>
#include <string>

class BufferTools;

// Counts of sample values per channel: 2^bits bins (8 to 16 bits) of unsigned 32-bit counts, 1 to 4
// channels. Sums over bins are unsigned 32-bit and wrap unless said otherwise. Failures are false.
class NxHistogram {
public:
    NxHistogram() = default;
    NxHistogram(const NxHistogram& other);
    NxHistogram& operator=(const NxHistogram& other);
    virtual ~NxHistogram();

    bool Create(int bits, int channels);
    bool Create(const NxHistogram& like);
    bool Create(const NxPixelType& type);
    void Reset();
    bool IsValid() const;
    int GetBitCount() const;
    uint32_t GetBinCount() const { return static_cast<uint32_t>(m_Counts.width); }
    int GetChannelCount() const { return static_cast<int>(m_Counts.channels); }
    bool HasFormat(const NxPixelType& type) const;
    const NxImage& GetCounts() const { return m_Counts; }
    uint32_t* GetBins(int channel) const;

    bool GetBin(uint32_t index, uint32_t& value, int channel) const;
    bool SetBin(uint32_t index, uint32_t value, int channel);
    bool Fill(uint32_t value);
    bool Fill(uint32_t value, int channel);
    bool HasSameFormat(const NxHistogram& other) const;
    bool IsEqual(const NxHistogram& other) const;
    static bool CopyChannel(const NxHistogram& source, int sourceChannel, NxHistogram& target, int targetChannel);
    static bool CompareChannel(const NxHistogram& a, int channelA, const NxHistogram& b, int channelB);
    static bool MaxMerge(const NxHistogram& source, int sourceChannel, NxHistogram& target, int targetChannel);

    bool GetNonZeroRange(uint32_t& first, uint32_t& last, int channel) const;
    bool Scale(double a, double b, uint32_t index, uint32_t count, int channel);
    bool MedianFilter(uint32_t size, int channel);
    bool MedianFilter(uint32_t size);
    bool FillRandom(uint32_t total, int channel);
    bool FillRandom(uint32_t total);

    bool GetMean(uint32_t index, uint32_t count, double& mean, int channel) const;
    bool GetSquaredDeviationSum(uint32_t index, uint32_t count, double& result, int channel) const;
    bool GetMeanRounded(uint32_t& mean, uint32_t index, uint32_t count, int channel) const;
    bool GetSquareWeightedMean(uint32_t& mean, uint32_t index, uint32_t count, int channel) const;
    bool GetMinBin(uint32_t& bin, uint32_t index, uint32_t count, int channel) const;
    bool GetMaxBin(uint32_t& bin, uint32_t index, uint32_t count, int channel) const;
    bool GetMaxBin(uint32_t& bin, int channel) const;
    bool GetMinCount(uint32_t& value, uint32_t index, uint32_t count, int channel) const;
    bool GetMaxCount(uint32_t& value, uint32_t index, uint32_t count, int channel) const;
    bool GetSum(uint32_t& sum, uint32_t index, uint32_t count, int channel) const;
    bool GetSum(uint32_t& sum, int channel) const;
    // The bin at which the running sum from the chosen end first reaches percent of the range's total.
    bool GetPercentile(int64_t& bin, uint32_t index, uint32_t count, double percent, bool fromLow,
                       int channel) const;

    bool ToText(std::string& text) const;
    bool Save(const std::string& path) const;
    bool Load(const std::string& path);

    bool RangeUsable(uint32_t index, uint32_t count, int channel) const;

private:
    NxImage m_Counts;
};

// Counts the samples of `buffer` into `histogram`, brought to its bit count. A sample beyond the
// histogram's bins fails the call.
bool ComputeHistogramBuffer(BufferTools* tools, const NxBuffer2D* buffer, NxHistogram* histogram);
