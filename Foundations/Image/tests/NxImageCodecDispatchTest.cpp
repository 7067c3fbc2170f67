/*
 * Checks how image calls are routed to a codec by file extension or by file content. The fixture
 * registers four fake PNG functions before each test and removes them afterwards. The fakes count
 * their calls and keep the flags and progress arguments in one global record, which the tests then
 * read to see which function was reached and with what. Their results have distinctive sizes, so
 * the geometry also shows which fake ran.
 */
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxImage.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

namespace {

// A stand-in PNG format that records what reaches it.
struct Calls {
    int load = 0;
    int save = 0;
    int readInfo = 0;
    int thumbnail = 0;
    unsigned flags = 0;
    NxImageProgressCallback progress = nullptr;
    void* progressData = nullptr;
};
// The codec entries are plain functions with no object behind them, so they report through this
// global. SetUp must reset it, or counts would carry over from the test before.
Calls calls;

bool FakeLoad(NxImage& image, const std::string&, NxImageProgressCallback progress, void* data,
              unsigned flags) {
    ++calls.load;
    calls.flags = flags;
    calls.progress = progress;
    calls.progressData = data;
    // The 3 by 2 size and the value 77 are what the tests look for to know that pixels came from
    // here.
    if (!image.Create(3, 2, 1, 8))
        return false;
    return image.Fill(77);
}

bool FakeSave(const NxBuffer2D&, const std::string& path, NxImageProgressCallback, void*, unsigned flags) {
    ++calls.save;
    calls.flags = flags;
    // Leaves a real file behind, so a missing file proves that the codec was not reached.
    OrvaneTest::WriteFile(path, "written");
    return true;
}

bool FakeReadInfo(NxBuffer2DInfo& info, const std::string&, unsigned flags) {
    ++calls.readInfo;
    calls.flags = flags;
    // Differs in every field from the 1 by 1, 8-bit unsigned description the header test starts
    // with, so a field left over from before would show.
    info = NxBuffer2DInfo(640, 480, 3, 16, false);
    return true;
}

bool FakeThumbnail(NxImage& image, const std::string&) {
    ++calls.thumbnail;
    return image.Create(1, 1, 1, 8);
}

class ImageCodecDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        calls = Calls();
        m_Operations.load = FakeLoad;
        m_Operations.save = FakeSave;
        m_Operations.readInfo = FakeReadInfo;
        m_Operations.loadThumbnail = FakeThumbnail;
        // The address of a fixture member goes in here, which is why TearDown clears the entry
        // before that member is destroyed.
        ASSERT_TRUE(NxImageCodecSetOperations(NxImageCodecId_PNG, &m_Operations));
    }
    void TearDown() override { NxImageCodecSetOperations(NxImageCodecId_PNG, nullptr); }

    // The length 8 is the full PNG signature; content detection is tested with these bytes under a
    // foreign extension.
    std::string PngBytes() const { return std::string("\x89PNG\r\n\x1a\n", 8) + "rest"; }

    OrvaneTest::ScopedTempDir m_Dir;
    NxImageCodecOperations m_Operations;
};

TEST_F(ImageCodecDispatch, SigningIsRefusedWithoutFlag0x10BeforeAnyFileIsCreated) {
    NxImage image;
    ASSERT_TRUE(image.Create(4, 4, 1, 16));
    image.isUnsigned = false;
    const std::string path = m_Dir.File("signed.png");

    EXPECT_FALSE(image.Save(path, 0));
    EXPECT_EQ(calls.save, 0);
    EXPECT_FALSE(OrvaneTest::FileExists(path));

    // Two bits are set so that the comparison below shows that neither is stripped on the way to
    // the codec.
    EXPECT_TRUE(image.Save(path, NxImageFlagAllowSigned | 8));
    EXPECT_EQ(calls.save, 1);
    EXPECT_EQ(calls.flags, NxImageFlagAllowSigned | 8u); // the codec's bits pass through
    EXPECT_TRUE(OrvaneTest::FileExists(path));
}

