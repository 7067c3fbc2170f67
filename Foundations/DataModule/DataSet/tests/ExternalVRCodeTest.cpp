#include <gtest/gtest.h>

#include <cstdint>

#include "DataSet/ExternalVRCode.h"
#include "Dictionary/ValueRepresentation.h"

using namespace Orvane::DataModule::DataAdapterModule;
namespace VR = DicomCodecModule::ValueRepresentation;

TEST(ExternalVRCodes, EachSystemCodeHasTheLibraryNumberOfItsVR) {
    // System code 0 to 30 (Unknown, AE ... SW) and the library's number for each.
    const std::int32_t numbers[VR::Count] = {29, 4, 17, 5,  2,  11, 16, 25, 23, 19, 8, 6,  13, 9,  29, 22,
                                             15, 7, 18, 10, 21, 14, 12, 1,  0,  29, 3, 24, 28, 20, 28};
    for (std::int32_t code = 0; code < VR::Count; ++code) {
        EXPECT_EQ(ToExternalVRCode(code), numbers[code]) << VR::ToString(code);
    }
}

TEST(ExternalVRCodes, CodesWithoutANumberOfTheirOwnGoOutAsUN) {
    for (std::int32_t code :
         {static_cast<std::int32_t>(VR::OF), static_cast<std::int32_t>(VR::UN), 0, 31, -1}) {
        EXPECT_EQ(ToExternalVRCode(code), 29) << code;
    }
    EXPECT_EQ(ToExternalVRCode(VR::SW), ToExternalVRCode(VR::XS));
}

TEST(ExternalVRCodes, NumbersTheSystemDoesNotKnowComeBackAsCodeZero) {
    for (std::int32_t number : {26, 27, 30, -1, 1000}) {
        EXPECT_EQ(FromExternalVRCode(number), VR::Unknown) << number;
    }
    EXPECT_EQ(FromExternalVRCode(29), VR::UN);
    EXPECT_EQ(FromExternalVRCode(28), VR::XS);
}

TEST(ExternalVRCodes, EveryOtherCodeComesBackAsItself) {
    for (std::int32_t code = 1; code < VR::Count; ++code) {
        if (code == VR::OF || code == VR::SW) {
            continue;
        }
        EXPECT_EQ(FromExternalVRCode(ToExternalVRCode(code)), code) << VR::ToString(code);
    }
    EXPECT_EQ(FromExternalVRCode(ToExternalVRCode(VR::OF)), VR::UN);
    EXPECT_EQ(FromExternalVRCode(ToExternalVRCode(VR::SW)), VR::XS);
}
