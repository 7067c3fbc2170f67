#pragma once

#include "Codec/NxEncoder.h"

#include <ostream>

// Writes raw PGM ("P5", one channel) and raw PPM ("P6", three channels) of 8 to 16 significant bits;
// samples of two bytes are written most significant byte first.
class NxEncoderPnm : public NxEncoder {
public:
    explicit NxEncoderPnm(NxCodecProgress* progress);
    NxEncoderPnm(int width, int height, int channels, int bits, int bitsAllocated, NxCodecProgress* progress);
    ~NxEncoderPnm() override;

    bool EncodeToMemory(unsigned char*& data, int& size) override;
    // The whole file is written through a temporary file beside it.
    bool EncodeToFile(const std::string& path) override;
    bool ConfigureEncoder() override;
    bool WriteRow(int row, const void* data, int size) override;

private:
    bool EncodeToString(std::string& bytes);

    std::ostream* m_Stream = nullptr;
};
