/*
 * Copies image planes of 8-bit or 16-bit samples. CopyBuffer checks the buffers and passes them to
 * SplitAndProcess of BufferToolsBlocks, for which CopyBlocks overrides ProcessBlock with the copy
 * itself.
 */
#include "Image/NxCopyBuffer.h"

#include "BufferTools/BufferTools.h"
#include "Image/BufferToolsBlocks.h"
#include "Image/NxPlaneAccess.h"

using NxPlaneAccess::Plane;

namespace {

class CopyBlocks : public BufferToolsBlocks {
public:
    CopyBlocks(BufferTools* tools, bool allChannels) : BufferToolsBlocks(tools), m_AllChannels(allChannels) {}

protected:
    bool ProcessBlock(const NxBuffer2D& s, const NxBuffer2D& d, int) override {
        BufferTools* tools = GetTools();
        if (!tools || s.channels == 0 || d.channels == 0)
            return false;
        // With a grey source and three destination channels, all-channel mode copies plane 0 to
        // planes 0, 1 and 2; otherwise only destination plane 0 is written.
        const unsigned count = m_AllChannels ? d.channels : s.channels;
        const int32_t w = s.width, h = s.height, sp = s.GetPitch(), dp = d.GetPitch();
        for (unsigned i = 0; i < count; ++i) {
            const int from = static_cast<int>(i % s.channels);
            const int to = static_cast<int>(i % d.channels);
            bool ok = false;
            // Signedness does not matter, since bits move unchanged. Other sample sizes leave ok
            // false and fail the copy.
            if (s.GetStorageBits() == 8)
                ok = tools->Copy8u(Plane<uint8_t>(s, from), Plane<uint8_t>(d, to), w, h, sp, dp);
            else if (s.GetStorageBits() == 16)
                ok = tools->Copy16u(Plane<uint16_t>(s, from), Plane<uint16_t>(d, to), w, h, sp, dp);
            if (!ok)
                return false;
        }
        return true;
    }

private:
    bool m_AllChannels;
};

} // namespace

bool CopyBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination, bool allChannels) {
    if (!tools || !source || !destination)
        return false;
    // A buffer copied onto itself is already done, so this counts as success before sizes are
    // looked at.
    if (source == destination)
        return true;
    if (!source->FitsIn(*destination) || source->width < 1 || source->height < 1)
        return false;
    CopyBlocks blocks(tools, allChannels);
    return blocks.SplitAndProcess(*source, *destination, 1, 0, 0, 0);
}
