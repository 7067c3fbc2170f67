// The binding of the DICOM access and network libraries found beside the program: bound once, with
// every entry point, and the VR numbers of the access library.
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"

#include "Dictionary/ValueRepresentation.h"
#include "Win32/DynamicLibrary.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvane::DataModule::DataAdapterModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;
using namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule;
namespace VR = ValueRepresentation;

TEST(LibraryBinding, AccessLibraryIsBoundOnceWithEveryEntryPoint) {
    // Only beside the program, not on the loader's search path: the second try finds it.
    EXPECT_EQ(Platform::Win32::LoadLibrary(EtiamDcmAcc32Wrapper::LibraryName), nullptr);
    ASSERT_TRUE(EnsureDcmAcc32Loaded());
    const std::uint64_t lookups = EtiamDcmAcc32Wrapper::Instance().GetLookupCount();
    EXPECT_GE(lookups, 120u);
    EXPECT_TRUE(EnsureDcmAcc32Loaded());
    EXPECT_TRUE(EnsureDcmAcc32Loaded());
    EXPECT_EQ(EtiamDcmAcc32Wrapper::Instance().GetLookupCount(), lookups);
    int bound = 0;
#define ORVANE_COUNT_BOUND(name) bound += DcmAcc32().name != nullptr ? 1 : 0;
    DCMACC32_EXPORTS(ORVANE_COUNT_BOUND)
#undef ORVANE_COUNT_BOUND
    EXPECT_EQ(bound, 120);
    // Probing loads a library of its own and leaves the binding as it is.
    EXPECT_TRUE(CanLoadDcmAcc32());
    EXPECT_TRUE(EtiamDcmAcc32Wrapper::Instance().IsBound());
}

TEST(LibraryBinding, NetworkLibraryBindsItsSwitchesTwice) {
    ASSERT_TRUE(EnsureDcmScu32Loaded());
    const std::uint64_t lookups = EtiamDcmScu32Wrapper::Instance().GetLookupCount();
    EXPECT_GE(lookups, 18u);
    EXPECT_TRUE(EnsureDcmScu32Loaded());
    EXPECT_EQ(EtiamDcmScu32Wrapper::Instance().GetLookupCount(), lookups);
    const DcmScu32Functions& library = DcmScu32();
    ASSERT_NE(library.etDcmSetVerbose, nullptr);
    EXPECT_EQ(library.etDcmSetVerbose2, library.etDcmSetVerbose);
    EXPECT_EQ(library.etDcmSetDebug2, library.etDcmSetDebug);
    ASSERT_NE(library.etDcmBwlmFreeRspList, nullptr);
    ASSERT_NE(library.etDcmGetErrorString, nullptr);
    EXPECT_STREQ(library.etDcmGetErrorString(0), "Success");
}

TEST(LibraryBinding, ValueRepresentationsTravelAsTheLibrarysNumbers) {
    const struct {
        std::int32_t code;
        std::int32_t number;
        std::int32_t back;
    } cases[] = {
        {VR::UL, 0, VR::UL},  {VR::UI, 1, VR::UI},       {VR::SQ, 10, VR::SQ}, {VR::OF, 29, VR::UN},
        {VR::SW, 28, VR::XS}, {VR::Unknown, 29, VR::UN}, {VR::OX, 20, VR::OX}, {VR::DT, 25, VR::DT},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(ToEtiamValueRepresentation(one.code), one.number) << one.code;
        EXPECT_EQ(FromEtiamValueRepresentation(one.number), one.back) << one.code;
    }
    EXPECT_EQ(FromEtiamValueRepresentation(26), VR::Unknown);
    EXPECT_EQ(FromEtiamValueRepresentation(30), VR::Unknown);
}

TEST(LibraryBinding, TheLibraryKeepsTheVRItIsGiven) {
    ASSERT_TRUE(EnsureDcmAcc32Loaded());
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode dataSet = library.dcAccAllocateDataSetNode();
    for (std::int32_t code = VR::AE; code < VR::Count; ++code) {
        DcAccNode node =
            library.dcAccInsertNodeWithGroupElement(dataSet, 0x0009, static_cast<uint16_t>(code), 0, 0);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(library.dcAccSetValueRep(node, ToEtiamValueRepresentation(code)), 1);
        EXPECT_EQ(library.dcAccGetValueRep(node), ToEtiamValueRepresentation(code)) << code;
    }
    EXPECT_EQ(library.dcAccCloseDataSet(dataSet), 1);
}

} // namespace
