// A DICOM access library that lacks one of its entry points counts as absent for every operation,
// though it loads: the file adapter over it is made, its Fill fails, and a reader that falls back to
// the own back end reads the file.
#include "VendorFallback.h"

#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "FileUtils/ExternalLibrary.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace VendorFallback;
using namespace OrvaneTest;

TEST(LibraryLackingAnExport, EveryEnsureFailsAndBindsAgainUpToTheMissingEntryPoint) {
    ASSERT_TRUE(CanLoadDcmAcc32()) << "the library lacking an export is not beside the tests";
    EtiamDcmAcc32Wrapper& wrapper = EtiamDcmAcc32Wrapper::Instance();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::uint64_t before = wrapper.GetLookupCount();
        EXPECT_FALSE(EnsureDcmAcc32Loaded()) << attempt;
        // The look-ups stop at the missing entry point, the 117th of 120.
        EXPECT_EQ(wrapper.GetLookupCount() - before, 117u) << attempt;
        EXPECT_FALSE(wrapper.IsBound()) << attempt;
        EXPECT_EQ(DcmAcc32().dcAccDirGetImageType, nullptr);
        EXPECT_EQ(DcmAcc32().dcCreateDicomdir, nullptr);
    }
}

TEST(LibraryLackingAnExport, TheGalleryFallsBackFromTheLibrarysAdapterToTheOwn) {
    RegisterAdapters();
    ScopedTempDir folder;
    const std::string path = folder.File("ct.dcm");
    ASSERT_TRUE(WriteCtFile(path));
    EXPECT_TRUE(IsDataAdapterTypeAvailable(DataAdapterType::EtiamFile));
    // Probed as the gallery probes a file it shows.
    ASSERT_EQ(ProbeDataAdapterType(path), DataAdapterType::EtiamFile);
    std::unique_ptr<DataAdapter> vendor = CreateDataAdapter(DataAdapterType::EtiamFile, path);
    ASSERT_NE(vendor, nullptr);
    EXPECT_FALSE(FillThrough(DataAdapterType::EtiamFile, path));
    EXPECT_TRUE(FillThrough(DataAdapterType::VantelFile, path));
    // Nothing of the library's runs: not even the file test.
    EXPECT_FALSE(static_cast<EtiamFileDataAdapter&>(*vendor).IsDicomFile(true));
    EtiamDirDataAdapter directory(folder.Path());
    const std::int32_t noProfile = 4;
    EXPECT_FALSE(directory.WriteDirectory(&noProfile));
    EXPECT_FALSE(FileExists(folder.File("DICOMDIR")));
}

} // namespace
