#pragma once

#include "Codec/NxDecoder.h"

#include <memory>

// The decoder of one sample precision (8, 12 or 16 bits), whatever the process (DCT or lossless).
// 8-bit DCT streams go through libjpeg-turbo row by row; every other stream is decoded whole by the
// IJG build of that precision, at the first row (into the sink's memory when it offers it), and its rows
// handed on from the frame.
class NxDecoderJpegBuild : public NxDecoder {
public:
    ~NxDecoderJpegBuild() override;

    bool OpenMemory(const void* data, int size, bool headerOnly) override;
    bool OpenFile(const std::string& path, bool headerOnly) override;
    bool ReadHeader() override;
    bool StartDecode() override;
    bool ReadRow(int row, void* buffer, int size) override;
    bool FinishDecode() override;

    int GetPrecision() const { return m_Precision; }

    // How an 8-bit DCT stream of three components without a JFIF or an Adobe marker is read: by the
    // library's own rule (its component ids), or as the container of the stream says its colour is
    // (a DICOM data set's photometric interpretation). Subsampled chroma is YCbCr whatever is said.
    enum class UnmarkedColour { ByStream, Rgb, YCbCr };
    void SetUnmarkedColour(UnmarkedColour colour) { m_Unmarked = colour; }

protected:
    NxDecoderJpegBuild(int precision, NxCodecProgress* progress);

private:
    struct Call;
    bool Open(const unsigned char* data, size_t size, bool headerOnly);
    bool DecodeWholeFrame();

    int m_Precision;
    UnmarkedColour m_Unmarked = UnmarkedColour::ByStream;
    // The library state of the running OpenFile or OpenMemory; null outside one.
    std::unique_ptr<Call> m_Call;
};
