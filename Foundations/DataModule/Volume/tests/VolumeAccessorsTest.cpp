// The accessors whose attribute lives in another place for each row kind of a volume: the CT image row
// itself, or the shared functional groups, first acquisition and first reconstruction of the X-ray 3D
// image row. Each value set must land in its kind's place and read back from there.
#include "VolumeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace VolumeTest;

// Rows run along +y and columns along -z, which differs from the axial 1\0\0\0\1\0, so a default
// value cannot pass for the one set.
const char* const Orientation = "0\\1\\0\\0\\0\\-1";
// Three different numbers, one negative and two with fractions, so a swapped axis, a lost sign or
// a cut fraction would show.
const char* const Position = "-12.5\\40\\7.25";

// One value of each attribute, set through the helper.
struct Given {
    // Members without an initializer here get their value in the constructor below.
    ImageOrientationDataType orientation;
    ImagePositionDataType position;
    AnatomicRegionDataType region{AnatomicRegion::JawRegion};
    VolumeDataSetHelper::PrimaryStructures structures;
    CodedStringDataType<Laterality::Enum> laterality;
    VolumeDataSetHelper::RegionModifier modifier{AnatomicModifier::Left};
    WStringDataType comments{std::string("whole image")};
    // Differs from the comment of the whole image, so the tests can tell which of the two a row
    // kept.
    WStringDataType frameComments{std::string("third frame")};
    DateTimeDataType acquired;
    // The acquisition number and the program number differ, 7 and 12, so one stored in the other's
    // place would be noticed.
    NumberDataType<int> acquisitionNumber{7};
    NumberDataType<int> program{12};
    UIDDataType programUid{std::string("1.2.826.0.1.3680043.2.7.12")};
    CodedStringDataType<DetectorType::Enum> detectorType;
    WStringDataType detectorId{std::string("D-4")};
    WStringDataType detectorMaker{std::string("Maker")};
    WStringDataType detectorModel{std::string("Model 2")};
    DateTimeDataType calibrated;
    MappingMatrixDataType matrix;
    CodedStringDataType<EquipmentCoordinateSystemIdentification::Enum> system;
    VOILUTDataType voi;
    ModalityLUTDataType modality;
    CodedNumberDataType<PixelRepresentation::Enum> representation{PixelRepresentation::UnsignedInteger};
    MultiCharSetDataType charSets{CharSet::DefaultRepertoire};

    Given() {
        orientation.FromString(Orientation);
        position.FromString(Position);
        // Writing through the index creates element 0, which the checks read back with
        // GetValue(0).
        structures[0] = AnatomicElementDataType<ToothCodeSequenceTable>(ToothNumber::T_17);
        laterality.FromString("L");
        acquired.FromString("20240512093015", DateTimeKind::DateTime);
        detectorType.FromString("SCINTILLATOR");
        // Only a date is given, so the read-back formats this value as a date too.
        calibrated.FromString("20231130", DateTimeKind::Date);
        // An identity matrix: i % 5 is 0 at 0, 5, 10 and 15, the diagonal of a row-by-row 4 x 4.
        // All sixteen elements are set, the zeros included.
        for (unsigned int i = 0; i < 16; ++i)
            matrix[i].SetValue(i % 5 == 0 ? 1.0 : 0.0);
        system.FromString("ISOCENTER");
        voi.m_Windows[0].m_Center.SetValue(400.0);
        voi.m_Windows[0].m_Width.SetValue(1800.0);
        // Slope 2 and intercept -1000 differ from a rescale that changes nothing (1 and 0), so an
        // unset rescale cannot pass for this one.
        modality.m_Rescale.m_Slope.SetValue(2.0);
        modality.m_Rescale.m_Intercept.SetValue(-1000.0);
    }

