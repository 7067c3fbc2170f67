/*
 * Moves uncompressed samples from the row pitch, row order and layout a frame was stored in to
 * those the decoder was set up with, changing no sample value. Decode tests the pixel module as a
 * whole and hands it to the shared decoding of the base class. DecodeFrame then allocates one
 * output buffer and has MoveSamples fill it. Source planes are reached through StoredRows, which
 * checks their length before a row is read. Nothing here writes to the decoder, so calls on
 * different frames share no state.
 */
#include "DicomFile/DataTransformerDecoderFlat.h"

#include <cstdlib>

#include "DataTypes/ImagePixelDataType.h"
#include "DicomFile/SampleRows.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

namespace {

using Frame = FrameContainerDataType::Frame;

// The rows of one stored plane: their start (the top row) and the step between them.
struct SourceRows {
    // Null marks a refused plane, so callers test this before using the pitch.
    const std::uint8_t* start = nullptr;
    // Signed: a negative step walks back through memory from the start.
    std::int32_t pitch = 0;
};

// Plane `index` of the frame as rows of `rowBytes` bytes; nothing when it is missing or too short for
// the rows its container's pitch spans.
SourceRows StoredRows(const Frame& frame, std::uint32_t index, std::int64_t rowBytes) {
    SourceRows rows;
    const PointerDataType* plane = frame.GetPlaneEntry(index);
    const std::int64_t count = frame.GetRows().GetValue();
    if (plane == nullptr || plane->IsNull() || count <= 0 || rowBytes <= 0) {
        return rows;
    }
    const NumberDataType<int>& stored = frame.GetRowPitch();
    const std::int64_t pitch = stored.IsNull() || stored.GetValue() == 0 ? rowBytes : stored.GetValue();
    const std::int64_t step = std::llabs(pitch);
    // The last row need not carry its padding: 3 rows of 10 bytes at pitch 12 need 2 * 12 + 10 =
    // 34 bytes, not 36. The upper limit matters for packed rows, whose pitch is a 64-bit product
    // and is narrowed below.
    if (step < rowBytes || (count - 1) * step + rowBytes > plane->GetSize() || pitch > INT32_MAX) {
        return rows;
    }
    // With 3 rows at pitch -12 the start is data + 24, and the steps then reach offsets 12 and 0.
    const auto* data = static_cast<const std::uint8_t*>(plane->GetData());
    // Bottom-up storage is read from its last row upward, which is top-down.
    rows.start = pitch < 0 ? data + (count - 1) * step : data;
    rows.pitch = static_cast<std::int32_t>(pitch);
    return rows;
}

Interlacing::Enum StoredInterlacing(const Frame& frame) {
    // Without a stated layout a frame holds everything in plane 0, as the planes' lookup reads it.
    const CoreDataType<Interlacing::Enum>& interlacing = frame.GetInterlacing();
    return interlacing.IsNull() ? Interlacing::Interlaced : interlacing.GetValue();
}

} // namespace

DataTransformerDecoderFlat::DataTransformerDecoderFlat(std::int32_t rowAlignment, Interlacing::Enum interlacing)
    : DataTransformerDecoder(false, rowAlignment, interlacing) {}

DataTransformerDecoderFlat::~DataTransformerDecoderFlat() = default;

