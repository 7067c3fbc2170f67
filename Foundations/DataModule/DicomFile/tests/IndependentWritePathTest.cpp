// What the write path makes of each SOP class the system writes, judged by programs that are not ours:
// dciodvfy checks each file against its IOD, gdcminfo and pydicom read it.
#include "WritePathTestSupport.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CrSeriesDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/CtSeriesDataRow.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/GrayscalePresentationStateDataRow.h"
#include "DataSet/IoImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace WriteTest;
using namespace OrvaneTest;

// The values every instance of the suite carries, whatever its class.
void Common(InstanceRows& rows) {
    // These rows sit in the base members of the bundle, so one helper serves CT, PDF and volume
    // alike. Builders call it straight after MakeRows and add class values later; Dx, for one,
    // then sets the modality on the same series row.
    rows.patient->m_PatientSex.SetValue(Sex::Female);
    rows.patient->m_PatientBirthDate.FromString("19700101", DateTimeKind::Date);
    rows.study->m_StudyDateTime.FromString("20240102103000", DateTimeKind::DateTime);
    rows.study->m_StudyID.SetValue("S1");
    rows.study->m_AccessionNumber.SetValue("A1");
    rows.series->m_SeriesNumber.SetValue(1);
    rows.equipment->m_Manufacturer.SetValue("Orvane");
    rows.instance->m_InstanceNumber.SetValue(1);
}

// Type 2 attributes of the general series that no controller fills, written empty, where the image's
// own laterality does not stand for the series'.
void SeriesLaterality(InstanceRows& rows) {
    // The modified mark without a value is what asks for an empty element. A Type 2 attribute may
    // be empty but not absent, so dropping the mark would leave it out and dciodvfy would report
    // it missing.
    rows.series->m_Laterality.SetModified(true);
    rows.series->m_PatientPosition.SetModified(true);
}

// Shared by the builders of plain images. Volume sets its content date by itself and does without
// a patient orientation, because its geometry lies in functional groups. The backslash is DICOM's
// separator between values, so "L\P" is two values: rows run to the left, columns to the back.
void Identity(ImageDataRow& image) {
    image.m_ContentDateTime.FromString("20240102103000", DateTimeKind::DateTime);
    image.m_PatientOrientation.FromString("L\\P", "\\");
}

// A CT image needs its plane in space: spacing, position and orientation are set together, and the
// frame of reference on the series gives the coordinates their origin. Leaving one out would make
// the file fail its IOD.
std::unique_ptr<InstanceRows> Ct() {
    auto rows = MakeRows(SOPClass::CTImageStorage);
    Common(*rows);
    SeriesLaterality(*rows);
    auto& image = rows->As<CtImageDataRow>();
    Identity(image);
    GreyPixels(image.m_ImagePixel, 4, 4, 16, 12);
    image.m_PixelSpacing.FromString("0.25\\0.25", "\\");
    image.m_ImagePositionPatient.FromString("0\\0\\0", "\\");
    // Two direction cosines in one list: 1\0\0 for the row, 0\1\0 for the column, which makes a
    // plain axial slice.
    image.m_ImageOrientationPatient.FromString("1\\0\\0\\0\\1\\0", "\\");
    image.m_SliceThickness.SetValue(0.25);
    image.m_KVP.SetValue(90.0);
    // The row holds microampere, so 2500 stands for 2.5 mA.
    image.m_XRayTubeCurrentInuA.SetValue(2500.0);
    image.m_AcquisitionNumber.SetValue(1);
    rows->SeriesAs<CtSeriesDataRow>().m_FrameOfReferenceUID.SetValue("1.2.826.0.1.3680043.10.543.7.5");
    return rows;
}

