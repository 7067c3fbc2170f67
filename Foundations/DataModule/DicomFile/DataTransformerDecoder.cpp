/*
 * Chooses a decoder for a transfer syntax and turns the stored frames of an image into plain
 * samples with one common row pitch and interlacing. Decode fixes the pitch, collects the complete
 * frames, clears the thread's DecodeTarget of undecoded bytes, and then decodes frame by frame, in
 * parallel when there are several. For each frame DecodeFrameOf fills a new buffer and PlaceFrame
 * swaps it in for the planes read from the file. The pitch and interlacing are recorded in the
 * container only once every frame has succeeded. Apart from that path, the header of a compressed
 * stream can be read to explain a mismatch in size.
 */
#include "DicomFile/DataTransformerDecoder.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "DataSet/DataRow.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DicomFile/DataTransformerDecoderFlat.h"
#include "DicomFile/DataTransformerDecoderJpeg.h"
#include "DicomFile/DataTransformerDecoderJpeg2000.h"
#include "DicomFile/DataTransformerDecoderJpegLS.h"
#include "DicomFile/DataTransformerDecoderRLE.h"
#include "DicomFile/DataTransformerDecoderTiff.h"
#include "Volume/VolumeParallel.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

namespace {

// A power of two has a single bit set, so subtracting one clears it and sets those below: 8 & 7 is
// 0, but 6 & 5 is 4. Zero and negative values are excluded first.
bool IsPowerOfTwo(std::int64_t value) {
    return value > 0 && (value & (value - 1)) == 0;
}

std::uint8_t ClampToByte(float value) {
    // Rounded half up and truncated toward zero, as the conversion has always done.
    const int rounded = static_cast<int>(value + 0.5f);
    return static_cast<std::uint8_t>(std::clamp(rounded, 0, 255));
}

} // namespace

// The size of the row alignment is the multiple to which rows are padded; its sign becomes the
// sign of the row pitch.
DataTransformerDecoder::DataTransformerDecoder(bool jpegFamily, std::int32_t rowAlignment,
                                               Interlacing::Enum interlacing)
    : DataTransformer(jpegFamily), m_RowAlignment(rowAlignment), m_Interlacing(interlacing) {}

DataTransformerDecoder::~DataTransformerDecoder() = default;

// Returns null for an alignment whose magnitude is no power of two, an interlacing out of range,
// or a syntax without a decoder. The magnitude is taken in 64 bits because that of INT32_MIN does
// not fit 32.
std::unique_ptr<DataTransformerDecoder> DataTransformerDecoder::Create(const TransferSyntax::Enum& syntax,
                                                                       const std::int32_t& rowAlignment,
                                                                       const Interlacing::Enum& interlacing) {
    // The alignment is used as a mask.
    if (!IsPowerOfTwo(std::llabs(static_cast<std::int64_t>(rowAlignment))) || interlacing < Interlacing::Planar ||
        interlacing > Interlacing::InterlacedReversed) {
        return nullptr;
    }
    switch (syntax) {
    case TransferSyntax::ImplicitVRLittleEndian:
    case TransferSyntax::ExplicitVRLittleEndian:
    case TransferSyntax::ExplicitVRBigEndian:
    // The stream inflates a deflated data set as it reads it: its pixels arrive native.
    case TransferSyntax::DeflatedExplicitVRLittleEndian:
        return std::make_unique<DataTransformerDecoderFlat>(rowAlignment, interlacing);
    case TransferSyntax::JPEGBaseline_Process1:
    case TransferSyntax::JPEGExtended_Process2_4:
    case TransferSyntax::JPEGLosslessNonHierarchical_Process14:
    case TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14:
        return std::make_unique<DataTransformerDecoderJpeg>(rowAlignment, interlacing);
    case TransferSyntax::JPEGLSLosslessImageCompression:
    case TransferSyntax::JPEGLSLossyNearLosslessImageCompression:
        return std::make_unique<DataTransformerDecoderJpegLS>(rowAlignment, interlacing);
    case TransferSyntax::JPEG2000ImageCompressionLosslessOnly:
    case TransferSyntax::JPEG2000ImageCompression:
        // Unlike the other decoders for several syntaxes, this one is told which of its syntaxes
        // it serves.
        return std::make_unique<DataTransformerDecoderJpeg2000>(
            rowAlignment, interlacing, syntax == TransferSyntax::JPEG2000ImageCompressionLosslessOnly);
    case TransferSyntax::RLELossless:
        return std::make_unique<DataTransformerDecoderRLE>(rowAlignment, interlacing);
    case TransferSyntax::Tiff:
        return std::make_unique<DataTransformerDecoderTiff>(rowAlignment, interlacing);
    // CanDecode relies on this null, so a syntax becomes supported by gaining a case above.
    default:
        return nullptr;
    }
}

