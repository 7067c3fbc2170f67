// The pixel data of the open file: the image pixel module's description and frames read into a
// pixel module, the frames decoded after a read, written through the selected encoder, and the
// elements a rewrite replaces.
#include "DicomFile/DicomFileDataAdapter.h"

#include <algorithm>
#include <cstring>

#include "DataSet/DataRow.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DicomCodec/DicomDataElementCodec.h"
#include "DicomFile/DataTransformerDecoder.h"
#include "DicomFile/DataTransformerEncoder.h"
#include "DicomFile/DataTransformerEncoderFlat.h"
#include "DicomFile/StoredFrameSource.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using DataTransformerModule::DataTransformer;
using DataTransformerModule::DataTransformerDecoder;
using DataTransformerModule::DataTransformerEncoder;
using DataTransformerModule::DataTransformerEncoderFlat;

namespace {

// The frame-reading options of a read.
constexpr std::int32_t FrameOptions =
    DicomFileDataAdapter::ReadIconFrame | DicomFileDataAdapter::ReadOneFrame | DicomFileDataAdapter::ReadAllFrames;

// The frame's bytes become its planes: one, or one per sample over the same block when the container
// is planar. The planes own the block afterwards, plane 0 freeing it, unless it was read into the
// caller's memory.
bool PlaceReadFrame(FrameContainerDataType::Frame& frame, const FrameContainerDataType& frames,
                    PointerDataType& bytes, bool split) {
    // Splitting is asked for only with two samples or more, so the division below has a divisor of
    // at least 2. Three planar samples in 786432 bytes give planes of 262144 bytes, at offsets 0,
    // 262144 and 524288.
    auto* start = static_cast<std::uint8_t*>(bytes.GetData());
    const std::uint32_t samples = frames.m_SamplesPerPixel.GetValue();
    const std::int32_t planeSize = split ? bytes.GetSize() / std::int32_t(samples) : bytes.GetSize();
    // Plane 0 takes over ownership only if the buffer had it. On failure the buffer keeps what it
    // owned and frees it as usual.
    if (!frame.SetPlane(start, planeSize, 0, bytes.IsOwner())) {
        return false;
    }
    // Ownership has passed to plane 0, so the buffer must let go here; otherwise the block would
    // be freed twice.
    bytes.SetOwnership(false);
    // The further planes only point into plane 0's block and own nothing. They are valid only as
    // long as plane 0 holds that block.
    for (std::uint32_t k = 1; split && k < samples; ++k) {
        frame.SetPlane(start + k * std::int64_t(planeSize), planeSize, k, false);
    }
    return true;
}

} // namespace