// Serves both the digital X-ray and the intraoral class, which share the image, series and
// equipment rows used here. The class passed in decides the type of the image row that MakeRows
// creates, and so whether the intraoral part at the end applies.
std::unique_ptr<InstanceRows> Dx(SOPClass::Enum sopClass) {
    auto rows = MakeRows(sopClass);
    Common(*rows);
    auto& image = rows->As<DxImageDataRow>();
    Identity(image);
    GreyPixels(image.m_ImagePixel, 4, 4, 16, 12);
    image.m_PixelIntensityRelationship.FromString("LIN");
    image.m_PixelIntensityRelationshipSign.SetValue(PixelIntensityRelationshipSign::Normal);
    image.m_PresentationLUTShape.FromString("IDENTITY");
    image.m_XRayTubeCurrentInuA.SetValue(2000.0);
    image.m_IsocenterProjectionPositionInDecimal.FromString("100.5\\200.5", "\\");
    auto& series = rows->SeriesAs<DxSeriesDataRow>();
    series.m_PresentationIntentType.FromString("FOR PRESENTATION");
    // The choice has two outcomes: the digital X-ray class becomes PX (panoramic), and whatever
    // else is passed becomes IO. A third class sent through this builder would need its own
    // branch.
    rows->series->m_Modality.SetValue(sopClass == SOPClass::DigitalXRayImageStorage_ForPresentation ? Modality::PX
                                                                                                    : Modality::IO);
    // A reference cast throws std::bad_cast when the equipment row is of another type, so a wrong
    // row stops the test here instead of writing a file without detector data.
    auto& equipment = dynamic_cast<DxEquipmentDataRow&>(*rows->equipment);
    equipment.m_ImagerPixelSpacing.FromString("0.1\\0.1", "\\");
    equipment.m_DetectorType.FromString("DIRECT");
    // The pointer form of the cast gives null for the digital X-ray row, which is the expected
    // case and skips the block.
    if (auto* io = dynamic_cast<IoImageDataRow*>(&image)) {
        // ISO tooth numbers are quadrant then position: 36 is quadrant 3, tooth 6, the lower left
        // first molar.
        io->m_PrimaryAnatomicStructureSequence[0].SetValue(ToothNumber::FromIsoNumber(36));
        io->m_PositionerType.SetValue(PositionerType::None);
    }
    return rows;
}

std::unique_ptr<InstanceRows> Cr() {
    auto rows = MakeRows(SOPClass::ComputedRadiographyImageStorage);
    Common(*rows);
    SeriesLaterality(*rows);
    auto& image = rows->As<CrImageDataRow>();
    Identity(image);
    GreyPixels(image.m_ImagePixel, 4, 4, 16, 12);
    image.m_HolderType.SetValue("RING");
    return rows;
}

std::unique_ptr<InstanceRows> Sc() {
    auto rows = MakeRows(SOPClass::SecondaryCaptureImageStorage);
    Common(*rows);
    SeriesLaterality(*rows);
    auto& image = rows->As<ScImageDataRow>();
    Identity(image);
    GreyPixels(image.m_ImagePixel, 4, 4, 8, 8);
    return rows;
}

std::unique_ptr<InstanceRows> Vl() {
    auto rows = MakeRows(SOPClass::VLPhotographicImageStorage);
    Common(*rows);
    SeriesLaterality(*rows);
    auto& image = rows->As<VlImageDataRow>();
    Identity(image);
    PixelTest::Describe(image.m_ImagePixel, PixelTest::Rgb(2, 2), Interlacing::Interlaced);
    // Two by two pixels with three one-byte samples make 2 * 2 * 3 = 12 bytes. The frame has to
    // match the description set just before, or the length check in the pydicom test would fail.
    PixelTest::AddFrame(image.m_ImagePixel.m_Frames, 0, std::string(12, '\x40'));
    return rows;
}

std::unique_ptr<InstanceRows> Raw() {
    auto rows = MakeRows(SOPClass::RawDataStorage);
    Common(*rows);
    SeriesLaterality(*rows);
    // Raw data has no pixels; its payload is an entry of the instance's custom data, stored under
    // a name. The pydicom script therefore finds no PixelData in this file and ends with success
    // after printing the identifiers.
    rows->instance->m_CustomData["projections"].AssignBytes("0123456789");
    return rows;
}

std::unique_ptr<InstanceRows> Pdf() {
    auto rows = MakeRows(SOPClass::EncapsulatedPDFStorage);
    Common(*rows);
    SeriesLaterality(*rows);
    auto& document = rows->As<EncapsulatedDocumentDataRow>();
    document.m_MIMETypeOfEncapsulatedDocument.SetValue("application/pdf");
    document.m_DocumentTitle.SetValue("Report");
    // The document is 15 bytes long, an odd number, so the writer has to pad it: DICOM values have
    // even length.
    document.m_EncapsulatedDocument.AssignBytes("%PDF-1.4\n%%EOF\n");
    return rows;
}

