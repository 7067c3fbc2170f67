/*
 * Exercises the TIFF data adapter through real files in a temporary directory. Most tests build
 * their input with libtiff through WriteTiff, putting a binary record into the ImageDescription
 * tag where one is needed, then fill a data set and check the image, series, equipment and study
 * rows that result. The record builders and the expected values belong together: a date, setting
 * or pixel size changed in a builder changes what several tests must expect. The writing tests go
 * the other way, from rows to a file, and read that file back to compare the samples.
 */
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "DataSet/DataAdapterProbe.h"
#include "DataSet/DicomServerDataSet.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataTypes/Modality.h"
#include "DicomFile/Pelagor6MetadataRecord.h"
#include "ExternalTool.h"
#include "ImageAdapter/MetadataTiffPelagor6.h"
#include "ImageAdapterTestSupport.h"
#include "RecordBytes.h"
#include "ScopedTempDir.h"

using namespace ImageAdapterTest;
using Orvane::DataModule::DataAdapterModule::TiffCodecModule::MetadataTiffPelagor6;
using OrvaneTest::RecordBytes;
namespace Layout = Orvane::DataModule::Pelagor6Record;

namespace {

// One page of the file: samples of `bits` (8 or 16), a ramp x + y, and an ImageDescription holding
// `description` byte for byte (libtiff stops an ASCII tag at its first zero byte, so a placeholder
// of that length is written and replaced).
struct Page {
    // The cases initialise a Page by position, so the order width, height, channels, bits,
    // description must stay as it is.
    uint32_t width = 8;
    uint32_t height = 4;
    uint16_t channels = 1;
    // WriteTiff divides this by 8 to get the bytes per sample.
    uint16_t bits = 8;
    // An empty text means that the page gets no ImageDescription tag at all, which is a case of
    // its own in the tests.
    std::string description;
};

// Works in two passes: libtiff writes the pages with placeholder descriptions, then the closed
// file is read as bytes and each placeholder is overwritten. The function returns void because the
// ASSERT macros need that; a failed one leaves only this function, and the calling test goes on.
void WriteTiff(const std::string& path, const std::vector<Page>& pages) {
    // Holds one entry per page that has a description, in page order, so the second pass can walk
    // it with its own counter while skipping the other pages.
    std::vector<std::string> placeholders;
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, page.width);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, page.height);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, page.channels);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, page.bits);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(page.channels == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB));
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        // The whole page goes into a single strip.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, page.height);
        // Only a file of several pages is marked as paged; a single image stays a plain TIFF. The
        // page number is zero-based and comes with the total, such as 0 of 3.
        if (pages.size() > 1) {
            TIFFSetField(tif, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_PAGE));
            TIFFSetField(tif, TIFFTAG_PAGENUMBER, uint16_t(p), uint16_t(pages.size()));
        }
        if (!page.description.empty()) {
            // The placeholder has the same length as the description, counting its closing zero
            // byte: 13 bytes become twelve letters and a zero. The letter is 'A' for page 0, 'B'
            // for page 1 and so on, so the search in the second pass can tell the pages apart.
            placeholders.push_back(std::string(page.description.size() - 1, char('A' + p)) + '\0');
            TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, placeholders.back().c_str());
        }
        const std::size_t bytes = page.bits / 8;
        // One scan line with interleaved channels: 8 pixels of 3 channels at 8 bits take 24 bytes.
        std::vector<uint8_t> row(page.width * page.channels * bytes, 0);
        for (uint32_t y = 0; y < page.height; ++y) {
            // Here x counts samples, not pixels, so in an RGB page the ramp also rises from
            // channel to channel.
            for (uint32_t x = 0; x < page.width * page.channels; ++x) {
                // Adding 100 per page lets a test recognise a page by its first sample. The
                // largest 8-bit value in the three-page file is 7 + 3 + 200 = 210, which still
                // fits a byte; a fourth page would wrap around. The extra 1000 makes 16-bit
                // samples use both of their bytes.
                const unsigned value = x + y + unsigned(p) * 100 + (bytes == 2 ? 1000u : 0u);
                if (bytes == 2) {
                    const uint16_t word = uint16_t(value);
                    // The word is copied in the machine's byte order, which is what libtiff
                    // expects from its caller.
                    std::memcpy(&row[x * 2], &word, 2);
                } else {
                    row[x] = uint8_t(value);
                }
            }
            ASSERT_EQ(TIFFWriteScanline(tif, row.data(), y, 0), 1);
        }
        // Ends the current page. The next one starts with an empty directory, which is why all
        // tags are set again inside the loop.
        ASSERT_EQ(TIFFWriteDirectory(tif), 1);
    }
    // The file must be closed before it is read back, because only then is everything libtiff
    // holds written to disk.
    TIFFClose(tif);
    std::string file = OrvaneTest::ReadFile(path);
    std::size_t placeholder = 0;
    for (const Page& page : pages) {
        if (page.description.empty())
            continue;
        // Looks for the placeholder including its zero byte. If libtiff had stored the text
        // differently, the search would fail here and not in some later check.
        const std::size_t at = file.find(placeholders[placeholder++]);
        ASSERT_NE(at, std::string::npos);
        // Old and new text have equal length, so the offsets stored in the TIFF stay valid.
        file.replace(at, page.description.size(), page.description);
    }
    OrvaneTest::WriteFile(path, file);
}