// Equal layouts are copied as bytes at any whole-byte depth; differing ones go to Interlace,
// Reinterlace or Deinterlace. A false result can leave the destination partly written, as a later
// plane may be refused after earlier ones were copied.
bool DataTransformerDecoderFlat::MoveSamples(const Frame& frame, Interlacing::Enum to, std::uint8_t* destination,
                                             std::int32_t pitch) {
    const std::uint32_t allocated = frame.GetBitsAllocated().GetValue();
    const std::uint32_t samples = frame.GetSamplesPerPixel().GetValue();
    const std::int64_t rows = frame.GetRows().GetValue();
    const std::int64_t columns = frame.GetColumns().GetValue();
    // The limit on a row's bytes keeps the int casts of the width and row length below in range.
    if (destination == nullptr || allocated == 0 || allocated % 8 != 0 || samples == 0 || rows <= 0 ||
        columns <= 0 || columns * samples * (allocated / 8) > INT32_MAX) {
        return false;
    }
    const unsigned bytes = allocated / 8;
    const Interlacing::Enum from = StoredInterlacing(frame);
    const std::int64_t step = std::llabs(static_cast<std::int64_t>(pitch));
    const std::int64_t planeSize = rows * step;
    // Bottom-up output starts at the last row of each plane.
    const auto planeStart = [&](std::uint32_t plane) {
        // For 4 rows at pitch -16, plane 1 begins at 64 + 48 = 112 and is written down to 64.
        return destination + plane * planeSize + (pitch < 0 ? (rows - 1) * step : 0);
    };
    const int width = static_cast<int>(columns);
    const int height = static_cast<int>(rows);
    // A single sample has no layout to tell apart, so it never counts as planar.
    const bool fromPlanar = from == Interlacing::Planar && samples > 1;
    const bool toPlanar = to == Interlacing::Planar && samples > 1;

    if (samples == 1 || from == to) {
        // The same layout: plane by plane when planar, else every sample of a row at once.
        const std::uint32_t planes = fromPlanar ? samples : 1;
        const std::int64_t rowBytes = columns * bytes * (fromPlanar ? 1 : samples);
        // A row longer than the step would run into its neighbour, and past the buffer at the
        // outermost row.
        if (rowBytes > step) {
            return false;
        }
        for (std::uint32_t k = 0; k < planes; ++k) {
            const SourceRows source = StoredRows(frame, k, rowBytes);
            if (source.start == nullptr) {
                return false;
            }
            // The width is given in bytes with a sample size of 1, so one call serves every sample
            // depth.
            SampleRows::Copy(1, source.start, planeStart(k), static_cast<int>(rowBytes), height, source.pitch,
                             pitch);
        }
        return true;
    }
    // Only three-sample pixels of one or two bytes change layout.
    if (samples != 3 || bytes > 2) {
        return false;
    }
    const std::int64_t pixelRow = columns * bytes * 3;
    if (fromPlanar) {
        SourceRows planes[3];
        for (std::uint32_t k = 0; k < 3; ++k) {
            planes[k] = StoredRows(frame, k, columns * bytes);
            // Interlace takes one source pitch for all three planes, so they must agree on it.
            if (planes[k].start == nullptr || planes[k].pitch != planes[0].pitch) {
                return false;
            }
        }
        if (pixelRow > step) {
            return false;
        }
        // Reversed output takes the third plane first.
        const bool reversed = to == Interlacing::InterlacedReversed;
        SampleRows::Interlace(bytes, planes[reversed ? 2 : 0].start, planes[1].start, planes[reversed ? 0 : 2].start,
                              planeStart(0), width, height, planes[0].pitch, pitch);
        return true;
    }
    const SourceRows source = StoredRows(frame, 0, pixelRow);
    if (source.start == nullptr) {
        return false;
    }
    // Equal layouts and planar sources have returned by now, so both sides are interleaved here,
    // in opposite sample orders.
    if (!toPlanar) {
        if (pixelRow > step) {
            return false;
        }
        SampleRows::Reinterlace(bytes, source.start, planeStart(0), width, height, source.pitch, pitch);
        return true;
    }
    // A planar row holds one sample per pixel, so a third of the interleaved row length has to
    // fit.
    if (columns * bytes > step) {
        return false;
    }
    // Planes come out in R, G, B order whatever order the pixels held.
    const bool reversed = from == Interlacing::InterlacedReversed;
    // The destinations are swapped, not the source: the first sample of a reversed pixel goes to
    // plane 2, the third to plane 0.
    SampleRows::Deinterlace(bytes, source.start, planeStart(reversed ? 2 : 0), planeStart(1),
                            planeStart(reversed ? 0 : 2), width, height, source.pitch, pitch);
    return true;
}

