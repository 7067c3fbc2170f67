/*
 * Checks how an image row becomes an "image" XML element and how that element is read back. The
 * single tests take a row from a RowMaker, or from a SeriesOfOne where the value depends on the
 * equipment of the series, set a few values and look for a fragment in the text that WrittenImage
 * returns. The parameterised ImageRowCodec test runs write, read and write over a list of SOP
 * classes and compares both texts and the fields. The last test reads values back that a row class
 * keeps in its own place or unit. Rows are changed and written again within a test, so the order
 * of the setters matters.
 */
#include <gtest/gtest.h>

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "XmlCodec/XmlImageCodec.h"
#include "XmlCodec/XmlRowDispatch.h"
#include "XmlCodecTesting.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {
namespace {

using namespace Testing;

// The "image" element the row writes.
std::string WrittenImage(const ImageDataRow& row) {
    // A new Scratch for each call keeps repeated writes of one row apart, so a test can change a
    // value and look at the new text alone.
    Scratch scratch;
    if (!WriteImageToXml(row, scratch.Parent())) {
        // The word stands in for XML when the writer returns false, so an expected fragment is not
        // found and the failure message shows why.
        return "refused";
    }
    return scratch.Row().ToString();
}

// Plain, case-sensitive substring search. A part that spans two elements therefore also pins their
// order and that nothing stands between them.
bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The values every image class keeps alike.
void FillCommonValues(ImageDataRow& image) {
    // The umlaut takes the text beyond ASCII, so the round trip in ImageRowCodec also covers the
    // encoding of the comment.
    image.m_ImageComments.SetValue("Kommentar ü");
    image.m_ImagePixel.m_Columns.SetValue(640);
    image.m_ImagePixel.m_Rows.SetValue(480);
    image.m_ImagePixel.m_BitsStored.SetValue(12);
    image.m_ImagePixel.m_BitsAllocated.SetValue(16);
    image.m_ImagePixel.m_SamplesPerPixel.SetValue(1);
    image.m_ImagePixel.m_PhotometricInterpretation.FromString("MONOCHROME2");
    // Volumes need this count too: with 300 frames a representative frame of 150 lies in range and
    // is written.
    image.m_NumberOfFrames.SetValue(300);
    // The second argument is the separator, a single backslash once the C++ escape is resolved, so
    // A and F are two values.
    image.m_PatientOrientation.FromString("A\\F", "\\");
    image.m_AcquisitionDateTime.SetValue(date_time(2012, 12, 12, 12, 12, 12));
    image.m_ImageType.FromString("DERIVED\\SECONDARY\\AXIAL", "\\");
}

// Every value a DX (and intra-oral) image writes of its own.
void FillDxValues(DxImageDataRow& dx) {
    dx.m_AnatomicRegionSequence.SetValue(AnatomicRegion::Maxilla);
    dx.m_ImageLaterality.FromString("B");
    dx.m_PrimaryAnatomicStructureSequence[0].SetValue(ToothNumber::T_36);
    dx.m_PrimaryAnatomicStructureSequence[1].SetValue(ToothNumber::T_37);
    dx.m_KVP.SetValue(66);
    // This row class keeps the tube current in microamperes, unlike the acquisition items of a
    // volume, which keep milliamperes.
    dx.m_XRayTubeCurrentInuA.SetValue(7000);
    dx.m_ExposureTimeInMs.SetValue(12.5);
    dx.m_RelativeXRayExposure.SetValue(9);
    dx.m_ImageAndFluoroscopyAreaDoseProduct.SetValue(3.25);
    dx.m_DoseWidthProduct.SetValue(40);
    dx.m_AcquisitionProgramNumber.SetValue(300);
}

// An image of the class in a series of its own, with the series' equipment.
struct SeriesOfOne {
    // The SOP class decides the row class of the image and the equipment, so a test may cast both
    // pointers to the classes that belong to it.
    explicit SeriesOfOne(SOPClass::Enum sopClass) {
        PatientDataRow* patient = set.NewPatientRow();
        StudyDataRow* study = set.NewStudyRow();
        SeriesDataRow* series = set.NewSeriesRow(sopClass);
        equipment = set.NewEquipmentRow(sopClass);
        image = set.NewInstanceRow(sopClass);
        // Rows are attached from the top down, each under a parent that is already in the set. The
        // chain stops at the first refusal, so added is true only when all five steps succeeded.
        added = set.AddPatient(patient) && set.AddStudy(patient, study) && set.AddSeries(study, series) &&
                set.AddEquipment(series, equipment) && set.AddInstance(series, image);
    }

