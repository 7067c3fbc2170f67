/*
 * Checks that files are opened by UTF-8 path and mode, and that refusals differ by cause. An empty
 * or null argument gives null and leaves errno as it was, while malformed UTF-8 gives null with
 * ENOENT, as a missing file does. The readability check and the conversion to UTF-16 are held to
 * the same rules on the same names.
 */
#include "FileUtils/FileOpenUTF8.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

TEST(FileOpenUtf8, EmptyPathOrModeOpensNothingWithoutTouchingErrno) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("a.txt");
    OrvaneTest::WriteFile(path, "a");
    // A value no call here would set by itself; it has to survive all five refusals below.
    errno = 1234;
    EXPECT_EQ(FileOpenUTF8(std::string(), std::string("rb")), nullptr);
    EXPECT_EQ(FileOpenUTF8(path, std::string()), nullptr);
    EXPECT_EQ(FileOpenUTF8(static_cast<const char*>(nullptr), "rb"), nullptr);
    EXPECT_EQ(FileOpenUTF8(path.c_str(), nullptr), nullptr);
    EXPECT_EQ(FileOpenUTF8("", "rb"), nullptr);
    EXPECT_EQ(errno, 1234);
}

TEST(FileOpenUtf8, MalformedUtf8PathOpensNothingAndReportsNoSuchFile) {
    OrvaneTest::ScopedTempDir dir;
    // Each of these names exists on disk byte for byte, so only the validation can refuse it.
    const std::string names[] = {
        "bad\xFF.jpg",          // not UTF-8 at all
        "latin1-\xE9t\xE9.jpg", // ISO 8859-1 text
        "over\xC0\xAF.jpg",     // overlong '/'
        "cut\xE2\x82",          // truncated sequence at the end
        "surrogate\xED\xA0\x80.jpg",
    };
    for (const std::string& name : names) {
        const std::string path = dir.File(name);
        OrvaneTest::WriteFile(path, "data");
        // Reset for each name, so that ENOENT left by the previous one cannot pass for this one's.
        errno = 0;
        EXPECT_EQ(FileOpenUTF8(path, "rb"), nullptr) << name;
        EXPECT_EQ(errno, ENOENT) << name;
        EXPECT_FALSE(FileIsReadableUTF8(path)) << name;
        EXPECT_TRUE(Utf8ToWide(path).empty()) << name;
    }
    // A mode that is not UTF-8 is refused the same way, on a file that exists.
    const std::string path = dir.File("plain.jpg");
    OrvaneTest::WriteFile(path, "data");
    errno = 0;
    EXPECT_EQ(FileOpenUTF8(path, "r\xFF"), nullptr);
    EXPECT_EQ(errno, ENOENT);
}

TEST(FileOpenUtf8, OpensCyrillicAndCjkPathsForWritingAndReading) {
    OrvaneTest::ScopedTempDir dir;
    const std::string folder = dir.File("Пациент 患者");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string path = folder + "/снимок.jpg";
    FILE* out = FileOpenUTF8(path, "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("abc", out);
    std::fclose(out);
    EXPECT_TRUE(FileIsReadableUTF8(path));
    EXPECT_EQ(OrvaneTest::ReadFile(path), "abc");
    EXPECT_EQ(Utf8ToWide("снимок"), u"снимок");
    // U+1F600 lies beyond the 16-bit range, so its four UTF-8 bytes must become a surrogate pair,
    // two char16_t units.
    EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
}

TEST(FileOpenUtf8, MissingFileIsNotReadableAndKeepsTheLibraryErrno) {
    OrvaneTest::ScopedTempDir dir;
    errno = 0;
    EXPECT_EQ(FileOpenUTF8(dir.File("missing.bin"), "rb"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(FileIsReadableUTF8(dir.File("missing.bin")));
    EXPECT_FALSE(FileIsReadableUTF8(""));
    // Empty input converts to an empty result, the same answer malformed input gets, so the result
    // alone does not tell the two apart.
    EXPECT_TRUE(Utf8ToWide("").empty());
}

} // namespace
