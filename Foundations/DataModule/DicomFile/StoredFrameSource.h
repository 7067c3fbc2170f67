#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/FileInputDataStream.h"

namespace Orvane {
namespace DataModule {
class ImagePixelDataType;
namespace DataAdapterModule {
namespace DicomCodecModule {

// The stored bytes of the frames of a file's Pixel Data, read by position through a file handle of its
// own: any number of threads read frames at once, none waiting for another, and every byte is read
// once, straight from the file into the reader's memory. Native frames lie one after another from the
// value's start; encapsulated ones are the fragments after the basic offset table, one per frame,
// whose places were found once when the source was made. A frame the file ends inside is refused, as
// the file adapter's frame read refuses it.
class StoredFrameSource {
public:
    struct Place {
        std::int64_t offset = 0;
        std::int64_t length = 0;
    };

    // The value of a native Pixel Data element, its 16-bit words to be turned when the file is big
    // endian; or the fragments of an encapsulated one. The file is opened by Open.
    StoredFrameSource(const std::string& path, Place value, bool swapWords);
    StoredFrameSource(const std::string& path, std::vector<Place> fragments);
    StoredFrameSource(const StoredFrameSource&) = delete;
    StoredFrameSource& operator=(const StoredFrameSource&) = delete;

    // Holds its opens and reads to the file of that identity (the one its places were found in): another
    // one at the path, or none, reads nothing, and a frame's failure tells what became of the file.
    void Require(const FileHeadCache::Identity& identity);
    bool Open();

    // What the opened file holds of the frames, as a reader judges a header before it makes room for
    // them: the bytes of a native value (up to where the file ends, when it ends inside the value), or
    // the fragments of an encapsulated one.
    bool IsEncapsulated() const { return m_Encapsulated; }
    std::int64_t GetStoredBytes() const;
    std::size_t GetFragmentCount() const { return m_Fragments.size(); }
    // Why the opened file does not hold `frames` frames of `frameBytes` bytes each (frameBytes above 0),
    // in words naming it: the native frame it ends inside and the bytes that frame lacks, or how many of
    // the compressed frames it holds. Empty when it holds them all.
    std::string WhyFramesMissing(std::int64_t frames, std::int64_t frameBytes) const;

    // Frame `index` of the image whose pixel module this is: the module's frame container described
    // as a read of that frame through the file adapter describes it, holding that one frame, whose
    // planes show the stored bytes kept in `scratch` (the caller's, one per thread, reused from frame
    // to frame), or for a native frame in the memory of a DataTransformer::DecodeTarget of its size
    // living on this thread. False for a frame the file does not hold; for one it ends inside,
    // `failure` names the file and the bytes missing.
    bool ReadFrame(ImagePixelDataType& pixels, std::uint32_t index, std::vector<std::uint8_t>& scratch,
                   std::string& failure) const;

private:
    const std::string m_Path;
    FileInputDataStream m_File;
    const bool m_Encapsulated;
    const Place m_Value;
    const bool m_SwapWords;
    const std::vector<Place> m_Fragments;
    std::int64_t m_FileSize = 0;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