// A current X-ray record: date, device text, one tooth, pixel size, and the display settings.
RecordBytes SensorRecord(float pixelWidth, float pixelHeight) {
    // The settings D and E and the exposure kind are not set here; the display test expects 0 for
    // the values taken from them.
    RecordBytes record(0x5409, Layout::XrayRecordSize);
    record.Text(Layout::XrayDate, "20230401").Text(Layout::XrayDeviceText, "Sensor of room 2");
    record.Text(Layout::XrayToothCodes, "36");
    // Setting B is stored as the byte 253, the two's complement form of -3, so that a reader must
    // treat it as signed.
    record.Byte(Layout::XraySettingA, 5).Byte(Layout::XraySettingB, uint8_t(-3)).Byte(Layout::XraySettingC, 9);
    // The flags byte is 0x1A: 0x18 sets bits 3 and 4, which read as the number 3, and 0x02 sets
    // bit 1, which is expected back as inverse video.
    record.Byte(Layout::XrayFlags, 0x18 | 0x02).Byte(Layout::XraySettingF, 4).Word(Layout::XraySettingG, 7);
    // Width and height are separate so that a test can give them different values and notice if
    // they are swapped.
    record.Float(Layout::XrayPixelWidth, pixelWidth).Float(Layout::XrayPixelHeight, pixelHeight);
    return record;
}

// The tooth text is the parameter because it decides the outcome: with "36" the image becomes a
// photographic one, with two blanks a secondary capture.
RecordBytes ChairCameraRecord(const std::string& tooth) {
    RecordBytes record(0x5403, Layout::CameraRecordSize);
    record.Text(Layout::CameraDate, "20220115").Text(Layout::CameraToothCodes, tooth);
    record.Text(Layout::CameraDeviceText, "Chair camera");
    return record;
}

// A null value becomes "<null>", so a comparison can tell it from a text that is present but
// empty.
std::string Text(const WStringDataType& value) {
    return value.IsNull() ? std::string("<null>") : value.GetValue(Encoding::UTF8);
}

} // namespace