    // Every accessor's setter; all answer true on a valid helper.
    void SetInto(VolumeDataSetHelper& helper) const {
        // ASSERT_TRUE returns from the function it stands in, so this function must return void. A
        // failure ends the setting here, but the calling test goes on to its own checks.
        ASSERT_TRUE(helper.SetImageOrientation(orientation));
        ASSERT_TRUE(helper.SetImagePosition(position));
        ASSERT_TRUE(helper.SetAnatomy(region, structures, laterality));
        // The modifier is kept inside the anatomic region, as the row checks in the tests show, so
        // it follows the call that sets the region.
        ASSERT_TRUE(helper.SetAnatomicRegionModifier(modifier));
        // The frame's comment has to go in before the image's. A CT row keeps both in one
        // attribute, where the last one stays, so the other order would leave "third frame" there
        // and fail the read-back. The index counts from 0: 2 is the third frame.
        ASSERT_TRUE(helper.SetImageComments(frameComments, 2));
        // The index -1 stands for the image as a whole, not for one of its frames.
        ASSERT_TRUE(helper.SetImageComments(comments, -1));
        ASSERT_TRUE(helper.SetAcquisitionDateTime(acquired));
        ASSERT_TRUE(helper.SetAcquisitionNumber(acquisitionNumber));
        ASSERT_TRUE(helper.SetAcquisitionProgram(program, programUid));
        ASSERT_TRUE(helper.SetDetector(detectorType, detectorId, detectorMaker, detectorModel, calibrated));
        ASSERT_TRUE(helper.SetImageToEquipmentMappingMatrix(matrix, system));
        ASSERT_TRUE(helper.SetVoiLut(voi));
        ASSERT_TRUE(helper.SetModalityLut(modality));
        ASSERT_TRUE(helper.SetPixelRepresentation(representation));
        ASSERT_TRUE(helper.SetSpecificCharacterSet(charSets));
    }

    // Every accessor's getter gives the value set.
    void ExpectReadBack(const VolumeDataSetHelper& helper) const {
        ImageOrientationDataType orientationRead;
        ImagePositionDataType positionRead;
        // Both getters are asked in one assertion. If the first answers false the second is not
        // called, and the comparisons below are not reached.
        ASSERT_TRUE(helper.GetImageOrientation(orientationRead) && helper.GetImagePosition(positionRead));
        // Lists are compared as text joined by backslashes, which checks the number of values and
        // their order at once.
        EXPECT_EQ(orientationRead.ToString("\\"), orientation.ToString("\\"));
        EXPECT_EQ(positionRead.ToString("\\"), position.ToString("\\"));
        AnatomicRegionDataType regionRead;
        VolumeDataSetHelper::PrimaryStructures structuresRead;
        CodedStringDataType<Laterality::Enum> lateralityRead;
        ASSERT_TRUE(helper.GetAnatomy(regionRead, structuresRead, lateralityRead));
        EXPECT_EQ(regionRead.GetEnum(), AnatomicRegion::JawRegion);
        EXPECT_EQ(structuresRead.GetValue(0).GetEnum(), ToothNumber::T_17);
        EXPECT_EQ(lateralityRead.ToString(), "L");
        VolumeDataSetHelper::RegionModifier modifierRead;
        ASSERT_TRUE(helper.GetAnatomicRegionModifier(modifierRead));
        EXPECT_EQ(modifierRead.GetEnum(), AnatomicModifier::Left);
        WStringDataType commentsRead;
        // Only the image's comment is read here, because this function serves both row kinds and a
        // CT row does not keep the frame's. The X-ray 3D test reads frame 2 itself.
        ASSERT_TRUE(helper.GetImageComments(commentsRead, -1));
        EXPECT_EQ(commentsRead.GetValue(), "whole image");
        DateTimeDataType acquiredRead;
        NumberDataType<int> numberRead, programRead;
        UIDDataType programUidRead;
        ASSERT_TRUE(helper.GetAcquisitionDateTime(acquiredRead) && helper.GetAcquisitionNumber(numberRead) &&
                    helper.GetAcquisitionProgram(programRead, programUidRead));
        EXPECT_EQ(acquiredRead.ToString(), acquired.ToString());
        EXPECT_EQ(numberRead.GetValue(), 7);
        EXPECT_EQ(programRead.GetValue(), 12);
        EXPECT_EQ(programUidRead.GetValue(), programUid.GetValue());
        // The program number also has a getter of its own, which must agree with the one that
        // gives number and UID together.
        ASSERT_TRUE(helper.GetAcquisitionProgramNumber(programRead));
        EXPECT_EQ(programRead.GetValue(), 12);
        CodedStringDataType<DetectorType::Enum> typeRead;
        WStringDataType idRead, makerRead, modelRead;
        DateTimeDataType calibratedRead;
        ASSERT_TRUE(helper.GetDetector(typeRead, idRead, makerRead, modelRead, calibratedRead));
        // The four texts are joined so that one check covers them all and a failure shows which
        // part is wrong or swapped.
        EXPECT_EQ(typeRead.ToString() + "/" + idRead.GetValue() + "/" + makerRead.GetValue() + "/" +
                      modelRead.GetValue(),
                  "SCINTILLATOR/D-4/Maker/Model 2");
        // Formatted as a date because the calibration was given without a time.
        EXPECT_EQ(calibratedRead.ToString(DateTimeKind::Date), "20231130");
        MappingMatrixDataType matrixRead;
        CodedStringDataType<EquipmentCoordinateSystemIdentification::Enum> systemRead;
        ASSERT_TRUE(helper.GetImageToEquipmentMappingMatrix(matrixRead, systemRead));
        EXPECT_EQ(matrixRead.ToString("\\"), matrix.ToString("\\"));
        EXPECT_EQ(systemRead.ToString(), "ISOCENTER");
        VOILUTDataType voiRead;
        ModalityLUTDataType modalityRead;
        ASSERT_TRUE(helper.GetVoiLut(voiRead) && helper.GetModalityLut(modalityRead));
        // The window's width and the rescale's intercept are checked here; the centre and the
        // slope are checked on the rows themselves in the tests below.
        EXPECT_EQ(voiRead.m_Windows.GetValue(0).m_Width.GetValue(), 1800.0);
        EXPECT_EQ(modalityRead.m_Rescale.m_Intercept.GetValue(), -1000.0);
        CodedNumberDataType<PixelRepresentation::Enum> representationRead;
        ASSERT_TRUE(helper.GetPixelRepresentation(representationRead));
        EXPECT_EQ(representationRead.GetValue(), PixelRepresentation::UnsignedInteger);
    }
};