// Reads the frames from firstFrame up to, but not including, endFrame and stores each under its
// own number in the file. The caller sets the samples per pixel and interlacing of the container
// beforehand, as DescribeFrames does. The result is all or nothing: one failing frame empties the
// container.
bool DicomFileDataAdapter::ReadPixelDataFrames(const std::int32_t& id, const std::uint32_t& firstFrame,
                                               const std::uint32_t& endFrame, const std::uint32_t& frameLength,
                                               FrameContainerDataType& frames, DicomDataElement* parent) {
    // Frames left from an earlier read are dropped, and the container is not marked present again
    // until the new ones are complete.
    if (!frames.IsIncomplete()) {
        frames.SetNull();
    }
    frames.SetPresent(false);
    std::unique_ptr<DicomDataElement> element = FindElement(id, parent, 0);
    const bool exists = element != nullptr;
    const bool encapsulated = exists && IsEncapsulated(element.get());
    // The length is kept for native values only, where it can be compared with the frame
    // positions. A compressed value has no fixed frame length to compare with.
    const std::int64_t valueLength = exists && !encapsulated ? std::int64_t(element->ValueLength) : 0;
    element.reset();
    const std::uint32_t samples = frames.m_SamplesPerPixel.GetValue();
    const bool planar = samples >= 2 && !frames.m_Interlacing.IsNull() &&
                        frames.m_Interlacing.GetValue() == Interlacing::Planar;
    // A compressed frame is one stream, whatever its pixels' layout: it is never split into planes,
    // and counts as complete in one plane.
    if (encapsulated && planar) {
        frames.m_Interlacing.SetValue(Interlacing::Interlaced);
    }
    bool read = true;
    // Numbering starts at firstFrame, not at 0, and the loop ends at the first frame that fails.
    for (std::uint32_t number = firstFrame; number < endFrame && read; ++number) {
        FrameContainerDataType::Frame* frame = frames.AddFrame(number);
        PointerDataType bytes;
        read = frame != nullptr && ReadFrameBytes(id, number, frameLength, bytes, parent);
        // A read that succeeds but brings no bytes is a failure too, since a frame without data
        // cannot be placed.
        if (read && (bytes.IsNull() || bytes.GetSize() <= 0)) {
            read = false;
            // A native value that ends before the frame (an empty one among them): the header
            // promises more than the pixel data hold.
            const std::int64_t end = (std::int64_t(number) + 1) * frameLength;
            // The cut is reported only when TellFileFault returns false, so that a fault it has
            // told is not replaced by this one.
            if (!TellFileFault() && exists && !encapsulated && frameLength > 0 && valueLength < end) {
                // With frames of 1000 bytes and a value of 2500, frame 2 would end at 3000: 500
                // bytes are held and 500 are reported missing. The maximum with 0 covers a frame
                // that starts beyond the end of the value.
                const std::int64_t held = std::max<std::int64_t>(0, valueLength - std::int64_t(number) * frameLength);
                GetError().Set(PixelDataCutShort, 0,
                               DescribeCutFrame(GetFileName(), number, frameLength, frameLength - held));
            }
        }
        // The planar flag was taken before the interlacing was changed above, so a compressed
        // frame has to be excluded here explicitly.
        read = read && PlaceReadFrame(*frame, frames, bytes, planar && !encapsulated);
    }
    if (!read) {
        frames.SetPresent(false);
        frames.SetNull();
        return false;
    }
    // An empty frame range ends in success with the container not present, as no frame was added.
    frames.SetPresent(frames.GetFrameCount() > 0);
    if (exists) {
        frames.m_Encapsulated.SetValue(encapsulated);
    }
    return true;
}

// Takes the selected transformer as the encoder. If it is not an encoder the cast gives null, and
// the other overload then fails unless there is nothing to write.
bool DicomFileDataAdapter::WritePixelDataFrames(const std::int32_t& id, const FrameContainerDataType& frames,
                                                DicomDataElement* parent) {
    return WritePixelDataFrames(id, frames, parent, dynamic_cast<const DataTransformerEncoder*>(GetTransformer()));
}

