#pragma once

#include "Common/FileHeadCache.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/RescaleDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/TransferSyntax.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Decodes the frames of a volume on all cores and hands them over in volume order on the caller's
// thread. Only a bounded number of decoded frames waits beside the volume at any time: a decoder
// that runs ahead of the hand-over waits for it. With a target, each frame is decoded into place
// (or copied there) by the thread that read it and let go at once, so that nothing waits beside the
// volume, and nobody waits for the hand-over: the caller's thread decodes frames too and hands over
// what is finished between its own. Samples of fewer bits stored than their words reach the sink
// with the word's upper bits cleared, or filled with the sign of a signed sample, whatever those held
// in the file. A frame whose decoding cannot have its memory ends the read with std::bad_alloc, once
// every decoder has been let go.
class ParallelFrameReader {
public:
    // The frame's bytes, valid during the call; false stops the read.
    using FrameSink = std::function<bool(int32_t index, const void* data, int64_t byteCount)>;
    // Where a decoded frame goes on the decoding thread (null: it waits in its own memory for the
    // hand-over); the sink then gets that address. Called from any thread.
    using FrameTarget = std::function<void*(int32_t index, int64_t byteCount)>;

    // What every slice of a series must match.
    struct Reference {
        // The slice the others are told against.
        std::string file;
        int32_t rows = 0;
        int32_t columns = 0;
        int32_t bitsAllocated = 0;
        // The first slice's: the volume's samples and values are read with them.
        int32_t bitsStored = 0;
        bool isSigned = false;
        Orvane::DataModule::RescaleDataType rescale;
        // The file each slice's header was read from, by path: its pixels are read from that file or
        // not at all (VolumeDataSetHelper::GetHeaderFiles).
        std::map<std::string, Orvane::DataModule::FileHeadCache::Identity> files;
    };

    // The bytes of one frame of one sample per pixel; 0 when a size is not positive.
    static int64_t GreyFrameBytes(int32_t rows, int32_t columns, int32_t bitsAllocated);
    // The words of a file whose pixels show their lowest values white (MONOCHROME1), which no volume
    // takes.
    static std::string DescribeLowestWhite(const std::string& path);
    // Why a slice of a series, whose header the pixels describe, does not go into the volume of the
    // reference, in words naming it and the reference's file: another size, other samples (bits
    // allocated or stored, sign), another rescale, or its lowest values white. Empty when it goes in.
    static std::string WhyNotOfVolume(const std::string& path, const Orvane::DataModule::ImagePixelDataType& pixels,
                                      const Reference& reference);

    // Frame 0 of each file, read through the own DICOM file adapter as rows of the SOP class. False
    // when a file cannot be read, is not one image, differs from the reference (WhyNotOfVolume), lacks
    // a complete frame, or the sink answered false; frames after that are not handed over. A file at
    // fault leaves why in `failure`, in words naming it, one gone or changed since its header was read
    // among them.
    static bool ReadSeries(const std::vector<std::string>& files, Orvane::DataModule::SOPClass::Enum sopClass,
                           const Reference& reference, const FrameSink& sink,
                           const FrameTarget& target = nullptr, std::string* failure = nullptr);

    // Frames 0 .. frames - 1 of one multi-frame file whose header was read, with its pixel
    // description and transfer syntax; the file is opened once more, for its frames only. Slice i of
    // the volume is the file's frame order[i] (VolumeDataSetHelper::GetFrameOrder), or frame i when
    // the order is empty; the sink and the target see slice indexes. With `header`, the frames are
    // read from the file of that identity (the one the header was read from) or not at all. A failure
    // the reader names leaves its text in `failure`.
    static bool ReadMultiFrame(const std::string& path,
                               const Orvane::DataModule::ImagePixelDataType& description,
                               Orvane::DataModule::TransferSyntax::Enum syntax, int32_t frames,
                               const std::vector<uint32_t>& order,
                               const Orvane::DataModule::FileHeadCache::Identity* header,
                               const FrameSink& sink, const FrameTarget& target = nullptr,
                               std::string* failure = nullptr);
};
