#pragma once

#include <cstdint>

namespace Orvane::DataModule::DataAdapterModule {

// The external DICOM access library numbers value representations its own way. These two
// mappings translate the dictionary's VR codes (DicomCodecModule::ValueRepresentation) to the
// library's numbers before a VR is handed to it, and back after it has answered one.
//
// The library has no number of its own for OF and for the "US or SS or OW" stand-in SW: OF goes
// out as the library's UN (and so comes back as UN), SW as its XS (and comes back as XS). Code 0
// and codes outside the dictionary go out as UN; library numbers the system does not know come
// back as code 0.
std::int32_t ToExternalVRCode(const std::int32_t& code);
std::int32_t FromExternalVRCode(const std::int32_t& number);

} // namespace Orvane::DataModule::DataAdapterModule