TEST_F(ImageCodecDispatch, SavePicksTheCodecByExtensionOnly) {
    NxImage image;
    ASSERT_TRUE(image.Create(4, 4, 1, 8));
    // The upper-case extension must match too, and the file need not exist for the question to be
    // answered.
    EXPECT_TRUE(image.CanSave(m_Dir.File("a.PNG")));
    EXPECT_TRUE(image.CanSave(m_Dir.File("a.jpg"))); // the format can save, though nothing is registered yet
    EXPECT_FALSE(image.CanSave(m_Dir.File("a.gif")));
    EXPECT_FALSE(image.CanSave(m_Dir.File("noextension")));

    EXPECT_FALSE(image.Save(m_Dir.File("a.gif"), 0));
    EXPECT_FALSE(image.Save(m_Dir.File("a.jpg"), 0)); // an entry without operations answers false
    EXPECT_FALSE(OrvaneTest::FileExists(m_Dir.File("a.jpg")));
    EXPECT_EQ(calls.save, 0);
    EXPECT_TRUE(image.Save(m_Dir.File("a.png"), 0));
}

TEST_F(ImageCodecDispatch, HeaderIsReadByExtensionOrByContent) {
    const std::string disguised = m_Dir.File("picture.dat");
    OrvaneTest::WriteFile(disguised, PngBytes());

    NxBuffer2DInfo info(1, 1, 1, 8, true);
    EXPECT_FALSE(info.ReadInfo(disguised, 0)); // no codec knows ".dat"
    EXPECT_EQ(info.width, 1);
    EXPECT_EQ(calls.readInfo, 0);

    ASSERT_TRUE(info.ReadInfo(disguised, NxImageFlagByContent | 0x100));
    EXPECT_EQ(info.width, 640);
    EXPECT_EQ(info.channels, 3u);
    EXPECT_FALSE(info.isUnsigned);
    EXPECT_EQ(calls.flags, NxImageFlagByContent | 0x100u);

    // The file x.png was never written: without the content flag the extension alone decides. With
    // the flag, a missing file or one byte of content is not enough, even under a .png name.
    EXPECT_TRUE(NxBuffer2DInfo::IsReadable(m_Dir.File("x.png"), 0));
    EXPECT_FALSE(NxBuffer2DInfo::IsReadable(m_Dir.File("missing.dat"), NxImageFlagByContent));
    OrvaneTest::WriteFile(m_Dir.File("one.png"), "x");
    EXPECT_FALSE(NxBuffer2DInfo::IsReadable(m_Dir.File("one.png"), NxImageFlagByContent));
}

// Its address is compared with what the codec received; the fakes do not call it.
bool GoOn(const NxBuffer2D*, int, void*) {
    return true;
}

TEST_F(ImageCodecDispatch, ImageLoadsThroughTheCodecAndReadInfoLoadsTheWholeImage) {
    int token = 0;
    NxImage image;
    // No a.png exists on disk, so success here shows that choosing by extension leaves opening the
    // file to the codec.
    ASSERT_TRUE(image.Load(m_Dir.File("a.png"), GoOn, &token, 0x40));
    EXPECT_EQ(calls.progress, &GoOn);
    EXPECT_EQ(calls.progressData, &token);
    EXPECT_EQ(calls.flags, 0x40u);
    EXPECT_TRUE(image.IsFilledWith(77));

    NxImage described;
    // On an image, ReadInfo goes through load: the load count rises to 2, readInfo stays at 0, and
    // the width is 3 rather than 640.
    ASSERT_TRUE(described.ReadInfo(m_Dir.File("b.png"), 0));
    EXPECT_EQ(calls.load, 2);
    EXPECT_EQ(calls.readInfo, 0);
    EXPECT_TRUE(described.IsValid());
    EXPECT_EQ(described.width, 3);

    ASSERT_TRUE(described.Load(m_Dir.File("c.png"), nullptr, nullptr, NxImageFlagThumbnailOnly));
    EXPECT_EQ(calls.thumbnail, 1);
    EXPECT_EQ(described.width, 1);
}

TEST_F(ImageCodecDispatch, ImageWithoutASuitableCodecStaysAsItWas) {
    NxImage image;
    ASSERT_TRUE(image.Create(5, 5, 1, 8));
    image.Fill(3);
    // Four ways to find no usable codec: unknown extension, unreadable content, an entry without
    // operations, and an empty path. Each must fail before the 5 by 5 image or its pixels change.
    EXPECT_FALSE(image.Load(m_Dir.File("a.gif"), nullptr, nullptr, 0));
    EXPECT_FALSE(image.Load(m_Dir.File("missing.png"), nullptr, nullptr, NxImageFlagByContent));
    EXPECT_FALSE(image.Load(m_Dir.File("a.jpg"), nullptr, nullptr, 0));
    EXPECT_FALSE(image.Load("", nullptr, nullptr, 0));
    EXPECT_EQ(calls.load, 0);
    EXPECT_EQ(image.width, 5);
    EXPECT_TRUE(image.IsFilledWith(3));
}

} // namespace