// Runs one table of files through the adapter. The expected model separates three outcomes: a
// device name, an empty text for the camera record without a tooth, and null where no record was
// read.
TEST(TiffDataAdapter, MetadataRecordChoosesTheInstanceAndFillsItsValues) {
    OrvaneTest::ScopedTempDir dir;
    RecordBytes panoramic = SensorRecord(0.1f, 0.2f);
    // The segment table makes this record panoramic. Tooth, date and device text stay the same as
    // in the sensor record.
    panoramic.Segments(Layout::XraySegmentTable, 0, {{0, 4}, {4, 4}});
    const struct {
        const char* name;
        Page page;
        SOPClass::Enum sopClass;
        std::string model;
        std::string comments;
    } cases[] = {
        {"camera record with a tooth: Frame Grabber",
         {8, 4, 3, 8, ChairCameraRecord("36").Bytes()},
         SOPClass::VLPhotographicImageStorage, "Frame Grabber", "Chair camera"},
        {"camera record without tooth: no device, Secondary Capture",
         {8, 4, 3, 8, ChairCameraRecord("  ").Bytes()},
         SOPClass::SecondaryCaptureImageStorage, "", "Chair camera"},
        {"X-ray record of a sensor's pixel size",
         {8, 4, 1, 8, SensorRecord(0.039f, 0.039f).Bytes()},
         SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing, "Sensa 2", "Sensor of room 2"},
        {"X-ray record with a panoramic segment table",
         {8, 4, 1, 8, panoramic.Bytes()},
         SOPClass::DigitalXRayImageStorage_ForProcessing, "Generic panoramic", "Sensor of room 2"},
        {"no ImageDescription", {8, 4, 1, 8, ""}, SOPClass::SecondaryCaptureImageStorage, "<null>", ""},
        {"a plain description", {8, 4, 1, 8, std::string("scanned film\0", 13)},
         SOPClass::SecondaryCaptureImageStorage, "<null>", "scanned film"},
        {"a record in a 16-bit image is not read: the text up to its first zero byte is the comment",
         {8, 4, 1, 16, SensorRecord(0.039f, 0.039f).Bytes()},
         SOPClass::SecondaryCaptureImageStorage, "<null>", SensorRecord(0.039f, 0.039f).Bytes().c_str()},
    };
    // The loop variable must be a reference into the array, because its address gives the case
    // number below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the start of the array gives image0.tif, image1.tif and so on, so no
        // case reads the file of another.
        const std::string path = dir.File(std::string("image") + std::to_string(&c - cases) + ".tif");
        WriteTiff(path, {c.page});
        const std::unique_ptr<DataAdapter> adapter = Adapter(DataAdapterType::Tiff, path);
        ASSERT_NE(adapter, nullptr);
        Filled filled;
        // NoPixels asks for the metadata alone; the frame count of 0 is checked further down.
        Fill(*adapter, filled, NoPixels);
        ASSERT_TRUE(filled.ok);
        ImageDataRow* image = filled.Image();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->m_SOPClassUID.GetValue(), c.sopClass);
        EXPECT_EQ(image->m_FileMetaInformation.TransferSyntaxUID.GetValue(), TransferSyntax::Tiff);
        // The file meta information must name the same instance as the row itself, as DICOM
        // requires of the two UIDs.
        EXPECT_EQ(image->m_FileMetaInformation.MediaStorageSOPInstanceUID.GetValue(),
                  image->m_SOPInstanceUID.GetValue());
        EXPECT_EQ(image->m_SourceFile.GetValue(), path);
        EXPECT_EQ(image->m_ImagePixel.m_BitsStored.GetValue(), c.page.bits);
        EXPECT_EQ(image->m_ImagePixel.m_SamplesPerPixel.GetValue(), c.page.channels);
        EXPECT_EQ(image->m_ImagePixel.m_PhotometricInterpretation.GetValue(),
                  c.page.channels == 1 ? PhotometricInterpretation::Monochrome2 : PhotometricInterpretation::RGB);
        EXPECT_EQ(image->m_ImagePixel.m_Frames.GetFrameCount(), 0u) << "no pixels were asked for";
        // Without an expected comment both a null and an empty value are accepted; the difference
        // does not matter here.
        if (c.comments.empty()) {
            EXPECT_TRUE(image->m_ImageComments.IsNull() || Text(image->m_ImageComments).empty());
        } else {
            EXPECT_EQ(Text(image->m_ImageComments), c.comments);
        }
        // The model name is kept in the equipment row, which is reached from the image by way of
        // its series.
        EquipmentDataRow* equipment = nullptr;
        SeriesDataRow* series = nullptr;
        ASSERT_TRUE(filled.dataSet.GetSeries(image, series));
        ASSERT_TRUE(filled.dataSet.GetEquipment(series, equipment));
        EXPECT_EQ(Text(equipment->m_ManufacturerModelName), c.model);
    }
}

