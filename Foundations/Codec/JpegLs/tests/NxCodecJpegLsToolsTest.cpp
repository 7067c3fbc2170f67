// Our JPEG-LS streams judged by DCMTK's JPEG-LS decoder, wrapped in DICOM files.
#include "EncapsulatedDicom.h"
#include "ExternalTool.h"
#include "Image/NxImage.h"
#include "JpegLs/NxImageEncoderJpegLS.h"
#include "ScopedTempDir.h"

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Takes a synthetic image through our encoder into a DICOM file, through dcmdjpls to plain pixels,
// then compares sample by sample. The stream is declared lossless, so the comparison allows no
// tolerance.
TEST(JpegLsIndependentCheck, OurStreamsInDicomDecodeWithDcmdjplsToOurInput) {
    if (!OrvaneTest::HaveTool("dcmdjpls"))
        GTEST_SKIP() << "dcmdjpls (dcmtk) is not installed";
    OrvaneTest::ScopedTempDir dir;
    const struct {
        unsigned channels, bits;
    } cases[] = {{1, 8}, {1, 12}, {1, 16}, {3, 8}};
    for (const auto& c : cases) {
        NxImage source;
        ASSERT_TRUE(source.Create(45, 31, c.channels, c.bits));
        const uint32_t mask = (uint32_t(1) << c.bits) - 1;
        for (unsigned ch = 0; ch < c.channels; ++ch)
            for (int y = 0; y < 31; ++y)
                for (int x = 0; x < 45; ++x) {
                    // The slopes and the small irregular term differ by channel, so swapped planes
                    // or shifted rows show up. At x 10, y 2, ch 1 the sum is 970 + 26 + 50 + 9 =
                    // 1055, which the 8-bit mask turns into 31.
                    const uint32_t v = uint32_t(x * 97 + y * 13 + ch * 50 + (x * y) % 11) & mask;
                    unsigned char* row = source.GetPlane(int(ch)) + y * source.GetPitch();
                    if (source.GetStorageBits() == 8)
                        row[x] = uint8_t(v);
                    else
                        reinterpret_cast<uint16_t*>(row)[x] = uint16_t(v);
                }
        NxImageEncoderJpegLS encoder(&source, nullptr);
        unsigned char* data = nullptr;
        int size = 0;
        ASSERT_TRUE(encoder.EncodeToMemory(data, size));
        // The encoder's buffer belongs to the caller. Copying it at once lets it be freed before a
        // later ASSERT can leave the test.
        const std::vector<unsigned char> stream(data, data + size);
        delete[] data;

        const std::string compressed = dir.File("jls.dcm");
        const std::string plain = dir.File("plain.dcm");
        OrvaneTest::EncapsulatedFrame frame;
        frame.width = source.width;
        frame.height = source.height;
        frame.samplesPerPixel = int(source.channels);
        // The header declares the full storage width, not c.bits, as stored.
        frame.bitsAllocated = frame.bitsStored = int(source.GetStorageBits());
        ASSERT_TRUE(OrvaneTest::WriteEncapsulatedDicom(compressed, stream, frame, EXS_JPEGLSLossless));
        ASSERT_TRUE(OrvaneTest::RunTool({"dcmdjpls", compressed, plain}).Succeeded())
            << c.channels << "x" << c.bits;

        DcmFileFormat decoded;
        ASSERT_TRUE(decoded.loadFile(plain.c_str()).good());
        const size_t count = size_t(45 * 31) * c.channels;
        // Only one of these two gets set, and the comparison below picks the one that is not null.
        // Both point into `decoded`, which must stay alive meanwhile.
        const Uint8* bytes = nullptr;
        const Uint16* words = nullptr;
        unsigned long found = 0;
        if (source.GetStorageBits() == 8)
            ASSERT_TRUE(decoded.getDataset()->findAndGetUint8Array(DCM_PixelData, bytes, &found).good());
        else
            ASSERT_TRUE(decoded.getDataset()->findAndGetUint16Array(DCM_PixelData, words, &found).good());
        // Not an exact match, because DICOM pads pixel data to an even length: 45 * 31 = 1395
        // single-channel bytes can come back as 1396.
        ASSERT_GE(size_t(found), count);
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 45; ++x)
                for (unsigned ch = 0; ch < c.channels; ++ch) {
                    // The tool's output is read as interleaved, while our planes are separate: x
                    // 2, y 1, ch 1 of three channels is (45 + 2) * 3 + 1 = 142.
                    const size_t at = (size_t(y) * 45 + size_t(x)) * c.channels + ch;
                    const unsigned char* row = source.GetPlane(int(ch)) + y * source.GetPitch();
                    const uint32_t ours =
                        source.GetStorageBits() == 8 ? row[x] : reinterpret_cast<const uint16_t*>(row)[x];
                    ASSERT_EQ(bytes ? uint32_t(bytes[at]) : uint32_t(words[at]), ours)
                        << c.channels << "x" << c.bits << " at " << x << "," << y;
                }
    }
}

} // namespace
