/*
 * Converts planar images between integer samples and 32-bit float, one channel at a time, by
 * running BufferTools converters through the block machinery. The two free functions check their
 * pointers, build a short-lived block object and call SplitAndProcess, which calls back into
 * ProcessBlock with views of source and destination. ProcessBlock picks the converter from the
 * integer side's pixel type. Failure is reported as false without undoing anything, so channels
 * already converted stay written when a later one fails.
 */
#include "Image/BufferToolsBlocks.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxPlaneAccess.h"

using NxPlaneAccess::Plane;

// A successful lookup is kept in m_Tools, so later calls reuse it; a null result is not remembered
// and the next call asks again.
BufferTools* BufferToolsBlocks::GetTools() {
    if (m_Tools == nullptr)
        m_Tools = BufferToolsSingleton::GetInstance(3);
    return m_Tools;
}

namespace {

// The destination may be larger than the source, because the converters are given the source's
// width and height.
bool BlockShapesMatch(const NxBuffer2D& s, const NxBuffer2D& d) {
    return s.width >= 1 && s.height >= 1 && d.width >= s.width && d.height >= s.height &&
           s.channels == d.channels;
}

class ConvertTo32fBlocks : public BufferToolsBlocks {
public:
    using BufferToolsBlocks::BufferToolsBlocks;

protected:
    bool ProcessBlock(const NxBuffer2D& s, const NxBuffer2D& d, int) override {
        BufferTools* tools = GetTools();
        if (!tools || !BlockShapesMatch(s, d) || NxPlaneAccess::IsFloat(s) || !NxPlaneAccess::IsFloat(d))
            return false;
        const int32_t w = s.width, h = s.height, sp = s.GetPitch(), dp = d.GetPitch();
        for (int c = 0; c < static_cast<int>(s.channels); ++c) {
            float* out = Plane<float>(d, c);
            // Stays false for a storage size without a converter, such as 32 bits, so the block
            // fails instead of being skipped silently.
            bool ok = false;
            if (s.GetStorageBits() == 8)
                ok = tools->Convert8u32f(Plane<uint8_t>(s, c), out, w, h, sp, dp);
            else if (s.GetStorageBits() == 16 && s.isUnsigned)
                ok = tools->Convert16u32f(Plane<uint16_t>(s, c), out, w, h, sp, dp);
            else if (s.GetStorageBits() == 16)
                ok = tools->Convert16s32f(Plane<int16_t>(s, c), out, w, h, sp, dp);
            if (!ok)
                return false;
        }
        return true;
    }
};

class ConvertFrom32fBlocks : public BufferToolsBlocks {
public:
    ConvertFrom32fBlocks(BufferTools* tools, bool clamp) : BufferToolsBlocks(tools), m_Clamp(clamp) {}

protected:
    bool ProcessBlock(const NxBuffer2D& s, const NxBuffer2D& d, int) override {
        BufferTools* tools = GetTools();
        if (!tools || !BlockShapesMatch(s, d) || !NxPlaneAccess::IsFloat(s) || NxPlaneAccess::IsFloat(d))
            return false;
        // Needed only when fewer bits are significant than stored: a 12-bit destination in 16-bit
        // storage has room for 5000, which is above its range, while a 16-bit one has no excess
        // range to cut.
        const bool clamp = m_Clamp && d.bits < d.GetStorageBits();
        const int32_t w = s.width, h = s.height, sp = s.GetPitch(), dp = d.GetPitch();
        const int64_t low = d.GetMinValue(), high = d.GetMaxValue(true);
        for (int c = 0; c < static_cast<int>(s.channels); ++c) {
            const float* in = Plane<float>(s, c);
            if (d.GetStorageBits() == 8) {
                uint8_t* out = Plane<uint8_t>(d, c);
                if (!tools->Convert32f8u(in, out, w, h, sp, dp))
                    return false;
                if (clamp && !tools->ThresholdInPlace8u(out, w, h, static_cast<uint8_t>(low),
                                                        static_cast<uint8_t>(high), static_cast<uint8_t>(low),
                                                        static_cast<uint8_t>(high), dp))
                    return false;
            } else if (d.GetStorageBits() == 16 && d.isUnsigned) {
                uint16_t* out = Plane<uint16_t>(d, c);
                if (!tools->Convert32f16u(in, out, w, h, sp, dp))
                    return false;
                if (clamp && !tools->ThresholdInPlace16u(out, w, h, static_cast<uint16_t>(low),
                                                         static_cast<uint16_t>(high),
                                                         static_cast<uint16_t>(low),
                                                         static_cast<uint16_t>(high), dp))
                    return false;
            } else if (d.GetStorageBits() == 16) {
                // This branch has no threshold step, so a request that needs one fails before this
                // channel is written.
                if (clamp)
                    return false;
                if (!tools->Convert32f16s(in, Plane<int16_t>(d, c), w, h, sp, dp))
                    return false;
            } else {
                return false;
            }
        }
        return true;
    }

private:
    bool m_Clamp;
};

} // namespace

bool ConvertTo32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination) {
    // One buffer object cannot be integer and float at once, so passing the same one twice is
    // refused early. Null tools are refused as well, so the lookup in GetTools is not reached from
    // here.
    if (!tools || !source || !destination || source == destination)
        return false;
    ConvertTo32fBlocks blocks(tools);
    return blocks.SplitAndProcess(*source, *destination, 1, 0, 0, 0);
}

bool ConvertFrom32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination,
                          const bool& clamp) {
    if (!tools || !source || !destination || source == destination)
        return false;
    ConvertFrom32fBlocks blocks(tools, clamp);
    return blocks.SplitAndProcess(*source, *destination, 1, 0, 0, 0);
}
