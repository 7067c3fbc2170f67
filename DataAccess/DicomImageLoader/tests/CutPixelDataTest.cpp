// Files that end inside their pixel data: a frame the file lacks bytes of is never shown, the load
// failing with a message naming the file and the bytes missing; the frames before the cut, and the
// same files whole, load to their samples.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"
#include "StreamTestBytes.h"

using namespace DicomImageLoader;

namespace {

constexpr unsigned Rows = 8;
constexpr unsigned Columns = 16;
constexpr std::size_t FrameBytes = Rows * Columns * 2;

std::uint16_t SampleAt(unsigned frame, unsigned x, unsigned y) {
    return std::uint16_t(frame * 1000 + y * 10 + x);
}

// A native secondary capture of 12-bit grey frames, Pixel Data its last element, without the last
// `cut` bytes of the file.
std::string NativeFile(unsigned frames, std::size_t cut) {
    const std::string sopClass = std::string("1.2.840.10008.5.1.4.1.1.7") + '\0';
    const std::string instance = "1.2.826.0.1.3680043.9.7433.6.1";
    const std::string syntax = std::string("1.2.840.10008.1.2.1") + '\0';
    StreamTest::Bytes meta;
    meta.Long(0x0002, 0x0001, "OB", 2).U16(0x0100);
    meta.Short(0x0002, 0x0002, "UI", std::uint32_t(sopClass.size())).Text(sopClass);
    meta.Short(0x0002, 0x0003, "UI", std::uint32_t(instance.size())).Text(instance);
    meta.Short(0x0002, 0x0010, "UI", std::uint32_t(syntax.size())).Text(syntax);
    StreamTest::Bytes file;
    file.Text(std::string(128, '\0') + "DICM").Short(0x0002, 0x0000, "UL", 4).U32(std::uint32_t(meta.size()));
    file.Text(meta.str());
    std::string count = std::to_string(frames);
    if (count.size() % 2 != 0)
        count += ' ';
    file.Short(0x0008, 0x0016, "UI", std::uint32_t(sopClass.size())).Text(sopClass);
    file.Short(0x0008, 0x0018, "UI", std::uint32_t(instance.size())).Text(instance);
    file.Short(0x0028, 0x0002, "US", 2).U16(1);
    file.Short(0x0028, 0x0004, "CS", 12).Text("MONOCHROME2 ");
    file.Short(0x0028, 0x0008, "IS", std::uint32_t(count.size())).Text(count);
    file.Short(0x0028, 0x0010, "US", 2).U16(Rows);
    file.Short(0x0028, 0x0011, "US", 2).U16(Columns);
    file.Short(0x0028, 0x0100, "US", 2).U16(16);
    file.Short(0x0028, 0x0101, "US", 2).U16(12);
    file.Short(0x0028, 0x0102, "US", 2).U16(11);
    file.Short(0x0028, 0x0103, "US", 2).U16(0);
    file.Long(0x7FE0, 0x0010, "OW", std::uint32_t(frames * FrameBytes));
    for (unsigned f = 0; f < frames; ++f)
        for (unsigned y = 0; y < Rows; ++y)
            for (unsigned x = 0; x < Columns; ++x)
                file.U16(SampleAt(f, x, y));
    return file.str().substr(0, file.size() - cut);
}

// Whether the image holds frame `frame`'s samples.
bool HoldsFrame(const NxImage& image, unsigned frame) {
    if (image.width != int(Columns) || image.height != int(Rows) || image.channels != 1)
        return false;
    for (unsigned y = 0; y < Rows; ++y)
        for (unsigned x = 0; x < Columns; ++x) {
            std::uint16_t sample = 0;
            std::memcpy(&sample, image.GetPlane(0) + std::ptrdiff_t(y) * image.GetPitch() + 2 * x, 2);
            if (sample != SampleAt(frame, x, y))
                return false;
        }
    return true;
}

// The frame counted from 0 as the reader does, told from 1 as a user counts it.
std::string CutMessage(const std::string& path, unsigned frame, std::size_t missing, std::size_t size) {
    return "The pixel data of " + path + " are cut short: frame " + std::to_string(frame + 1) + " lacks " +
           std::to_string(missing) + " of its " + std::to_string(size) + " bytes";
}

class CutPixelData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(CutPixelData, AFrameTheFileEndsInsideIsNotShownAndTheFramesBeforeItAre) {
    const struct {
        const char* name;
        unsigned frames;
        std::size_t cut;
        // The frame the file ends inside and how much of it is missing.
        unsigned cutFrame;
        std::size_t missing;
    } cases[] = {
        {"single frame", 1, 50, 0, 50},
        {"multi-frame cut in frame 2", 3, FrameBytes / 2, 2, FrameBytes / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string whole = dir.File(std::string(c.name) + ".dcm");
        const std::string cut = dir.File(std::string(c.name) + " cut.dcm");
        OrvaneTest::WriteFile(whole, NativeFile(c.frames, 0));
        OrvaneTest::WriteFile(cut, NativeFile(c.frames, c.cut));
        for (unsigned n = 0; n < c.frames; ++n) {
            SCOPED_TRACE("frame " + std::to_string(n));
            NxImage image;
            std::string failure;
            EXPECT_TRUE(LoadFile(whole, image, n, 0, false, nullptr, nullptr, ReadOneFrame, &failure))
                << failure;
            EXPECT_TRUE(HoldsFrame(image, n));
            const bool lacking = n == c.cutFrame;
            EXPECT_EQ(LoadFile(cut, image, n, 0, false, nullptr, nullptr, ReadOneFrame, &failure), !lacking);
            if (lacking) {
                EXPECT_EQ(failure, CutMessage(cut, n, c.missing, FrameBytes));
                EXPECT_FALSE(image.IsValid()) << "nothing to show";
            } else {
                EXPECT_TRUE(HoldsFrame(image, n));
            }
        }
        // The header alone still reads.
        DicomImageInfo info;
        EXPECT_TRUE(FillInfo(cut, 0, info));
        EXPECT_EQ(info.rows, int(Rows));
    }
}

// pydicom's MR file that lacks the last 62 of its 8192 pixel bytes, and its CT file cut at half; the
// whole files beside them load.
TEST_F(CutPixelData, PublicFilesCutShortAreRefusedAndTheirWholeCopiesLoad) {
    const OrvaneTest::ToolResult found =
        OrvaneTest::RunTool({"/usr/bin/python3", "-c",
                             "import os, pydicom; print(os.path.join(os.path.dirname(pydicom.__file__), "
                             "'data', 'test_files'), end='')"},
                            OrvaneTest::ToolErrors::Capture);
    if (!found.Succeeded())
        GTEST_SKIP() << "python3-pydicom is not installed";
    const std::string folder = found.output;
    // The file goes on after its pixel data: it is cut where half of them are read.
    const std::string ct = OrvaneTest::ReadFile(folder + "/CT_small.dcm");
    const std::size_t pixels = ct.find(std::string("\xE0\x7F\x10\x00OW\0\0", 8));
    ASSERT_NE(pixels, std::string::npos);
    const std::string halfCt = dir.File("CT_small half.dcm");
    OrvaneTest::WriteFile(halfCt, ct.substr(0, pixels + 12 + 32768 / 2));
    const struct {
        std::string cut;
        std::size_t missing;
        std::size_t size;
        std::string whole;
    } cases[] = {
        {folder + "/MR_truncated.dcm", 62, 8192, folder + "/MR_small.dcm"},
        {halfCt, 32768 / 2, 32768, folder + "/CT_small.dcm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        NxImage image;
        std::string failure;
        EXPECT_FALSE(LoadFile(c.cut, image, 0, 0, true, nullptr, nullptr, ReadOneFrame, &failure));
        EXPECT_EQ(failure, CutMessage(c.cut, 0, c.missing, c.size));
        EXPECT_FALSE(image.IsValid());
        EXPECT_TRUE(LoadFile(c.whole, image, 0, 0, true, nullptr, nullptr, ReadOneFrame, &failure))
            << failure;
        EXPECT_TRUE(image.IsValid());
    }
}

} // namespace