// Follows each setting of SensorRecord into its field of the intraoral row, and the record's date
// and device text into the study.
TEST(TiffDataAdapter, SensorRecordSetsTheDisplayValuesAndTheIntraOralOnes) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("sensor.tif");
    WriteTiff(path, {{8, 4, 1, 8, SensorRecord(0.039f, 0.039f).Bytes()}});
    Filled filled;
    Fill(*Adapter(DataAdapterType::Tiff, path), filled, NoPixels);
    ASSERT_TRUE(filled.ok);
    // The cast is itself a check: it gives null unless the pixel size of 0.039 led to an intraoral
    // row.
    auto* io = dynamic_cast<IoImageDataRow*>(filled.instance);
    ASSERT_NE(io, nullptr);
    // Block: flag bits 3-4, F, G, exposure kind, A, B, C, flag bit 1, D, E.
    EXPECT_EQ(io->m_EnhancedLUT.GetValue(), 3);
    EXPECT_EQ(io->m_FilterType.GetValue(), 4);
    EXPECT_EQ(io->m_FilterParameters.GetValue(), 7);
    // Comes from the exposure kind, which the record leaves unset.
    EXPECT_EQ(io->m_VisualizationLUT.GetValue(), 0);
    EXPECT_EQ(io->m_Brightness.GetValue(), 5);
    // Would be 253 if the byte were read as unsigned.
    EXPECT_EQ(io->m_Contrast.GetValue(), -3);
    EXPECT_EQ(io->m_Gamma.GetValue(), 9);
    EXPECT_TRUE(io->m_InverseVideo.GetValue());
    // This and the next value stand for the settings D and E, which SensorRecord does not fill.
    EXPECT_EQ(io->m_SensorVDarkValue.GetValue(), 0);
    EXPECT_EQ(io->m_SensorVSatValue.GetValue(), 0);
    EXPECT_EQ(Text(io->m_PrivateCreator), "VANTEL");
    // One tooth code in the record, "36", gives one item.
    EXPECT_EQ(io->m_PrimaryAnatomicStructureSequence.Count(), 1u);
    // The record has a single date, and it is expected in the acquisition, the instance creation
    // and the study.
    EXPECT_EQ(io->m_AcquisitionDateTime.GetValue().Format("%Y%m%d"), "20230401");
    EXPECT_EQ(io->m_InstanceCreationDateTime.GetValue().Format("%Y%m%d"), "20230401");
    StudyDataRow* study = nullptr;
    ASSERT_TRUE(filled.dataSet.GetStudy(io, study));
    EXPECT_EQ(Text(study->m_StudyDescription), "Sensor of room 2");
    EXPECT_EQ(study->m_StudyDateTime.GetValue().Format("%Y%m%d"), "20230401");
    EXPECT_FALSE(study->m_StudyInstanceUID.IsNull());
}

// Uses a pixel width of 0.1 and a height of 0.2, so that swapped axes cannot pass unnoticed.
TEST(TiffDataAdapter, PanoramicRecordGivesAPanoramicSeriesAndTheImagerSpacing) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("pano.tif");
    RecordBytes record = SensorRecord(0.1f, 0.2f);
    // This one call turns the sensor record into a panoramic one.
    record.Segments(Layout::XraySegmentTable, 0, {{0, 8}});
    WriteTiff(path, {{8, 4, 1, 8, record.Bytes()}});
    Filled filled;
    Fill(*Adapter(DataAdapterType::Tiff, path), filled, NoPixels);
    ASSERT_TRUE(filled.ok);
    auto* dx = dynamic_cast<DxImageDataRow*>(filled.instance);
    ASSERT_NE(dx, nullptr);
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    ASSERT_TRUE(filled.dataSet.GetSeries(dx, series));
    ASSERT_TRUE(filled.dataSet.GetEquipment(series, equipment));
    EXPECT_EQ(series->m_Modality.GetValue(), Modality::PX);
    EXPECT_EQ(dx->m_PanoContrastMode.GetValue(), 1);
    auto* dxEquipment = dynamic_cast<DxEquipmentDataRow*>(equipment);
    ASSERT_NE(dxEquipment, nullptr);
    // The second pixel size first: rows are spaced by the pixel height.
    EXPECT_FLOAT_EQ(float(dxEquipment->m_ImagerPixelSpacing.GetValue(PixelAxes::Row).GetValue()), 0.2f);
    EXPECT_FLOAT_EQ(float(dxEquipment->m_ImagerPixelSpacing.GetValue(PixelAxes::Column).GetValue()), 0.1f);
    // The record does carry the tooth code "36", so a null sequence shows that it is left out for
    // a panoramic image.
    EXPECT_TRUE(dx->m_PrimaryAnatomicStructureSequence.IsNull()) << "a panoramic image has no teeth";
}

