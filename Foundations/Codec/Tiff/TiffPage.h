#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <tiffio.h>

// One image page of a TIFF file: its directory, its place among the pages and, when read, what the
// directory says about it.
class TiffPage {
public:
    bool ReadInfo(TIFF* tif);
    void Dump() const;

    uint16_t directory = 0;
    uint32_t frame = 0;
    uint32_t page = 0;
    uint32_t total = 0;
    bool thumbnail = false;
    bool infoRead = false;
    int32_t width = -1;
    int32_t height = -1;
    uint32_t bitsPerSample = 0;
    uint32_t samplesPerPixel = 0;
    uint32_t compression = 0;
    std::string commentText;
    std::string commentBytes;
    std::string fileName;
};

// Pages by their dense frame index, in directory order.
using TiffPageMap = std::map<uint32_t, TiffPage>;