// Gives the image row as its concrete type, so a test can look at the attributes directly and not
// through the accessors. The reference points into the helper's rows, so the helper must outlive
// it.
template <typename Row> Row& ImageOf(VolumeDataSetHelper& helper) {
    ImageDataRow* image = nullptr;
    // EXPECT_TRUE is used because a function that returns a reference cannot hold a fatal
    // assertion.
    EXPECT_TRUE(helper.GetImageRow(image, -1));
    // A dynamic_cast to a reference throws std::bad_cast when the row is of another kind, so a
    // wrong Row ends the test instead of reading foreign memory.
    return dynamic_cast<Row&>(*image);
}

TEST(VolumeAccessors, ACtSliceKeepsEachAttributeInItsImageRow) {
    // With true the helper starts with a volume of this class. The last test passes false and has
    // none.
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    const Given given;
    given.SetInto(helper);
    // Reading back proves only that setters and getters agree with each other. A pair that shared
    // a wrong place would still pass, so the row is examined directly below.
    given.ExpectReadBack(helper);

    const CtImageDataRow& ct = ImageOf<CtImageDataRow>(helper);
    EXPECT_EQ(ct.m_ImageOrientationPatient.ToString("\\"), given.orientation.ToString("\\"));
    EXPECT_EQ(ct.m_ImagePositionPatient.ToString("\\"), given.position.ToString("\\"));
    EXPECT_EQ(ct.m_AnatomicRegionSequence.GetEnum(), AnatomicRegion::JawRegion);
    // The modifier sits in the region's own list, although it was set by a separate call.
    EXPECT_EQ(ct.m_AnatomicRegionSequence.m_Modifiers.GetValue(0).GetEnum(), AnatomicModifier::Left);
    EXPECT_EQ(ct.m_PrimaryAnatomicStructureSequence.GetValue(0).GetEnum(), ToothNumber::T_17);
    // The laterality of a CT volume is its series'.
    SeriesDataRow* series = nullptr;
    // The laterality was set through SetAnatomy together with the region, but it is kept on
    // another row, so the series row is fetched here.
    ASSERT_TRUE(helper.GetSeriesRow(series));
    EXPECT_EQ(series->m_Laterality.ToString(), "L");
    // A CT slice has no frames of its own: every comment given is the image's, the last one stays.
    EXPECT_EQ(ct.m_ImageComments.GetValue(), "whole image");
    // Acquisition, program and detector values are attributes of the CT row itself, with no
    // acquisition item in between.
    EXPECT_EQ(ct.m_AcquisitionNumber.GetValue(), 7);
    EXPECT_EQ(ct.m_AcquisitionProgramNumber.GetValue(), 12);
    EXPECT_EQ(ct.m_AcquisitionProgramUID.GetValue(), given.programUid.GetValue());
    EXPECT_EQ(ct.m_DetectorID.GetValue(), "D-4");
    EXPECT_EQ(ct.m_ImageToEquipmentMappingMatrix.ToString("\\"), given.matrix.ToString("\\"));
    // The window and the rescale are both kept under the row's image pixel part, in two separate
    // members.
    EXPECT_EQ(ct.m_ImagePixel.m_VOILUT.m_Windows.GetValue(0).m_Center.GetValue(), 400.0);
    EXPECT_EQ(ct.m_ImagePixel.m_ModalityLUT.m_Rescale.m_Slope.GetValue(), 2.0);

    // The reconstruction and the content qualification belong to the X-ray 3D image alone: a CT
    // volume answers true and keeps nothing.
    WStringDataType name(std::string("kept")), version, maker;
    // The answer is true although nothing is stored, so a caller cannot take true as proof that
    // the value was kept.
    EXPECT_TRUE(helper.SetReconstructionApplication(WStringDataType(std::string("App")), version, maker));
    // The name holds "kept" before the call. It still does afterwards, so the getter neither fills
    // nor clears its outputs for a CT volume.
    EXPECT_TRUE(helper.GetReconstructionApplication(name, version, maker));
    EXPECT_EQ(name.GetValue(), "kept");
}