bool DataTransformerDecoder::CanDecode(const TransferSyntax::Enum& syntax) {
    // An alignment of 1 and planar order are always accepted, so a null here can only mean that
    // the syntax has no decoder.
    return Create(syntax, 1, Interlacing::Planar) != nullptr;
}

std::unique_ptr<DataTransformerDecoder> DataTransformerDecoder::CreateForRow(const DataRow& row,
                                                                             const std::int32_t& rowAlignment,
                                                                             const Interlacing::Enum& interlacing) {
    const auto* instance = dynamic_cast<const InstanceDataRow*>(&row);
    // The syntax comes from the row's own file meta information; a row that is no instance, or
    // that names no syntax, gets no decoder.
    if (instance == nullptr || instance->m_FileMetaInformation.TransferSyntaxUID.IsNull()) {
        return nullptr;
    }
    return Create(instance->m_FileMetaInformation.TransferSyntaxUID.GetValue(), rowAlignment, interlacing);
}

// Works out the bytes from one row to the next. With 101 columns of 8 bits, 3 interleaved samples
// and an alignment of 4, a row has 303 bytes and is padded to 304. In planar order each plane has
// rows of its own, so 101 becomes 104. An alignment of -4 gives the same sizes with a minus sign.
bool DataTransformerDecoder::ComputeRowPitch(const FrameContainerDataType& frames, std::int32_t& rowPitch) const {
    const std::int64_t samples = frames.m_SamplesPerPixel.GetValue();
    const std::int64_t factor = samples >= 2 && m_Interlacing != Interlacing::Planar ? samples : 1;
    const std::int64_t bytes =
        std::int64_t(frames.m_Columns.GetValue()) * (frames.m_BitsAllocated.GetValue() / 8) * factor;
    const std::int64_t alignment = std::llabs(static_cast<std::int64_t>(m_RowAlignment));
    // Checked again because a decoder can also be constructed directly, without Create; an
    // alignment of 0 would otherwise turn the mask below into nonsense.
    if (!IsPowerOfTwo(alignment)) {
        return false;
    }
    const std::int64_t padded = (bytes + alignment - 1) & ~(alignment - 1);
    // The sum was formed in 64 bits, so a row too long for the 32-bit pitch is refused here
    // instead of wrapping.
    if (padded > INT32_MAX) {
        return false;
    }
    rowPitch = static_cast<std::int32_t>(m_RowAlignment < 0 ? -padded : padded);
    return true;
}

// Converts in place and expects three planes lying one behind the other: Y, Cb and Cr become R, G
// and B. Images of any other photometric interpretation, sample count or bit depth are left as
// they are.
void DataTransformerDecoder::ConvertYbrFullToRgb(const ImagePixelDataType& pixels, std::uint8_t* frame,
                                                 std::int32_t rowPitch) {
    const FrameContainerDataType& frames = pixels.m_Frames;
    if (frame == nullptr || pixels.m_PhotometricInterpretation.IsNull() ||
        pixels.m_PhotometricInterpretation.GetValue() != PhotometricInterpretation::YBRFull ||
        frames.m_SamplesPerPixel.GetValue() != 3 || frames.m_BitsAllocated.GetValue() != 8) {
        return;
    }
    // The sign of the pitch plays no part here: each pixel is converted on its own, so the order
    // of the rows does not matter.
    const std::int64_t pitch = std::llabs(static_cast<std::int64_t>(rowPitch));
    const std::int64_t rows = frames.m_Rows.GetValue();
    const std::int64_t columns = std::min<std::int64_t>(frames.m_Columns.GetValue(), pitch);
    const std::int64_t planeSize = rows * pitch;
    for (std::int64_t row = 0; row < rows; ++row) {
        std::uint8_t* y = frame + row * pitch;
        std::uint8_t* cb = y + planeSize;
        std::uint8_t* cr = cb + planeSize;
        for (std::int64_t column = 0; column < columns; ++column) {
            // All three samples are read before the first is written, because the results replace
            // them. Y 100, Cb 128 and Cr 228 give a red of 240.2, a green of 28.6 and a blue of
            // 100, stored as 240, 29 and 100.
            const float luma = y[column];
            const float blue = cb[column] - 128.0f;
            const float red = cr[column] - 128.0f;
            y[column] = ClampToByte(luma + 1.402f * red);
            cb[column] = ClampToByte(luma - 0.34414f * blue - 0.71414f * red);
            cr[column] = ClampToByte(luma + 1.772f * blue);
        }
    }
}

