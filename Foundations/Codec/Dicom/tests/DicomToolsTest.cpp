// Our DICOM files judged by readers that are not ours: DCMTK's dcmdump and dcmj2pnm, dicom3tools'
// dciodvfy and GDCM's gdcmconv.
#include "Dicom/NxImageCodecDicom.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

// Fills the image with a repeatable pattern cut to its bit depth. The different factors for
// column, row and plane help a swapped axis or plane show: x 2, y 1, plane 1 gives 106 + 29 + 777
// = 912, stored as 144 in 8 bits.
void Fill(NxImage& image) {
    const uint32_t mask = (uint32_t(1) << image.bits) - 1;
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint32_t v = uint32_t(x * 53 + y * 29 + int(c) * 777) & mask;
                unsigned char* row = image.GetPlane(int(c)) + y * image.GetPitch();
                // Deeper samples take two bytes; copying the first two of v yields its low half on
                // a little-endian host.
                if (image.GetStorageBits() == 8)
                    row[x] = uint8_t(v);
                else
                    std::memcpy(row + 2 * x, &v, 2);
            }
}

// A binary PGM or PPM of 8 or 16 bits as interleaved samples.
bool ReadNetpbm(const std::string& bytes, int& width, int& height, int& maxval, std::vector<uint32_t>& samples,
                int channels) {
    std::istringstream in(bytes);
    std::string magic;
    in >> magic >> width >> height >> maxval;
    // Exactly one whitespace byte separates the header from binary samples. Skipping whitespace in
    // general would also swallow samples that happen to have the value of a space or a newline.
    in.get();
    // The number of channels comes from the caller and is not compared with the magic number.
    const size_t count = size_t(width) * height * channels;
    samples.resize(count);
    // The text forms are accepted too; their samples are decimal numbers, parsed one by one.
    if (magic == "P2" || magic == "P3") {
        for (size_t i = 0; i < count; ++i)
            in >> samples[i];
        return bool(in);
    }
    // Netpbm stores samples in two bytes, high byte first, once the maximum exceeds 255: 12 34
    // reads as 0x1234.
    const int size = maxval > 255 ? 2 : 1;
    std::string data(count * size, '\0');
    in.read(&data[0], std::streamsize(data.size()));
    if (!in)
        return false;
    for (size_t i = 0; i < count; ++i)
        samples[i] = size == 1 ? uint8_t(data[i]) : (uint32_t(uint8_t(data[2 * i])) << 8) | uint8_t(data[2 * i + 1]);
    return true;
}

// Returns a sample at its stored depth, whichever width the image keeps it in. The two-byte case
// goes through memcpy, since the row is a byte pointer with no promise of alignment for a 16-bit
// read.
uint32_t Sample(const NxImage& image, int c, int x, int y) {
    const unsigned char* row = image.GetPlane(c) + y * image.GetPitch();
    if (image.GetStorageBits() == 8)
        return row[x];
    uint16_t v;
    std::memcpy(&v, row + 2 * x, 2);
    return v;
}