TEST(VolumeAccessors, AnXRay3DImageKeepsEachAttributeInItsGroupsAndFirstAcquisition) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::XRay3DCraniofacialImageStorage);
    const Given given;
    given.SetInto(helper);
    given.ExpectReadBack(helper);
    WStringDataType frameCommentsRead;
    // The frame's comment survives the image's comment set after it, because this row kind has a
    // separate place for each.
    ASSERT_TRUE(helper.GetImageComments(frameCommentsRead, 2));
    EXPECT_EQ(frameCommentsRead.GetValue(), "third frame");

    XRay3DCraniofacialImageDataRow& volume = ImageOf<XRay3DCraniofacialImageDataRow>(helper);
    // The shared groups hold what is the same for all frames. Orientation, position, anatomy,
    // window and rescale are looked up under this item.
    const auto& shared = volume.m_SharedFunctionalGroupsSequence.Item();
    // Each group is a sequence of its own, so the path goes through Item() twice: the shared item,
    // then the group's item.
    EXPECT_EQ(shared.m_PlaneOrientation.Item().m_ImageOrientation.ToString("\\"),
              given.orientation.ToString("\\"));
    EXPECT_EQ(shared.m_PlanePosition.Item().m_ImagePosition.ToString("\\"), given.position.ToString("\\"));
    const auto& anatomy = shared.m_FrameAnatomy.Item();
    EXPECT_EQ(anatomy.m_AnatomicRegion.GetEnum(), AnatomicRegion::JawRegion);
    EXPECT_EQ(anatomy.m_AnatomicRegion.m_Modifiers.GetValue(0).GetEnum(), AnatomicModifier::Left);
    EXPECT_EQ(anatomy.m_PrimaryAnatomicStructures.GetValue(0).GetEnum(), ToothNumber::T_17);
    // The laterality lies beside the region in the frame anatomy, where a CT volume has it on the
    // series row.
    EXPECT_EQ(anatomy.m_FrameLaterality.ToString(), "L");
    EXPECT_EQ(volume.m_ImageComments.GetValue(), "whole image");
    // Index 2 is the frame number given to SetImageComments, so the per-frame items are counted
    // from 0 as well.
    EXPECT_EQ(volume.m_PerFrameFunctionalGroupsSequence.GetValue(2)
                  .m_FrameContent.Item()
                  .m_FrameComments.GetValue(),
              "third frame");
    // The acquisition values are expected in item 0 of the sequence. The matrix below is the
    // exception: it stays on the image row.
    const auto& acquisition = volume.m_XRay3DAcquisitionSequence.GetValue(0);
    // One call of SetAcquisitionDateTime fills two places, the start time of the first acquisition
    // and the image's own date and time, and the two must stay equal.
    EXPECT_EQ(acquisition.m_StartAcquisitionDateTime.ToString(), given.acquired.ToString());
    EXPECT_EQ(volume.m_AcquisitionDateTime.ToString(), given.acquired.ToString());
    EXPECT_EQ(acquisition.m_AcquisitionNumber.GetValue(), 7);
    EXPECT_EQ(acquisition.m_AcquisitionProgramNumber.GetValue(), 12);
    EXPECT_EQ(acquisition.m_AcquisitionProgramUID.GetValue(), given.programUid.GetValue());
    EXPECT_EQ(acquisition.m_DetectorID.GetValue(), "D-4");
    EXPECT_EQ(volume.m_ImageToEquipmentMappingMatrix.ToString("\\"), given.matrix.ToString("\\"));
    // The window is in the shared frame VOI LUT group and the slope in the pixel value
    // transformation group, not under the image pixel part as in a CT row.
    EXPECT_EQ(shared.m_FrameVOILUT.Item().m_Windows.GetValue(0).m_Center.GetValue(), 400.0);
    EXPECT_EQ(shared.m_PixelValueTransformation.Item().m_Slope.GetValue(), 2.0);

    WStringDataType name, version, maker;
    // The maker is passed without a value; only the name and the version are compared below.
    ASSERT_TRUE(helper.SetReconstructionApplication(WStringDataType(std::string("App")),
                                                    WStringDataType(std::string("3")), maker));
    ASSERT_TRUE(helper.GetReconstructionApplication(name, version, maker));
    // The application goes into item 0 of the reconstruction sequence, so here, unlike in a CT
    // volume, the values set do come back.
    EXPECT_EQ(volume.m_XRay3DReconstructionSequence.GetValue(0).m_ApplicationName.GetValue(), "App");
    EXPECT_EQ(name.GetValue() + "/" + version.GetValue(), "App/3");
}