bool DicomFileDataAdapter::WritePixelDataFrames(const std::int32_t& id, const FrameContainerDataType& frames,
                                                DicomDataElement* parent, const DataTransformerEncoder* encoder) {
    // A container with nothing in it is a success and adds no element. This is tested before the
    // encoder, so a row without pixels can be written with no encoder selected.
    if (frames.IsIncomplete() && !frames.IsPresent()) {
        return true;
    }
    if (encoder == nullptr) {
        return false;
    }
    // The element codec stores one frame at a time from a container of one frame, and takes the
    // sample size and the encapsulation from it.
    FrameContainerDataType work;
    work.m_BitsAllocated = frames.m_BitsAllocated;
    work.m_BitsStored = frames.m_BitsStored;
    work.m_Encapsulated.SetValue(encoder->IsJpegFamily());
    // Frames are visited by number from 0 up to this bound, and encode fails on a missing or
    // incomplete one, so the numbers must run without gaps.
    const std::uint32_t count = frames.GetFrameBound();
    const auto encode = [&](std::uint32_t number, PointerDataType& encoded) {
        const FrameContainerDataType::Frame* frame = frames.GetFrame(number);
        return frame != nullptr && !frame->IsIncomplete() && encoder->EncodeFrame(*frame, encoded);
    };

    // In the JPEG family each compressed frame keeps its own length, so frames are encoded and
    // handed to the codec one by one instead of being gathered into one block.
    if (encoder->IsJpegFamily()) {
        std::unique_ptr<DicomDataElement> element = AddPixelDataElement(id, parent, count);
        if (!element) {
            return false;
        }
        for (std::uint32_t number = 0; number < count; ++number) {
            PointerDataType encoded;
            if (!encode(number, encoded)) {
                return false;
            }
            // The container is emptied each time round, so the codec sees just the frame of this
            // round.
            work.Clear();
            FrameContainerDataType::Frame* fragment = work.AddFrame(number);
            // The codec copies the bytes; they stay the encoded buffer's.
            if (fragment == nullptr || !fragment->SetPlane(encoded.GetData(), encoded.GetSize(), 0, false)) {
                return false;
            }
            element->GetCodec().Encode(*fragment);
        }
        return true;
    }

    // A native value holds frames of one size, one after the other; a private TIFF value holds one
    // TIFF file, so one frame.
    if (count > 1 && dynamic_cast<const DataTransformerEncoderFlat*>(encoder) == nullptr) {
        return false;
    }
    std::unique_ptr<DicomDataElement> element = AddElement(id, parent, false, 0);
    if (!element) {
        return false;
    }
    // With no frames this block stays null, and the frame passed to the codec below then has no
    // plane.
    PointerDataType block;
    std::int64_t frameSize = 0;
    for (std::uint32_t number = 0; number < count; ++number) {
        PointerDataType encoded;
        if (!encode(number, encoded)) {
            return false;
        }
        // The first encoded frame fixes the size for the rest and with it the size of the whole
        // block. Three frames of 1000 bytes need 3000, and frame 2 is copied to offset 2000.
        if (number == 0) {
            frameSize = encoded.GetSize();
            if (DataTransformer::NewBuffer(frameSize * count, block, false) == nullptr) {
                return false;
            }
        } else if (encoded.GetSize() != frameSize) {
            // A frame of another size would shift those after it, and a reader could no longer
            // find a frame by multiplying its number by the frame length.
            return false;
        }
        std::memcpy(static_cast<std::uint8_t*>(block.GetData()) + number * frameSize, encoded.GetData(),
                    std::size_t(frameSize));
    }
    FrameContainerDataType::Frame* value = work.AddFrame(0);
    // The plane only borrows the block, which is freed when the method returns, so it must outlive
    // the Encode call below.
    if (value == nullptr || (!block.IsNull() && !value->SetPlane(block.GetData(), block.GetSize(), 0, false))) {
        return false;
    }
    element->GetCodec().Encode(*value);
    return true;
}

// Decodes in place the frames a read has left in the row. Rows that hold no pixels, and images
// whose frames were not asked for, count as success without any work.
bool DicomFileDataAdapter::DecodeRowPixelData(DataRow& row, const std::int32_t& readFlags,
                                              const std::int32_t& rowAlignment, const std::int32_t& interlacing) {
    const bool image = row.IsOfCategory(DataRowCategory::Image);
    if (!image && !row.IsOfCategory(DataRowCategory::RawData)) {
        return true;
    }
    // An image's frames are decoded only when they were asked for; a raw-data row's icon always.
    if (image && (readFlags & FrameOptions) == 0) {
        return true;
    }
    std::unique_ptr<DataTransformerDecoder> decoder =
        DataTransformerDecoder::CreateForRow(row, rowAlignment, static_cast<Interlacing::Enum>(interlacing));
    // A row for which no decoder can be created is handled like a failed decoding.
    if (decoder != nullptr && decoder->DecodeRow(row)) {
        return true;
    }
    // Compressed frames of another size than the header's are told with both sizes.
    const std::string why =
        image ? DataTransformerDecoder::DescribeOtherSize(static_cast<ImageDataRow&>(row).m_ImagePixel)
              : std::string();
    if (!why.empty()) {
        GetError().Set(FileUnreadable, 0, DescribeUnreadableFile(GetFileName(), why));
    }
    return false;
}