// Replaces a frame's planes by the decoded block and passes the block's ownership on to the frame.
// Planar output becomes one plane per sample, anything else a single plane 0 that covers the whole
// block.
bool DataTransformerDecoder::PlaceFrame(const ImagePixelDataType& pixels, FrameContainerDataType::Frame& frame,
                                        PointerDataType& decoded, std::int32_t rowPitch) const {
    const FrameContainerDataType& frames = pixels.m_Frames;
    const std::uint32_t samples = frames.m_SamplesPerPixel.GetValue();
    const bool planar = samples >= 2 && m_Interlacing == Interlacing::Planar;
    const std::int64_t planeSize =
        std::int64_t(frames.m_Rows.GetValue()) * std::llabs(static_cast<std::int64_t>(rowPitch));
    // Tested before the frame is cleared, so a block that is too small leaves the frame with the
    // planes it had.
    if (decoded.IsNull() || planeSize * (planar ? samples : 1) > decoded.GetSize()) {
        return false;
    }
    // The planes read from the file go: the old block is released and no plane may point into it.
    frame.Clear();
    bool placed = true;
    // A block decoded into a caller's memory stays the caller's.
    const bool owns = decoded.IsOwner();
    if (!planar) {
        placed = frame.SetPlane(decoded.GetData(), decoded.GetSize(), 0, owns);
    } else {
        auto* start = static_cast<std::uint8_t*>(decoded.GetData());
        if (!IsJpegFamily()) {
            ConvertYbrFullToRgb(pixels, start, rowPitch);
        }
        for (std::uint32_t k = 0; k < samples && placed; ++k) {
            // All planes point into one block, with 1000-byte planes at offsets 0, 1000 and 2000.
            // Only plane 0 may own it, or the same memory would be freed once per plane.
            placed = frame.SetPlane(start + k * planeSize, static_cast<std::int32_t>(planeSize), k, owns && k == 0);
        }
    }
    if (!placed) {
        frame.Clear();
        return false;
    }
    // The frame's plane 0 frees the block now.
    decoded.SetOwnership(false);
    return true;
}

