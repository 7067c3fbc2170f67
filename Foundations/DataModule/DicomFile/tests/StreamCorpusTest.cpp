#include "DicomStreamFuzzInput.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool Replay(const std::string& path) {
    const std::string bytes = OrvaneTest::ReadFile(path);
    return FuzzDicomStreamInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The crafted files of testdata/dicom-stream-corpus (scripts/make-stream-corpus.py): "ok-*" read,
// the others are refused; none reads outside its bytes (AddressSanitizer watches every replay).
TEST(DicomStreamCorpus, ReadsTheGoodFilesAndRefusesTheCraftedOnesSafely) {
    const std::string folder = OrvaneTest::TestDataDir() + "/dicom-stream-corpus";
    const std::vector<std::string> names = FilesIn(folder);
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names)
        EXPECT_EQ(Replay(folder + "/" + name), name.rfind("ok-", 0) == 0) << name;
}

// The image codec's crafted files go through this reader too; whatever they are to it, it must
// stay inside them.
TEST(DicomStreamCorpus, ReplaysTheImageCodecsCorpusWithoutReadingOutsideIt) {
    const std::string folder = OrvaneTest::TestDataDir() + "/dicom-corpus";
    const std::vector<std::string> names = FilesIn(folder);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        Replay(folder + "/" + name);
}

} // namespace
