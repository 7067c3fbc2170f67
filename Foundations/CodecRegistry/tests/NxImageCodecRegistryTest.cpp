/*
 * Exercises the registry through its public functions: choice by extension, by content and by id,
 * the descriptions of each format, and the signature probe by itself. The content and probe tests
 * write small files into a scoped temporary directory, while the others use paths as plain text
 * and need no file. Codecs are shared objects, so the content test can compare pointers. No test
 * installs operations, which lets the refusals of an unregistered format be checked.
 */
#include "CodecRegistry/NxImageCodecRegistry.h"

#include "ScopedTempDir.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Counts directory entries, including "." and ".." and the descriptor opendir itself holds. The
// number is therefore higher than the count of open files, and only the difference between two
// calls has a meaning.
int OpenDescriptorCount() {
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    while (dir != nullptr && readdir(dir) != nullptr)
        ++count;
    if (dir != nullptr)
        closedir(dir);
    return count;
}

// Builds the string byte by byte, so zeros inside a header are kept; a literal passed as a C
// string would end at the first one. Taking int allows values such as 0xFF without a narrowing
// error.
std::string Bytes(std::initializer_list<int> values) {
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

TEST(CodecRegistry, PicksTheCodecByTheTextAfterTheLastDot) {
    struct Case {
        const char* path;
        int id;
    };
    // Covers upper case, several dots, a dot only in a directory name, no dot, a dot with nothing
    // after it, and an extension that no format lists.
    const Case cases[] = {
        {"C:\\scans\\IMAGE.JPG", NxImageCodecId_JPEG},
        {"/data/scan.Tiff", NxImageCodecId_TIFF},
        {"a.b.jpeg", NxImageCodecId_JPEG},
        {"x.jpe", NxImageCodecId_JPEG},
        {"C:\\my.dir\\picture", NxImageCodecId_Unknown},
        {"picture", NxImageCodecId_Unknown},
        {"trailing.", NxImageCodecId_Unknown},
        {"p.sensa", NxImageCodecId_DICOM},
        {"p.MIVROT", NxImageCodecId_DICOM},
        {"p.jls", NxImageCodecId_JPEGLS},
        {"p.jp2", NxImageCodecId_JPEG2000},
        {"p.pam", NxImageCodecId_PNM},
        {"p.bmp", NxImageCodecId_BMP},
        {"p.png", NxImageCodecId_PNG},
        {"p.gif", NxImageCodecId_Unknown},
    };
    for (const Case& c : cases) {
        const NxImageCodec* codec = NxImageCodecFromFile(c.path, false);
        // An extension that is not recognised still gives a codec object; null is reserved for the
        // empty path here.
        ASSERT_NE(codec, nullptr) << c.path;
        EXPECT_EQ(codec->GetId(), c.id) << c.path;
        EXPECT_EQ(NxImageCodecIdFromExtension(c.path), c.id) << c.path;
    }
}

// The two layers differ on purpose of the caller: the codec lookup gives null, the id lookup turns
// that into the Unknown id.
TEST(CodecRegistry, EmptyPathPicksNothingInEitherMode) {
    EXPECT_EQ(NxImageCodecFromFile("", false), nullptr);
    EXPECT_EQ(NxImageCodecFromFile("", true), nullptr);
    EXPECT_EQ(NxImageCodecIdFromExtension(""), NxImageCodecId_Unknown);
    EXPECT_EQ(NxImageCodecIdFromContent(""), NxImageCodecId_Unknown);
}

TEST(CodecRegistry, PicksTheCodecByContentInTableOrderAndLeavesNoFileOpen) {
    OrvaneTest::ScopedTempDir dir;
    const std::string preamble(128, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        const NxImageCodec* expected; // null: nothing matches
    };
    // The first file also matches the shorter JPEG probe, so it passes only while JPEG-LS is tried
    // first. "nopreamble.bin" is 132 bytes long, enough for the DICOM probe to read, but has its
    // marker at 0 instead of 128. "pgm.jpg" shows that the name plays no part, and the last two
    // files are too short for any probe.
    const Case cases[] = {
        {"ls.bin", Bytes({0xFF, 0xD8, 0xFF, 0xF7, 0, 0}), NxImageCodecFromId(NxImageCodecId_JPEGLS)},
        {"jpeg.bin", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 0}), NxImageCodecFromId(NxImageCodecId_JPEG)},
        {"dicom.bin", preamble + "DICM" + Bytes({2, 0}), NxImageCodecFromId(NxImageCodecId_DICOM)},
        {"nopreamble.bin", "DICM" + preamble, nullptr},
        {"jp2.bin", Bytes({0, 0, 0, 0x0C, 0x6A, 0x50, 0x20, 0x20, 0x0D}),
         NxImageCodecFromId(NxImageCodecId_JPEG2000)},
        {"j2k.bin", Bytes({0xFF, 0x4F, 0xFF, 0x51, 0}), NxImageCodecFromId(NxImageCodecId_JPEG2000)},
        {"tiff.bin", Bytes({0x4D, 0x4D, 0x00, 0x2A, 0, 0, 0, 8}), NxImageCodecFromId(NxImageCodecId_TIFF)},
        {"pgm.jpg", "P5\n1 1\n255\n\x7f", NxImageCodecFromId(NxImageCodecId_PNM)},
        {"one.bin", std::string(1, '\xFF'), nullptr},
        {"empty.bin", "", nullptr},
    };
    // Taken before the first lookup and compared after the last, so a file left open by a match, a
    // miss or a failed open would show up.
    const int before = OpenDescriptorCount();
    for (const Case& c : cases) {
        const std::string path = dir.File(c.name);
        OrvaneTest::WriteFile(path, c.bytes);
        EXPECT_EQ(NxImageCodecFromFile(path, true), c.expected) << c.name;
        const int id = c.expected != nullptr ? c.expected->GetId() : NxImageCodecId_Unknown;
        EXPECT_EQ(NxImageCodecIdFromContent(path), id) << c.name;
    }
    // The extension would select JPEG, but content mode does not fall back to the name when the
    // file cannot be opened.
    EXPECT_EQ(NxImageCodecFromFile(dir.File("missing.jpg"), true), nullptr);
    EXPECT_EQ(OpenDescriptorCount(), before);
}