    PatientDataSet set;
    EquipmentDataRow* equipment = nullptr;
    InstanceDataRow* image = nullptr;
    // Stays false when a step was refused. Tests assert it before they use the rows, because the
    // writer finds the equipment through the series.
    bool added = false;
};

TEST(XmlImageCodec, OnlyACrImageWritesItsHolder) {
    RowMaker maker;
    auto& cr = maker.Instance<CrImageDataRow>(SOPClass::ComputedRadiographyImageStorage);
    // The control character has to come out as a question mark: "ring\x01" is written as "ring?".
    cr.m_HolderType.SetValue("ring\x01");
    cr.m_HolderPosition.SetValue(2);
    cr.m_ExposureTime.SetValue(40);
    const std::string text = WrittenImage(cr);
    // Both elements are sought as one fragment, so the position must follow the type directly.
    EXPECT_TRUE(Holds(text, "<string key=\"holdertype\" value=\"ring?\" meaning=\"Holder Type\" />"
                            "<number key=\"holderposition\" value=\"2\" meaning=\"Holder Position\" />"))
        << text;
    EXPECT_FALSE(Holds(text, "programnumber")) << text;
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    // The bare word covers both holder keys at once.
    EXPECT_FALSE(Holds(WrittenImage(dx), "holder"));
}

TEST(XmlImageCodec, ProgramNumbersCarryTheirDescription) {
    RowMaker maker;
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    dx.m_AcquisitionProgramNumber.SetValue(255);
    // The description of the number goes into the meaning attribute.
    EXPECT_TRUE(Holds(WrittenImage(dx), "<number key=\"programnumber\" value=\"255\" meaning=\"panoramic\" />"));
    dx.m_AcquisitionProgramNumber.SetValue(5);
    // A number without a description is still written, with "(n/a)" as its meaning.
    EXPECT_TRUE(Holds(WrittenImage(dx), "<number key=\"programnumber\" value=\"5\" meaning=\"(n/a)\" />"));

    // Counts the numbers from -10 to 999 that have a description. The empty fallback comes back
    // for the others and is not counted, so adding or removing a description in this range changes
    // the total below.
    int described = 0;
    for (int32_t number = -10; number < 1000; ++number) {
        described += GetProgramDescription(number, "") != "" ? 1 : 0;
    }
    EXPECT_EQ(described, 119);
    EXPECT_EQ(GetProgramDescription(29, "-"), "ight cut");
    EXPECT_EQ(GetProgramDescription(86, "-"), "panoramic - zone 5");
    EXPECT_EQ(GetProgramDescription(219, "-"), "PA TMJ 2 Views");
    // 31 has no description, so the caller's fallback comes back unchanged.
    EXPECT_EQ(GetProgramDescription(31, "-"), "-");
}

// The row counts frames from one, the document from zero: frame 150 is written as index 149.
// Numbers outside 1 to the frame count are left out, and so is the number of a single-frame image.
TEST(XmlImageCodec, TheRepresentativeFrameIsWrittenAsAnIndexWithinTheFrames) {
    struct Case {
        int frames;
        int representative;
        // Null means that the element must be absent.
        const char* written;
    };
    // 300 of 300 is the upper limit and gives 299, while 0 and 301 lie just outside. 1 of 1 would
    // give index 0 but is not written.
    const Case cases[] = {
        {300, 150, "<number key=\"representativeframeindex\" value=\"149\" />"},
        {300, 300, "<number key=\"representativeframeindex\" value=\"299\" />"},
        {300, 0, nullptr},
        {300, 301, nullptr},
        {1, 1, nullptr},
    };
    RowMaker maker;
    for (const Case& c : cases) {
        // A new row for each case, so no value is left over from the case before.
        auto& volume = maker.Instance<XRay3DCraniofacialImageDataRow>(SOPClass::XRay3DCraniofacialImageStorage);
        volume.m_NumberOfFrames.SetValue(c.frames);
        volume.m_RepresentativeFrameNumber.SetValue(c.representative);
        const std::string text = WrittenImage(volume);
        // Compares presence with expectation, so it fails both for a missing element and for one
        // that should not be there.
        EXPECT_EQ(Holds(text, "representativeframeindex"), c.written != nullptr) << text;
        // The guard is needed because a std::string must not be built from a null pointer.
        if (c.written != nullptr) {
            EXPECT_TRUE(Holds(text, c.written)) << text;
        }
    }
}

TEST(XmlImageCodec, AVolumeTakesItsExposureFromItsFirstAcquisition) {
    RowMaker maker;
    auto& volume = maker.Instance<XRay3DCraniofacialImageDataRow>(SOPClass::XRay3DCraniofacialImageStorage);
    // Without an acquisition item there is no exposure to take, and the element is left out rather
    // than written as zero.
    EXPECT_FALSE(Holds(WrittenImage(volume), "xraytubecurrent"));
    auto& first = volume.m_XRay3DAcquisitionSequence[0];
    // The item holds milliamperes and the document microamperes: 3 is written as 3000, that is
    // 3.00000000E+003. The other three values keep their unit, so 14000 ms becomes
    // 1.40000000E+004.
    first.m_XRayTubeCurrentInMA.SetValue(3);
    first.m_KVP.SetValue(90);
    first.m_ExposureTimeInMs.SetValue(14000);
    first.m_ImageAreaDoseProduct.SetValue(0.5);
    const std::string text = WrittenImage(volume);
    // One fragment for all four elements, so their order is fixed as well. Reals carry eight
    // decimals and a three-digit exponent.
    EXPECT_TRUE(Holds(text, "<number key=\"kvp\" value=\"9.00000000E+001\" meaning=\"Peak kilo voltage output of the "
                            "x-ray generator used\" />"
                            "<number key=\"xraytubecurrent\" value=\"3.00000000E+003\" meaning=\"X-Ray Tube Current "
                            "in microamperes (uA)\" />"
                            "<number key=\"exposuretime\" value=\"1.40000000E+004\" meaning=\"Time of X-Ray exposure "
                            "in milliseconds (ms)\" />"
                            "<number key=\"areadoseproduct\" value=\"5.00000000E-001\" meaning=\"X-Ray dose in "
                            "decigray times square centimeters (dGy*cm*cm)\" />"))
        << text;
}

TEST(XmlImageCodec, AWholeExposureTimeIsWrittenAsAReal) {
    RowMaker maker;
    auto& ct = maker.Instance<CtImageDataRow>(SOPClass::CTImageStorage);
    // An exposure time that was never set writes no element.
    EXPECT_FALSE(Holds(WrittenImage(ct), "exposuretime"));
    ct.m_ExposureTime.SetValue(12);
    // The 12 gets the same exponent form as the fractional exposure times of other classes:
    // 1.20000000E+001.
    EXPECT_TRUE(Holds(WrittenImage(ct), "<number key=\"exposuretime\" value=\"1.20000000E+001\""));
}

// The dates are set from the weakest to the strongest, and the earlier ones stay in the row. Each
// step therefore shows that the new date takes precedence: content before secondary capture,
// acquisition before both.
TEST(XmlImageCodec, TheImageDateFallsBackToTheContentAndTheCaptureDate) {
    RowMaker maker;
    auto& sc = maker.Instance<ScImageDataRow>(SOPClass::SecondaryCaptureImageStorage);
    sc.m_DateTimeOfSecondaryCapture.SetValue(date_time(2003, 3, 3, 3, 3, 3));
    EXPECT_TRUE(Holds(WrittenImage(sc), "year=\"2003\""));
    sc.m_ContentDateTime.SetValue(date_time(2002, 2, 2, 2, 2, 2));
    EXPECT_TRUE(Holds(WrittenImage(sc), "year=\"2002\""));
    sc.m_AcquisitionDateTime.SetValue(date_time(2001, 1, 1, 1, 1, 1));
    EXPECT_TRUE(Holds(WrittenImage(sc), "<datetime key=\"date\" year=\"2001\""));
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    // With no date at all there is no datetime element, not one with empty parts.
    EXPECT_FALSE(Holds(WrittenImage(dx), "datetime"));
}

TEST(XmlImageCodec, AnnotationsAreFlaggedAlways) {
    RowMaker maker;
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    // The flag is written even when there is no drawing, so a reader finds an explicit "no". Other
    // values are left out when they are not set.
    EXPECT_TRUE(Holds(WrittenImage(dx), "<boolean key=\"hasannotations\" value=\"no\" />"));
    dx.m_DrawDataBuffer = PointerDataType(std::string("drawing"));
    EXPECT_TRUE(Holds(WrittenImage(dx), "<boolean key=\"hasannotations\" value=\"yes\" />"));
}

TEST(XmlImageCodec, AGeneralImageWritesNeitherAnatomyNorAcquisition) {
    RowMaker maker;
    auto& image = maker.Instance<ImageDataRow>(SOPClass::UnknownImageStorage);
    // The exact text below holds only for a general image, so the test stops here if the SOP class
    // gives another row class.
    ASSERT_EQ(image.GetRowType(), DataRowType::GeneralImage);
    image.m_ImagePixel.m_Rows.SetValue(4);
    // Compares the whole element instead of a fragment, so any further child would make it fail.
    EXPECT_EQ(WrittenImage(image), "<image><number key=\"rows\" value=\"4\" />"
                                   "<boolean key=\"hasannotations\" value=\"no\" /></image>");
}

// Fills the row completely and compares the list of children, so both a missing child and a
// changed order show up. A child added to the writer for this class has to be added to the list at
// its place.
TEST(XmlImageCodec, ADxImageWritesEveryChildInItsPlace) {
    RowMaker maker;
    auto& dx = maker.Instance<DxImageDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    FillCommonValues(dx);
    FillDxValues(dx);
    Scratch scratch;
    ASSERT_TRUE(WriteImageToXml(dx, scratch.Parent()));
    std::vector<std::string> keys;
    // IterateChildren takes the previous child and returns the next one. Null starts the walk and
    // also ends it.
    for (IXmlElement* child = scratch.Row().IterateChildren(nullptr); child != nullptr;
         child = scratch.Row().IterateChildren(child)) {
        std::string key;
        // An element without a key attribute is listed under its element name.
        keys.push_back(child->GetAttribute("key", key) ? key : child->GetName());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"comments", "columns", "rows", "bitsstored", "bitsallocated",
                                              "samplesperpixel", "photometricinterpretation", "numberofframes",
                                              "patientorientation", "date", "anatomicregion", "laterality", "teeth",
                                              "kvp", "xraytubecurrent", "exposuretime", "relativexrayexposure",
                                              "areadoseproduct", "dosewidthproduct", "programnumber",
                                              "hasannotations", "dicomtype"}));
    const std::string text = scratch.Row().ToString();
    // The std::string in the middle makes the concatenation possible, since two character pointers
    // cannot be added.
    EXPECT_TRUE(Holds(text, "<string key=\"photometricinterpretation\" value=\"MONOCHROME2\" meaning=\"" +
                                std::string("Monochrome Image Plane - min Black") +
                                "\" />"))
        << text;
    // The values are joined by one backslash, and the element closes straight after the value,
    // without a meaning.
    EXPECT_TRUE(Holds(text, "<string key=\"patientorientation\" value=\"A\\F\" />"));
    EXPECT_TRUE(Holds(text, "<string key=\"dicomtype\" value=\"DERIVED\\SECONDARY\\AXIAL\" />"));
}