// True only when the row has the image category, is of the image class and holds frames.
// RemoveReplacedElements relies on it to decide whether the stored pixel data give way.
bool DicomFileDataAdapter::BringsFrames(const InstanceDataRow& row) {
    const auto* image = dynamic_cast<const ImageDataRow*>(&row);
    return row.IsOfCategory(DataRowCategory::Image) && image != nullptr &&
           !image->m_ImagePixel.m_Frames.IsIncomplete();
}

// The pixel data are removed only when the row brings frames to put in their place; otherwise a
// rewrite of the other attributes would lose the image.
bool DicomFileDataAdapter::RemoveReplacedElements(const InstanceDataRow& row, const std::vector<std::int32_t>* ids) {
    bool removed = true;
    if (BringsFrames(row)) {
        removed = RemoveElement(DicomAttributeId::PixelData);
    }
    if (ids != nullptr) {
        for (const std::int32_t id : *ids) {
            // The result is not looked at, so an id that cannot be removed does not fail the call.
            // The returned value speaks for the pixel data alone.
            RemoveElement(id);
        }
    }
    return removed;
}

bool DicomFileDataAdapter::ReadImagePixelModule(ImagePixelDataType& pixels, const std::int32_t& readFlags,
                                                const std::uint32_t& firstFrame, const std::uint32_t& frameEnd,
                                                const TransferSyntax::Enum& transferSyntax, DicomDataElement* parent) {
    // The results of these reads are not tested. An attribute the later steps cannot do without is
    // checked where it is used, in DescribeFrames and ReadImagePixelData.
    ReadElementValue(DicomAttributeId::SamplesPerPixel, pixels.m_SamplesPerPixel, parent);
    ReadElementValue(DicomAttributeId::PhotometricInterpretation, pixels.m_PhotometricInterpretation, parent);
    ReadElementValue(DicomAttributeId::Rows, pixels.m_Rows, parent);
    ReadElementValue(DicomAttributeId::Columns, pixels.m_Columns, parent);
    ReadElementValue(DicomAttributeId::BitsAllocated, pixels.m_BitsAllocated, parent);
    ReadElementValue(DicomAttributeId::BitsStored, pixels.m_BitsStored, parent);
    ReadElementValue(DicomAttributeId::HighBit, pixels.m_HighBit, parent);
    ReadElementValue(DicomAttributeId::PixelRepresentation, pixels.m_PixelRepresentation, parent);
    ReadElementValue(DicomAttributeId::PlanarConfiguration, pixels.m_PlanarConfiguration, parent);
    ReadElementValue(DicomAttributeId::PixelAspectRatio, pixels.m_PixelAspectRatio, parent);
    ReadElementValue(DicomAttributeId::SmallestImagePixelValue, pixels.m_SmallestPixelValue, parent);
    ReadElementValue(DicomAttributeId::LargestImagePixelValue, pixels.m_LargestPixelValue, parent);
    // The representation must have been read by now, as it decides the sign of both limits. The
    // 16-bit word 64512 is -1024 in two's complement.
    ApplyPixelRepresentation(pixels.m_SmallestPixelValue, pixels.m_PixelRepresentation);
    ApplyPixelRepresentation(pixels.m_LargestPixelValue, pixels.m_PixelRepresentation);
    // The pixel data need the description read above, and the lookups are read only if the pixel
    // data succeeded.
    return ReadImagePixelData(pixels, readFlags, firstFrame, frameEnd, transferSyntax, parent) &&
           ReadImagePixelLookups(pixels, parent);
}

