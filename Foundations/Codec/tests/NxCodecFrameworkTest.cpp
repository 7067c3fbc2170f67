/*
 * Drives the codec base classes through scripted doubles instead of real image formats. A decoder
 * double produces computed rows and logs its hook calls, an encoder double keeps the rows it is
 * handed, and a progress sink logs percents and can refuse to go on. The tests compare those logs
 * with the expected order of header, rows, end and failure. Further tests check the conversion
 * between image planes and interleaved rows, then wrap the same doubles in the image adapters to
 * check the path to and from an NxImage.
 */
#include "Codec/NxDecoder.h"
#include "Codec/NxDeinterlacer.h"
#include "Codec/NxEncoder.h"
#include "Codec/NxImageDecoderTemplate.h"
#include "Codec/NxImageEncoderTemplate.h"
#include "Codec/NxImageProgress.h"
#include "Codec/NxInterlacer.h"
#include "Image/NxImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Records the percents it is given and answers with `answer` (or cancels from `cancelAt` on).
class RecordingProgress : public NxCodecProgress {
public:
    bool OnProgress(int percent) override {
        percents.push_back(percent);
        // Either condition can refuse: `answer` false refuses from the first report, while
        // `cancelAt` lets the earlier percents pass. The percent is logged first, so refused
        // reports show up in the list too.
        return answer && percent < cancelAt;
    }
    std::vector<int> percents;
    bool answer = true;
    // Above 100, so by default no percent reaches it and the sink does not cancel.
    int cancelAt = 1000;
};