// The spacing is set on the equipment row and never on the image. The writer has to go from the
// image through its series to the equipment, which is why the rows must be linked in a data set.
TEST(XmlImageCodec, ImagerPixelSpacingComesFromTheDxEquipmentOfTheSeries) {
    SeriesOfOne series(SOPClass::DigitalXRayImageStorage_ForPresentation);
    ASSERT_TRUE(series.added);
    // The cast is unchecked and relies on the equipment row having been made for the same DX
    // class.
    auto* equipment = static_cast<DxEquipmentDataRow*>(series.equipment);
    auto* dx = static_cast<DxImageDataRow*>(series.image);
    EXPECT_FALSE(Holds(WrittenImage(*dx), "imagerpixelspacing"));
    equipment->m_ImagerPixelSpacing[PixelAxes::Row].SetValue(0.1);
    equipment->m_ImagerPixelSpacing[PixelAxes::Column].SetValue(0.125);
    EXPECT_TRUE(Holds(WrittenImage(*dx), "<string key=\"imagerpixelspacing\" value=\"1.00000000E-001 \\ "
                                         "1.25000000E-001\" />"));
}

// The software version of the equipment decides how the dose of one image is written. With 2.5 it
// is multiplied by the images in the acquisition, 12.5 * 100 = 1250; with 2.6 the 12.5 goes out as
// it is.
TEST(XmlImageCodec, ACtDoseIsTheTotalOfItsSeriesWhereItsProgramsSaySo) {
    SeriesOfOne series(SOPClass::CTImageStorage);
    ASSERT_TRUE(series.added);
    EquipmentDataRow* equipment = series.equipment;
    auto* ct = static_cast<CtImageDataRow*>(series.image);
    ct->m_ImageAndFluoroscopyAreaDoseProduct.SetValue(12.5);
    ct->m_ImagesInAcquisition.SetValue(100);
    equipment->m_SoftwareVersions[0].SetValue("TaskStackform.dll##2.5##stack##W32");
    EXPECT_TRUE(Holds(WrittenImage(*ct), "<number key=\"areadoseproduct\" value=\"1.25000000E+003\""));
    // Only the version number in the entry changes. The image row stays as it was, so the
    // different dose comes from the equipment alone.
    equipment->m_SoftwareVersions[0].SetValue("TaskStackform.dll##2.6##stack##W32");
    EXPECT_TRUE(Holds(WrittenImage(*ct), "<number key=\"areadoseproduct\" value=\"1.25000000E+001\""));
}

