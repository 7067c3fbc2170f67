// Our streams judged by decoders that are not ours: libjpeg-turbo's djpeg and DCMTK's dcmdjpeg.
#include "EncapsulatedDicom.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "Jpeg/NxImageCodecJpeg.h"
#include "Jpeg/NxImageEncoderJpeg.h"
#include "ScopedTempDir.h"

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

// Depends on position and channel only, so a failing sample can be worked out by hand. At x 3, y 2
// of channel 1 the sum is 159 + 58 + 777 + 6 = 1000, which an 8-bit mask turns into 232.
void Fill(NxImage& image) {
    const uint32_t mask = (uint32_t(1) << image.bits) - 1;
    for (unsigned c = 0; c < image.channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint32_t value = uint32_t(x * 53 + y * 29 + int(c) * 777 + (x * y) % 7) & mask;
                unsigned char* row = image.GetPlane(int(c)) + y * image.GetPitch();
                if (image.GetStorageBits() == 8)
                    row[x] = uint8_t(value);
                else
                    reinterpret_cast<uint16_t*>(row)[x] = uint16_t(value);
            }
}

// The files are lossy, so the source is no reference here: djpeg's pixels are compared with what
// Load gives for the same file, and they must agree exactly.
TEST(JpegIndependentCheck, EightBitFilesDecodeWithDjpegToOurPixels) {
    if (!OrvaneTest::HaveTool("djpeg"))
        GTEST_SKIP() << "djpeg (libjpeg-turbo-progs) is not installed";
    // Save and Load by file name need the registered codec. The DICOM test below uses the encoder
    // directly and does without.
    ASSERT_TRUE(NxCodecJpegRegister());
    OrvaneTest::ScopedTempDir dir;
    for (unsigned channels : {1u, 3u}) {
        NxImage source;
        ASSERT_TRUE(source.Create(41, 27, channels, 8));
        Fill(source);
        const std::string jpeg = dir.File("image.jpg");
        const std::string pnm = dir.File("image.pnm");
        ASSERT_TRUE(source.Save(jpeg, 0));
        ASSERT_TRUE(OrvaneTest::RunTool({"djpeg", "-pnm", "-outfile", pnm, jpeg}).Succeeded());
        NxImage ours;
        ASSERT_TRUE(ours.Load(jpeg, nullptr, nullptr, 0));

        std::istringstream in(OrvaneTest::ReadFile(pnm));
        std::string magic;
        int width = 0, height = 0, maximum = 0;
        in >> magic >> width >> height >> maximum;
        // Exactly one whitespace byte separates the header from the pixels. Skipping whitespace in
        // general would also swallow leading pixels with values such as 10 or 32.
        in.get();
        ASSERT_EQ(magic, channels == 1 ? "P5" : "P6");
        ASSERT_EQ(width, 41);
        ASSERT_EQ(height, 27);
        const std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_EQ(pixels.size(), size_t(41 * 27 * channels));
        // The PNM data is interleaved and has no padding, while our image keeps one plane per
        // channel with a pitch, so the two sides are indexed differently.
        for (int y = 0; y < 27; ++y)
            for (int x = 0; x < 41; ++x)
                for (unsigned c = 0; c < channels; ++c)
                    ASSERT_EQ(uint8_t(pixels[(size_t(y) * 41 + size_t(x)) * channels + c]),
                              ours.GetPlane(int(c))[y * ours.GetPitch() + x])
                        << x << "," << y << " channel " << c;
    }
}

// Lossless coding allows a comparison with the source itself, which checks the encoder without our
// decoder taking part.
TEST(JpegIndependentCheck, LosslessStreamsInDicomDecodeWithDcmdjpegToOurInput) {
    if (!OrvaneTest::HaveTool("dcmdjpeg"))
        GTEST_SKIP() << "dcmdjpeg (dcmtk) is not installed";
    OrvaneTest::ScopedTempDir dir;
    for (unsigned bits : {12u, 16u}) {
        NxImage source;
        ASSERT_TRUE(source.Create(45, 31, 1, bits));
        Fill(source);
        NxImageEncoderJpeg encoder(&source, nullptr);
        // Mode 1 gives the lossless frame with predictor 1 that the transfer syntax of the file
        // written below requires.
        encoder.SetCompression(75, 1);
        unsigned char* data = nullptr;
        int size = 0;
        ASSERT_TRUE(encoder.EncodeToMemory(data, size));
        const std::vector<unsigned char> stream(data, data + size);
        // The encoder's array belongs to the caller and was copied just above.
        delete[] data;

        const std::string compressed = dir.File("lossless.dcm");
        const std::string plain = dir.File("plain.dcm");
        OrvaneTest::EncapsulatedFrame frame;
        frame.width = 45;
        frame.height = 31;
        // Both depths are stored in 16-bit words; only bitsStored tells 12 from 16.
        frame.bitsAllocated = 16;
        frame.bitsStored = int(bits);
        // One JPEG lossless (first-order prediction) stream.
        ASSERT_TRUE(OrvaneTest::WriteEncapsulatedDicom(compressed, stream, frame, EXS_JPEGProcess14SV1));
        ASSERT_TRUE(OrvaneTest::RunTool({"dcmdjpeg", compressed, plain}).Succeeded()) << bits;

        DcmFileFormat decoded;
        ASSERT_TRUE(decoded.loadFile(plain.c_str()).good());
        // Points into the data set, so it is valid only as long as `decoded` lives.
        const Uint16* samples = nullptr;
        unsigned long count = 0;
        ASSERT_TRUE(decoded.getDataset()->findAndGetUint16Array(DCM_PixelData, samples, &count).good());
        // Counted in 16-bit values, not bytes: 45 * 31 = 1395.
        ASSERT_EQ(count, 45ul * 31ul);
        for (int y = 0; y < 31; ++y) {
            // The source rows are a pitch apart, the DICOM samples follow each other without gaps.
            const auto* row = reinterpret_cast<const uint16_t*>(source.GetPlane(0) + y * source.GetPitch());
            for (int x = 0; x < 45; ++x)
                ASSERT_EQ(samples[y * 45 + x], row[x]) << bits << " bits at " << x << "," << y;
        }
    }
}

} // namespace