// Turns the image description into that of the frame container and gives the length of one
// uncompressed frame in bytes. It must run before ReadPixelDataFrames, which takes the sample
// count and interlacing from the container.
bool DicomFileDataAdapter::DescribeFrames(ImagePixelDataType& pixels, std::int64_t& frameLength) {
    const std::int64_t rows = pixels.m_Rows.GetValue();
    const std::int64_t columns = pixels.m_Columns.GetValue();
    const std::int64_t bytes = pixels.m_BitsAllocated.GetValue() / 8;
    // A missing sample count is taken as 1 and stored in the pixel module too, so later users see
    // the same number.
    if (pixels.m_SamplesPerPixel.IsNull()) {
        pixels.m_SamplesPerPixel.SetValue(1);
    }
    const std::int64_t samples = pixels.m_SamplesPerPixel.GetValue();
    // Frames are described in whole bytes: 1 bit gives 0 bytes and is refused, and 12 bits fail
    // the remainder test. With several samples the planar configuration is needed, since without
    // it the layout is unknown.
    if (pixels.m_Rows.IsNull() || pixels.m_Columns.IsNull() || pixels.m_BitsAllocated.IsNull() || bytes == 0 ||
        pixels.m_BitsAllocated.GetValue() % 8 != 0 || samples <= 0 ||
        (samples >= 2 && pixels.m_PlanarConfiguration.IsNull())) {
        return false;
    }
    const bool interleaved = samples >= 2 && pixels.m_PlanarConfiguration.GetValue() == PlanarConfiguration::ColorByPixel;
    // A 512 by 512 image with three 8-bit samples has a pitch of 1536 when interleaved and 512
    // when planar, while the frame length is 786432 either way.
    const std::int64_t pitch = bytes * columns * (interleaved ? samples : 1);
    frameLength = bytes * columns * rows * samples;
    // Pitch and plane sizes are kept as 32-bit signed numbers, so larger ones are refused before
    // the casts. A 40000 by 40000 image of 16 bits would need 3200000000 bytes.
    if (pitch > INT32_MAX || frameLength > INT32_MAX) {
        return false;
    }
    FrameContainerDataType& frames = pixels.m_Frames;
    frames.m_Rows.SetValue(static_cast<unsigned>(rows));
    frames.m_Columns.SetValue(static_cast<unsigned>(columns));
    frames.m_RowPitch.SetValue(static_cast<int>(pitch));
    frames.m_BitsAllocated.SetValue(static_cast<unsigned>(pixels.m_BitsAllocated.GetValue()));
    // Cleared first, so that a count from an earlier description does not remain when this image
    // gives none.
    frames.m_BitsStored = NumberDataType<unsigned int>();
    if (!pixels.m_BitsStored.IsNull()) {
        frames.m_BitsStored.SetValue(static_cast<unsigned>(pixels.m_BitsStored.GetValue()));
    }
    frames.m_SamplesPerPixel.SetValue(static_cast<unsigned>(samples));
    // A single-sample image is marked planar as well. ReadPixelDataFrames does not split it,
    // because it asks for at least two samples.
    frames.m_Interlacing.SetValue(interleaved ? Interlacing::Interlaced : Interlacing::Planar);
    frames.m_Signed.SetValue(pixels.m_PixelRepresentation == PixelRepresentation::TwosComplement);
    return true;
}

// Offers no source of stored frames: the result is null on each call, so a caller has to test it
// before use.
std::unique_ptr<StoredFrameSource> DicomFileDataAdapter::OpenStoredFrames() {
    return nullptr;
}