// Every image class: filled with what its "image" element carries, written, read into a new row of
// the class and written again.
class ImageRowCodec : public testing::TestWithParam<SOPClass::Enum> {};

// The two texts show that reading keeps what the writer emits. They would also agree if the writer
// dropped a value altogether, so the fields are compared one by one as well.
TEST_P(ImageRowCodec, ComesBackEqualAsFarAsTheDocumentCarriesIt) {
    RowMaker maker;
    // The reference has the base type because the row class depends on the parameter. GetRowType
    // tells which cast is valid below.
    auto& image = maker.Instance<ImageDataRow>(GetParam());
    image.m_SOPInstanceUID.SetValue("1.2.3");
    FillCommonValues(image);
    switch (image.GetRowType()) {
    case DataRowType::DxImage:
    // Intra-oral rows share the DX branch and are filled through the DX type.
    case DataRowType::IoImage:
        FillDxValues(static_cast<DxImageDataRow&>(image));
        break;
    case DataRowType::CtImage: {
        auto& ct = static_cast<CtImageDataRow&>(image);
        ct.m_AnatomicRegionSequence.SetValue(AnatomicRegion::Mandible);
        ct.m_KVP.SetValue(85);
        ct.m_XRayTubeCurrentInuA.SetValue(4000);
        ct.m_ExposureTime.SetValue(9000);
        ct.m_AcquisitionProgramNumber.SetValue(41);
        break;
    }
    case DataRowType::CrImage: {
        auto& cr = static_cast<CrImageDataRow&>(image);
        // A CR image keeps the spacing itself, whereas a DX image takes it from its equipment.
        cr.m_ImagerPixelSpacing[PixelAxes::Row].SetValue(0.05);
        cr.m_ImagerPixelSpacing[PixelAxes::Column].SetValue(0.0625);
        cr.m_KVP.SetValue(60);
        cr.m_ExposureTime.SetValue(100);
        cr.m_HolderType.SetValue("plate");
        cr.m_HolderPosition.SetValue(4);
        cr.m_PrimaryAnatomicStructureSequence[0].SetValue(ToothNumber::T_51);
        break;
    }
    case DataRowType::ScImage:
        static_cast<ScImageDataRow&>(image).m_AnatomicRegionSequence.SetValue(AnatomicRegion::Face);
        break;
    case DataRowType::XRay3DCraniofacialImage: {
        auto& volume = static_cast<XRay3DCraniofacialImageDataRow&>(image);
        // Written as index 149, so the reader has to add one again.
        volume.m_RepresentativeFrameNumber.SetValue(150);
        auto& first = volume.m_XRay3DAcquisitionSequence[0];
        first.m_KVP.SetValue(90);
        // Passes through the document as 8000 microamperes and must be divided again on reading.
        first.m_XRayTubeCurrentInMA.SetValue(8);
        first.m_ExposureTimeInMs.SetValue(15000);
        first.m_ImageAreaDoseProduct.SetValue(0.75);
        auto& anatomy = volume.m_SharedFunctionalGroupsSequence[0].m_FrameAnatomy[0];
        anatomy.m_AnatomicRegion.SetValue(AnatomicRegion::MaxillaAndMandible);
        anatomy.m_FrameLaterality.FromString("U");
        anatomy.m_PrimaryAnatomicStructures[0].SetValue(ToothNumber::T_48);
        break;
    }
    // Row classes without a case take part with the common values only.
    default:
        break;
    }
    auto& read = maker.Instance<ImageDataRow>(GetParam());
    const RoundTrip texts = WriteReadWrite(image, read);
    EXPECT_EQ(texts.first, texts.second);
    EXPECT_TRUE(read.m_ImageComments == image.m_ImageComments);
    EXPECT_TRUE(read.m_ImagePixel.m_Columns == image.m_ImagePixel.m_Columns);
    EXPECT_TRUE(read.m_ImagePixel.m_BitsStored == image.m_ImagePixel.m_BitsStored);
    EXPECT_TRUE(read.m_ImagePixel.m_PhotometricInterpretation == image.m_ImagePixel.m_PhotometricInterpretation);
    EXPECT_TRUE(read.m_NumberOfFrames == image.m_NumberOfFrames);
    // Compared as joined text, which checks the number and order of the values too.
    EXPECT_EQ(read.m_PatientOrientation.ToString("\\"), "A\\F");
    EXPECT_TRUE(read.m_AcquisitionDateTime == image.m_AcquisitionDateTime);
    EXPECT_EQ(read.m_ImageType.ToString("\\"), "DERIVED\\SECONDARY\\AXIAL");
}