// A stream of `rows` x 4 one-channel 8-bit pixels whose sample (x, y) is x + 10 y; records every step.
class ScriptedDecoder : public NxDecoder {
public:
    explicit ScriptedDecoder(NxCodecProgress* progress, int rows = 3, int sampleChannels = 1)
        : NxDecoder(progress), m_Rows(rows), m_Channels(sampleChannels) {}
    // The input is ignored, which is why the tests can pass a null pointer and size 0.
    bool OpenMemory(const void*, int, bool headerOnly) override { return Decode(headerOnly); }
    bool OpenFile(const std::string&, bool headerOnly) override { return Decode(headerOnly); }
    bool ReadHeader() override {
        Reset();
        steps.push_back("header");
        width = 4;
        height = m_Rows;
        channels = m_Channels;
        bits = 8;
        SetBitsAllocated(8);
        return true;
    }
    bool ReadRow(int row, void* buffer, int size) override {
        steps.push_back("row" + std::to_string(row));
        auto* bytes = static_cast<unsigned char*>(buffer);
        // With 8-bit samples a byte index is a sample index, so dividing by the channel count
        // gives x and all channels of a pixel share one value. Row 2, x 3 gives 23; from row 26 on
        // the value wraps in the byte.
        for (int i = 0; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(i / channels + 10 * row);
        return true;
    }
    bool OnDecodeEnd() override {
        steps.push_back("end");
        // The step is logged before the base hook runs, and the base's result is passed on
        // unchanged.
        return NxDecoder::OnDecodeEnd();
    }
    bool OnDecodeFailed() override {
        steps.push_back("failed");
        return NxDecoder::OnDecodeFailed();
    }
    std::vector<std::string> steps;

private:
    int m_Rows;
    int m_Channels;
};

class RecordingEncoder : public NxEncoder {
public:
    RecordingEncoder(int width, int height, int channels, int bits, int bitsAllocated,
                     NxCodecProgress* progress)
        : NxEncoder(width, height, channels, bits, bitsAllocated, progress) {}
    bool EncodeToMemory(unsigned char*& data, int& size) override {
        // The output goes to `rows`, so the caller gets a null buffer of size 0 and has nothing to
        // free.
        data = nullptr;
        size = 0;
        // The check comes first and short-circuits: refused parameters mean that no row is
        // written.
        return CheckParameters() && Encode();
    }
    bool EncodeToFile(const std::string&) override { return CheckParameters() && Encode(); }
    bool WriteRow(int, const void* data, int size) override {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // Copies the bytes, so the recorded rows stay readable whatever becomes of the passed
        // buffer after the call.
        rows.emplace_back(bytes, bytes + size);
        return true;
    }
    std::vector<std::vector<unsigned char>> rows;
};

TEST(DecoderFramework, CancellingSinkStillReadsTheHeaderAndRunsEndAndFailureHooks) {
    RecordingProgress progress;
    progress.answer = false;
    ScriptedDecoder decoder(&progress, 100);
    EXPECT_FALSE(decoder.OpenMemory(nullptr, 0, false));
    // No "row0" appears because the refusal comes before the first row is read. The header fields
    // checked next keep their values despite the failure.
    EXPECT_EQ(decoder.steps, (std::vector<std::string>{"header", "end", "failed"}));
    EXPECT_EQ(decoder.height, 100);
    EXPECT_EQ(decoder.width, 4);
    // 0 before the header, 1 before row 0 (refused), 100 after the body.
    EXPECT_EQ(progress.percents, (std::vector<int>{0, 1, 100}));
}

TEST(DecoderFramework, ReportsProgressOncePerPercentAroundTheRows) {
    RecordingProgress three;
    ScriptedDecoder small(&three, 3);
    EXPECT_TRUE(small.OpenMemory(nullptr, 0, false));
    // The percent before row r matches 100 * (r + 1) / 3, giving 33, 66 and 100; the second 100 is
    // the closing report.
    EXPECT_EQ(three.percents, (std::vector<int>{0, 33, 66, 100, 100}));
    EXPECT_EQ(small.steps, (std::vector<std::string>{"header", "row0", "row1", "row2", "end"}));

    RecordingProgress many;
    ScriptedDecoder large(&many, 500);
    EXPECT_TRUE(large.OpenMemory(nullptr, 0, false));
    // 0 before the header, 0 again before row 0, then each percent once, 1 before row 4, 100 after.
    std::vector<int> expected = {0, 0};
    // With 500 rows a new percent is reached every fifth row: row 4 gives 100 * 5 / 500 = 1 and
    // row 499 gives 100. The rows in between report nothing.
    for (int i = 1; i <= 100; ++i)
        expected.push_back(i);
    expected.push_back(100);
    EXPECT_EQ(many.percents, expected);
}

TEST(DecoderFramework, HeaderOnlyReportsNothingAndReadsNoRow) {
    RecordingProgress progress;
    ScriptedDecoder decoder(&progress);
    EXPECT_TRUE(decoder.OpenMemory(nullptr, 0, true));
    EXPECT_TRUE(progress.percents.empty());
    EXPECT_EQ(decoder.steps, (std::vector<std::string>{"header"}));
}

TEST(DecoderFramework, BitsAllocatedRoundsUpToWholeBytes) {
    ScriptedDecoder decoder(nullptr);
    // Zero stays zero, exact multiples of 8 are unchanged, and 17 needs a third byte, hence 24.
    const int cases[][2] = {{12, 16}, {0, 0}, {8, 8}, {1, 8}, {16, 16}, {17, 24}};
    for (const auto& c : cases) {
        EXPECT_EQ(decoder.SetBitsAllocated(c[0]), c[1]) << c[0];
        EXPECT_EQ(decoder.bitsAllocated, c[1]);
    }
}

TEST(EncoderFramework, ChecksParametersAndDerivesTheSampleSize) {
    // A last size argument of 0 asks for the storage size to be derived from the bits: 12 bits
    // need 16.
    EXPECT_EQ(RecordingEncoder(4, 4, 1, 12, 0, nullptr).GetBitsAllocated(), 16u);
    EXPECT_EQ(RecordingEncoder(4, 4, 1, 8, 0, nullptr).GetBitsAllocated(), 8u);
    EXPECT_TRUE(RecordingEncoder(4, 4, 1, 12, 0, nullptr).CheckParameters());
    // One bad value at a time: 17 bits, two channels, zero width, then 12 bits in 8 allocated.
    EXPECT_FALSE(RecordingEncoder(4, 4, 1, 17, 0, nullptr).CheckParameters());
    EXPECT_FALSE(RecordingEncoder(4, 4, 2, 8, 0, nullptr).CheckParameters());
    EXPECT_FALSE(RecordingEncoder(0, 4, 1, 8, 0, nullptr).CheckParameters());
    EXPECT_FALSE(RecordingEncoder(4, 4, 1, 12, 8, nullptr).CheckParameters());
}

TEST(EncoderFramework, TestRampOfSixteenBitSamplesStaysBelow8192) {
    // The width exceeds 8192 so that the ramp wraps inside a row: in row 0, sample 8999 is 807,
    // and in row 1, sample 8191 is already 0.
    RecordingEncoder encoder(9000, 3, 1, 16, 0, nullptr);
    unsigned char* data = nullptr;
    int size = 0;
    ASSERT_TRUE(encoder.EncodeToMemory(data, size));
    ASSERT_EQ(encoder.rows.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        const auto* samples = reinterpret_cast<const uint16_t*>(encoder.rows[size_t(r)].data());
        for (int i : {0, 5, 8190, 8191, 8999})
            EXPECT_EQ(samples[i], (r + i) & 0x1FFF) << r << " " << i;
    }
}

TEST(ImageProgress, TurnsPercentIntoRowsOfTheBuffer) {
    NxImage image;
    ASSERT_TRUE(image.Create(2, 480, 1, 8));
    struct Seen {
        int rows = -1;
    } seen;
    // The lambda captures nothing, so the result travels through the `data` pointer.
    auto callback = [](const NxBuffer2D*, int rows, void* data) {
        static_cast<Seen*>(data)->rows = rows;
        return true;
    };
    NxImageProgress progress(&image, callback, &seen);
    EXPECT_TRUE(progress.OnProgress(50));
    EXPECT_EQ(seen.rows, 240);
    NxImage empty;
    // Set back to -1 so that a callback that was not called can be told from one called with 0
    // rows. An empty image skips the callback yet still answers true.
    seen.rows = -1;
    NxImageProgress ofEmpty(&empty, callback, &seen);
    EXPECT_TRUE(ofEmpty.OnProgress(50));
    EXPECT_EQ(seen.rows, -1);
}

TEST(SampleInterlacing, ConvertsSamplesBetweenPlanesAndRows) {
    // 12-bit grey for an 8-bit row: the samples divided by 16.
    NxImage grey;
    ASSERT_TRUE(grey.Create(3, 2, 1, 12));
    // The pitch counts bytes, so it is added before the cast; this addresses row 1.
    auto* plane = reinterpret_cast<uint16_t*>(grey.GetPlane(0) + grey.GetPitch());
    plane[0] = 0x0ABC;
    plane[1] = 0x0FFF;
    plane[2] = 0x0010;
    std::unique_ptr<NxInterlacer> narrow(CreateImageInterlacer(grey, 4));
    ASSERT_TRUE(narrow);
    uint8_t row[3] = {};
    ASSERT_TRUE(narrow->Interlace(1, row, 3, 1));
    EXPECT_EQ(row[0], 0xAB);
    EXPECT_EQ(row[1], 0xFF);
    EXPECT_EQ(row[2], 0x01);
    // Starting at row 1, two rows would need a row 2 that the two-row image lacks.
    EXPECT_FALSE(narrow->Interlace(1, row, 3, 2)) << "rows past the image";
    EXPECT_FALSE(narrow->Interlace(0, row, 2, 1)) << "destination shorter than a row";

    // 8-bit planes into 16-bit rows, 4 bits made below.
    NxImage small;
    ASSERT_TRUE(small.Create(1, 1, 1, 8));
    small.GetPlane(0)[0] = 0xAB;
    std::unique_ptr<NxInterlacer> wide(CreateImageInterlacer(small, -4));
    uint16_t wideRow[1] = {};
    // The size is in bytes: 2 holds the single 16-bit sample. The negative shift moves it left,
    // 0xAB to 0xAB0.
    ASSERT_TRUE(wide->Interlace(0, wideRow, 2, 1));
    EXPECT_EQ(wideRow[0], 0x0AB0);

    // Interleaved RGB row into three planes at the given row.
    NxImage rgb;
    ASSERT_TRUE(rgb.Create(2, 2, 3, 8));
    // Cleared first so that the loop below can prove row 0 was left untouched.
    rgb.Zero();
    std::unique_ptr<NxDeinterlacer> split(CreateImageDeinterlacer(rgb, 0));
    ASSERT_TRUE(split);
    const uint8_t source[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(split->Deinterlace(1, source, 6, 1));
    for (int c = 0; c < 3; ++c) {
        const uint8_t* p = rgb.GetPlane(c) + rgb.GetPitch();
        EXPECT_EQ(p[0], source[c]);
        EXPECT_EQ(p[1], source[3 + c]);
        EXPECT_EQ(rgb.GetPlane(c)[0], 0);
    }
}

// The two refusals come at different moments: for 2 or 4 channels the converter is created and
// fails on each call, while for 32-bit storage creation itself returns null.
TEST(SampleInterlacing, RefusesTwoAndFourChannelsAndOtherStorageSizes) {
    for (unsigned channels : {2u, 4u}) {
        NxImage image;
        ASSERT_TRUE(image.Create(2, 2, channels, 8));
        std::unique_ptr<NxInterlacer> interlacer(CreateImageInterlacer(image, 0));
        std::unique_ptr<NxDeinterlacer> deinterlacer(CreateImageDeinterlacer(image, 0));
        ASSERT_TRUE(interlacer && deinterlacer);
        // 16 bytes exceed the 8 that a four-channel row of two pixels needs, so a short buffer
        // cannot be the cause of the refusal.
        std::vector<uint8_t> row(16);
        EXPECT_FALSE(interlacer->Interlace(0, row.data(), int(row.size()), 1));
        EXPECT_FALSE(deinterlacer->Deinterlace(0, row.data(), int(row.size()), 1));
    }
    NxImage wide;
    ASSERT_TRUE(wide.Create(2, 2, 1, 32));
    EXPECT_EQ(CreateImageInterlacer(wide, 0), nullptr);
    EXPECT_EQ(CreateImageDeinterlacer(wide, 0), nullptr);
}

TEST(ImageAdapters, EncodingTwoChannelsFailsWithoutWritingARow) {
    NxImage image;
    ASSERT_TRUE(image.Create(4, 4, 2, 8));
    image.Zero();
    NxImageEncoderTemplate<RecordingEncoder> encoder(&image, nullptr);
    EXPECT_FALSE(encoder.EncodeToFile("unused"));
    // The base parameter check refuses 2 channels first; past it the interlacer would.
    encoder.channels = 1;
    EXPECT_FALSE(encoder.EncodeToFile("unused"));
    EXPECT_TRUE(encoder.rows.empty());
}

TEST(ImageAdapters, EncoderHandsThePlanesOverInterleaved) {
    NxImage image;
    ASSERT_TRUE(image.Create(2, 2, 3, 8));
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                image.GetPlane(c)[y * image.GetPitch() + x] = uint8_t(100 * c + 10 * y + x);
    NxImageEncoderTemplate<RecordingEncoder> encoder(&image, nullptr);
    EXPECT_TRUE(encoder.EncodeToFile("unused"));
    ASSERT_EQ(encoder.rows.size(), 2u);
    // Each sample is 100 * c + 10 * y + x, so row 1 reads 10, 110, 210 for x 0 and then 11, 111,
    // 211 for x 1.
    EXPECT_EQ(encoder.rows[1], (std::vector<unsigned char>{10, 110, 210, 11, 111, 211}));
}

TEST(ImageAdapters, DecodeFillsTheImageAndACancelledOneLeavesItEmpty) {
    NxImage image;
    NxImageDecoderTemplate<ScriptedDecoder> decoder(&image, nullptr);
    ASSERT_TRUE(decoder.OpenMemory(nullptr, 0, false));
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.GetPlane(0)[2 * image.GetPitch() + 3], 23);

    RecordingProgress progress;
    // Of the three rows' reports, 33 passes and 66 is refused, so the decode stops after two rows
    // were read. The image still held the earlier 4 x 3 result, and a cancelled decode must not
    // leave that or a partial picture behind.
    progress.cancelAt = 50;
    NxImageDecoderTemplate<ScriptedDecoder> cancelled(&image, &progress);
    EXPECT_FALSE(cancelled.OpenMemory(nullptr, 0, false));
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_FALSE(image.IsValid());
}

} // namespace
