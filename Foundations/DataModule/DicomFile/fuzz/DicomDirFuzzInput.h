#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// What the own DICOMDIR adapter does with a DICOMDIR of unknown origin (a disc or a USB key), on
// bytes from anywhere: the bytes become the DICOMDIR of the folder given, which is filled into a
// patient data set that refuses equal rows; the rows read are written as a DICOMDIR again and that
// one read back. Answers whether the first Fill read the bytes.
bool FuzzDicomDirInput(const std::uint8_t* data, std::size_t size, const std::string& folder);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
