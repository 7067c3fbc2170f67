// A CT slice written by DCMTK and by pydicom, filled into rows with its pixel data: the rows are CT
// rows with the slice's values, and frame 0 holds the samples DCMTK's own renderer gives.
#include "ModuleTestSupport.h"

#include "PixelTestSupport.h"

#include "DataSet/DataRowType.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"

namespace {

using namespace ModuleTest;

std::string PydicomPython() {
    for (const char* python : {"python3", "/usr/bin/python3"})
        if (RunTool({python, "-c", "import pydicom"}, ToolErrors::Capture).Succeeded())
            return python;
    return std::string();
}

// The samples of an ASCII PGM ("P2") file, or none when it is not one.
std::vector<int> PgmSamples(const std::string& text, int& maximum) {
    std::istringstream in(text);
    std::string magic;
    int width = 0;
    int height = 0;
    in >> magic >> width >> height >> maximum;
    std::vector<int> samples;
    if (magic != "P2")
        return samples;
    for (int value; samples.size() < std::size_t(width) * height && in >> value;)
        samples.push_back(value);
    return samples;
}

// Frame 0 of the image as stored values, taken to their bits stored and signed as the pixels are.
std::vector<int> StoredSamples(const ImageDataRow& image) {
    const FrameContainerDataType& frames = image.m_ImagePixel.m_Frames;
    const std::string bytes = PixelTest::Rows(frames, 0);
    const int stored = int(frames.m_BitsStored.GetValue());
    const bool isSigned = frames.m_Signed.GetValue();
    std::vector<int> samples;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        int value = (std::uint8_t(bytes[at]) | (std::uint8_t(bytes[at + 1]) << 8)) & ((1 << stored) - 1);
        if (isSigned && value >= (1 << (stored - 1)))
            value -= 1 << stored;
        samples.push_back(value);
    }
    return samples;
}

// The file filled with every frame; checks the rows and answers frame 0's samples.
std::vector<int> FillCtSlice(const std::string& path, const std::string& what) {
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    VantelFileDataAdapter adapter(path);
    const std::int32_t flags = DicomFileDataAdapter::ReadAllFrames;
    EXPECT_TRUE(adapter.Fill(dataSet, instances, &flags, nullptr, nullptr, nullptr, nullptr)) << what;
    auto* image = dynamic_cast<ImageDataRow*>(instances.GetFirst());
    SeriesDataRow* series = nullptr;
    StudyDataRow* study = nullptr;
    PatientDataRow* patient = nullptr;
    if (image == nullptr || !dataSet.GetSeries(image, series) || !dataSet.GetStudy(series, study) ||
        !dataSet.GetPatient(study, patient)) {
        ADD_FAILURE() << what << ": no image row under a series, study and patient";
        return {};
    }
    EXPECT_EQ(image->GetRowType(), DataRowType::CtImage) << what;
    EXPECT_EQ(series->GetRowType(), DataRowType::CtSeries) << what;
    EXPECT_EQ(series->m_SeriesInstanceUID.GetValue(), "1.2.826.0.1.3680043.10.543.7.3") << what;
    EXPECT_EQ(study->m_StudyInstanceUID.GetValue(), "1.2.826.0.1.3680043.10.543.7.2") << what;
    EXPECT_EQ(study->m_StudyDateTime.ToString(DateTimeKind::DateTime), "20240131101500") << what;
    EXPECT_EQ(patient->m_PatientName.ToString("^", "=", Encoding::UTF8), "M\xC3\xBCller^J\xC3\xB6rg") << what;
    EXPECT_EQ(patient->m_PatientSex.GetValue(), Sex::Other) << what;
    EXPECT_EQ(image->m_InstanceNumber.GetValue(), 7) << what;
    EXPECT_EQ(image->m_ReferencedImageSequence.Count(), 2u) << what;
    EXPECT_EQ(image->m_ImagePixel.m_SmallestPixelValue.GetValue(), -1000) << what;
    EXPECT_DOUBLE_EQ(image->m_ImagePixel.m_ModalityLUT.m_Rescale.m_Intercept.GetValue(), -1024) << what;
    EXPECT_EQ(image->m_ImagePixel.m_VOILUT.m_Windows.Count(), 1u) << what;
    EXPECT_EQ(image->m_FileMetaInformation.MediaStorageSOPInstanceUID.GetValue(), "1.2.826.0.1.3680043.10.543.7.1")
        << what;
    EXPECT_EQ(image->m_ImagePixel.m_Frames.GetFrameCount(), 1u) << what;
    return StoredSamples(*image);
}

// DCMTK's rendering of frame 0 without modality or VOI transformation into as many output bits as
// the pixels store: the stored values shifted to start at 0.
std::vector<int> DcmtkSamples(const ScopedTempDir& folder, const std::string& path, int& offset) {
    const std::string pgm = folder.File("frame.pgm");
    const ToolResult rendered = RunTool({"dcm2pnm", "-M", "+opn", "12", path, pgm}, ToolErrors::Capture);
    EXPECT_TRUE(rendered.Succeeded()) << rendered.output;
    int maximum = 0;
    std::vector<int> samples = PgmSamples(ReadFile(pgm), maximum);
    EXPECT_EQ(maximum, 4095);
    offset = 2048; // the slice's pixels are signed 12-bit values
    return samples;
}

TEST(ModuleEndToEnd, CtSlicesOfDcmtkAndPydicomFillCtRowsWhoseFrameIsWhatDcmtkRenders) {
    const std::string python = PydicomPython();
    if (!HaveTool("dump2dcm") || !HaveTool("dcm2pnm") || python.empty())
        GTEST_SKIP() << "dump2dcm and dcm2pnm (dcmtk) or python3-pydicom are not installed";
    ScopedTempDir folder;
    const std::string fixtures = TestDataDir() + "/dicom-file-adapter/";
    std::vector<std::pair<std::string, std::string>> files = {{"dcmtk", folder.File("dcmtk.dcm")}};
    const ToolResult dumped = RunTool({"dump2dcm", "+te", fixtures + "ct-slice.dump", files[0].second}, ToolErrors::Capture);
    ASSERT_TRUE(dumped.Succeeded()) << dumped.output;
    for (const char* syntax : {"explicit", "implicit", "big"}) {
        const std::string path = folder.File(std::string("pydicom-") + syntax + ".dcm");
        const ToolResult made = RunTool({python, fixtures + "make_ct_slice.py", path, syntax}, ToolErrors::Capture);
        ASSERT_TRUE(made.Succeeded()) << made.output;
        files.emplace_back(std::string("pydicom ") + syntax, path);
    }

    const std::vector<int> slice = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1000};
    for (const auto& [what, path] : files) {
        const std::vector<int> ours = FillCtSlice(path, what);
        EXPECT_EQ(ours, slice) << what;
        int offset = 0;
        const std::vector<int> dcmtk = DcmtkSamples(folder, path, offset);
        ASSERT_EQ(dcmtk.size(), ours.size()) << what;
        for (std::size_t i = 0; i < ours.size(); ++i)
            EXPECT_EQ(ours[i] + offset, dcmtk[i]) << what << " sample " << i;
    }
}

} // namespace
