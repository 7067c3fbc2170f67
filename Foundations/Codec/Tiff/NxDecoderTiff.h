#pragma once

#include "Codec/NxDecoder.h"

#include <cstdint>
#include <string>

// Reads one page of a stripped TIFF file: 1, 3 or 4 samples per pixel (the fourth dropped), 8 or 16
// bits (6 for grey), grey, RGB and palette images, any compression libtiff decodes; JPEG-compressed
// pages through our own JPEG decoder. Kind 1 text holds the exact ImageDescription bytes.
class NxDecoderTiff : public NxDecoder {
public:
    explicit NxDecoderTiff(NxCodecProgress* progress);
    ~NxDecoderTiff() override;

    bool OpenMemory(const void* data, int size, bool headerOnly) override;
    bool OpenFile(const std::string& path, bool headerOnly) override;
    bool ReadHeader() override;
    int GetRowSize() override;
    bool StartDecode() override;
    bool ReadRow(int row, void* buffer, int size) override;
    const std::string& GetText(int kind) override;
    void SetText(const std::string& value, int kind) override;
    void Reset() override;
    int GetPageCount() override;
    int GetPageNumber() override;
    void SetPageCount(int count) override;
    void SetPageNumber(int number) override;

    class Handler;

private:
    bool Open(void* tif, bool headerOnly);

    std::string m_Bytes;
    Handler* m_Handler = nullptr;
    bool m_Invert = false;
    bool m_DropAlpha = false;
    bool m_Palette = false;
    const uint16_t* m_Red = nullptr;
    const uint16_t* m_Green = nullptr;
    const uint16_t* m_Blue = nullptr;
    bool m_SixBit = false;
    int m_PageTotal = 0;
    int m_PageNumber = 0;
};
