#pragma once

#include <cstdint>
#include <cstring>

#include "DataTypes/FrameContainerDataType.h"
#include "DataTypes/PlanarConfiguration.h"
#include "DataTypes/PointerDataType.h"
#include "DicomFile/DataTransformerEncoderFlat.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// A codec encoder E fed with the rows of one frame: the frame is flattened first (packed, top-down,
// colour pixels interleaved in R, G, B order) and each line handed on as the codec asks for it. The
// codec is told the frame's geometry: its columns, rows, samples per pixel, bits stored (bits
// allocated when that is unknown) and bits allocated.
template <typename E> class DataTransformerEncoderTemplate : public E {
public:
    explicit DataTransformerEncoderTemplate(const FrameContainerDataType::Frame& frame) : E(nullptr), m_Frame(&frame) {
        const NumberDataType<unsigned int>& stored = frame.GetBitsStored();
        this->width = static_cast<int>(frame.GetColumns().GetValue());
        this->height = static_cast<int>(frame.GetRows().GetValue());
        this->channels = static_cast<int>(frame.GetSamplesPerPixel().GetValue());
        this->bitsAllocated = static_cast<int>(frame.GetBitsAllocated().GetValue());
        this->bits = stored.IsNull() ? this->bitsAllocated : static_cast<int>(stored.GetValue());
    }

    bool OnEncodeBegin() override {
        const bool mono = m_Frame->GetSamplesPerPixel().GetValue() == 1;
        return DataTransformerEncoderFlat(mono ? PlanarConfiguration::ColorByPlane : PlanarConfiguration::ColorByPixel)
            .EncodeFrame(*m_Frame, m_Flattened);
    }

    bool GetRow(int row, void* buffer, int size) override {
        const std::uint8_t* line = FlattenedRow(row);
        if (line == nullptr || size != FlattenedRowSize()) {
            return false;
        }
        std::memcpy(buffer, line, std::size_t(size));
        return true;
    }

    bool OnEncodeEnd() override { return true; }
    bool OnEncodeFailed() override { return true; }

protected:
    // Bytes of one flattened row: columns x samples per pixel x the frame's bytes per sample.
    int FlattenedRowSize() const {
        return static_cast<int>(std::int64_t(m_Frame->GetColumns().GetValue()) * m_Frame->GetSamplesPerPixel().GetValue() *
                                (m_Frame->GetBitsAllocated().GetValue() / 8));
    }
    const std::uint8_t* FlattenedRow(int row) const {
        const std::int64_t rowSize = FlattenedRowSize();
        if (m_Flattened.IsNull() || row < 0 || rowSize <= 0 || (std::int64_t(row) + 1) * rowSize > m_Flattened.GetSize()) {
            return nullptr;
        }
        return static_cast<const std::uint8_t*>(m_Flattened.GetData()) + row * rowSize;
    }

private:
    const FrameContainerDataType::Frame* m_Frame;
    PointerDataType m_Flattened;
};

// One frame through a new encoder of class Encoder (an adapter above), set up by `configure`, into
// `out`, which owns the stream afterwards and is empty after a failure.
template <typename Encoder, typename Configure>
bool EncodeWithCodec(const FrameContainerDataType::Frame& frame, PointerDataType& out, Configure configure) {
    out.Reset();
    unsigned char* data = nullptr;
    int size = 0;
    bool encoded = false;
    {
        Encoder encoder(frame);
        configure(encoder);
        encoded = encoder.EncodeToMemory(data, size);
    }
    if (!encoded || data == nullptr || size <= 0) {
        delete[] data;
        return false;
    }
    out.Set(data, size);
    return true;
}

// The adapters of the JPEG, JPEG 2000 and TIFF encoders share the one body.
template <typename E> using DataTransformerEncoderJpegTemplate = DataTransformerEncoderTemplate<E>;
template <typename E> using DataTransformerEncoderJpeg2000Template = DataTransformerEncoderTemplate<E>;
template <typename E> using DataTransformerEncoderTiffTemplate = DataTransformerEncoderTemplate<E>;

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