std::unique_ptr<InstanceRows> Gsps() {
    auto rows = MakeRows(SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
    Common(*rows);
    SeriesLaterality(*rows);
    auto& state = rows->As<GrayscalePresentationStateDataRow>();
    // The label is a code string, which allows upper case letters, digits, spaces and underscores;
    // the description below is free text and may use lower case.
    state.m_ContentLabel.SetValue("MEASURES");
    state.m_ContentDescription.SetValue("Measures");
    state.m_PresentationCreationDateTime.FromString("20240102103000", DateTimeKind::DateTime);
    // A presentation state has no image of its own and applies to those it names, so a valid file
    // needs at least one reference, with the class of the image referred to.
    state.AddReferencedImage(UIDDataType(std::string("1.2.826.0.1.3680043.10.543.7.2")),
                             UIDDataType(std::string("1.2.826.0.1.3680043.10.543.7.8")), SOPClass::CTImageStorage);
    return rows;
}

// Builds the enhanced multi-frame case. The frame count drives both the pixel data and the
// per-frame groups, and the two must agree: readers match frame and group by position.
std::unique_ptr<InstanceRows> Volume(unsigned frames) {
    auto rows = MakeRows(SOPClass::XRay3DCraniofacialImageStorage);
    Common(*rows);
    auto& image = rows->As<XRay3DCraniofacialImageDataRow>();
    image.m_ContentDateTime.FromString("20240102103000", DateTimeKind::DateTime);
    GreyPixels(image.m_ImagePixel, 4, 4, 16, 12, frames);
    // Stored values become HU by slope and intercept: 0 gives 0 * 1 - 1000 = -1000, and 1000 gives
    // 0. The window below applies after this step, so centre 1000 and width 4000 span about -1000
    // to 3000 HU.
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Intercept.SetValue(-1000.0);
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Slope.SetValue(1.0);
    image.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Type.SetValue(ModalityLUTType::HU);
    image.m_ImagePixel.m_VOILUT.m_Windows[0].m_Center.SetValue(1000.0);
    image.m_ImagePixel.m_VOILUT.m_Windows[0].m_Width.SetValue(4000.0);
    // The image type, pixel presentation, volumetric properties and calculation technique appear
    // again in the shared frame type further down. Change both places together, since the image
    // level sums up what the frames state.
    image.m_ImageType.FromString("DERIVED\\PRIMARY\\VOLUME\\NONE", "\\");
    image.m_PixelPresentation.FromString("MONOCHROME");
    image.m_VolumetricProperties.FromString("VOLUME");
    image.m_VolumeBasedCalculationTechnique.FromString("NONE");
    image.m_ContentQualification.FromString("PRODUCT");
    image.m_BurnedInAnnotation.SetValue(false);
    image.m_LossyImageCompression.SetValue(false);
    image.m_PresentationLUTShape.FromString("IDENTITY");
    rows->equipment->m_ManufacturerModelName.SetValue("Unit");
    rows->equipment->m_DeviceSerialNumber.SetValue("42");
    rows->equipment->m_SoftwareVersions[0].SetValue("1.0");
    // Shared groups hold what is the same for all frames, such as spacing, orientation and
    // anatomy. A functional group belongs either here or in the per-frame sequence, not in both,
    // so the position, which differs by frame, is left to the loop.
    XRay3DCraniofacialImageDataRow::FunctionalGroups& shared = image.m_SharedFunctionalGroupsSequence.Item();
    shared.m_PixelMeasures.Item().m_PixelSpacing.FromString("0.2\\0.2", "\\");
    shared.m_PixelMeasures.Item().m_SliceThickness.SetValue(0.2);
    shared.m_PlaneOrientation.Item().m_ImageOrientation.FromString("1\\0\\0\\0\\1\\0", "\\");
    shared.m_FrameAnatomy.Item().m_FrameLaterality.SetValue(Laterality::Both);
    shared.m_FrameAnatomy.Item().m_AnatomicRegion.SetValue(AnatomicRegion::JawRegion);
    shared.m_XRay3DFrameType.Item().m_FrameType.FromString("DERIVED\\PRIMARY\\VOLUME\\NONE", "\\");
    shared.m_XRay3DFrameType.Item().m_PixelPresentation.FromString("MONOCHROME");
    shared.m_XRay3DFrameType.Item().m_VolumetricProperties.FromString("VOLUME");
    shared.m_XRay3DFrameType.Item().m_VolumeBasedCalculationTechnique.FromString("NONE");
    // DICOM counts this index from 1, so 1 names item [0] of the reconstruction sequence filled
    // below.
    shared.m_XRay3DFrameType.Item().m_ReconstructionIndex.SetValue(1);
    // One item per frame, with z taken from the frame number: three frames get 0\0\0, 0\0\1 and
    // 0\0\2.
    for (unsigned f = 0; f < frames; ++f) {
        auto& frame = image.m_PerFrameFunctionalGroupsSequence[f];
        frame.m_PlanePosition.Item().m_ImagePosition.FromString("0\\0\\" + std::to_string(f), "\\");
    }
    auto& acquisition = image.m_XRay3DAcquisitionSequence[0];
    acquisition.m_KVP.SetValue(90.0);
    acquisition.m_TrajectoryVersion.SetValue("2");
    acquisition.m_DetectorType.FromString("DIRECT");
    auto& reconstruction = image.m_XRay3DReconstructionSequence[0];
    reconstruction.m_ApplicationName.SetValue("Reco");
    reconstruction.m_ApplicationVersion.SetValue("1");
    reconstruction.m_ApplicationManufacturer.SetValue("Orvane");
    reconstruction.m_AlgorithmType.FromString("FILTER_BACK_PROJ");
    // Also counted from 1: the reconstruction used the acquisition in item [0] above.
    reconstruction.m_AcquisitionIndex[0].SetValue(1);
    auto& series = rows->SeriesAs<XRay3DCraniofacialSeriesDataRow>();
    series.m_FrameOfReferenceUID.SetValue("1.2.826.0.1.3680043.10.543.7.6");
    // Marked without a value, so that this Type 2 attribute is present and empty.
    series.m_PositionReferenceIndicator.SetModified(true);
    return rows;
}

// One line of the table below: the name serves as file name and in failure messages, and the gaps
// default to none, so an entry without known gaps can leave them out.
struct IodCase {
    const char* name;
    // A function and not a finished bundle, so each test gets fresh rows and nothing that a write
    // changes in them reaches the next test.
    std::function<std::unique_ptr<InstanceRows>()> make;
    // What the rows cannot hold yet, so no file of that class carries it: the document equipment has no
    // conversion type, and the presentation state row no displayed area or presentation LUT.
    std::vector<const char*> gaps = {};
};

// The three tests of the fixture loop over this table, so a new class needs a builder and an entry
// here. Gaps are matched as plain text within dciodvfy's messages and must keep its exact wording;
// they excuse the error for their own class alone. Lambdas stand where the builder takes an
// argument.
const IodCase Iods[] = {
    {"CT", Ct},
    {"DX", [] { return Dx(SOPClass::DigitalXRayImageStorage_ForPresentation); }},
    {"IO", [] { return Dx(SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation); }},
    {"CR", Cr},
    {"SC", Sc},
    {"VL", Vl},
    {"RawData", Raw},
    {"PDF", Pdf, {"Element=<ConversionType> Module=<SCEquipment>"}},
    {"GSPS", Gsps,
     {"Element=<DisplayedAreaSelectionSequence> Module=<DisplayedArea>",
      "Element=<PresentationLUTSequence> Module=<SoftcopyPresentationLUT>",
      "Element=<PresentationLUTShape> Module=<SoftcopyPresentationLUT>"}},
    {"XRay3D", [] { return Volume(3); }},
};

// The error lines of dciodvfy's verdict, but for the known gaps of the class.
std::string ErrorLines(const std::string& output, const std::vector<const char*>& gaps) {
    std::istringstream lines(output);
    std::string line, errors;
    while (std::getline(lines, line)) {
        // A search limited to position 0 tests the start of the line, so warnings and lines that
        // mention an error further on are passed over.
        if (line.rfind("Error", 0) != 0)
            continue;
        // One matching gap is enough to drop the line. A missing ConversionType in SCEquipment is
        // excused for the PDF, while the same line for SC, whose gap list is empty, stays in the
        // result.
        bool known = false;
        for (const char* gap : gaps)
            known = known || line.find(gap) != std::string::npos;
        if (!known)
            errors += line + "\n";
    }
    // Empty means that the file passed, or failed in known gaps alone.
    return errors;
}

class IndependentWritePath : public ::testing::Test {
protected:
    void SetUp() override { RegisterVantelFileDataAdapter(); }
    // Returns the path even when the write failed: the fatal gtest assertions cannot be used in a
    // function with a return value. The failure is recorded with the class name, and the caller's
    // tool then runs on whatever is there.
    std::string Written(const IodCase& c) {
        auto rows = c.make();
        const std::string path = dir.File(std::string(c.name) + ".dcm");
        EXPECT_TRUE(Write(*rows, path)) << c.name;
        return path;
    }
    // gtest builds a new fixture for each test, so every test has its own folder, and the case
    // name keeps the files in it apart.
    ScopedTempDir dir;
};

TEST_F(IndependentWritePath, DciodvfyFindsNoErrorInWhatWeWrite) {
    if (!HaveTool("dciodvfy"))
        GTEST_SKIP() << "dciodvfy is not installed";
    for (const IodCase& c : Iods) {
        const std::string path = Written(c);
        // dciodvfy reports on its error stream, so that stream has to be captured. With no output
        // there would be no error line, and the check below would pass without having judged
        // anything.
        const ToolResult check = RunTool({"dciodvfy", path}, ToolErrors::Capture);
        EXPECT_EQ(ErrorLines(check.output, c.gaps), "") << c.name << "\n" << check.output;
    }
}

TEST_F(IndependentWritePath, GdcminfoReadsWhatWeWrite) {
    if (!HaveTool("gdcminfo"))
        GTEST_SKIP() << "gdcminfo is not installed";
    for (const IodCase& c : Iods) {
        const ToolResult info = RunTool({"gdcminfo", Written(c)}, ToolErrors::Capture);
        EXPECT_TRUE(info.Succeeded()) << c.name << "\n" << info.output;
        // A good exit status alone does not show that the file was understood; this line of the
        // report shows that gdcminfo found the storage class.
        EXPECT_NE(info.output.find("MediaStorage is"), std::string::npos) << c.name << "\n" << info.output;
    }
}

TEST_F(IndependentWritePath, PydicomReadsWhatWeWrite) {
    const std::string python = "/usr/bin/python3";
    if (!RunTool({python, "-c", "import pydicom"}, ToolErrors::Capture).Succeeded())
        GTEST_SKIP() << "python3-pydicom is not installed";
    // For pixel data the script compares the stored length with the one computed from the
    // attributes: VL gives 2 * 2 * 3 * 1 = 12 bytes. A missing or empty NumberOfFrames counts as
    // one frame, and one extra byte is accepted as the pad of an odd length. Exit code 3 turns a
    // mismatch into a failed run; a file without pixels ends normally.
    const char* script = "import sys, pydicom\n"
                         "d = pydicom.dcmread(sys.argv[1])\n"
                         "print(d.SOPClassUID, d.SOPInstanceUID, d.PatientName)\n"
                         "if 'PixelData' in d:\n"
                         "    frames = int(d.get('NumberOfFrames', 1) or 1)\n"
                         "    size = d.Rows * d.Columns * d.SamplesPerPixel * (d.BitsAllocated // 8) * frames\n"
                         "    print('pixel data of', len(d.PixelData), 'bytes for', size)\n"
                         "    sys.exit(0 if len(d.PixelData) in (size, size + 1) else 3)\n";
    for (const IodCase& c : Iods) {
        const ToolResult read = RunTool({python, "-c", script, Written(c)}, ToolErrors::Capture);
        EXPECT_TRUE(read.Succeeded()) << c.name << "\n" << read.output;
        // The script prints the instance UID it read from the data set, so finding it shows that
        // the content came back, beyond the file merely opening.
        EXPECT_NE(read.output.find("1.2.826.0.1.3680043.10.543.7.3"), std::string::npos) << c.name << "\n"
                                                                                        << read.output;
    }
}

} // namespace
