#pragma once

#include "Codec/NxEncoder.h"

#include <memory>
#include <vector>

// The encoder of one sample precision (8, 12 or 16 bits). It takes the JPEG quality and compression
// mode when it is made; later changes of the process-wide settings do not reach it. 8-bit lossy
// streams are written by libjpeg-turbo row by row; lossless streams and 12-bit ones are gathered into a
// frame and written whole by the IJG build of that precision. 16 bits are always lossless.
class NxEncoderJpegBuild : public NxEncoder {
public:
    ~NxEncoderJpegBuild() override;

    bool EncodeToMemory(unsigned char*& data, int& size) override;
    bool EncodeToFile(const std::string& path) override;
    bool CheckParameters() override;
    bool ConfigureEncoder() override;
    bool StartEncode() override;
    bool WriteRow(int row, const void* data, int size) override;
    bool FinishEncode() override;
    int GetSampleShift() override;

    int GetPrecision() const { return m_Precision; }
    int GetQuality() const { return m_Quality; }
    int GetCompressionMode() const { return m_Mode; }
    // Quality clamped to 0..100; mode 1 is lossless.
    void SetCompression(int quality, int mode);

protected:
    NxEncoderJpegBuild(int precision, int width, int height, int channels, int bits, int bitsAllocated,
                       NxCodecProgress* progress);

private:
    struct Call;
    bool Run(std::vector<unsigned char>& stream);

    int m_Precision;
    int m_Quality;
    int m_Mode;
    std::unique_ptr<Call> m_Call;
};