// Decodes every complete frame. After a false result some frames may already hold decoded planes
// while others still hold file bytes, so the image must not be read as decoded.
bool DataTransformerDecoder::Decode(ImagePixelDataType& pixels) const {
    FrameContainerDataType& frames = pixels.m_Frames;
    std::int32_t rowPitch = 0;
    // One pitch serves all frames, so it is settled before any of them is touched.
    if (!ComputeRowPitch(frames, rowPitch)) {
        return false;
    }
    std::vector<FrameContainerDataType::Frame*> work;
    for (const std::uint32_t number : frames.GetFrameNumbers()) {
        FrameContainerDataType::Frame* frame = frames.FindFrame(number);
        // Incomplete frames are skipped and do not make the call fail.
        if (frame != nullptr && !frame->IsIncomplete()) {
            work.push_back(frame);
        }
    }
    // A frame read straight into the caller's memory of this thread is decoded there when its bytes
    // already are the decoded frame, else moved out of the way of its decoded samples.
    FrameContainerDataType::Frame* inPlace = nullptr;
    // Has to be finished before the decoding starts: the DecodeTarget belongs to the calling
    // thread, and its memory may be about to receive the decoded samples, which would overwrite
    // bytes still waiting to be decoded.
    for (FrameContainerDataType::Frame* frame : work) {
        const PointerDataType* plane = frame->GetPlaneEntry(0);
        if (plane == nullptr || !DecodeTarget::HoldsTaken(plane->GetData())) {
            continue;
        }
        if (LiesDecoded(*frame, rowPitch)) {
            inPlace = frame;
        } else if (!MoveOutOfTarget(*frame)) {
            return false;
        }
    }
    // Atomic because any worker may set it. Once it is set, frames not yet begun are skipped;
    // those already running finish.
    std::atomic<bool> failed{false};
    // Each frame is decoded by a codec object of its own and touches only its own planes.
    const auto decodeOne = [&](int item, int) {
        if (failed.load(std::memory_order_relaxed)) {
            return;
        }
        bool decoded = false;
        // An exception counts as a failed frame and goes no further, since it may have been thrown
        // on a worker thread.
        try {
            PointerDataType buffer;
            FrameContainerDataType::Frame& frame = *work[std::size_t(item)];
            if (&frame == inPlace) {
                // The buffer only borrows the frame's bytes. They are the caller's memory, so they
                // are still there after PlaceFrame has cleared the frame, which then gets its
                // planes laid over the same bytes.
                buffer.Set(frame.GetPlane(0), frame.GetPlaneEntry(0)->GetSize());
                buffer.SetOwnership(false);
                decoded = PlaceFrame(pixels, frame, buffer, rowPitch);
            } else {
                decoded = DecodeFrameOf(pixels, frame, buffer, rowPitch) && PlaceFrame(pixels, frame, buffer, rowPitch);
            }
        } catch (...) {
            decoded = false;
        }
        if (!decoded) {
            failed = true;
        }
    };
    const int count = static_cast<int>(work.size());
    // A single frame is decoded on the calling thread, which is where NewBuffer looks for a
    // DecodeTarget; it also spares the cost of the parallel loop. With no frames at all neither
    // branch runs and the call succeeds.
    if (count == 1) {
        decodeOne(0, 0);
    } else if (count > 1) {
        // Guards the parallel loop itself, as decodeOne lets no exception out.
        try {
            VolumeParallel::For(count, decodeOne);
        } catch (...) {
            failed = true;
        }
    }
    if (failed) {
        return false;
    }
    // These two describe how the planes now lie, so they are written only when every frame has
    // that layout.
    frames.m_RowPitch.SetValue(rowPitch);
    frames.m_Interlacing.SetValue(m_Interlacing);
    return true;
}

// By default stored bytes do not count as decoded samples, which makes Decode move such a frame
// out of the target.
bool DataTransformerDecoder::LiesDecoded(const FrameContainerDataType::Frame&, std::int32_t) const {
    return false;
}

// Frees the caller's memory for the decoded samples: copies the whole frame into a block of its
// own, points the planes into the copy and then gives the target back. Expects that plane 0 exists
// and starts the block; when it fails, the frame is unchanged.
bool DataTransformerDecoder::MoveOutOfTarget(FrameContainerDataType::Frame& frame) {
    const PointerDataType* first = frame.GetPlaneEntry(0);
    const auto* start = static_cast<const std::uint8_t*>(first->GetData());
    const std::int64_t size = frame.GetDataSize();
    if (size <= 0 || size > INT32_MAX) {
        return false;
    }
    // The non-throwing form makes a lack of memory an ordinary false result.
    auto* block = new (std::nothrow) std::uint8_t[std::size_t(size)];
    if (block == nullptr) {
        return false;
    }
    std::memcpy(block, start, std::size_t(size));
    // The planes of a planar frame lie one after the other in the one block the read made.
    struct Plane {
        std::uint32_t index;
        std::int64_t offset;
        std::int32_t size;
    };
    // The layout is noted down completely before any plane is replaced, so each offset is measured
    // while all planes still lie in the old block. Three planes of 1000 bytes give the offsets 0,
    // 1000 and 2000, which hold in the copy too.
    std::vector<Plane> planes;
    for (std::uint32_t index = 0;; ++index) {
        const PointerDataType* plane = frame.GetPlaneEntry(index);
        if (plane == nullptr || plane->IsNull()) {
            break;
        }
        planes.push_back({index, static_cast<const std::uint8_t*>(plane->GetData()) - start, plane->GetSize()});
    }
    for (const Plane& plane : planes) {
        // As in PlaceFrame, plane 0 alone owns the shared block.
        frame.SetPlane(block + plane.offset, plane.size, plane.index, plane.index == 0);
    }
    // Comes last, when no plane points into the target any more; from here on the decoder can take
    // that memory for its output.
    DecodeTarget::Give(start);
    return true;
}