TEST(DicomTools, DcmdumpShowsTheValuesWeMeant) {
    if (!OrvaneTest::HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    OrvaneTest::ScopedTempDir dir;
    NxImage image;
    ASSERT_TRUE(image.Create(3, 2, 1, 12));
    Fill(image);
    const std::string path = dir.File("grey.dcm");
    ASSERT_TRUE(NxImageCodecDicomSave(image, path, nullptr, nullptr, 0));
    // +L has dcmdump print long values in full, so that no expected text is shortened in the dump.
    const OrvaneTest::ToolResult run =
        OrvaneTest::RunTool({"dcmdump", "+L", path}, OrvaneTest::ToolErrors::Capture);
    const std::string& dump = run.output;
    ASSERT_EQ(run.status, 0) << dump;
    // Padding is not part of the expected texts. The last entry is the pixel data's length, 3 x 2
    // samples of two bytes, followed by its multiplicity.
    for (const char* expected :
         {"(0002,0010) UI =LittleEndianExplicit", "(0002,0002) UI =SecondaryCaptureImageStorage",
          "(0002,0013) SH [Experimental NxImage DICOM export]", "(0008,0060) CS [OT]", "(0010,0010) PN [Anonymized]",
          "(0028,0004) CS [MONOCHROME2]", "(0028,0010) US 2", "(0028,0011) US 3", "(0028,0100) US 16",
          "(0028,0101) US 12", "(0028,0102) US 11", "(7fe0,0010) OW", "#  12, 1 PixelData"})
        EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
    // An image with one sample per pixel must carry no planar configuration.
    EXPECT_EQ(dump.find("(0028,0006)"), std::string::npos);
    // DCMTK marks its error messages with this prefix, so a logged error fails the test even
    // though the tool exited with 0.
    EXPECT_EQ(dump.find("E: "), std::string::npos) << dump;
}

TEST(DicomTools, DciodvfyFindsNoErrorsInOurSecondaryCaptureFiles) {
    if (!OrvaneTest::HaveTool("dciodvfy"))
        GTEST_SKIP() << "dciodvfy (dicom3tools) is not installed";
    OrvaneTest::ScopedTempDir dir;
    for (unsigned channels : {1u, 3u}) {
        NxImage image;
        ASSERT_TRUE(image.Create(4, 3, channels, 8));
        Fill(image);
        const std::string path = dir.File("check.dcm");
        ASSERT_TRUE(NxImageCodecDicomSave(image, path, nullptr, nullptr, 0));
        // The verdict rests on the lines of the report; the exit status is not examined.
        const OrvaneTest::ToolResult run =
            OrvaneTest::RunTool({"dciodvfy", path}, OrvaneTest::ToolErrors::Capture);
        const std::string& report = run.output;
        // The one finding we keep: the implementation version name is the system's fixed 33-character
        // text, longer than SH allows. The closing summary of invalid values is accepted only beside it;
        // any other invalid value has an error line of its own, which fails the test.
        std::istringstream lines(report);
        int errors = 0;
        bool versionNameTooLong = false, summary = false;
        for (std::string line; std::getline(lines, line);) {
            // Warnings and plain descriptions are passed over; lines that begin with Error are
            // judged.
            if (line.rfind("Error", 0) != 0)
                continue;
            if (line.find("(0x0002,0x0013)") != std::string::npos &&
                line.find("Length invalid for this VR = 33, expected <= 16") != std::string::npos) {
                versionNameTooLong = true;
            } else if (line ==
                       "Error - Dicom dataset contains invalid data values for Value Representations") {
                summary = true;
            } else {
                // This failure does not stop the loop, so one run reports all unexpected errors.
                ADD_FAILURE() << line;
                ++errors;
            }
        }
        EXPECT_EQ(errors, 0) << report;
        // Fails just when the summary appears without the version name finding. With neither line
        // present the check passes, so a file without that finding is accepted too.
        EXPECT_TRUE(versionNameTooLong || !summary) << report;
        // The report has to mention SC, which keeps an empty report from passing as one without
        // errors.
        EXPECT_NE(report.find("SC"), std::string::npos) << report;
    }
}

// A signed sample of fewer bits stored than its word is those bits alone, whether the word's upper bits
// carry its sign or are clear: DCMTK renders both alike, and so do we (offset binary, as DCMTK's output
// range starts at the lowest value).
TEST(DicomTools, SignedSamplesReadAsDcmtkRendersThemWhateverTheirUpperBits) {
    if (!OrvaneTest::HaveTool("dcmj2pnm"))
        GTEST_SKIP() << "dcmj2pnm (dcmtk) is not installed";
    OrvaneTest::ScopedTempDir dir;
    for (const unsigned bits : {12u, 14u})
        for (const bool spread : {true, false}) {
            SCOPED_TRACE(std::to_string(bits) +
                         (spread ? " bits, sign-extended" : " bits, upper bits clear"));
            // -2048 for 12 bits, -8192 for 14.
            const int lowest = -(1 << (bits - 1));
            std::string words;
            for (int i = 0; i < 64; ++i) {
                // The first four samples are the edge cases: the lowest value, -2016, -1 and the
                // highest. The rest step through the range by 997, wrapping at its size; for 12
                // bits, sample 4 is -2048 + 3988 = 1940.
                const int value = i < 4 ? std::vector<int>{lowest, -2016, -1, -lowest - 1}[size_t(i)]
                                        : lowest + (i * 997) % (1 << bits);
                // With 12 bits, -1 is written as 0xFFFF when the sign is spread and as 0x0FFF when
                // the upper bits are clear.
                const uint16_t mask = spread ? 0xFFFF : uint16_t((1u << bits) - 1);
                words += char(value & mask & 0xFF);
                words += char((value & mask) >> 8);
            }
            std::string file(128, '\0');
            file += "DICM";
            const auto element = [&file](uint16_t group, uint16_t number, const char* vr,
                                         const std::string& value) {
                const char header[] = {char(group & 0xFF), char(group >> 8), char(number & 0xFF),
                                       char(number >> 8)};
                // The count is needed because the header contains zero bytes and has no
                // terminator.
                file.append(header, 4);
                file += vr;
                if (std::string(vr) == "OW") {
                    file += std::string(2, '\0');
                    // The length is copied from memory as it lies, which gives the file's
                    // little-endian order on a little-endian host.
                    const uint32_t size = uint32_t(value.size());
                    file.append(reinterpret_cast<const char*>(&size), 4);
                } else {
                    const uint16_t size = uint16_t(value.size());
                    file.append(reinterpret_cast<const char*>(&size), 2);
                }
                file += value;
            };
            const auto us = [&element](uint16_t number, uint16_t value) {
                element(0x0028, number, "US", std::string(reinterpret_cast<const char*>(&value), 2));
            };
            element(0x0002, 0x0010, "UI", std::string("1.2.840.10008.1.2.1") + '\0');
            us(0x0002, 1);
            element(0x0028, 0x0004, "CS", "MONOCHROME2 ");
            // Eight rows of eight columns match the 64 words generated above.
            us(0x0010, 8);
            us(0x0011, 8);
            us(0x0100, 16);
            us(0x0101, uint16_t(bits));
            us(0x0102, uint16_t(bits - 1));
            // Pixel representation 1 declares the samples signed.
            us(0x0103, 1);
            element(0x7FE0, 0x0010, "OW", words);
            const std::string path = dir.File("signed.dcm");
            OrvaneTest::WriteFile(path, file);
            NxImage image;
            ASSERT_TRUE(NxImageCodecDicomLoad(image, path, nullptr, nullptr, 0));
            const std::string out = dir.File("signed.pnm");
            const OrvaneTest::ToolResult run =
                OrvaneTest::RunTool({"dcmj2pnm", "--no-windowing", "--write-16-bit-pnm", path, out},
                                    OrvaneTest::ToolErrors::Capture);
            ASSERT_EQ(run.status, 0) << run.output;
            int width = 0, height = 0, maxval = 0;
            std::vector<uint32_t> samples;
            ASSERT_TRUE(ReadNetpbm(OrvaneTest::ReadFile(out), width, height, maxval, samples, 1));
            // The shift in the comparison below presumes output scaled to the full 16 bits.
            ASSERT_EQ(maxval, 65535);
            int differing = 0;
            // Mismatches are counted, so a wrong conversion gives one failure and not 64. For 12
            // bits the output is shifted down by 4 before it is compared.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    differing += samples[size_t(y) * 8 + x] >> (16 - bits) != Sample(image, 0, x, y);
            EXPECT_EQ(differing, 0);
            // Sample 2 holds -1, which in offset binary is one below the midpoint: 2047 for 12
            // bits. This pins the value itself, where the loop above shows just that both readers
            // agree.
            EXPECT_EQ(Sample(image, 0, 2, 0), (1u << (bits - 1)) - 1) << "-1";
        }
}

TEST(DicomTools, DcmtkAndGdcmDecodeOurFilesToOurPixels) {
    // Either tool is enough to run the test; each pass uses whichever of them is present.
    const bool dcmtk = OrvaneTest::HaveTool("dcmj2pnm"), gdcm = OrvaneTest::HaveTool("gdcmconv");
    if (!dcmtk && !gdcm)
        GTEST_SKIP() << "neither dcmj2pnm (dcmtk) nor gdcmconv (libgdcm-tools) is installed";
    OrvaneTest::ScopedTempDir dir;
    const struct {
        unsigned channels, bits;
    } cases[] = {{1, 8}, {1, 12}, {1, 16}, {3, 8}};
    for (const auto& c : cases) {
        NxImage image;
        // 7 x 5 pixels give 35 bytes of 8-bit grey or 105 of RGB. Both are odd, so these files
        // also exercise the padding of the pixel data.
        ASSERT_TRUE(image.Create(7, 5, c.channels, c.bits));
        Fill(image);
        const std::string path = dir.File("pixels.dcm");
        ASSERT_TRUE(NxImageCodecDicomSave(image, path, nullptr, nullptr, 0));
        if (dcmtk) {
            // Without windowing the stored range is the output range: 8-bit files keep their values, deeper
            // ones are scaled to 16 bits.
            const std::string out = dir.File("pixels.pnm");
            std::vector<std::string> command = {"dcmj2pnm", "--no-windowing", path, out};
            // The option goes in right after the program name, ahead of the file names.
            if (c.bits > 8)
                command.insert(command.begin() + 1, "--write-16-bit-pnm");
            const OrvaneTest::ToolResult run = OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
            const std::string& log = run.output;
            ASSERT_EQ(run.status, 0) << log;
            int width = 0, height = 0, maxval = 0;
            std::vector<uint32_t> samples;
            ASSERT_TRUE(ReadNetpbm(OrvaneTest::ReadFile(out), width, height, maxval, samples, int(c.channels)));
            ASSERT_EQ(width, 7);
            ASSERT_EQ(height, 5);
            // The 16-bit output holds the stored bits at its top.
            int outputBits = 0;
            // Counts the bits of the maximum: 255 gives 8 and 65535 gives 16.
            while ((1u << outputBits) <= unsigned(maxval))
                ++outputBits;
            const int shift = outputBits - int(c.bits);
            // Shifting by a negative count is undefined, so a shallower output has to stop the
            // test here.
            ASSERT_GE(shift, 0);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 7; ++x)
                    for (unsigned k = 0; k < c.channels; ++k) {
                        // The tool's samples are interleaved while ours lie in planes: for RGB,
                        // column 1 of row 1 in plane 2 is sample (7 + 1) x 3 + 2 = 26.
                        const uint32_t theirs = samples[(size_t(y) * 7 + x) * c.channels + k];
                        const uint32_t ours = Sample(image, int(k), x, y);
                        EXPECT_EQ(theirs >> shift, ours)
                            << c.channels << "/" << c.bits << " at " << x << "," << y;
                    }
        }
        if (gdcm) {
            // GDCM rewrites the file through its own reader; ours must read the result as our pixels.
            const std::string out = dir.File("gdcm.dcm");
            // --raw asks for uncompressed pixel data in the rewritten file.
            const OrvaneTest::ToolResult run =
                OrvaneTest::RunTool({"gdcmconv", "--raw", path, out}, OrvaneTest::ToolErrors::Capture);
            const std::string& log = run.output;
            ASSERT_EQ(run.status, 0) << log;
            NxImage back;
            ASSERT_TRUE(NxImageCodecDicomLoad(back, out, nullptr, nullptr, 0));
            // Compared with the image in memory, not with our own file read back, so a mistake
            // shared by our writer and reader can still show.
            EXPECT_TRUE(back.IsEqual(image)) << c.channels << "/" << c.bits;
        }
    }
}

} // namespace
