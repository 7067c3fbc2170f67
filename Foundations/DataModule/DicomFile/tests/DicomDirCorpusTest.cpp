// The crafted DICOMDIRs of testdata/dicomdir-corpus (scripts/make-dicomdir-corpus.py) through the
// input routine of the DICOMDIR adapter's fuzz target: "ok-*" fill, the others are refused, and none
// is read outside its bytes or followed round for ever (AddressSanitizer and the time-out watch every
// replay). The DICOM files of the other corpora go through it too.
#include "DicomDirFuzzInput.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;
using namespace OrvaneTest;

bool Replay(const std::string& path, const std::string& folder) {
    const std::string bytes = ReadFile(path);
    return FuzzDicomDirInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), folder);
}

TEST(DicomDirCorpus, FillsTheGoodDirectoriesAndRefusesTheCraftedOnesSafely) {
    const std::string corpus = TestDataDir() + "/dicomdir-corpus";
    const std::vector<std::string> names = FileNames(corpus);
    ASSERT_GE(names.size(), 10u);
    ScopedTempDir work;
    for (const std::string& name : names)
        EXPECT_EQ(Replay(corpus + "/" + name, work.Path()), name.rfind("ok-", 0) == 0) << name;
}

TEST(DicomDirCorpus, ReplaysTheOtherDicomCorporaWithoutReadingOutsideThem) {
    ScopedTempDir work;
    for (const char* folder : {"/dicom-stream-corpus", "/dicom-file-adapter-corpus", "/dicom-corpus"}) {
        const std::string corpus = TestDataDir() + folder;
        const std::vector<std::string> names = FileNames(corpus);
        ASSERT_FALSE(names.empty()) << folder;
        for (const std::string& name : names)
            EXPECT_FALSE(Replay(corpus + "/" + name, work.Path()))
                << folder << "/" << name << ": no directory";
    }
}

} // namespace