// Decode calls this form, which also receives the image's attributes; here they are not needed and
// only the frame is passed on.
bool DataTransformerDecoder::DecodeFrameOf(const ImagePixelDataType&,
                                           const FrameContainerDataType::Frame& frame, PointerDataType& out,
                                           std::int32_t rowPitch) const {
    return DecodeFrame(frame, out, rowPitch);
}

// Gives the stored bytes of a frame as one run without copying, so `data` is valid only as long as
// the frame keeps its planes. False when plane 0 is missing or empty.
bool DataTransformerDecoder::EncapsulatedBytes(const FrameContainerDataType::Frame& frame, const std::uint8_t*& data,
                                               std::size_t& length) {
    const PointerDataType* first = frame.GetPlaneEntry(0);
    if (first == nullptr || first->IsNull() || first->GetSize() <= 0) {
        return false;
    }
    data = static_cast<const std::uint8_t*>(first->GetData());
    length = std::size_t(first->GetSize());
    for (std::uint32_t index = 1;; ++index) {
        const PointerDataType* next = frame.GetPlaneEntry(index);
        // A plane joins the run only if it starts exactly where the run ends: after 600 bytes, a
        // plane of 400 at data + 600 makes the length 1000. The first gap or missing plane ends
        // the run, which is still a success.
        if (next == nullptr || next->IsNull() || static_cast<const std::uint8_t*>(next->GetData()) != data + length) {
            return true;
        }
        length += std::size_t(next->GetSize());
    }
}

namespace {

// JPEG and JPEG 2000 headers store their numbers with the high byte first, so 02 00 is 512
// whatever the byte order of the machine.
std::uint32_t Big16(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 8 | bytes[1];
}

std::uint32_t Big32(const std::uint8_t* bytes) {
    return Big16(bytes) << 16 | Big16(bytes + 2);
}

// The columns and rows a compressed stream's own header gives: the first frame header of a JPEG or
// JPEG-LS stream (P, then Y and X), or the SIZ of a JPEG 2000 codestream, bare or in a JP2 file (Xsiz,
// Ysiz less XOsiz, YOsiz). False when it gives none.
bool StreamSize(const std::uint8_t* data, std::size_t length, std::uint32_t& columns, std::uint32_t& rows) {
    // FF D8 opens every JPEG and JPEG-LS stream; anything else is searched for a JPEG 2000
    // codestream.
    if (length >= 4 && data[0] == 0xFF && data[1] == 0xD8) {
        // Walks from segment to segment. The furthest read is Big16 at position + 7, so nine bytes
        // must remain.
        for (std::size_t position = 2; position + 9 <= length && data[position] == 0xFF;) {
            const unsigned marker = data[position + 1];
            // The range C0 to CF holds the frame headers except for C4, C8 and CC, which mark
            // Huffman tables, a reserved extension and arithmetic coding conditions. F7 is the
            // frame header of JPEG-LS.
            const bool frameHeader =
                (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) ||
                marker == 0xF7;
            if (frameHeader) {
                // After the marker (2 bytes), the segment length (2) and the precision (1) come
                // the rows at offset 5 and then the columns at 7.
                rows = Big16(data + position + 5);
                columns = Big16(data + position + 7);
                return true;
            }
            // A scan begins here, and compressed data follow that cannot be walked by segment
            // lengths; a frame header would have come earlier.
            if (marker == 0xDA) {
                return false;
            }
            // The length field counts its own two bytes but not the marker's two: a segment of
            // length 16 moves the position by 18.
            position += 2 + Big16(data + position + 2);
        }
        return false;
    }
    // The start-of-codestream marker directly followed by the SIZ marker, an order JPEG 2000
    // prescribes.
    static const std::uint8_t codestream[] = {0xFF, 0x4F, 0xFF, 0x51};
    // A JP2 file's codestream lies in its box after the header boxes, a few hundred bytes in.
    const std::size_t searched = std::min<std::size_t>(length, 4096);
    const std::uint8_t* start =
        std::search(data, data + searched, codestream, codestream + sizeof codestream);
    if (start + 24 > data + length) {
        return false;
    }
    // The two markers take 4 bytes, the segment length and the capabilities 2 each, so the four
    // 32-bit fields begin at offset 8.
    const std::uint32_t x1 = Big32(start + 8), y1 = Big32(start + 12), x0 = Big32(start + 16),
                        y0 = Big32(start + 20);
    // The image area runs from its offset to the far edge, so 520 with an offset of 8 makes 512
    // columns. An edge not beyond its offset is refused, because the unsigned difference would be
    // zero or wrap to a huge number.
    if (x1 <= x0 || y1 <= y0) {
        return false;
    }
    columns = x1 - x0;
    rows = y1 - y0;
    return true;
}

} // namespace

