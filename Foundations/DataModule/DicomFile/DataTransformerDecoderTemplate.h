#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "DataTypes/FrameContainerDataType.h"
#include "DataTypes/Interlacing.h"
#include "DataTypes/PointerDataType.h"
#include "DicomFile/DataTransformerDecoder.h"
#include "DicomFile/SampleRows.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

// A codec decoder D made to write the lines it decodes into one output buffer with the row pitch
// and sample layout a transformer was asked for. The stream must describe the frame it is stored
// for (its width, height and channels those of the frame's container, else the decode fails before
// a line is written); samples of another width than the container's are fitted to it (widened with
// zeros, or cut to their low byte) as other readers of such files do.
template <typename D> class DataTransformerDecoderTemplate : public D {
public:
    // The output is `out`'s; `frame` tells the geometry the output must have.
    DataTransformerDecoderTemplate(const FrameContainerDataType::Frame& frame, std::int32_t rowPitch,
                                   Interlacing::Enum interlacing, PointerDataType& out)
        : D(nullptr), m_RowPitch(rowPitch), m_Interlacing(interlacing), m_Output(&out),
          m_Rows(frame.GetRows().GetValue()), m_Columns(frame.GetColumns().GetValue()),
          m_Samples(frame.GetSamplesPerPixel().GetValue()),
          m_SampleBytes(frame.GetBitsAllocated().GetValue() <= 8 ? 1 : 2) {}

    // A stream of another size is refused as soon as its header is read, before it is decoded: where
    // the codec tells the size before its library reads the header, before that.
    bool AcceptsFrame() override { return FitsTheFrame(); }
    bool ReadHeader() override { return D::ReadHeader() && FitsTheFrame(); }

    bool OnDecodeBegin() override {
        m_Output->Reset();
        if (!FitsTheFrame()) {
            return false;
        }
        const std::int64_t step = std::llabs(static_cast<std::int64_t>(m_RowPitch));
        const bool planar = m_Interlacing == Interlacing::Planar && m_Samples > 1;
        const std::int64_t rowBytes = m_Columns * m_SampleBytes * (planar ? 1 : m_Samples);
        if (rowBytes > step) {
            return false;
        }
        try {
            m_Fitted.resize(std::size_t(m_Columns * m_Samples * m_SampleBytes));
        } catch (...) {
            return false;
        }
        m_Buffer = DataTransformer::NewBuffer(m_Rows * step * (planar ? m_Samples : 1), *m_Output, rowBytes < step);
        return m_Buffer != nullptr;
    }

    // The output itself when its rows are the stream's: one sample width, packed, top down, in the
    // stream's order of samples.
    void* GetFrameDestination(std::size_t frameBytes) override {
        const unsigned streamBytes = this->bitsAllocated <= 8 ? 1 : 2;
        const std::int64_t rowBytes = m_Columns * m_Samples * m_SampleBytes;
        const bool streamOrder = m_Samples == 1 || m_Interlacing == Interlacing::Interlaced;
        if (m_Buffer == nullptr || streamBytes != m_SampleBytes || !streamOrder || m_RowPitch != rowBytes ||
            std::int64_t(frameBytes) != rowBytes * m_Rows) {
            return nullptr;
        }
        return m_Buffer;
    }

    bool OnRow(int row, void* data, int size) override {
        const unsigned streamBytes = this->bitsAllocated <= 8 ? 1 : 2;
        const std::int64_t samples = m_Columns * m_Samples;
        if (m_Buffer == nullptr || row < 0 || row >= this->height || std::int64_t(size) < samples * streamBytes) {
            return false;
        }
        const void* line = data;
        if (streamBytes != m_SampleBytes) {
            SampleRows::Fit(streamBytes, m_SampleBytes, data, m_Fitted.data(), static_cast<int>(samples));
            line = m_Fitted.data();
        }
        const std::int64_t step = std::llabs(static_cast<std::int64_t>(m_RowPitch));
        const std::int64_t target = m_RowPitch > 0 ? row : m_Rows - row - 1;
        std::uint8_t* destination = m_Buffer + target * step;
        const int width = static_cast<int>(m_Columns);
        if (m_Samples == 1 || m_Interlacing == Interlacing::Interlaced) {
            SampleRows::Copy(m_SampleBytes, line, destination, static_cast<int>(samples), 1, 0, 0);
        } else if (m_Interlacing == Interlacing::InterlacedReversed) {
            SampleRows::Reinterlace(m_SampleBytes, line, destination, width, 1, 0, 0);
        } else {
            const std::int64_t planeSize = step * m_Rows;
            SampleRows::Deinterlace(m_SampleBytes, line, destination, destination + planeSize,
                                    destination + 2 * planeSize, width, 1, 0, 0);
        }
        return true;
    }

    // Decodes the frame's stream with a codec of its own (page `page` of a multi-page format) into
    // `out`, which is empty after a failure.
    static bool DecodeStream(const FrameContainerDataType::Frame& frame, PointerDataType& out, std::int32_t rowPitch,
                             Interlacing::Enum interlacing, int page = 0) {
        return DecodeStream(frame, out, rowPitch, interlacing, page, [](D&) {});
    }
    // The same with the codec set up by `configure` before it reads the stream.
    template <typename Configure>
    static bool DecodeStream(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                             std::int32_t rowPitch, Interlacing::Enum interlacing, int page,
                             const Configure& configure) {
        return DecodeStream(frame, out, rowPitch, interlacing, page, configure, [](const D&) {});
    }
    // The same with `finish` shown the codec (its header as the stream told it) once the frame is in `out`.
    template <typename Configure, typename Finish>
    static bool DecodeStream(const FrameContainerDataType::Frame& frame, PointerDataType& out,
                             std::int32_t rowPitch, Interlacing::Enum interlacing, int page,
                             const Configure& configure, const Finish& finish) {
        out.Reset();
        const std::uint8_t* data = nullptr;
        std::size_t length = 0;
        if (!DataTransformerDecoder::EncapsulatedBytes(frame, data, length) || length > INT32_MAX) {
            return false;
        }
        DataTransformerDecoderTemplate decoder(frame, rowPitch, interlacing, out);
        decoder.frameIndex = page;
        configure(static_cast<D&>(decoder));
        if (!decoder.OpenMemory(data, static_cast<int>(length), false) || out.IsNull()) {
            out.Reset();
            return false;
        }
        finish(static_cast<const D&>(decoder));
        return true;
    }

    bool OnDecodeEnd() override { return true; }

    bool OnDecodeFailed() override {
        m_Output->Reset();
        m_Buffer = nullptr;
        return true;
    }

private:
    bool FitsTheFrame() const {
        return this->width > 0 && this->height > 0 && std::int64_t(this->width) == m_Columns &&
               std::int64_t(this->height) == m_Rows && std::uint32_t(this->channels) == m_Samples &&
               (m_Samples == 1 || m_Samples == 3) && this->bitsAllocated > 0 && this->bitsAllocated <= 16;
    }

    const std::int32_t m_RowPitch;
    const Interlacing::Enum m_Interlacing;
    PointerDataType* m_Output;
    const std::int64_t m_Rows;
    const std::int64_t m_Columns;
    const std::uint32_t m_Samples;
    const unsigned m_SampleBytes;
    std::uint8_t* m_Buffer = nullptr;
    // One line in the container's sample width.
    std::vector<std::uint8_t> m_Fitted;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
