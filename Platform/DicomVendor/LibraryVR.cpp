/*
 * Translates VR numbers through one table, searched from its first row in both directions. Each
 * look-up has a fixed answer for a value without a row, so callers get no error to handle.
 */
#include "LibraryVR.h"

#include "DicomVendor/DcmAcc32.h"

namespace DicomVendor {

namespace {

struct VRPair {
    int library;
    DcmEVR toolkit;
    const char* name;
};

// Ordered by library number; 26 and 27 are not used.
constexpr VRPair Pairs[] = {
    {DCMACC32_VR_UL, EVR_UL, "UL"}, {DCMACC32_VR_UI, EVR_UI, "UI"}, {DCMACC32_VR_CS, EVR_CS, "CS"},
    {DCMACC32_VR_US, EVR_US, "US"}, {DCMACC32_VR_AE, EVR_AE, "AE"}, {DCMACC32_VR_AT, EVR_AT, "AT"},
    {DCMACC32_VR_LO, EVR_LO, "LO"}, {DCMACC32_VR_SH, EVR_SH, "SH"}, {DCMACC32_VR_IS, EVR_IS, "IS"},
    {DCMACC32_VR_OB, EVR_OB, "OB"}, {DCMACC32_VR_SQ, EVR_SQ, "SQ"}, {DCMACC32_VR_DA, EVR_DA, "DA"},
    {DCMACC32_VR_TM, EVR_TM, "TM"}, {DCMACC32_VR_LT, EVR_LT, "LT"}, {DCMACC32_VR_ST, EVR_ST, "ST"},
    {DCMACC32_VR_PN, EVR_PN, "PN"}, {DCMACC32_VR_DS, EVR_DS, "DS"}, {DCMACC32_VR_AS, EVR_AS, "AS"},
    {DCMACC32_VR_SL, EVR_SL, "SL"}, {DCMACC32_VR_FD, EVR_FD, "FD"}, {DCMACC32_VR_OX, EVR_OW, "OX"},
    {DCMACC32_VR_SS, EVR_SS, "SS"}, {DCMACC32_VR_OW, EVR_OW, "OW"}, {DCMACC32_VR_FL, EVR_FL, "FL"},
    {DCMACC32_VR_UT, EVR_UT, "UT"}, {DCMACC32_VR_DT, EVR_DT, "DT"}, {DCMACC32_VR_XS, EVR_US, "XS"},
    {DCMACC32_VR_UN, EVR_UN, "UN"},
};

} // namespace

// The two internal VRs are answered before the search, since no row holds them.
int ToLibraryVR(DcmEVR vr) {
    switch (vr) {
    case EVR_ox:
        return DCMACC32_VR_OX;
    case EVR_xs:
        return DCMACC32_VR_XS;
    default:
        break;
    }
    // The OX and XS rows serve the way back only: the toolkit's OW and US are the library's OW and US.
    for (const VRPair& pair : Pairs) {
        // EVR_OW stands in the OX row and, further down, in the OW row: without this test the
        // search would stop at OX.
        if (pair.toolkit == vr && pair.library != DCMACC32_VR_OX && pair.library != DCMACC32_VR_XS)
            return pair.library;
    }
    return DCMACC32_VR_UN;
}

// Not a strict inverse of ToLibraryVR: DCMACC32_VR_XS becomes EVR_US, which goes back as
// DCMACC32_VR_US.
DcmEVR ToToolkitVR(int vr) {
    for (const VRPair& pair : Pairs) {
        if (pair.library == vr)
            return pair.toolkit;
    }
    return EVR_UN;
}

// Searches by library number, so OX and OW keep separate names though they share a toolkit VR.
const char* LibraryVRName(int vr) {
    for (const VRPair& pair : Pairs) {
        if (pair.library == vr)
            return pair.name;
    }
    return "??";
}

} // namespace DicomVendor
