#pragma once

#include "Codec/NxEncoder.h"

class NxEncoderJpegBuild;

// Writes a JPEG stream with the encoder of the precision the image's significant bits ask for: 1 to 8
// bits 8, 9 to 12 bits 12, 13 to 16 bits 16 (lossless). Takes the JPEG quality and mode when made and
// hands them to that encoder.
class NxEncoderJpeg : public NxEncoder {
public:
    explicit NxEncoderJpeg(NxCodecProgress* progress);
    NxEncoderJpeg(int width, int height, int channels, int bits, int bitsAllocated,
                  NxCodecProgress* progress);

    bool EncodeToMemory(unsigned char*& data, int& size) override;
    bool EncodeToFile(const std::string& path) override;
    // The encoder for `bits` with this one's parameters, text and compression; null for 0 or above 16
    // bits. The caller owns the result.
    virtual NxEncoderJpegBuild* CreateEncoder();

    int GetQuality() const { return m_Quality; }
    int GetCompressionMode() const { return m_Mode; }
    void SetCompression(int quality, int mode);

protected:
    // Gives a sub-encoder this one's text and compression.
    void Prepare(NxEncoderJpegBuild& encoder) const;

private:
    int m_Quality;
    int m_Mode;
};
