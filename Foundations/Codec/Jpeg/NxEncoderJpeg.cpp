/*
 * Chooses a sub-encoder by the significant bits and lets it do the whole job. Both Encode calls
 * check the parameters, make a fresh encoder through the virtual CreateEncoder and forward to it.
 * Quality and mode are copied from the process-wide settings at construction and handed over by
 * Prepare, so SetCompression has to come before the Encode call it should affect.
 */
#include "Jpeg/NxEncoderJpeg.h"

#include "Jpeg/NxEncoderJpeg12.h"
#include "Jpeg/NxEncoderJpeg16.h"
#include "Jpeg/NxEncoderJpeg8.h"
#include "Jpeg/NxJpegSettings.h"

#include <algorithm>
#include <memory>
#include <new>

NxEncoderJpeg::NxEncoderJpeg(NxCodecProgress* progressSink)
    : NxEncoder(progressSink), m_Quality(GetJpegQuality()), m_Mode(GetJpegCompressionMode()) {}

NxEncoderJpeg::NxEncoderJpeg(int w, int h, int c, int b, int allocated, NxCodecProgress* progressSink)
    : NxEncoder(w, h, c, b, allocated, progressSink), m_Quality(GetJpegQuality()),
      m_Mode(GetJpegCompressionMode()) {}

void NxEncoderJpeg::SetCompression(int quality, int mode) {
    m_Quality = std::clamp(quality, 0, 100);
    m_Mode = mode;
}

void NxEncoderJpeg::Prepare(NxEncoderJpegBuild& encoder) const {
    encoder.text = text;
    encoder.SetCompression(m_Quality, m_Mode);
}

// Bits outside 1 to 16 leave the pointer null, as does a failed allocation, so callers test it. An
// image of 10 bits gets the 12-bit encoder.
NxEncoderJpegBuild* NxEncoderJpeg::CreateEncoder() {
    const int allocated = int(GetBitsAllocated());
    NxEncoderJpegBuild* encoder = nullptr;
    if (bits >= 1 && bits <= 8)
        encoder = new (std::nothrow) NxEncoderJpeg8(width, height, channels, bits, allocated, progress);
    else if (bits >= 9 && bits <= 12)
        encoder = new (std::nothrow) NxEncoderJpeg12(width, height, channels, bits, allocated, progress);
    else if (bits >= 13 && bits <= 16)
        encoder = new (std::nothrow) NxEncoderJpeg16(width, height, channels, bits, allocated, progress);
    if (encoder != nullptr)
        Prepare(*encoder);
    return encoder;
}

bool NxEncoderJpeg::EncodeToMemory(unsigned char*& data, int& size) {
    // Cleared before the checks, so a refused call leaves null and zero behind.
    data = nullptr;
    size = 0;
    if (!CheckParameters())
        return false;
    std::unique_ptr<NxEncoderJpegBuild> encoder(CreateEncoder());
    return encoder && encoder->EncodeToMemory(data, size);
}

bool NxEncoderJpeg::EncodeToFile(const std::string& path) {
    if (!CheckParameters())
        return false;
    std::unique_ptr<NxEncoderJpegBuild> encoder(CreateEncoder());
    return encoder && encoder->EncodeToFile(path);
}
