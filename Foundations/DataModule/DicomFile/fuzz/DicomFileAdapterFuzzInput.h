#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Everything the own DICOM file adapter does with a file of unknown origin, on bytes from anywhere:
// the bytes become a file in the folder given, which is filled into a patient data set, walked with
// every element decoded and looked up again, its first frames read, and rewritten beside it.
// Answers whether Fill read the file.
bool FuzzDicomFileAdapterInput(const std::uint8_t* data, std::size_t size, const std::string& folder);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