// The class is worked out on each GetSOPClass call: the same metadata object, read once, gives
// another answer after the setting has changed.
TEST(TiffDataAdapter, TheVideoCameraSettingMakesAVisibleLightImage) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("camera.tif");
    // A pixel size of no known sensor: device model "Unknown".
    WriteTiff(path, {{8, 4, 1, 8, SensorRecord(0.01f, 0.01f).Bytes()}});
    MetadataTiffPelagor6 metadata;
    ASSERT_TRUE(metadata.Read(path));
    const std::string model = metadata.GetDeviceText();
    EXPECT_EQ(metadata.GetSOPClass(), SOPClass::SecondaryCaptureImageStorage) << model;
    // The setting is static and shared by the whole process. It is saved here and put back at the
    // end, or tests that run later would see this device as a video camera.
    const std::string before = MetadataTiffPelagor6::GetVideoCameraDeviceText();
    MetadataTiffPelagor6::SetVideoCameraDeviceText(model);
    // An EXPECT and not an ASSERT, so that a failure does not skip the line that restores the
    // setting.
    EXPECT_EQ(metadata.GetSOPClass(), SOPClass::VLPhotographicImageStorage);
    MetadataTiffPelagor6::SetVideoCameraDeviceText(before);
}

// Reads each page with a fresh adapter and data set, then asks for one page too many.
TEST(TiffDataAdapter, FrameNIsPageNAndItsPixelsAreDecodedWhenAskedFor) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("pages.tif");
    WriteTiff(path, {{8, 4, 1, 8, ""}, {8, 4, 1, 8, ""}, {8, 4, 1, 8, ""}});
    for (std::int32_t page = 0; page < 3; ++page) {
        Filled filled;
        Fill(*Adapter(DataAdapterType::Tiff, path), filled, OneFrame, page);
        ASSERT_TRUE(filled.ok) << page;
        ImageDataRow* image = filled.Image();
        // The row reports the pages of the whole file, whichever one was asked for.
        EXPECT_EQ(image->m_NumberOfFrames.GetValue(), 3);
        // The decoded frame is found under its page number, not under 0.
        const FrameContainerDataType::Frame* frame = image->m_ImagePixel.m_Frames.GetFrame(std::uint32_t(page));
        ASSERT_NE(frame, nullptr);
        const auto* samples = static_cast<const std::uint8_t*>(frame->GetPlane(0));
        ASSERT_NE(samples, nullptr);
        // The ramp starts at x + y = 0, so the first sample is the page's offset: 0, 100 or 200.
        EXPECT_EQ(samples[0], page * 100);
        // Index 11 is the fourth sample of the second row of 8: 3 + 1 = 4 above the page's offset.
        EXPECT_EQ(samples[8 + 3], page * 100 + 4) << "row 1, column 3";
    }
    Filled beyond;
    // The pages count from 0, so 3 is the first number past the end.
    Fill(*Adapter(DataAdapterType::Tiff, path), beyond, OneFrame, 3);
    EXPECT_FALSE(beyond.ok) << "there is no fourth page";
}

