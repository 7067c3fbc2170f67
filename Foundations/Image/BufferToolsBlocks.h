#pragma once

#include "Image/NxBlocks2D.h"

class BufferTools;

// Block tiling whose block operation runs on a BufferTools instance.
class BufferToolsBlocks : public NxBlocks2D {
public:
    // A null instance means the process-wide one, looked up on first use.
    explicit BufferToolsBlocks(BufferTools* tools) : m_Tools(tools) {}

    BufferTools* GetTools();

private:
    BufferTools* m_Tools;
};

// Integer samples to 32-bit float samples and back, one block covering both buffers. The float side
// is a buffer of exactly 32 significant bits. With `clamp`, results are also confined to the
// destination's significant bits (unsigned destinations only).
bool ConvertTo32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination);
bool ConvertFrom32fBuffer(BufferTools* tools, const NxBuffer2D* source, NxBuffer2D* destination,
                          const bool& clamp);
