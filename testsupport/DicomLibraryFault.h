#pragma once

#include <cstdlib>
#include <string>

#include "DicomVendor/LibraryFault.h"

namespace OrvaneTest {

// Arms a fault point of the DICOM libraries (DicomVendor/LibraryFault.h) for its lifetime. The
// libraries read the variable on the calling thread when they reach the point.
class ArmedLibraryFault {
public:
    explicit ArmedLibraryFault(const std::string& point) { setenv(DICOM_LIBRARY_FAULT_VARIABLE, point.c_str(), 1); }
    ~ArmedLibraryFault() { unsetenv(DICOM_LIBRARY_FAULT_VARIABLE); }
    ArmedLibraryFault(const ArmedLibraryFault&) = delete;
    ArmedLibraryFault& operator=(const ArmedLibraryFault&) = delete;
};

} // namespace OrvaneTest
