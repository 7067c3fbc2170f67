// Without the DICOM access and network libraries the factory makes none of their adapters, every
// binding tries again and fails, and the own back end reads on its own.
#include "VendorFallback.h"

#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "EtiamCodec/EtiamDcmScu32Wrapper.h"
#include "FileUtils/ExternalLibrary.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace VendorFallback;
using namespace OrvaneTest;

TEST(LibrariesAbsent, EveryEnsureTriesToLoadAgainAndFails) {
    ASSERT_FALSE(CanLoadDcmAcc32()) << "a DICOM access library was found";
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(EnsureDcmAcc32Loaded());
        EXPECT_FALSE(DicomServicesModule::EnsureDcmScu32Loaded());
    }
    EXPECT_EQ(EtiamDcmAcc32Wrapper::Instance().GetLookupCount(), 0u);
    EXPECT_EQ(DcmAcc32().dcAccOpenDataSetFile, nullptr);
}

TEST(LibrariesAbsent, TheFactoryMakesNoneOfTheirAdaptersAndTheOwnReads) {
    RegisterAdapters();
    ScopedTempDir folder;
    const std::string path = folder.File("ct.dcm");
    ASSERT_TRUE(WriteCtFile(path));
    for (DataAdapterType::Enum type : {DataAdapterType::EtiamFile, DataAdapterType::EtiamDir,
                                       DataAdapterType::EtiamWorkList, DataAdapterType::EtiamStore}) {
        EXPECT_FALSE(IsDataAdapterTypeAvailable(type)) << type;
    }
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::EtiamFile, path), nullptr);
    EXPECT_EQ(CreateDataAdapter(DataAdapterType::EtiamDir, folder.Path()), nullptr);
    EXPECT_TRUE(FillThrough(DataAdapterType::VantelFile, path));
    // Made by hand, the library's adapter answers false everywhere.
    EtiamFileDataAdapter vendor(path);
    EXPECT_FALSE(vendor.Initialize());
    EXPECT_FALSE(vendor.Open(DicomFileDataAdapter::OpenForReading, std::string()));
    EXPECT_TRUE(vendor.Close(nullptr));
}

} // namespace
