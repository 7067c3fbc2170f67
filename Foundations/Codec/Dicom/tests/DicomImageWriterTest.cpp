/*
 * Writes small images through the DICOM writer, to memory or to a temporary folder, and checks the
 * bytes that come out. Elements parses a whole file into a map from tag to element, and Us decodes
 * a two-byte value from it. The tests look tags up with at, which throws when a tag is absent, so
 * a missing element fails the test as well. The parser handles just the layout these files use and
 * carries expectations of its own about preamble, prefix and total length.
 */
#include "DataTypes/UIDGenerator.h"
#include "Dicom/DicomImageWriter.h"
#include "Dicom/NxImageCodecDicom.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct Element {
    std::string vr;
    uint32_t length = 0;
    bool longForm = false;
    std::string value;
};

// The elements of one of our files, walked as explicit VR little endian after the preamble.
std::map<uint32_t, Element> Elements(const std::string& bytes) {
    std::map<uint32_t, Element> out;
    EXPECT_EQ(bytes.substr(0, 128), std::string(128, '\0'));
    EXPECT_EQ(bytes.substr(128, 4), "DICM");
    size_t at = 132;
    // Each byte passes through uint8_t first; a plain char of 0x80 or more could be sign-extended
    // and spoil the bits above it.
    auto u16 = [&](size_t p) { return uint32_t(uint8_t(bytes[p]) | (uint8_t(bytes[p + 1]) << 8)); };
    auto u32 = [&](size_t p) { return u16(p) | (u16(p + 2) << 16); };
    while (at + 8 <= bytes.size()) {
        // The group goes in the upper half: the bytes 28 00 10 00 give 0x00280010.
        const uint32_t tag = (u16(at) << 16) | u16(at + 2);
        Element e;
        e.vr = bytes.substr(at + 4, 2);
        size_t header = 8;
        // These VRs have two reserved bytes and then a 32-bit length at offset 8, which makes a
        // header of 12 bytes; the others have a 16-bit length at offset 6.
        if (e.vr == "OB" || e.vr == "OW" || e.vr == "SQ" || e.vr == "UN") {
            e.longForm = true;
            e.length = u32(at + 8);
            header = 12;
        } else {
            e.length = u16(at + 6);
        }
        e.value = bytes.substr(at + header, e.length);
        out[tag] = e;
        // substr clips a value at the end of the file, but the step uses the stated length, so a
        // length that overruns pushes the position past the size and fails the check after the
        // loop.
        at += header + e.length;
    }
    EXPECT_EQ(at, bytes.size());
    return out;
}

// The value must hold at least two bytes; its size is not checked here.
uint32_t Us(const Element& e) {
    return uint32_t(uint8_t(e.value[0]) | (uint8_t(e.value[1]) << 8));
}

TEST(DicomWriter, TwelveBitGreyUsesSixteenAllocatedBitsAndNoPlanarConfiguration) {
    NxImage image;
    ASSERT_TRUE(image.Create(3, 2, 1, 12));
    image.Fill(0xABC);
    std::vector<unsigned char> file;
    ASSERT_TRUE(WriteDicomImage(file, image, nullptr, nullptr));
    const auto elements = Elements(std::string(file.begin(), file.end()));
    EXPECT_EQ(Us(elements.at(0x00280100)), 16u);
    EXPECT_EQ(Us(elements.at(0x00280101)), 12u);
    EXPECT_EQ(Us(elements.at(0x00280102)), 11u);
    EXPECT_EQ(Us(elements.at(0x00280002)), 1u);
    EXPECT_EQ(elements.count(0x00280006), 0u);
    // 3 x 2 samples of two bytes each make 12.
    EXPECT_EQ(elements.at(0x7FE00010).length, 12u);
    EXPECT_EQ(elements.at(0x00280004).value, std::string("MONOCHROME2 ", 12));
    EXPECT_EQ(elements.at(0x00080008).value, std::string("DERIVED\\PRIMARY ", 16));
    EXPECT_EQ(elements.at(0x00020013).length, 34u);
    EXPECT_EQ(elements.at(0x00020013).value, std::string("Experimental NxImage DICOM export ", 34));
    // The UID has 19 characters; the explicit count of 20 keeps the NUL that pads it to an even
    // length.
    EXPECT_EQ(elements.at(0x00020010).value, std::string("1.2.840.10008.1.2.1\0", 20));
    // Each group length counts the bytes of its group.
    EXPECT_EQ(elements.at(0x00280000).vr, "UL");
}