// Serves two independent requests in one call: the raw bytes of one frame into m_PixelData, and
// the frames of the range into the container. Either, both or neither may be asked for through the
// flags.
bool DicomFileDataAdapter::ReadImagePixelData(ImagePixelDataType& pixels, const std::int32_t& readFlags,
                                              const std::uint32_t& firstFrame, const std::uint32_t& frameEnd,
                                              const TransferSyntax::Enum& transferSyntax,
                                              DicomDataElement* parent) {
    const std::int64_t rows = pixels.m_Rows.GetValue();
    const std::int64_t columns = pixels.m_Columns.GetValue();
    const std::int64_t bytes = pixels.m_BitsAllocated.GetValue() / 8;
    // The icon flag counts only for an icon's pixel module, while the general flag counts for any.
    const bool rawBlock =
        (readFlags & ReadPixelBlock) != 0 || (pixels.m_Icon && (readFlags & ReadIconBlock) != 0);
    if (rawBlock) {
        if (pixels.m_Rows.IsNull() || pixels.m_Columns.IsNull() || pixels.m_BitsAllocated.IsNull() ||
            pixels.m_PhotometricInterpretation.IsNull()) {
            return false;
        }
        std::int64_t samples =
            PhotometricInterpretation::ToStoredSamplesPerPixel(pixels.m_PhotometricInterpretation.GetValue());
        // The photometric interpretation decides the sample count first; only when it gives 0 is
        // the stored count used, or 1 if that is missing as well.
        if (samples == 0) {
            samples = pixels.m_SamplesPerPixel.IsNull() ? 1 : pixels.m_SamplesPerPixel.GetValue();
        }
        const std::int64_t length = samples * bytes * columns * rows;
        // The length test must come before the read, as it guards the cast to 32 bits. Fewer than
        // 8 bits allocated give a length of 0 and are refused here. Only firstFrame goes into the
        // block, whatever the end of the range.
        if (length <= 0 || length > INT32_MAX ||
            !ReadFrameBytes(DicomAttributeId::PixelData, firstFrame, std::uint32_t(length),
                            pixels.m_PixelData, parent)) {
            return false;
        }
    }
    if ((readFlags & FrameOptions) == 0) {
        return true;
    }
    std::int64_t frameLength = 0;
    if (!DescribeFrames(pixels, frameLength)) {
        return false;
    }
    FrameContainerDataType& frames = pixels.m_Frames;
    if (transferSyntax != TransferSyntax::Tiff) {
        return ReadPixelDataFrames(DicomAttributeId::PixelData, firstFrame, frameEnd, std::uint32_t(frameLength),
                                   frames, parent);
    }
    // The private TIFF syntax keeps one TIFF file as the whole value; frame n is its page n.
    std::unique_ptr<DicomDataElement> element = FindElement(DicomAttributeId::PixelData, parent, 0);
    const std::uint32_t valueLength = element ? element->ValueLength : 0;
    element.reset();
    // The whole value is read as if it were a single frame, number 0, with the value's length as
    // the frame length. An empty range still needs a value here but reads no frame.
    if (valueLength == 0 || valueLength > INT32_MAX ||
        !ReadPixelDataFrames(DicomAttributeId::PixelData, 0, firstFrame < frameEnd ? 1 : 0, valueLength, frames,
                             parent)) {
        return false;
    }
    // The frames hold compressed bytes, shorter than their rows would be.
    frames.m_Encapsulated.SetValue(true);
    const FrameContainerDataType::Frame* file = frames.GetFrame(0);
    // Nothing was read for an empty range, so there is no file to hand to any page.
    if (file == nullptr) {
        return true;
    }
    // Frame 0 is already there, so filling starts at 1 at the earliest. For the range 2 to 5 the
    // file is read as frame 0 and assigned to frames 2, 3 and 4.
    for (std::uint32_t number = std::max(firstFrame, 1u); number < frameEnd; ++number) {
        FrameContainerDataType::Frame* page = frames.AddFrame(number);
        // As with the other syntaxes, a failure leaves no partial set of frames behind.
        if (page == nullptr) {
            frames.SetNull();
            return false;
        }
        *page = *file;
    }
    // When the range starts later, frame 0 served only as the source for the pages and was not
    // asked for. It must go last, after the loop has finished with it.
    if (firstFrame > 0) {
        frames.RemoveFrame(0);
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
