#pragma once

#include "Codec/NxDecoder.h"

#include <istream>

// Reads PBM, PGM and PPM in plain and raw form ("P1" to "P6") and PAM ("P7") of depth 1 or 3. Bitmaps
// become 8-bit grey rows (a set bit is black, 0), deeper files 8- to 16-bit samples. A file whose data
// ends before its last sample fails.
class NxDecoderPnm : public NxDecoder {
public:
    explicit NxDecoderPnm(NxCodecProgress* progress);
    ~NxDecoderPnm() override;

    bool OpenMemory(const void* data, int size, bool headerOnly) override;
    bool OpenFile(const std::string& path, bool headerOnly) override;
    bool ReadHeader() override;
    bool StartDecode() override;
    bool ReadRow(int row, void* buffer, int size) override;
    void Reset() override;

    // The format of the header (a PAM as P5 or P6), -1 before one was read.
    int GetFormat() const { return m_Format; }

private:
    bool DecodeStream(std::istream& stream, bool headerOnly);

    std::istream* m_Stream = nullptr;
    int m_Format = -1;
    int m_Kind = -1;
    bool m_Raw = false;
    int32_t m_RowBytes = 0;
};
