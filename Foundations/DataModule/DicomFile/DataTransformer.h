#pragma once

#include <cstdint>

namespace Orvane {
namespace DataModule {
class PointerDataType;
namespace DataTransformerModule {

// The root of the pixel-data transformers: the decoders that turn the frames read from a file into
// plain sample buffers and the encoders that turn plain frames into what a transfer syntax stores.
// The one thing every transformer tells is whether it belongs to the JPEG family (JPEG, JPEG-LS,
// JPEG 2000), whose frames are kept encapsulated, one fragment per frame, and are never converted
// from YBR to RGB a second time.
class DataTransformer {
public:
    explicit DataTransformer(bool jpegFamily) : m_JpegFamily(jpegFamily) {}
    virtual ~DataTransformer();
    DataTransformer(const DataTransformer&) = delete;
    DataTransformer& operator=(const DataTransformer&) = delete;

    bool IsJpegFamily() const { return m_JpegFamily; }

    // A new block of `size` bytes (zeroed when asked) that `out` owns from now on, with the four zero
    // bytes behind it every buffer of the data module has; null, and `out` empty, when the size does
    // not fit a buffer or the memory is not there.
    // While a DecodeTarget lives on the calling thread, its memory instead (see there).
    static std::uint8_t* NewBuffer(std::int64_t size, PointerDataType& out, bool zeroed);

    // While one lives on a thread, the first buffer of exactly its size that NewBuffer makes on that
    // thread is the caller's memory: not owned, and without the zero bytes behind it, so only for a
    // reader that takes the frame's bytes and nothing past them. A reader filling a larger block (a
    // volume) has a frame decoded in place instead of copied after, and holds no frame of its own.
    // A null target does nothing; scopes nest.
    class DecodeTarget {
    public:
        DecodeTarget(void* data, std::int64_t size);
        ~DecodeTarget();
        DecodeTarget(const DecodeTarget&) = delete;
        DecodeTarget& operator=(const DecodeTarget&) = delete;

        // Whether a buffer was made in the memory.
        bool IsTaken() const { return m_Taken; }

    private:
        friend class DataTransformer;
        void* m_Data;
        std::int64_t m_Size;
        bool m_Taken = false;
        DecodeTarget* m_Outer;
    };

private:
    const bool m_JpegFamily;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
