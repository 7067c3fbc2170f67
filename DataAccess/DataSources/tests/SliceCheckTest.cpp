// The check of a volume's file that an export makes of each copied slice: a slice cut short anywhere
// (before its pixel data, inside them, inside a compressed frame) or with fewer frames than its header
// counts is told with the file and the cause, as the open tells it; a whole one, native or compressed, and
// a file whose header describes no frames pass.
#include "DataSources/SliceCheck.h"

#include "DataSources/IOFSWrapper.h"

#include "DicomDump.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A CT slice of 4 x 3 16-bit pixels (24 bytes of pixel data a frame), of `frames` frames when given.
std::string SliceDump(int frames = 0, int instance = 5) {
    std::string words;
    for (int i = 0; i < 12 * (frames > 0 ? frames : 1); ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "%s%04x", i == 0 ? "" : "\\", i);
        words += word;
    }
    return "(0008,0016) UI =CTImageStorage\n(0008,0018) UI [1.2.3.4." + std::to_string(instance) +
           "]\n(0008,0060) CS [CT]\n(0010,0020) LO [P1]\n(0020,000d) UI [1.2.3]\n(0020,000e) UI [9.8.7]\n"
           "(0020,0013) IS [" +
           std::to_string(instance) + "]\n(0028,0002) US 1\n(0028,0004) CS [MONOCHROME2]\n" +
           (frames > 0 ? "(0028,0008) IS [" + std::to_string(frames) + "]\n" : std::string()) +
           "(0028,0010) US 3\n(0028,0011) US 4\n(0028,0100) US 16\n(0028,0101) US 12\n(0028,0102) US 11\n"
           "(0028,0103) US 0\n(7fe0,0010) OW " +
           words + "\n";
}

// The file without its last `bytes` bytes.
void CutBy(const std::string& path, std::uintmax_t bytes) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - bytes);
}

