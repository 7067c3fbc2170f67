#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// What a picture needs of one image of a DICOM file: the image pixel description of group 0028 and its
// pixel data. Zero or empty for what the file did not have.
struct DicomImageDescription {
    uint16_t columns = 0;
    uint16_t rows = 0;
    uint16_t samplesPerPixel = 0;
    uint16_t bitsAllocated = 0;
    uint16_t bitsStored = 0;
    uint16_t highBit = 0;
    uint16_t pixelRepresentation = 0;
    uint16_t planarConfiguration = 0;
    std::string photometricInterpretation; // at most 14 characters
    bool hasPixelData = false;
    // Allocated without clearing: every byte is read from the file or decoded into before it is used.
    std::unique_ptr<unsigned char[]> pixelData;
    size_t pixelDataLength = 0;

    void TakePixelData(std::unique_ptr<unsigned char[]> block, size_t length) {
        pixelData = std::move(block);
        pixelDataLength = length;
        hasPixelData = true;
    }

    // Size and sample layout known, and pixel data present when it is required.
    bool IsComplete(bool needPixels) const {
        return columns != 0 && rows != 0 && samplesPerPixel != 0 && bitsAllocated != 0 && bitsStored != 0 &&
               (!needPixels || hasPixelData);
    }
};
