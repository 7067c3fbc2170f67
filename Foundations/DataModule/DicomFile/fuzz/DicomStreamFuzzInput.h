#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Everything the data module does with a DICOM file it has just read, on bytes from anywhere: read
// them as a Part 10 file, convert every element through the own codec, read the first pixel
// frames and write the data set again. Answers whether the bytes read as a DICOM file.
bool FuzzDicomStreamInput(const std::uint8_t* data, std::size_t size);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
