/*
 * Checks the JPEG adapter by writing a small grey ramp in each of the three stream formats and
 * reading it back through Fill. WriteStream makes the file, a header-only Fill checks the rows,
 * and a second Fill with pixels compares the samples with the ramp within a tolerance for each
 * format. Further tests cover a frame that does not exist, a SOP class named by the caller, and
 * files that cannot be opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "DataSet/DataAdapterProbe.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataTypes/ConversionType.h"
#include "DataTypes/LossyCompressionMethod.h"
#include "DataTypes/Modality.h"
#include "DicomFile/DataTransformerEncoderTemplate.h"
#include "ExternalTool.h"
#include "JpegLs/NxEncoderJpegLS.h"
#include "ImageAdapterTestSupport.h"
#include "ScopedTempDir.h"

using namespace ImageAdapterTest;

namespace {

constexpr unsigned Rows = 12;
constexpr unsigned Columns = 16;

// A smooth ramp, which a lossy encoder keeps within a few levels.
std::string Ramp() {
    // The largest sample is 15 * 8 + 11 * 4 = 164, so no value wraps past 255 and the ramp has no
    // sharp edge.
    std::string samples(Rows * Columns, '\0');
    for (unsigned y = 0; y < Rows; ++y)
        for (unsigned x = 0; x < Columns; ++x)
            samples[y * Columns + x] = char(x * 8 + y * 4);
    return samples;
}

// The file of one grey image written by the JPEG adapter in that transfer syntax; JPEG-LS, which
// no DICOM transfer encodes, straight through the codec library.
bool WriteStream(const std::string& path, TransferSyntax::Enum syntax) {
    PatientDataSet source;
    ImageDataRow* image = GreyImage(source, Rows, Columns, Ramp(), syntax);
    if (syntax == TransferSyntax::JPEGLSLosslessImageCompression) {
        using namespace Orvane::DataModule::DataTransformerModule;
        PointerDataType stream;
        const bool encoded = EncodeWithCodec<DataTransformerEncoderTemplate<NxEncoderJpegLS>>(
            *image->m_ImagePixel.m_Frames.GetFrame(0), stream, [](auto&) {});
        if (encoded)
            OrvaneTest::WriteFile(path, stream.GetBytes());
        return encoded;
    }
    // The other two formats go through the adapter's own WriteImage, so the writing path is tested
    // along with the reading one.
    const std::unique_ptr<DataAdapter> adapter = Adapter(DataAdapterType::Jpeg, path);
    return image != nullptr && adapter != nullptr && adapter->WriteImage(image, &syntax, 0);
}

int LargestDifference(const std::string& a, const std::string& b) {
    // Two bytes differ by at most 255, so 256 fails every tolerance when the sizes differ.
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    // The cast to an unsigned byte matters where char is signed: 200 against 100 must give 100,
    // but as signed values it would be -56 against 100, which gives 156.
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(int(std::uint8_t(a[i])) - int(std::uint8_t(b[i]))));
    return largest;
}

} // namespace

TEST(JpegDataAdapter, ReadsEachStreamOfTheFamilyAsALossySecondaryCapture) {
    OrvaneTest::ScopedTempDir dir;
    // Only the baseline stream may differ, by up to 8 levels; the two lossless ones must come back
    // exactly. A null tool means that no outside reader is tried.
    const struct {
        const char* name;
        TransferSyntax::Enum written;
        const char* tool;     // an independent reader of the stream
        int tolerance;
    } cases[] = {
        {"JPEG baseline", TransferSyntax::JPEGBaseline_Process1, "djpeg", 8},
        {"JPEG-LS", TransferSyntax::JPEGLSLosslessImageCompression, nullptr, 0},
        {"JPEG 2000 after the JPEG and JPEG-LS decoders fail", TransferSyntax::JPEG2000ImageCompressionLosslessOnly,
         "opj_dump", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the array keeps the names apart, as in stream0.bin. The extension is
        // the same for each format, so it cannot tell the probe which one it is.
        const std::string path = dir.File(std::string("stream") + std::to_string(&c - cases) + ".bin");
        ASSERT_TRUE(WriteStream(path, c.written));
        EXPECT_EQ(Orvane::DataModule::DataAdapterModule::ProbeDataAdapterType(path), DataAdapterType::Jpeg);
        // A tool that is not installed does not fail the test; the outside check is left out with
        // a note in the output.
        if (c.tool != nullptr && OrvaneTest::HaveTool(c.tool)) {
            const std::vector<std::string> command =
                std::string(c.tool) == "opj_dump" ? std::vector<std::string>{c.tool, "-i", path}
                                                  : std::vector<std::string>{c.tool, "-outfile", "/dev/null", path};
            const OrvaneTest::ToolResult judged = OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
            EXPECT_TRUE(judged.Succeeded()) << judged.output;
        } else if (c.tool != nullptr) {
            std::cout << c.tool << " is not installed: the stream is judged by our reader only\n";
        }
        const std::unique_ptr<DataAdapter> adapter = Adapter(DataAdapterType::Jpeg, path);
        Filled header;
        Fill(*adapter, header, NoPixels);
        ASSERT_TRUE(header.ok);
        ImageDataRow* image = header.Image();
        EXPECT_EQ(image->m_SOPClassUID.GetValue(), SOPClass::SecondaryCaptureImageStorage);
        // The syntax is JPEG Baseline for all three streams, whatever they were written in,
        // because the adapter holds every file under that one syntax.
        EXPECT_EQ(image->m_FileMetaInformation.TransferSyntaxUID.GetValue(), TransferSyntax::JPEGBaseline_Process1);
        EXPECT_TRUE(image->m_LossyImageCompression.GetValue());
        EXPECT_EQ(image->m_LossyImageCompressionMethod.GetValue(0).GetValue(), LossyCompressionMethod::ISO_10918_1);
        EXPECT_EQ(image->m_ImagePixel.m_Rows.GetValue(), int(Rows));
        EXPECT_EQ(image->m_ImagePixel.m_Columns.GetValue(), int(Columns));
        EXPECT_EQ(image->m_ImagePixel.m_BitsStored.GetValue(), 8);
        // Without pixel flags the size and bit depth are filled in, but no frame is added.
        EXPECT_EQ(image->m_ImagePixel.m_Frames.GetFrameCount(), 0u);
        SeriesDataRow* series = nullptr;
        EquipmentDataRow* equipment = nullptr;
        // The series is found from the image and the equipment from the series, which also shows
        // that the rows were linked in the data set.
        ASSERT_TRUE(header.dataSet.GetSeries(image, series));
        ASSERT_TRUE(header.dataSet.GetEquipment(series, equipment));
        EXPECT_EQ(series->m_Modality.GetValue(), Modality::OT);
        auto* sc = dynamic_cast<ScEquipmentDataRow*>(equipment);
        ASSERT_NE(sc, nullptr);
        EXPECT_EQ(sc->m_ConversionType.GetValue(), ConversionType::WSD);

        // The same adapter is filled again into a new data set, so the first Fill must not have
        // used it up.
        Filled pixels;
        Fill(*adapter, pixels, OneFrame);
        ASSERT_TRUE(pixels.ok);
        // The frame has 12 * 16 = 192 samples. If it is missing, FrameBytes gives an empty string,
        // and the size mismatch fails the check.
        EXPECT_LE(LargestDifference(FrameBytes(*pixels.Image(), Rows * Columns), Ramp()), c.tolerance);
    }
}

TEST(JpegDataAdapter, HasOnlyFrameZeroAndKeepsTheSOPClassItIsGiven) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("photo.jpg");
    ASSERT_TRUE(WriteStream(path, TransferSyntax::JPEGBaseline_Process1));
    const std::unique_ptr<DataAdapter> adapter = Adapter(DataAdapterType::Jpeg, path);
    Filled second;
    // The file itself is readable; only the frame number 1 makes this fail.
    Fill(*adapter, second, OneFrame, 1);
    EXPECT_FALSE(second.ok);
    Filled visible;
    // The caller's class must replace the Secondary Capture default seen in the test above.
    Fill(*adapter, visible, NoPixels, 0, SOPClass::VLPhotographicImageStorage);
    ASSERT_TRUE(visible.ok);
    EXPECT_EQ(visible.instance->m_SOPClassUID.GetValue(), SOPClass::VLPhotographicImageStorage);
}

TEST(JpegDataAdapter, RefusesAFileNoDecoderOpens) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("broken.jpg");
    // This file exists but holds no image that a decoder can open, while the one below does not
    // exist at all. Both must end in a false answer from Fill.
    OrvaneTest::WriteFile(path, std::string("\xFF\xD8\xFF\xE0", 4) + std::string(40, '\x11'));
    Filled filled;
    // The temporary adapter lives until the end of the full expression, so it outlasts the Fill
    // call.
    Fill(*Adapter(DataAdapterType::Jpeg, path), filled, NoPixels);
    EXPECT_FALSE(filled.ok);
    Filled missing;
    Fill(*Adapter(DataAdapterType::Jpeg, dir.File("missing.jpg")), missing, NoPixels);
    EXPECT_FALSE(missing.ok);
}