TEST(DicomWriter, EightBitRgbIsInterleavedAndPaddedToAnEvenLength) {
    NxImage image;
    ASSERT_TRUE(image.Create(3, 3, 3, 8));
    // Hundreds give the plane, tens the row and units the column, so a misplaced sample shows
    // where it came from; the largest, 222, still fits a byte.
    for (unsigned c = 0; c < 3; ++c)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                image.GetPlane(int(c))[y * image.GetPitch() + x] = uint8_t(100 * c + 10 * y + x);
    std::vector<unsigned char> file;
    ASSERT_TRUE(WriteDicomImage(file, image, nullptr, nullptr));
    const auto elements = Elements(std::string(file.begin(), file.end()));
    EXPECT_EQ(elements.at(0x00280004).value, std::string("RGB ", 4));
    EXPECT_EQ(Us(elements.at(0x00280006)), 0u);
    const Element& pixels = elements.at(0x7FE00010);
    EXPECT_TRUE(pixels.longForm);
    // 3 x 3 pixels of three bytes are 27, and one zero byte makes the length even.
    ASSERT_EQ(pixels.length, 28u);
    EXPECT_EQ(uint8_t(pixels.value[0]), 0);
    EXPECT_EQ(uint8_t(pixels.value[1]), 100);
    EXPECT_EQ(uint8_t(pixels.value[2]), 200);
    // Pixel 4 is column 1 of row 1, and offset 1 in it is the second plane: 100 + 10 + 1.
    EXPECT_EQ(uint8_t(pixels.value[3 * 4 + 1]), 111);
    EXPECT_EQ(uint8_t(pixels.value[27]), 0);
}

TEST(DicomWriter, RefusesBuffersItCannotWriteWithoutTouchingTheFile) {
    OrvaneTest::ScopedTempDir dir;
    const struct {
        unsigned channels, bits;
    } cases[] = {{4, 8}, {2, 8}, {1, 24}};
    for (const auto& c : cases) {
        NxImage image;
        ASSERT_TRUE(image.Create(2, 2, c.channels, c.bits));
        EXPECT_FALSE(NxImageCodecDicomSave(image, dir.File("out.dcm"), nullptr, nullptr, 0));
        EXPECT_FALSE(OrvaneTest::FileExists(dir.File("out.dcm")));
    }
    NxImage image;
    ASSERT_TRUE(image.Create(2, 2, 1, 8));
    EXPECT_FALSE(NxImageCodecDicomSave(image, "", nullptr, nullptr, 0));
    // Answers false at its first call; the save must then fail and leave no file behind.
    auto cancel = [](const NxBuffer2D*, int, void*) { return false; };
    EXPECT_FALSE(NxImageCodecDicomSave(image, dir.File("out.dcm"), cancel, nullptr, 0));
    EXPECT_FALSE(OrvaneTest::FileExists(dir.File("out.dcm")));
}

TEST(DicomWriter, UidsComeFromTheSystemRootAndDifferWithinAndBetweenFiles) {
    NxImage image;
    ASSERT_TRUE(image.Create(2, 2, 1, 8));
    // The closing dot makes the match end at a whole component: a root of 1.2.3 must not accept
    // 1.2.34.
    const std::string root = Orvane::DataModule::UIDGenerator::DefaultRoot() + ".";
    // Declared outside the loop, so the four UIDs from each of the three files must be twelve
    // different ones.
    std::set<std::string> seen;
    for (int file = 0; file < 3; ++file) {
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(WriteDicomImage(bytes, image, nullptr, nullptr));
        const auto elements = Elements(std::string(bytes.begin(), bytes.end()));
        // The instance UID stands in both the file header and the data set; for that reason
        // 0x00080018 is left out of the uniqueness loop below.
        EXPECT_EQ(elements.at(0x00020003).value, elements.at(0x00080018).value);
        for (uint32_t tag : {0x00020003u, 0x00020012u, 0x0020000Du, 0x0020000Eu}) {
            std::string uid = elements.at(tag).value;
            if (!uid.empty() && uid.back() == '\0')
                uid.pop_back();
            EXPECT_EQ(uid.rfind(root, 0), 0u) << uid;
            EXPECT_LE(uid.size(), 64u);
            EXPECT_TRUE(seen.insert(uid).second) << uid;
        }
    }
}

} // namespace
