#pragma once

#include <cstdint>
#include <vector>

namespace Orvane {
namespace DataModule {

// While one lives on a thread, the first block of exactly its size that a reader or decoder of the
// data module makes on that thread is the caller's memory: not owned, and without the zero bytes
// behind it every buffer of the data module has, so only for a reader that takes the frame's bytes
// and nothing past them. A reader filling a larger block (a volume) has a frame's stored bytes read,
// or its samples decoded, in place instead of copied after, and holds no frame of its own. A null
// target does nothing; scopes nest, the innermost one serving.
//
// A scope may also hold out the caller's block for the compressed bytes of the one frame read on the
// thread while it lives: a worker that keeps that block from frame to frame has it grow to its
// largest frame and reads every stream into it, instead of making and freeing a block at every frame.
class DecodeTarget {
public:
    DecodeTarget(void* data, std::int64_t size, std::vector<std::uint8_t>* streamBytes = nullptr);
    ~DecodeTarget();
    DecodeTarget(const DecodeTarget&) = delete;
    DecodeTarget& operator=(const DecodeTarget&) = delete;

    // Whether a block was made in the memory.
    bool IsTaken() const { return m_Taken; }

    // The memory of the innermost scope of this thread when it is free and of exactly `size` bytes,
    // taken from now on; else null.
    static std::uint8_t* Take(std::int64_t size);
    // Whether `data` is the memory of the innermost scope of this thread, taken.
    static bool HoldsTaken(const void* data);
    // The stream block of the innermost scope of this thread, grown to `size` bytes and taken from
    // now on, when the scope has one that is free; else null (also when the memory is not there).
    static std::uint8_t* TakeStreamBytes(std::int64_t size);
    // Frees the taken memory of the innermost scope of this thread for the next block of its size.
    static void Give(const void* data);

private:
    void* m_Data;
    std::int64_t m_Size;
    bool m_Taken = false;
    std::vector<std::uint8_t>* m_StreamBytes;
    bool m_StreamTaken = false;
    DecodeTarget* m_Outer;
};

} // namespace DataModule
} // namespace Orvane