TEST(CodecRegistry, UnknownIdsFallBackToTheCodecThatCanDoNothing) {
    // The fall-back's own id, one above the range and a negative one all take the same path.
    for (int id : {8, 42, -1}) {
        const NxImageCodec* codec = NxImageCodecFromId(id);
        ASSERT_NE(codec, nullptr);
        EXPECT_EQ(codec->GetId(), NxImageCodecId_Unknown);
        EXPECT_STREQ(NxImageCodecGetName(id), "Unknown");
        EXPECT_EQ(NxImageCodecGetCapabilities(id), 0u);
        EXPECT_FALSE(codec->CanLoad());
        EXPECT_FALSE(codec->CanSave());
        EXPECT_EQ(NxImageCodecGetExtensionCount(id), 0u);
        EXPECT_STREQ(NxImageCodecGetExtension(id, 0), "");
        // The fall-back codec does not override GetSignatures, so this is the base class default.
        EXPECT_EQ(codec->GetSignatures(), nullptr);
        EXPECT_FALSE(codec->HasThumbnail("a.dcm"));
    }
}

TEST(CodecRegistry, EveryFormatHasItsNameExtensionsAndFullCapabilities) {
    struct Case {
        int id;
        const char* name;
        unsigned extensionCount;
        const char* firstExtension;
    };
    // Ordered by id, which is not the lookup order of the table.
    const Case cases[] = {
        {0, "JPEG", 3, "jpg"}, {1, "JPEG2000", 2, "j2k"}, {2, "TIFF", 2, "tif"}, {3, "PNG", 1, "png"},
        {4, "BMP", 1, "bmp"},  {5, "DICOM", 11, "dcm"},   {6, "PNM", 5, "pnm"},  {7, "JpegLS", 1, "jls"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NxImageCodecFromId(c.id)->GetId(), c.id);
        EXPECT_STREQ(NxImageCodecGetName(c.id), c.name);
        // 7 is the format, load and save bits together: 1 + 2 + 4.
        EXPECT_EQ(NxImageCodecGetCapabilities(c.id), 7u);
        EXPECT_EQ(NxImageCodecGetExtensionCount(c.id), c.extensionCount);
        EXPECT_STREQ(NxImageCodecGetExtension(c.id, 0), c.firstExtension);
        // One past the last entry, where the list holds its null terminator, must read as an empty
        // string.
        EXPECT_STREQ(NxImageCodecGetExtension(c.id, c.extensionCount), "");
    }
    EXPECT_STREQ(NxImageCodecGetExtension(0, 2), "jpe");
    EXPECT_STREQ(NxImageCodecGetExtension(5, 10), "mivu");
}

TEST(CodecRegistry, FormatWithoutRegisteredOperationsAnswersFalse) {
    const NxImageCodec* jpeg = NxImageCodecFromId(NxImageCodecId_JPEG);
    EXPECT_FALSE(jpeg->HasThumbnail("a.jpg"));
    // Refused because the fall-back codec is not in the table, although its id is a named one.
    EXPECT_FALSE(NxImageCodecSetOperations(NxImageCodecId_Unknown, nullptr));
    EXPECT_FALSE(NxImageCodecSetOperations(42, nullptr));
}

TEST(CodecSignature, ProbeRestoresThePositionAndRefusesShortFilesAndEmptyProbes) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("probe.bin");
    // Six bytes: the probe at 2 reads "ABCD" up to the end, while the one at 3 gets just "BCD",
    // three of its four bytes.
    OrvaneTest::WriteFile(path, "xxABCD");
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    const unsigned char abcd[] = {'A', 'B', 'C', 'D'};
    const NxImageCodecSignature atTwo{2, 4, abcd};
    const NxImageCodecSignature atThree{3, 4, abcd};
    const NxImageCodecSignature empty{0, 0, abcd};
    const NxImageCodecSignature noBytes{0, 4, nullptr};
    // From position 0 this asks for position -1, so the seek itself fails.
    const NxImageCodecSignature beforeStart{-1, 1, abcd};

    EXPECT_TRUE(NxImageCodecSignatureMatches(&atTwo, file));
    // Checked after a hit and again after a miss, as the next probe starts from wherever this one
    // leaves the file.
    EXPECT_EQ(std::ftell(file), 0);
    EXPECT_FALSE(NxImageCodecSignatureMatches(&atThree, file));
    EXPECT_EQ(std::ftell(file), 0);
    EXPECT_FALSE(NxImageCodecSignatureMatches(&empty, file));
    EXPECT_FALSE(NxImageCodecSignatureMatches(&noBytes, file));
    EXPECT_FALSE(NxImageCodecSignatureMatches(&beforeStart, file));
    EXPECT_FALSE(NxImageCodecSignatureMatches(nullptr, file));
    EXPECT_FALSE(NxImageCodecSignatureMatches(&atTwo, nullptr));
    EXPECT_EQ(std::ftell(file), 0);
    // A probe after a short read still works: the end-of-file state does not stick.
    EXPECT_TRUE(NxImageCodecSignatureMatches(&atTwo, file));
    std::fclose(file);
}

} // namespace