// Explains a mismatch in words: returns a phrase about the first frame whose compressed stream
// gives another size than the frame's attributes. Frames whose stream or attributes give no size
// are passed over, and an empty text means that no mismatch was found.
std::string DataTransformerDecoder::DescribeOtherSize(const ImagePixelDataType& pixels) {
    const FrameContainerDataType& frames = pixels.m_Frames;
    for (const std::uint32_t number : frames.GetFrameNumbers()) {
        const FrameContainerDataType::Frame* frame = frames.GetFrame(number);
        const std::uint8_t* data = nullptr;
        std::size_t length = 0;
        std::uint32_t columns = 0, rows = 0;
        if (frame == nullptr || !EncapsulatedBytes(*frame, data, length) ||
            !StreamSize(data, length, columns, rows) || frame->GetColumns().IsNull() ||
            frame->GetRows().IsNull() ||
            (columns == frame->GetColumns().GetValue() && rows == frame->GetRows().GetValue())) {
            continue;
        }
        // The frame number is printed one higher than it is stored, and widened first so that the
        // largest 32-bit number does not wrap to 0.
        return "its frame " + std::to_string(std::uint64_t(number) + 1) + " is an image of " +
               std::to_string(columns) + " x " + std::to_string(rows) + " pixels, where its header gives " +
               std::to_string(frame->GetColumns().GetValue()) + " columns x " +
               std::to_string(frame->GetRows().GetValue()) + " rows";
    }
    return std::string();
}

// Decodes what the row's category offers: an image has its own pixels and an icon, raw data only
// an icon. For other rows both pointers stay null and the call succeeds with nothing done.
bool DataTransformerDecoder::DecodeRowPixels(DataRow& row, bool iconsToo, bool ownOnly) const {
    ImagePixelDataType* own = nullptr;
    ImagePixelDataType* icon = nullptr;
    if (row.IsOfCategory(DataRowCategory::Image)) {
        if (auto* image = dynamic_cast<ImageDataRow*>(&row)) {
            own = &image->m_ImagePixel;
            icon = &image->m_IconImage;
        }
    } else if (row.IsOfCategory(DataRowCategory::RawData)) {
        if (auto* raw = dynamic_cast<RawDataDataRow*>(&row)) {
            icon = &raw->m_IconImage;
        }
    }
    // The row's own pixels come first, and if they fail the icon is not tried.
    if (own != nullptr && !Decode(*own)) {
        return false;
    }
    if (icon == nullptr || ownOnly) {
        return true;
    }
    const CoreDataType<bool>& encapsulated = icon->m_Frames.m_Encapsulated;
    // An icon may be stored natively even though the row's own pixels are compressed. It goes to
    // this decoder only if it is marked as encapsulated or the caller insists; an unset mark
    // counts as native.
    if (iconsToo || (!encapsulated.IsNull() && encapsulated.GetValue())) {
        return Decode(*icon);
    }
    // Uses the same alignment and interlacing, so a native icon ends up in the same layout as the
    // decoded image.
    return DataTransformerDecoderFlat(m_RowAlignment, m_Interlacing).Decode(*icon);
}

bool DataTransformerDecoder::DecodeRow(DataRow& row) const {
    // Decodes the icon as well, but lets its own encapsulation mark choose the decoder.
    return DecodeRowPixels(row, false, false);
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
