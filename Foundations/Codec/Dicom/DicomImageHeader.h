#pragma once

#include "Dicom/DicomImageDescription.h"

#include <string>

// The result of one parse of a DICOM file: its transfer syntax, its image and the first icon image.
struct DicomImageHeader {
    std::string transferSyntax; // at most 63 bytes; empty without (0002,0010)
    DicomImageDescription image;
    DicomImageDescription icon;
};

class DicomByteSource;

// Walks the data set once, from the start of `source`, keeping the transfer syntax, group 0028, the pixel
// data (with `keepPixels`) and the first Icon Image Sequence item (its pixels with `keepIconPixels`).
// Every length in the file is checked against what remains: a value that claims more ends the walk.
// True when the image, or failing that the icon, is complete.
bool ParseDicomImage(DicomByteSource& source, DicomImageHeader& header, bool keepPixels, bool keepIconPixels);