TEST(VolumeAccessors, AHelperWithoutAVolumeRefusesThemAll) {
    // With false the helper holds no volume, and setters and getters alike must report that by
    // answering false.
    SimpleVolumeDataSetHelper helper(false, SOPClass::CTImageStorage);
    const Given given;
    ImageOrientationDataType orientation;
    WStringDataType comments;
    MappingMatrixDataType matrix;
    // A value known beforehand, so the last check can show that a refused getter leaves its output
    // alone.
    NumberDataType<int> number(5);
    UIDDataType uid;
    EXPECT_FALSE(helper.SetImageOrientation(given.orientation));
    EXPECT_FALSE(helper.GetImageOrientation(orientation));
    EXPECT_FALSE(helper.SetImageComments(given.comments, -1));
    EXPECT_FALSE(helper.GetImageComments(comments, 0));
    // The coordinate system is left out here and in the getter below, so the calls with the matrix
    // alone are covered too.
    EXPECT_FALSE(helper.SetImageToEquipmentMappingMatrix(given.matrix));
    EXPECT_FALSE(helper.GetImageToEquipmentMappingMatrix(matrix));
    // A CT volume answers true to this call without storing anything. Without a volume the answer
    // is false even for the CT class.
    EXPECT_FALSE(helper.SetReconstructionApplication(given.comments, given.comments, given.comments));
    EXPECT_FALSE(helper.GetAcquisitionProgram(number, uid));
    // Nothing is touched on the way out.
    EXPECT_EQ(number.GetValue(), 5);
}

} // namespace
