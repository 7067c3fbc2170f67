#pragma once

#include "Image/NxImage.h"

#include <cstdint>
#include <string>

class BufferTools;

// A look-up table: for each of 1 to 4 channels one output value (8 to 16 bits) for every input value
// (8 to 16 bits). The entries of a channel are one row of an 8- or 16-bit plane. Values written are
// clamped to [0, 2^outputBits - 1]; failures are false results.
class NxLut {
public:
    // y(x) for x in [0, 1]: the shape a table is filled with by Fill.
    class Filler {
    public:
        virtual float operator()(float x) const = 0;
        virtual ~Filler() = default;
    };

    NxLut() = default;
    NxLut(const NxLut& other);
    NxLut& operator=(const NxLut& other);
    virtual ~NxLut();

    bool Create(int inputBits, int outputBits, int channels, bool identity);
    bool Create(int bits, int channels, bool identity);
    bool Create(const NxLut& like, bool identity);
    bool Create(const NxPixelType& type, bool identity);
    void Reset();
    bool IsValid() const;

    int GetInputBits() const;
    int GetOutputBits() const { return static_cast<int>(m_Coefficients.bits); }
    int GetChannelCount() const { return static_cast<int>(m_Coefficients.channels); }
    uint32_t GetEntryCount() const { return static_cast<uint32_t>(m_Coefficients.width); }
    int32_t GetMaxValue() const;
    const NxImage& GetCoefficients() const { return m_Coefficients; }
    bool GetChannel(NxBuffer2D& view, int channel) const;

    bool HasSameFormat(const NxLut& other) const;
    bool IsEqual(const NxLut& other, int tolerance = 0) const;
    static bool CopyChannel(const NxLut& source, int sourceChannel, NxLut& target, int targetChannel);
    static bool CompareChannel(const NxLut& a, int channelA, const NxLut& b, int channelB, int tolerance = 0);

    bool GetValues(uint32_t index, uint32_t* values, uint32_t count, int channel, bool clamp) const;
    bool GetValue(uint32_t index, uint32_t& value, int channel, bool clamp) const;
    bool SetValues(uint32_t index, const int32_t* values, uint32_t count, int channel);
    bool SetValue(uint32_t index, int32_t value, int channel);

    // Generators; `to` of a ramp or curve is never reached (k / count), a filler's is (x runs to 1).
    bool FillConstant(uint32_t index, uint32_t count, int32_t value, int channel);
    bool FillConstant(int32_t value, int channel);
    bool FillLinear(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, int channel);
    bool FillLinear(const int32_t& from, const int32_t& to, int channel);
    bool FillPower(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, double gamma,
                   int channel);
    bool FillPower(double gamma, int channel);
    bool Fill(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, const Filler& filler,
              int channel);
    bool Fill(uint32_t index, uint32_t count, const Filler& filler, int channel);
    bool Fill(const Filler& filler, int channel);
    // The entries before the range get `from`, those after it `to`.
    bool FillLinearWindow(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, int channel);
    bool FillPowerWindow(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, double gamma,
                         int channel);
    bool FillWindow(uint32_t index, uint32_t count, const int32_t& from, const int32_t& to, const Filler& filler,
                    int channel);
    bool SetIdentity(int channel);
    bool SetIdentity();
    bool SetInverseIdentity(int channel);
    bool SetInverseIdentity();
    void Zero();

    bool Invert(int channel);
    bool Invert();
    bool SwapEntries(uint32_t a, uint32_t b, int channel);
    bool AdjustBrightnessContrast(int8_t brightness, int8_t contrast, int8_t bend, int channel);
    // This table becomes `second` applied after `first`.
    bool Compose(const NxLut& first, const NxLut& second);
    bool Stretch(int32_t low, int32_t high, int channel);
    bool Stretch(int32_t low, int32_t high);
    bool MedianFilter(uint32_t size, int channel);
    bool MedianFilter(uint32_t size);

    bool ToText(std::string& text) const;
    bool Save(const std::string& path) const;
    bool Load(const std::string& path);

private:
    bool RangeUsable(uint32_t index, uint32_t count, int channel) const;
    bool WriteWindowEnds(uint32_t index, uint32_t count, int32_t from, int32_t to, int channel);

    NxImage m_Coefficients;
};

// Maps every sample of `source` through the table into `destination` (possibly of another depth).
// Samples beyond the table's input bits read its last entry.
bool ApplyLUTBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, const NxLut* lut);
// `target` becomes an unsigned image of `bits` holding `source` rescaled through the identity ramp.
bool ConvertBitDepthBuffer(NxImage* target, const NxBuffer2D* source, int bits, BufferTools* tools);
