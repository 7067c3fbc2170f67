#pragma once

#include "Image/NxBuffer2D.h"
#include "Image/NxMemory.h"

// A buffer that owns its planes in one block, in channel order, each row starting on a multiple of the
// alignment. Not copied by value; NxBuffer2D::CopyTo copies. Views of it live as long as its block:
// Release, Reset, Create, Allocate with another size and destruction end them.
class NxImageMemory : public NxBuffer2D {
public:
    NxImageMemory() = default;
    // The description's pixel type and size; nothing allocated.
    explicit NxImageMemory(const NxBufferInfo& description);
    NxImageMemory(const NxImageMemory&) = delete;
    NxImageMemory& operator=(const NxImageMemory&) = delete;
    ~NxImageMemory() override;

    // Alignment 0 is the library default. Refused, with nothing changed, unless there are 1 to 4
    // channels, a size above 0 and a power-of-two alignment.
    bool Allocate(int alignment = 0);
    // Frees the block and forgets the planes and channel count; bits and size stay.
    void Release();
    // Release, then size and bits 0.
    void Reset();
    bool Create(const NxBufferInfo& description, int alignment = 0);

    const NxMemory& GetMemory() const { return m_Memory; }
    // Whether a plane of `view` points into this image's block.
    bool Holds(const NxBuffer2D& view) const;

private:
    NxMemory m_Memory;
};
