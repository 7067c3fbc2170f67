#include "ExportGuard.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "DicomVendor/LibraryFault.h"

namespace DicomVendor {

namespace {

// Not derived from std::exception: only a catch of everything stops it.
struct UnknownFault {};

} // namespace

void FaultPoint(const char* point) {
    const char* armed = std::getenv(DICOM_LIBRARY_FAULT_VARIABLE);
    if (armed == nullptr || point == nullptr)
        return;
    const std::string name(point);
    if (name == armed)
        throw std::out_of_range("fault armed at " + name);
    if (name + "/other" == armed)
        throw UnknownFault();
}

} // namespace DicomVendor
