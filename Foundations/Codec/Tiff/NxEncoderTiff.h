#pragma once

#include "Codec/NxEncoder.h"

// Writes grey or RGB images of 8 or 16 bits in one strip, uncompressed or LZW-compressed by the
// library's TIFF compression setting; `text` becomes the ImageDescription, NUL bytes included.
// optionFlag not 0: samples are shifted up to fill the written sample width.
class NxEncoderTiff : public NxEncoder {
public:
    explicit NxEncoderTiff(NxCodecProgress* progress);
    NxEncoderTiff(int width, int height, int channels, int bits, int bitsAllocated, NxCodecProgress* progress);
    ~NxEncoderTiff() override;

    bool EncodeToMemory(unsigned char*& data, int& size) override;
    bool EncodeToFile(const std::string& path) override;
    bool ConfigureEncoder() override;
    bool WriteRow(int row, const void* data, int size) override;
    int GetSampleShift() override;

protected:
    bool SetTags(unsigned bitsPerSample);

private:
    void* m_Tif = nullptr;
};