class SliceCheck : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OrvaneTest::HaveTool("dump2dcm"))
            GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
        ASSERT_TRUE(Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter());
    }
    std::string Slice(const std::string& name, int frames = 0) {
        const std::string path = dir.File(name);
        EXPECT_TRUE(OrvaneTest::WriteDicomFromDump(path, SliceDump(frames)));
        return path;
    }
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(SliceCheck, ASliceCutShortAnywhereIsToldWithItsFileAndTheCauseAndAWholeOnePasses) {
    struct Case {
        const char* name;
        int frames;
        // The bytes cut off the file's end; none when 0.
        std::uintmax_t cut;
        // What the words say after the file's name; empty: the file passes.
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"a whole slice", 0, 0, {}},
        {"a whole slice of two frames", 2, 0, {}},
        {"cut inside its pixel data", 0, 10, {" are cut short: ", " lacks 10 of its 24 bytes"}},
        {"cut inside its second frame", 2, 4, {" are cut short: ", " lacks 4 of its 24 bytes"}},
        {"cut inside its first of two frames", 2, 30, {" are cut short: ", " lacks 6 of its 24 bytes"}},
        // The element's tag, VR, reserved bytes and length (12 bytes) with its value.
        {"cut before its pixel data", 0, 12 + 24, {" holds no pixel data"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Slice(std::string(c.name) + ".dcm", c.frames);
        if (c.cut > 0)
            CutBy(path, c.cut);
        const std::string why = IOWrapper::WhyNotWhole(path);
        if (c.said.empty()) {
            EXPECT_EQ(why, "");
            continue;
        }
        EXPECT_NE(why.find(path), std::string::npos) << why;
        for (const std::string& words : c.said)
            EXPECT_NE(why.find(words, why.find(path) + path.size()), std::string::npos) << why;
    }
    // A file cut inside its preamble is no DICOM file any more.
    const std::string preamble = Slice("preamble.dcm");
    std::filesystem::resize_file(preamble, 100);
    EXPECT_EQ(IOWrapper::WhyNotWhole(preamble),
              "The DICOM file " + preamble + " cannot be read: it is no DICOM file");
    // A file whose header describes no frames is no slice to judge.
    const std::string noImage = dir.File("no-image.dcm");
    ASSERT_TRUE(
        OrvaneTest::WriteDicomFromDump(noImage, "(0008,0016) UI =CTImageStorage\n(0008,0018) UI [1.2.3]\n"));
    EXPECT_EQ(IOWrapper::WhyNotWhole(noImage), "");
}

// A compressed slice (JPEG lossless, by DCMTK's dcmcjpeg) passes whole and is told cut inside its frame's
// fragment: the frame is not there.
TEST_F(SliceCheck, ACompressedSliceCutInsideItsFrameIsTold) {
    if (!OrvaneTest::HaveTool("dcmcjpeg"))
        GTEST_SKIP() << "dcmcjpeg (dcmtk) is not installed";
    const std::string native = Slice("native.dcm");
    const std::string compressed = dir.File("compressed.dcm");
    ASSERT_TRUE(OrvaneTest::RunTool({"dcmcjpeg", "+e1", native, compressed}).Succeeded());
    EXPECT_EQ(IOWrapper::WhyNotWhole(compressed), "");
    // The fragment's last bytes and the sequence's delimiter (8 bytes) go.
    CutBy(compressed, 8 + 6);
    const std::string why = IOWrapper::WhyNotWhole(compressed);
    EXPECT_EQ(why,
              "The pixel data of " + compressed + " are cut short: they hold 0 of its 1 compressed frames");
}

// A volume of three slices, one of them cut short on the disk after the volume opened (each in turn, the
// last the copy hands over among them): the copy of the volume (an export's) fails, told with that file
// of the volume and the cause, and leaves the key it was made on as it was, at every depth; the volume
// is left as it was. It had copied half a slice and called the copy done; a failure of the file handed
// over last had counted as none.
TEST_F(SliceCheck, ACopyOfAVolumeWhoseSliceWasCutShortSinceTheOpenFailsAndNamesTheFile) {
    for (int cutSlice = 1; cutSlice <= 3; ++cutSlice) {
        SCOPED_TRACE("slice " + std::to_string(cutSlice) + " cut");
        const std::string volume = dir.File("Patient " + std::to_string(cutSlice) + "/Volume");
        std::filesystem::create_directories(volume);
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(
                OrvaneTest::WriteDicomFromDump(volume + "/ct" + std::to_string(i) + ".dcm", SliceDump(0, i)));
        IOWrapper::IOFSWrapper source(wxFileName(wxString::FromUTF8(volume + "/ct1.dcm")), "V", "1");
        ASSERT_FALSE(source.GetVolumeUID().empty());
        const std::string cut = volume + "/ct" + std::to_string(cutSlice) + ".dcm";
        const std::uintmax_t size = std::filesystem::file_size(cut);
        CutBy(cut, 10);
        const std::string drive = dir.File("Key " + std::to_string(cutSlice));
        const std::string key = drive + "/Data";
        std::filesystem::create_directories(key);
        OrvaneTest::WriteFile(drive + "/notes.txt", "the key's own");
        const std::string treeBefore = OrvaneTest::FolderTree(drive);
        const auto filesBefore = OrvaneTest::StoredFilesBelow(drive);
        {
            IOWrapper::IOFSWrapper copy(source, wxFileName(wxString::FromUTF8(key + "/Volume")), 0);
            wxFileName copied;
            EXPECT_FALSE(copy.GetVolumeFileName(copied));
            EXPECT_EQ(copy.GetErrorCode(), IOWrapper::IOWrapperBase::SourceUnreadable);
            const std::string why(copy.GetErrorText().utf8_str());
            EXPECT_EQ(why.find("The pixel data of " + cut + " are cut short: "), 0u) << why;
            EXPECT_NE(why.find(" lacks 10 of its 24 bytes"), std::string::npos) << why;
        }
        // The whole key, at every depth, hidden folders and files included, as it was.
        EXPECT_EQ(OrvaneTest::FolderTree(drive), treeBefore);
        EXPECT_TRUE(OrvaneTest::StoredFilesBelow(drive) == filesBefore) << OrvaneTest::FolderTree(drive);
        EXPECT_EQ(std::filesystem::file_size(cut), size - 10) << "the volume's file was written";
    }
}

} // namespace