// A SOP class is covered only when it is listed here. One whose row has values of its own also
// needs a case in the switch above.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, ImageRowCodec,
    testing::Values(SOPClass::UnknownImageStorage, SOPClass::DigitalXRayImageStorage_ForPresentation,
                    SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation, SOPClass::CTImageStorage,
                    SOPClass::SecondaryCaptureImageStorage, SOPClass::VLPhotographicImageStorage,
                    SOPClass::ComputedRadiographyImageStorage, SOPClass::XRay3DCraniofacialImageStorage));

TEST(XmlImageCodec, ExposureAndAnatomyComeBackIntoTheRowClassThatKeepsThem) {
    RowMaker maker;
    auto& volume = maker.Instance<XRay3DCraniofacialImageDataRow>(SOPClass::XRay3DCraniofacialImageStorage);
    // Needed for the representative frame, which is written only when it lies within the frame
    // count.
    volume.m_NumberOfFrames.SetValue(300);
    volume.m_RepresentativeFrameNumber.SetValue(150);
    volume.m_XRay3DAcquisitionSequence[0].m_XRayTubeCurrentInMA.SetValue(8);
    volume.m_SharedFunctionalGroupsSequence[0].m_FrameAnatomy[0].m_FrameLaterality.FromString("U");
    auto& read = maker.Instance<XRay3DCraniofacialImageDataRow>(SOPClass::XRay3DCraniofacialImageStorage);
    WriteReadWrite(volume, read);
    EXPECT_EQ(read.m_RepresentativeFrameNumber.GetValue(), 150);
    // The value went from 8 mA to 8000 uA and back, hence the comparison as a double.
    EXPECT_DOUBLE_EQ(read.m_XRay3DAcquisitionSequence.GetValue(0).m_XRayTubeCurrentInMA.GetValue(), 8.0);
    EXPECT_EQ(read.m_SharedFunctionalGroupsSequence[0].m_FrameAnatomy[0].m_FrameLaterality.GetValue(),
              Laterality::Unpaired);

    auto& cr = maker.Instance<CrImageDataRow>(SOPClass::ComputedRadiographyImageStorage);
    cr.m_ExposureTime.SetValue(100);
    cr.m_HolderType.SetValue("plate");
    // Only the column is set. It must come back as the column and not slip into the place of the
    // empty row value.
    cr.m_ImagerPixelSpacing[PixelAxes::Column].SetValue(0.0625);
    cr.m_PrimaryAnatomicStructureSequence[0].SetValue(ToothNumber::T_51);
    auto& readCr = maker.Instance<CrImageDataRow>(SOPClass::ComputedRadiographyImageStorage);
    WriteReadWrite(cr, readCr);
    EXPECT_TRUE(readCr.m_ExposureTime == cr.m_ExposureTime);
    EXPECT_TRUE(readCr.m_HolderType == cr.m_HolderType);
    EXPECT_DOUBLE_EQ(readCr.m_ImagerPixelSpacing.GetValue(PixelAxes::Column).GetValue(), 0.0625);
    EXPECT_EQ(readCr.m_PrimaryAnatomicStructureSequence.GetValue(0).GetEnum(), ToothNumber::T_51);
}

} // namespace
} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