bool DataTransformerDecoderFlat::Decode(ImagePixelDataType& pixels) const {
    const FrameContainerDataType& frames = pixels.m_Frames;
    if (frames.GetFrameCount() == 0 || frames.m_Rows.IsNull() || frames.m_Columns.IsNull() ||
        frames.m_RowPitch.IsNull() || frames.m_BitsAllocated.IsNull() || frames.m_SamplesPerPixel.IsNull() ||
        frames.m_Interlacing.IsNull()) {
        return true;
    }
    const std::uint32_t samples = frames.m_SamplesPerPixel.GetValue();
    const std::uint32_t allocated = frames.m_BitsAllocated.GetValue();
    // Only Decode makes this test: a one-sample frame given straight to DecodeFrame is copied
    // whatever the interlacing.
    if (GetInterlacing() != Interlacing::Planar && samples != 3) {
        return false;
    }
    if (samples != 1 && samples != 3) {
        return false;
    }
    // Samples are only rearranged, never converted in colour, so an unstated interpretation is
    // refused as well.
    if (samples == 3 && (pixels.m_PhotometricInterpretation.IsNull() ||
                         pixels.m_PhotometricInterpretation.GetValue() != PhotometricInterpretation::RGB)) {
        return false;
    }
    if (allocated == 0 || allocated % 8 != 0) {
        return false;
    }
    // The qualified name is needed: an unqualified call would dispatch back to this override and
    // recurse.
    return DataTransformerDecoder::Decode(pixels);
}

bool DataTransformerDecoderFlat::DecodeFrame(const Frame& frame, PointerDataType& out, std::int32_t rowPitch) const {
    const std::int64_t rows = frame.GetRows().GetValue();
    const std::uint32_t samples = frame.GetSamplesPerPixel().GetValue();
    const std::int64_t step = std::llabs(static_cast<std::int64_t>(rowPitch));
    const std::int64_t planes = GetInterlacing() == Interlacing::Planar ? samples : 1;
    // Bytes of an output row that carry samples. 101 columns of 8-bit RGB at pitch 304 use 303
    // when interleaved, leaving one padding byte to clear; in planar output each row uses 101.
    const std::int64_t used =
        std::int64_t(frame.GetColumns().GetValue()) * (frame.GetBitsAllocated().GetValue() / 8) * (planes == 1 ? samples : 1);
    // Padding bytes at the row ends read as zero.
    std::uint8_t* buffer = NewBuffer(rows * step * planes, out, used < step);
    // Dropping the buffer on failure keeps a partly filled frame from the caller.
    if (buffer == nullptr || !MoveSamples(frame, GetInterlacing(), buffer, rowPitch)) {
        out.Reset();
        return false;
    }
    return true;
}

bool DataTransformerDecoderFlat::LiesDecoded(const Frame& frame, std::int32_t rowPitch) const {
    const std::int64_t rows = frame.GetRows().GetValue();
    const std::int64_t rowBytes = std::int64_t(frame.GetColumns().GetValue()) * (frame.GetBitsAllocated().GetValue() / 8);
    if (frame.GetSamplesPerPixel().GetValue() != 1 || rowPitch <= 0 || rowBytes != rowPitch) {
        return false;
    }
    const PointerDataType* plane = frame.GetPlaneEntry(0);
    const SourceRows source = StoredRows(frame, 0, rowBytes);
    // The start alone does not rule out bottom-up storage, since a single row starts at the data
    // either way; the pitch comparison does. The size must match exactly: 3 x 3 bytes stored in 10
    // do not qualify. The plane is dereferenced only after a non-null start has shown that it
    // exists.
    return source.start != nullptr && source.start == plane->GetData() && source.pitch == rowPitch &&
           plane->GetSize() == rows * rowBytes;
}

// The first flag sends icons that are not encapsulated through this decoder too, instead of a
// separate native one; the second keeps icons included.
bool DataTransformerDecoderFlat::DecodeRow(DataRow& row) const {
    return DecodeRowPixels(row, true, false);
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