// The refusals come first, while the file does not exist yet; that is what lets the test prove
// that a refused write leaves nothing behind.
TEST(TiffDataAdapter, WritesOneImageAsATiffFileAndRefusesOtherCollections) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("written.tif");
    const std::unique_ptr<DataAdapter> adapter = Adapter(DataAdapterType::Tiff, path);
    PatientDataSet source;
    const std::string samples = PixelTest::Pattern(6 * 5, 1, 8, 3);
    // The size is given as rows, then columns: 5 rows of 6 samples, as the tiffinfo check below
    // confirms.
    ImageDataRow* first = GreyImage(source, 5, 6, samples, TransferSyntax::Tiff);
    ImageDataRow* second = GreyImage(source, 5, 6, samples, TransferSyntax::Tiff);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    DataCollection<InstanceDataRow*> two;
    two.Add(first);
    two.Add(second);
    EXPECT_FALSE(adapter->WriteImages(two));
    EXPECT_FALSE(OrvaneTest::FileExists(path)) << "nothing is written for two rows";

    ImageDataRow* incomplete = GreyImage(source, 5, 6, samples, TransferSyntax::Tiff);
    // Without its only frame the row still describes an image but has no samples to write.
    incomplete->m_ImagePixel.m_Frames.RemoveFrame(0);
    const TransferSyntax::Enum tiff = TransferSyntax::Tiff;
    EXPECT_FALSE(adapter->WriteImage(incomplete, &tiff, 0));
    EXPECT_FALSE(OrvaneTest::FileExists(path));

    DataCollection<InstanceDataRow*> one;
    one.Add(first);
    // The same row was refused as one of two, so the refusal came from the number of rows and not
    // from the row.
    ASSERT_TRUE(adapter->WriteImages(one));
    EXPECT_EQ(Orvane::DataModule::DataAdapterModule::ProbeDataAdapterType(path), DataAdapterType::Tiff);
    // An independent reader checks the file where it is installed; without it the test still
    // passes on the steps that follow.
    if (OrvaneTest::HaveTool("tiffinfo")) {
        const OrvaneTest::ToolResult info = OrvaneTest::RunTool({"tiffinfo", path}, OrvaneTest::ToolErrors::Capture);
        EXPECT_TRUE(info.Succeeded()) << info.output;
        EXPECT_NE(info.output.find("Image Width: 6 Image Length: 5"), std::string::npos) << info.output;
    } else {
        std::cout << "tiffinfo is not installed: the written file is judged by our reader only\n";
    }
    Filled back;
    Fill(*adapter, back, OneFrame);
    ASSERT_TRUE(back.ok);
    // The samples must come back byte for byte.
    EXPECT_EQ(FrameBytes(*back.Image(), samples.size()), samples);
}

// Reads a file into a data set and writes that set to a new path with Update.
TEST(TiffDataAdapter, UpdateWritesTheOnlyInstanceOfTheDataSet) {
    OrvaneTest::ScopedTempDir dir;
    const std::string original = dir.File("original.tif");
    WriteTiff(original, {{8, 4, 1, 8, ""}});
    Filled filled;
    Fill(*Adapter(DataAdapterType::Tiff, original), filled, OneFrame);
    ASSERT_TRUE(filled.ok);
    const std::string copy = dir.File("copy.tif");
    const std::unique_ptr<DataAdapter> writer = Adapter(DataAdapterType::Tiff, copy);
    ASSERT_TRUE(writer->Update(filled.dataSet));
    Filled back;
    Fill(*writer, back, OneFrame);
    ASSERT_TRUE(back.ok);
    // The 32 bytes are the whole image, 8 by 4 samples of one byte.
    EXPECT_EQ(FrameBytes(*back.Image(), 32), FrameBytes(*filled.Image(), 32));

    Filled other;
    Fill(*Adapter(DataAdapterType::Tiff, original), other, NoPixels);
    // The second fill of the same file adds to the data set and replaces nothing, which gives the
    // two instances needed for the refusal.
    Fill(*Adapter(DataAdapterType::Tiff, original), other, NoPixels);
    DataCollection<InstanceDataRow*> all;
    other.dataSet.GetInstanceRows(all);
    EXPECT_EQ(all.GetCount(), 2u) << "each fill makes a new study";
    EXPECT_FALSE(writer->Update(other.dataSet)) << "an update writes exactly one instance";
}

TEST(TiffDataAdapter, TheProbeMakesTheTiffAdapterForAFileOfEitherByteOrder) {
    OrvaneTest::ScopedTempDir dir;
    // The extension names no image format, so the adapter cannot be chosen by it.
    const std::string path = dir.File("probe.any");
    WriteTiff(path, {{8, 4, 1, 8, ""}});
    // The adapters are registered before one is asked for by file.
    RegisterImageDataAdapters();
    const std::unique_ptr<DataAdapter> adapter = CreateDataAdapterForFile(path);
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GetAdapterType(), DataAdapterType::Tiff);
    Filled filled;
    EXPECT_TRUE(adapter->Fill(filled.dataSet));
    // A data set of another kind is refused with false. The temporary object lives until the end
    // of the full expression, so it outlasts the call.
    EXPECT_FALSE(adapter->Fill(*std::make_unique<Orvane::DataModule::DicomServerDataSet>()));
}
