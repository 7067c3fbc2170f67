// Memory the headers' reads of a volume's opening cannot have, made to fail on purpose (AllocationFaults:
// the nth allocation of a thread, or every allocation of the threads but the test's), as an allocation
// fails under an address-space limit. A failed allocation ends the read it meets, never the program, and
// the opening that needed it is told as that lack.
#include "AllocationFaults.h"
#include "DataSources/DataSourcesServices.h"
#include "DataSources/DicomReader.h"
#include "DataSources/IOFSWrapper.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "PhantomVolume.h"
#include "ScopedTempDir.h"
#include "Volume/VolumeParallel.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

using OrvaneTest::FailingAllocation;
using OrvaneTest::OtherThreadsFail;

namespace {

class HeaderReadMemory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter());
    }

    // A phantom's series of that many slices in the folder; its first file.
    std::string Series(const std::string& folder, int slices) {
        std::filesystem::create_directories(m_Dir.File(folder));
        const std::vector<std::string> files =
            PhantomVolume(16, 12, slices).WriteCtSeries(m_Dir.File(folder) + "/ct", nullptr);
        EXPECT_EQ(files.size(), static_cast<std::size_t>(slices));
        return files.empty() ? std::string() : files.front();
    }

    OrvaneTest::ScopedTempDir m_Dir;
};

// Every allocation of a slice's header read failing in turn, from the first to the last the read makes:
// each read fails (false, or std::bad_alloc), or reads the header whole, and the next read of the same
// file reads it whole. A failed allocation had freed the element being stored twice (the set's entry
// that could not be made deleted it, then its owner), which ended the program on a header worker.
TEST_F(HeaderReadMemory, EachAllocationOfAHeadersReadThatFailsEndsThatReadAloneAndTheNextReadsTheHeaderWhole) {
    const std::string file = Series("slices", 1);
    ASSERT_FALSE(file.empty());
    IOWrapper::DicomReader whole;
    ASSERT_TRUE(whole.LoadHeader(file));
    const std::string series = whole.GetSeriesInstanceUid(), patient = whole.GetPatientId();
    ASSERT_FALSE(series.empty());
    long failures = 0;
    for (long nth = 0;; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth) + " failed");
        IOWrapper::DicomReader reader;
        bool read = false;
        {
            const FailingAllocation failing(nth);
            try {
                read = reader.LoadHeader(file);
            } catch (const std::bad_alloc&) {
                read = false;
            }
            if (!failing.Failed())
                break;
        }
        ++failures;
        // A read that answers true read it all: a failure is no header of other values.
        if (read) {
            EXPECT_EQ(reader.GetSeriesInstanceUid(), series);
            EXPECT_EQ(reader.GetPatientId(), patient);
        }
        IOWrapper::DicomReader again;
        ASSERT_TRUE(again.LoadHeader(file));
        EXPECT_EQ(again.GetSeriesInstanceUid(), series);
    }
    EXPECT_GT(failures, 0) << "no allocation of the read was made to fail";
}

// Shows nothing: counts what the opening tells it.
class CountingWait : public DataSources::IHeaderReadWait {
public:
    bool Waiting(int, int, std::chrono::milliseconds) override {
        ++waits;
        return true;
    }
    void Ended() override { ++ends; }
    std::atomic<int> waits{0};
    std::atomic<int> ends{0};
};

// A folder of a series whose headers are read on the worker threads while the opening waits (the
// program's way), none of which may have memory: the opening ends without a volume, told as the memory
// it could not have with what the process may still take, its wait ended, and nothing written in the
// folder. What the reading thread threw had ended the program.
TEST_F(HeaderReadMemory, AnOpeningWhoseHeaderReadsCannotHaveMemoryEndsWithoutAVolumeToldAsThatLack) {
    const std::string first = Series("patient", 24);
    ASSERT_FALSE(first.empty());
    const std::string folder = std::filesystem::path(first).parent_path().string();
    // The worker threads are there before their memory fails.
    VolumeParallel::For(64, [](int, int) {});
    const auto listing = [&folder] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = listing();
    CountingWait wait;
    const Orvane::ServiceToken waitInstalled = DataSources::Services::HeaderReadWait().Install(&wait);
    {
        std::unique_ptr<IOWrapper::IOFSWrapper> source;
        {
            const OtherThreadsFail failing;
            source = std::make_unique<IOWrapper::IOFSWrapper>(wxFileName(wxString::FromUTF8(first)), "Lumetra",
                                                              "3.5.7.0");
        }
        EXPECT_TRUE(source->GetVolumeUID().empty());
        EXPECT_TRUE(source->OpeningLackedMemory());
        const std::string told(source->GetErrorText().utf8_str());
        EXPECT_EQ(told.rfind("not enough memory for this volume: ", 0), 0u) << told;
        EXPECT_NE(told.find(" MB free"), std::string::npos) << told;
        EXPECT_EQ(wait.ends.load(), 1) << "the wait was not ended";
        source->ForgetFailedOpening();
    }
    EXPECT_EQ(listing(), before) << "the opening wrote into the folder";
}

} // namespace
