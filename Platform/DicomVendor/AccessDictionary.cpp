// The exports on the toolkit's dictionary. The library numbers no attributes of its own: look-ups by
// element id find nothing.
#include <dcmtk/dcmdata/dctag.h>

#include <string>

#include "DicomVendor/DcmAcc32.h"
#include "Export.h"
#include "ExportGuard.h"
#include "LibraryVR.h"
#include "QuietToolkit.h"

using namespace DicomVendor;

// The answer is -1 for every id, and the guard's fallback is the same -1, so a caller cannot tell
// a fault from an id that is not found.
DICOM_VENDOR_EXPORT int dcFindElementIdType(int) {
    return Guarded(__func__, -1, [&]() -> int { return -1; });
}

// The three output pointers are never written, so whatever the caller had in them stays; only the
// result of 0 tells that nothing was found.
DICOM_VENDOR_EXPORT int dcFindElementIdInfo(int, uint16_t*, uint16_t*, int*) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

// The VR comes from the toolkit's dictionary by tag alone, with no data set involved, and is then
// translated to the library's own numbering.
DICOM_VENDOR_EXPORT int dcFindValueRepresentation(uint16_t group, uint16_t element) {
    return Guarded(__func__, DCMACC32_VR_UN, [&]() -> int {
        QuietToolkit();
        return ToLibraryVR(DcmTag(group, element).getEVR());
    });
}

DICOM_VENDOR_EXPORT const char* dcGetTagPrintableName(uint16_t group, uint16_t element) {
    return Guarded(__func__, nullptr, [&]() -> const char* {
        QuietToolkit();
        // Valid until the calling thread asks again.
        thread_local std::string name;
        // The text belongs to the temporary DcmTag, which is gone at the end of this statement, so
        // it has to be copied before its pointer can be returned.
        name = DcmTag(group, element).getTagName();
        return name.c_str();
    });
}

DICOM_VENDOR_EXPORT const char* dcGetVRPrintableName(int vr) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return LibraryVRName(vr); });
}

DICOM_VENDOR_EXPORT int dcGetTagElementId(uint16_t, uint16_t) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

// The path is ignored and no dictionary is loaded.
DICOM_VENDOR_EXPORT int dcSetPrivateDictionaryFile(const char*) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}

DICOM_VENDOR_EXPORT int dcTryToDecodeUNSequences(int) {
    return Guarded(__func__, 0, [&]() -> int { return 0; });
}
