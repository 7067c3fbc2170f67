// The crafted files of testdata/dicom-file-adapter-corpus (scripts/make-file-adapter-corpus.py)
// through the input routine of the adapter's fuzz target: "ok-*" fill, the others are refused, and
// none is read outside its bytes (AddressSanitizer watches every replay). The corpora of the stream
// and of the image codec's DICOM reader go through it too.
#include "DicomFileAdapterFuzzInput.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;
using namespace OrvaneTest;

bool Replay(const std::string& path, const std::string& folder) {
    const std::string bytes = ReadFile(path);
    return FuzzDicomFileAdapterInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                                     folder);
}

TEST(DicomFileAdapterCorpus, FillsTheGoodFilesAndRefusesTheCraftedOnesSafely) {
    const std::string corpus = TestDataDir() + "/dicom-file-adapter-corpus";
    const std::vector<std::string> names = FileNames(corpus);
    ASSERT_GE(names.size(), 8u);
    ScopedTempDir work;
    for (const std::string& name : names)
        EXPECT_EQ(Replay(corpus + "/" + name, work.Path()), name.rfind("ok-", 0) == 0) << name;
}

TEST(DicomFileAdapterCorpus, ReplaysTheOtherDicomCorporaWithoutReadingOutsideThem) {
    ScopedTempDir work;
    for (const char* folder : {"/dicom-stream-corpus", "/dicom-corpus"}) {
        const std::string corpus = TestDataDir() + folder;
        const std::vector<std::string> names = FileNames(corpus);
        ASSERT_FALSE(names.empty()) << folder;
        for (const std::string& name : names)
            Replay(corpus + "/" + name, work.Path());
    }
}

} // namespace
