#pragma once

#include <dcmtk/dcmdata/dcvr.h>

namespace DicomVendor {

// The library's VR numbers (DCMACC32_VR_*) for the toolkit's VRs and back. A toolkit VR without a
// number of its own (OF, OD, OL, UC, UR, UV, SV, OV and the internal ones) is UN; UN, and a number
// the library does not know, write as the toolkit's UN, XS as US and OX as OW.
int ToLibraryVR(DcmEVR vr);
DcmEVR ToToolkitVR(int vr);
// The two-letter name of a library VR; "??" for a number it does not know.
const char* LibraryVRName(int vr);

} // namespace DicomVendor
