// A volume built by the helper: the rows and values of a new CT or X-ray 3D volume, the refusals of
// its volume data, where its slices lie, and the accessors that differ by row kind.
#include "VolumeTestSupport.h"

#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialSeriesDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "Image/NxImage.h"
#include "Volume/VolumeGeometry.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace VolumeTest;

// The type component of a UID made by the generator: what follows the root.
std::string UidType(const std::string& uid) {
    const std::string root = UIDGenerator::DefaultRoot() + ".";
    if (uid.compare(0, root.size(), root) != 0)
        return "<foreign>";
    return uid.substr(root.size(), uid.find('.', root.size()) - root.size());
}

TEST(BuiltVolume, CtVolumeHasFourNewUidsOfTheirTypesAndTheSuitesValues) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    ASSERT_TRUE(helper.IsValid());
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    ImageDataRow* image = nullptr;
    // Index -1 asks for the row of the whole volume; a frame index is refused, as the read mode
    // test shows. The assertion ends the test before a missing row could be dereferenced.
    ASSERT_TRUE(helper.GetStudyRow(study) && helper.GetSeriesRow(series) && helper.GetEquipmentRow(equipment) &&
                helper.GetImageRow(image, -1));
    UIDDataType frameOfReference;
    ASSERT_TRUE(helper.GetFrameOfReferenceUid(frameOfReference));
    const std::string uids[] = {study->m_StudyInstanceUID.GetValue(), series->m_SeriesInstanceUID.GetValue(),
                                frameOfReference.GetValue(), image->m_SOPInstanceUID.GetValue()};
    EXPECT_EQ(UidType(uids[0]), "4");
    EXPECT_EQ(UidType(uids[1]), "3");
    EXPECT_EQ(UidType(uids[2]), "5");
    EXPECT_EQ(UidType(uids[3]), "2");
    // A set drops duplicates, so a size of 4 proves that no two of the four UIDs are equal.
    EXPECT_EQ(std::set<std::string>(std::begin(uids), std::end(uids)).size(), 4u);
    EXPECT_EQ(series->m_SeriesNumber.GetValue(), 1);
    EXPECT_EQ(image->m_InstanceNumber.GetValue(), 1);
    double slope = 0, intercept = 0;
    helper.GetRescale(slope, intercept);
    // Slope 1 and intercept -1024 map a stored 0 to -1024 and a stored 1024 to 0. The X-ray 3D
    // volume below starts with intercept 0 instead.
    EXPECT_EQ(slope, 1.0);
    EXPECT_EQ(intercept, -1024.0);
    EXPECT_EQ(equipment->m_Manufacturer.GetValue(), "Bellmoor Health");
    // This value is there from construction, which is why the tests of appended versions expect it
    // in front of their own entries.
    EXPECT_EQ(equipment->m_SoftwareVersions.ToString("\\"), "7.0.0.0");
    EXPECT_EQ(image->m_ImageType.ToString("\\"), "ORIGINAL\\PRIMARY\\AXIAL");
    // The sign is already chosen before any voxels are given. SetVolumeData later overrides it
    // with its last argument.
    EXPECT_EQ(image->m_ImagePixel.m_PixelRepresentation.GetValue(), PixelRepresentation::TwosComplement);
    // Two helpers never share a UID.
    SimpleVolumeDataSetHelper other(true, SOPClass::CTImageStorage);
    ImageDataRow* otherImage = nullptr;
    other.GetImageRow(otherImage, -1);
    EXPECT_NE(otherImage->m_SOPInstanceUID.GetValue(), uids[3]);
}

TEST(BuiltVolume, XRay3DVolumeIsOneUnsignedImageWithItsReconstruction) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::XRay3DCraniofacialImageStorage);
    ImageDataRow* row = nullptr;
    ASSERT_TRUE(helper.GetImageRow(row, -1));
    // A cast to a reference throws std::bad_cast when the row is of another kind, so a wrong row
    // class fails the test here and no field is read through the wrong type.
    auto& image = dynamic_cast<XRay3DCraniofacialImageDataRow&>(*row);
    EXPECT_EQ(image.m_ImageType.ToString("\\"), "ORIGINAL\\PRIMARY\\VOLUME\\NONE");
    EXPECT_EQ(image.m_ImagePixel.m_PixelRepresentation.GetValue(), PixelRepresentation::UnsignedInteger);
    CodedStringDataType<Laterality::Enum> laterality;
    AnatomicRegionDataType region;
    ASSERT_TRUE(helper.GetAnatomy(region, laterality));
    EXPECT_EQ(laterality.ToString(), "U");
    EXPECT_EQ(region.GetEnum(), AnatomicRegion::JawRegion);
    ASSERT_EQ(image.m_XRay3DReconstructionSequence.Count(), 1u);
    WStringDataType name, version, maker;
    helper.GetReconstructionApplication(name, version, maker);
    // The three values are joined so that one comparison covers them and a failure prints them
    // together.
    EXPECT_EQ(name.GetValue() + "/" + version.GetValue() + "/" + maker.GetValue(), "Stackform/1/Bellmoor Health");
    double slope = 0, intercept = 0;
    helper.GetRescale(slope, intercept);
    EXPECT_EQ(slope, 1.0);
    EXPECT_EQ(intercept, 0.0);
    // Kept in the image and in the shared frame type alike.
    CodedStringDataType<VolumetricProperties::Enum> sampled;
    sampled.FromString("SAMPLED");
    // The setter is checked twice: once in the image row itself and once through the getter, so an
    // error in the getter cannot hide one in the setter.
    ASSERT_TRUE(helper.SetVolumetricProperties(sampled));
    EXPECT_EQ(image.m_VolumetricProperties.ToString(), "SAMPLED");
    CodedStringDataType<VolumetricProperties::Enum> read;
    ASSERT_TRUE(helper.GetVolumetricProperties(read));
    EXPECT_EQ(read.ToString(), "SAMPLED");
    SeriesDataRow* series = nullptr;
    helper.GetSeriesRow(series);
    auto& volumeSeries = dynamic_cast<XRay3DCraniofacialSeriesDataRow&>(*series);
    // For this row kind the frame of reference is a field of the series row. Both fields must be
    // filled by construction, since the test sets neither.
    EXPECT_FALSE(volumeSeries.m_FrameOfReferenceUID.IsNull());
    EXPECT_FALSE(volumeSeries.m_PositionReferenceIndicator.IsNull());
}

TEST(BuiltVolume, HelperInReadModeAnswersNothingBeforeARead) {
    SimpleVolumeDataSetHelper helper(false, SOPClass::CTImageStorage);
    // The pointer is given a value that is not null and is never dereferenced. The null found
    // after the call therefore proves that a refused GetPatientRow clears its output and does not
    // leave the caller with a stale pointer.
    PatientDataRow* patient = reinterpret_cast<PatientDataRow*>(&helper);
    EXPECT_FALSE(helper.GetPatientRow(patient));
    EXPECT_EQ(patient, nullptr);
    NumberDataType<double> dose;
    // The dose starts at 3.0 for the same reason: finding it null afterwards shows that the failed
    // getter reset it.
    dose.SetValue(3.0);
    EXPECT_FALSE(helper.GetAreaDoseProduct(dose));
    EXPECT_TRUE(dose.IsNull());
    // Both start values differ from the expected answer. Without a row the rescale becomes the
    // identity, slope 1 and intercept 0, so a caller that applies it gets the stored values
    // unchanged.
    double slope = 0, intercept = 5;
    helper.GetRescale(slope, intercept);
    EXPECT_EQ(slope, 1.0);
    EXPECT_EQ(intercept, 0.0);
    EXPECT_EQ(helper.GetNumberOfFrames(), 0u);
    EXPECT_FALSE(helper.Save("never", ".dcm", nullptr, nullptr));
    // Even a valid helper has no row for a single frame.
    SimpleVolumeDataSetHelper built(true, SOPClass::CTImageStorage);
    ImageDataRow* image = nullptr;
    EXPECT_FALSE(built.GetImageRow(image, 0));
    EXPECT_EQ(image, nullptr);
}

// One call of SetVolumeData that must fail. The column count is not part of the case, because it
// is 8 throughout.
struct RefusedData {
    const char* name;
    int rows;
    int bitsStored;
    bool empty;
};

TEST(BuiltVolume, VolumeDataOfBadShapeIsRefusedAndChangesNothing) {
    // Each case spoils one argument and keeps the others at values that pass, so a refusal can be
    // traced to that argument. The 12 bits of the last two cases are accepted further down with
    // good buffers and rows.
    const RefusedData cases[] = {
        {"11 bits stored", 8, 11, false},
        {"17 bits stored", 8, 17, false},
        {"no frame", 8, 12, true},
        {"no row", 0, 12, false},
    };
    Voxels voxels(8, 8, 2);
    for (const RefusedData& c : cases) {
        // A new helper for each case keeps one refusal from affecting the next. Its frame count
        // and rows are still 0 after the call, so the arguments must be checked before any of them
        // is stored.
        SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
        const std::vector<void*> buffers = c.empty ? std::vector<void*>() : voxels.Buffers();
        EXPECT_FALSE(helper.SetVolumeData(buffers, c.rows, 8, c.bitsStored, true)) << c.name;
        EXPECT_EQ(helper.GetNumberOfFrames(), 0u) << c.name;
        int rows = 0, columns = 0;
        helper.GetDimensions(rows, columns);
        EXPECT_EQ(rows, 0) << c.name;
    }
    SimpleVolumeDataSetHelper helper(true, SOPClass::XRay3DCraniofacialImageStorage);
    // The same buffers with a good shape are accepted, which shows that the refusals above came
    // from the arguments and not from the voxels.
    ASSERT_TRUE(helper.SetVolumeData(voxels.Buffers(), 8, 8, 12, true));
    ImageDataRow* image = nullptr;
    helper.GetImageRow(image, -1);
    // The high bit is counted from 0, so 12 bits stored give 12 - 1 = 11.
    EXPECT_EQ(image->m_ImagePixel.m_HighBit.GetValue(), 11);
    EXPECT_EQ(helper.GetNumberOfFrames(), 2u);
    // This row kind starts as unsigned, so the signed value here comes from the last argument of
    // SetVolumeData.
    EXPECT_EQ(image->m_ImagePixel.m_PixelRepresentation.GetValue(), PixelRepresentation::TwosComplement);
}

// One slice to compute: the orientation as six direction cosines, row direction first and column
// direction second, the frame counted from 0, and the expected position of its first pixel in
// millimetres.
struct SliceCase {
    const char* name;
    const char* orientation;
    unsigned int frame;
    double x, y, z;
};

// A 512 x 512 x 100 volume at 0.2 mm centred on the origin: the first pixel of each slice.
TEST(BuiltVolume, SlicesLieAlongTheNormalOfTheirOrientation) {
    // The distance from the centre to the first pixel is half the steps between pixels, not half
    // the pixels: (512 - 1) / 2 * 0.2 = 51.1 in the plane and (100 - 1) / 2 * 0.2 = 9.9 across the
    // slices. In the coronal case the row (1, 0, 0) crossed with the column (0, 0, -1) gives the
    // normal (0, 1, 0), so y runs from -9.9 to 9.9 while z starts at +51.1 because the columns run
    // downwards.
    const SliceCase cases[] = {
        {"axial, first slice", "1\\0\\0\\0\\1\\0", 0, -51.1, -51.1, -9.9},
        {"axial, last slice", "1\\0\\0\\0\\1\\0", 99, -51.1, -51.1, 9.9},
        // Rows along x, columns down z: the slices follow each other along y.
        {"coronal, first slice", "1\\0\\0\\0\\0\\-1", 0, -51.1, -9.9, 51.1},
        {"coronal, last slice", "1\\0\\0\\0\\0\\-1", 99, -51.1, 9.9, 51.1},
    };
    std::vector<uint16_t> frame(512 * 512);
    // The 100 entries point to one buffer. The positions depend on the frame index and not on the
    // voxels, so the test needs the memory of a single slice.
    const std::vector<void*> buffers(100, frame.data());
    for (const SliceCase& c : cases) {
        SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
        ASSERT_TRUE(helper.SetVolumeData(buffers, 512, 512, 12, true));
        VolumeDataSetHelper::SpacingList spacing;
        spacing.operator[](0).SetValue(0.2);
        spacing[1].SetValue(0.2);
        spacing[2].SetValue(0.2);
        helper.SetVoxelSpacing(spacing);
        VolumeDataSetHelper::PositionList centre;
        // The position given for the volume is its centre, not its first pixel: with 0, 0, 0 here
        // the first pixel is expected at -51.1, -51.1, -9.9 in the axial case.
        centre.FromString("0\\0\\0", "\\");
        helper.SetImagePosition(centre);
        VolumeDataSetHelper::OrientationList orientation;
        orientation.FromString(c.orientation, "\\");
        helper.SetImageOrientation(orientation);
        ImageDataRow* volume = nullptr;
        helper.GetImageRow(volume, -1);
        ImageDataRow* row = nullptr;
        // The slice row is made after spacing, centre and orientation are set, since its position
        // is computed from the three of them.
        ASSERT_TRUE(helper.CreateFrameRow(row, c.frame)) << c.name;
        auto& slice = dynamic_cast<CtImageDataRow&>(*row);
        const auto& p = slice.m_ImagePositionPatient;
        // 0.2 has no exact binary form, so the computed positions are compared with a small
        // tolerance and not for equality.
        EXPECT_NEAR(p.GetValue(PositionCoordinates::Enum(0)).GetValue(), c.x, 1e-9) << c.name;
        EXPECT_NEAR(p.GetValue(PositionCoordinates::Enum(1)).GetValue(), c.y, 1e-9) << c.name;
        EXPECT_NEAR(p.GetValue(PositionCoordinates::Enum(2)).GetValue(), c.z, 1e-9) << c.name;
        // Frames count from 0 and instance numbers from 1, so frame 99 is instance 100. The UID
        // uses the same number: it is the volume's UID followed by ".100", which makes it
        // repeatable for a given volume and distinct for each frame.
        EXPECT_EQ(slice.m_InstanceNumber.GetValue(), int(c.frame) + 1) << c.name;
        EXPECT_EQ(slice.m_SOPInstanceUID.GetValue(),
                  volume->m_SOPInstanceUID.GetValue() + "." + std::to_string(c.frame + 1))
            << c.name;
        // The slice holds its one frame, the caller's buffer.
        ASSERT_NE(slice.m_ImagePixel.m_Frames.FindFrame(0), nullptr) << c.name;
        EXPECT_EQ(slice.m_ImagePixel.m_Frames.FindFrame(0)->GetPlane(0), frame.data()) << c.name;
        // A slice row stands for a single-frame image, so it carries no frame count even though
        // the volume it comes from has 100 frames.
        EXPECT_TRUE(slice.m_NumberOfFrames.IsNull()) << c.name;
    }
}

TEST(BuiltVolume, PositionGivenForAFrameReplacesTheComputedOne) {
    Voxels voxels(4, 4, 3);
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    ASSERT_TRUE(helper.SetVolumeData(voxels.Buffers(), 4, 4, 12, true));
    VolumeDataSetHelper::PositionList given;
    given.FromString("7\\8\\9", "\\");
    // Only frame 0 gets a position of its own. CreateFrameRow must prefer it to the one it would
    // compute from the volume's centre.
    helper.SetFramePosition(given, 0);
    ImageDataRow* row = nullptr;
    ASSERT_TRUE(helper.CreateFrameRow(row, 0));
    EXPECT_EQ(dynamic_cast<CtImageDataRow&>(*row).m_ImagePositionPatient.ToString("\\"), given.ToString("\\"));
    ImageDataRow* outside = nullptr;
    // With three frames the valid indices are 0 to 2, so 3 is the first one outside.
    EXPECT_FALSE(helper.CreateFrameRow(outside, 3));
    EXPECT_EQ(outside, nullptr);
}

// A matrix as it is set, the matrix expected back, and whether the image keeps the generated UID
// or gets one of another root.
struct MatrixCase {
    const char* name;
    bool ownUid;
    const char* matrix;
    const char* expected;
};

TEST(BuiltVolume, MatrixOfTheSuitesOwnImagesComesBackWithItsTranslationInTheLastColumn) {
    // The 16 values are listed row by row. In the first case 10, 20, 30 stand in elements 12 to 14
    // and come back in elements 3, 7 and 11 as -10, -20, 30: x and y change sign, z does not, and
    // the last row becomes 0, 0, 0, 1. An image of another root gets its matrix back as given. So
    // does the third case, where elements 12 and 13 are 0, with the 30 still in element 14.
    const MatrixCase cases[] = {
        {"own image", true, "1\\0\\0\\0\\0\\1\\0\\0\\0\\0\\1\\0\\10\\20\\30\\1",
         "1\\0\\0\\-10\\0\\1\\0\\-20\\0\\0\\1\\30\\0\\0\\0\\1"},
        {"image of another root", false, "1\\0\\0\\0\\0\\1\\0\\0\\0\\0\\1\\0\\10\\20\\30\\1",
         "1\\0\\0\\0\\0\\1\\0\\0\\0\\0\\1\\0\\10\\20\\30\\1"},
        {"own image without translation", true, "0\\1\\0\\0\\1\\0\\0\\0\\0\\0\\1\\0\\0\\0\\30\\1",
         "0\\1\\0\\0\\1\\0\\0\\0\\0\\0\\1\\0\\0\\0\\30\\1"},
    };
    for (const MatrixCase& c : cases) {
        // The two row kinds must give the same answers, so every matrix is run through both.
        for (SOPClass::Enum sopClass : {SOPClass::CTImageStorage, SOPClass::XRay3DCraniofacialImageStorage}) {
            SimpleVolumeDataSetHelper helper(true, sopClass);
            ImageDataRow* image = nullptr;
            helper.GetImageRow(image, -1);
            // The UID is replaced before the matrix is set, so both the setter and the getter see
            // an image of another root.
            if (!c.ownUid)
                image->m_SOPInstanceUID.SetValue("1.2.3.4.5");
            MappingMatrixDataType matrix;
            matrix.FromString(c.matrix, "\\");
            ASSERT_TRUE(helper.SetImageToEquipmentMappingMatrix(matrix));
            MappingMatrixDataType read;
            ASSERT_TRUE(helper.GetImageToEquipmentMappingMatrix(read));
            // The expected text goes through the same type as the value read, so both sides are
            // formatted alike and number formatting cannot cause a difference.
            MappingMatrixDataType expected;
            expected.FromString(c.expected, "\\");
            EXPECT_EQ(read.ToString("\\"), expected.ToString("\\")) << c.name << ", SOP class " << sopClass;
        }
    }
}

TEST(BuiltVolume, OwnUidNeedsTheWholeRootComponent) {
    const std::string root = UIDGenerator::DefaultRoot();
    // An own UID is the root, a dot and something after it. With a root "1.2.3", "1.2.3.2.1" is
    // own, while "1.2.37.2.1" and the bare "1.2.3" are not. A plain prefix comparison would accept
    // all three.
    EXPECT_TRUE(VolumeDataSetHelper::IsOwnUid(UIDDataType(root + ".2.1")));
    // Another organisation whose root begins with the digits of ours.
    EXPECT_FALSE(VolumeDataSetHelper::IsOwnUid(UIDDataType(root + "7.2.1")));
    EXPECT_FALSE(VolumeDataSetHelper::IsOwnUid(UIDDataType(root)));
}

TEST(BuiltVolume, XRay3DAcquisitionKeepsMilliamperesAndAZeroDoseLeavesTheStoredOne) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::XRay3DCraniofacialImageStorage);
    // The helper takes the tube current in microamperes and the row keeps milliamperes: 4000 is
    // stored as 4.0 and multiplied back to 4000 by the getter.
    NumberDataType<double> kvp(90.0), current(4000.0), dose(12.5), zero(0.0);
    NumberDataType<int> exposure(1200);
    ASSERT_TRUE(helper.SetAcquisitionParameters(kvp, exposure, current, dose));
    // The second call repeats the other values and passes a dose of 0. It still succeeds, and the
    // 12.5 of the first call must survive it.
    ASSERT_TRUE(helper.SetAcquisitionParameters(kvp, exposure, current, zero));
    ImageDataRow* image = nullptr;
    helper.GetImageRow(image, -1);
    const auto& acquisition = dynamic_cast<XRay3DCraniofacialImageDataRow&>(*image).m_XRay3DAcquisitionSequence.GetValue(0);
    EXPECT_EQ(acquisition.m_XRayTubeCurrentInMA.GetValue(), 4.0);
    NumberDataType<double> kvpRead, currentRead, doseRead;
    NumberDataType<int> exposureRead;
    ASSERT_TRUE(helper.GetAcquisitionParameters(kvpRead, exposureRead, currentRead, doseRead));
    EXPECT_EQ(currentRead.GetValue(), 4000.0);
    EXPECT_EQ(exposureRead.GetValue(), 1200);
    EXPECT_EQ(doseRead.GetValue(), 12.5);
}

TEST(BuiltVolume, DefaultWindowSpansTheBitsStored) {
    Voxels voxels(4, 4, 1);
    SimpleVolumeDataSetHelper ct(true, SOPClass::CTImageStorage);
    // The default window follows from the bits stored, so the voxels are set first: 12 bits give a
    // width of 2^12 = 4096 and a center of half that, 2048.
    ct.SetVolumeData(voxels.Buffers(), 4, 4, 12, true);
    double center = 0, width = 0;
    ASSERT_TRUE(ct.GetWindow(center, width));
    EXPECT_EQ(center, 2048.0);
    EXPECT_EQ(width, 4096.0);
    SimpleVolumeDataSetHelper volume(true, SOPClass::XRay3DCraniofacialImageStorage);
    // A window that was set takes precedence over the default and needs no voxels. The variables
    // still hold 2048 and 4096 from the CT volume, so 300 and 900 must come from this call.
    VOILUTDataType voi;
    voi.m_Windows[0].m_Center.SetValue(300.0);
    voi.m_Windows[0].m_Width.SetValue(900.0);
    volume.SetVoiLut(voi);
    ASSERT_TRUE(volume.GetWindow(center, width));
    EXPECT_EQ(center, 300.0);
    EXPECT_EQ(width, 900.0);
}

TEST(BuiltVolume, SoftwareVersionsAreAppendedAfterTheLastValue) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    // The fields of an entry are separated by "##" and the helper adds a last field, "W32". An
    // empty text, or an empty version in the form with three arguments, returns true but adds
    // nothing, so four calls leave two new entries behind the first value.
    ASSERT_TRUE(helper.AddSoftwareVersion("Viewer##3.1"));
    ASSERT_TRUE(helper.AddSoftwareVersion(""));
    ASSERT_TRUE(helper.AddSoftwareVersion("Tessaly", "2.6.0.1", "01/02/2024"));
    ASSERT_TRUE(helper.AddSoftwareVersion("Tessaly", "", "01/02/2024"));
    CoreMultiDataType<WStringDataType, unsigned int> versions;
    ASSERT_TRUE(helper.GetSoftwareVersions(versions));
    EXPECT_EQ(versions.ToDisplayString("\\"), "7.0.0.0\\Viewer##3.1##W32\\Tessaly##2.6.0.1##01/02/2024##W32");
    SoftwareVersionTable table;
    ASSERT_TRUE(helper.GetSoftwareVersionTable(table));
    // The subscript below would insert an empty entry for a missing name, so the presence of the
    // key is asserted first.
    ASSERT_EQ(table.count("Tessaly"), 1u);
    EXPECT_EQ(table["Tessaly"].GetNumber(1), 6);
}

TEST(BuiltVolume, ReplacedSoftwareVersionsLeaveOneValue) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    ASSERT_TRUE(helper.AddSoftwareVersion("Viewer##3.1"));
    // Replacing removes the value from construction as well as the one just appended, so the new
    // entry is the single one left.
    ASSERT_TRUE(helper.ReplaceSoftwareVersions("Tessaly", "2.6", "31"));
    CoreMultiDataType<WStringDataType, unsigned int> versions;
    ASSERT_TRUE(helper.GetSoftwareVersions(versions));
    ASSERT_EQ(versions.Count(), 1u);
    EXPECT_EQ(versions.ToDisplayString("\\"), "Tessaly##2.6##31##W32");
    // Appending still works after a replacement and goes behind the new first value.
    ASSERT_TRUE(helper.AddSoftwareVersion("Viewer##3.1"));
    ASSERT_TRUE(helper.GetSoftwareVersions(versions));
    EXPECT_EQ(versions.ToDisplayString("\\"), "Tessaly##2.6##31##W32\\Viewer##3.1##W32");

    // An incomplete entry empties the values and adds nothing.
    ASSERT_TRUE(helper.ReplaceSoftwareVersions("Tessaly", "2.6", ""));
    ASSERT_TRUE(helper.GetSoftwareVersions(versions));
    EXPECT_EQ(versions.Count(), 0u);
}

TEST(BuiltVolume, CopyTakesTheOtherVolumesPatientGeometryAndLookUpTables) {
    SimpleVolumeDataSetHelper source(true, SOPClass::CTImageStorage);
    WStringDataType id(std::string("P-7"));
    PersonNameDataType name;
    name.FromCharSetString(MultiCharSetDataType(CharSet::DefaultRepertoire), "Doe^Jane");
    source.SetPatientInfo(id, name, DateTimeDataType(), CodedStringDataType<Sex::Enum>());
    VolumeDataSetHelper::SpacingList spacing;
    // The list is in the order column spacing, row spacing, slice spacing. Pixel Spacing names the
    // row spacing first, so 0.3 and 0.4 are expected as "0.4\0.3" in the copy.
    spacing[0].SetValue(0.3);
    spacing[1].SetValue(0.4);
    spacing[2].SetValue(0.5);
    source.SetVoxelSpacing(spacing);
    SimpleVolumeDataSetHelper copy(source, SOPClass::CTImageStorage);
    PatientDataRow* patient = nullptr;
    ASSERT_TRUE(copy.GetPatientRow(patient));
    EXPECT_EQ(patient->m_PatientID.GetValue(), "P-7");
    ImageDataRow* image = nullptr;
    copy.GetImageRow(image, -1);
    PixelSpacingDataType expected;
    expected.FromString("0.4\\0.3", "\\");
    EXPECT_EQ(dynamic_cast<CtImageDataRow&>(*image).m_PixelSpacing.ToString("\\"), expected.ToString("\\"));
    double slope = 0, intercept = 0;
    copy.GetRescale(slope, intercept);
    EXPECT_EQ(intercept, -1024.0);
    // The copy is a new instance of the same series.
    ImageDataRow* original = nullptr;
    source.GetImageRow(original, -1);
    EXPECT_NE(image->m_SOPInstanceUID.GetValue(), original->m_SOPInstanceUID.GetValue());
}



// The voxel size goes to the place the row kind keeps it: column spacing into Pixel Spacing value 1,
// row spacing into value 0.
TEST(BuiltVolume, VoxelSizeLandsInPixelSpacingInRowThenColumnOrder) {
    struct Case {
        SOPClass::Enum sopClass;
        const char* name;
    };
    const Case cases[] = {{SOPClass::CTImageStorage, "CT"}, {SOPClass::XRay3DCraniofacialImageStorage, "X-ray 3D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleVolumeDataSetHelper helper(true, c.sopClass);
        VolumeDataSetHelperCopyForSC::SpacingList size;
        size[0].SetValue(0.2);
        size[1].SetValue(0.3);
        size[2].SetValue(0.4);
        ASSERT_TRUE(helper.SetVoxelSpacing(size));
        ImageDataRow* image = nullptr;
        ASSERT_TRUE(helper.GetImageRow(image, -1));
        const PixelSpacingDataType* spacing = nullptr;
        const NumberDataType<double>* thickness = nullptr;
        // The pointer form of the cast gives null for the other row kind, which selects the branch
        // below. The table holds two SOP classes, so what is not a CT row there is the X-ray 3D
        // row.
        if (auto* ct = dynamic_cast<CtImageDataRow*>(image)) {
            spacing = &ct->m_PixelSpacing;
            thickness = &ct->m_SliceThickness;
        } else {
            // The multi-frame row keeps the measures once, in the functional groups shared by its
            // frames, and not as fields of the image.
            auto& measures = static_cast<XRay3DCraniofacialImageDataRow*>(image)
                                 ->m_SharedFunctionalGroupsSequence.Item()
                                 .m_PixelMeasures.Item();
            spacing = &measures.m_PixelSpacing;
            thickness = &measures.m_SliceThickness;
        }
        // The values are passed on without arithmetic, so exact equality of doubles is the right
        // comparison.
        EXPECT_EQ(spacing->GetValue(PixelAxes::Enum(0)).GetValue(), 0.3);
        EXPECT_EQ(spacing->GetValue(PixelAxes::Enum(1)).GetValue(), 0.2);
        EXPECT_EQ(thickness->GetValue(), 0.4);
    }
    SimpleVolumeDataSetHelper unread(false, SOPClass::CTImageStorage);
    EXPECT_FALSE(unread.SetVoxelSpacing({})) << "nothing loaded";
}

TEST(BuiltVolume, MatrixValuesAreTheIdentityUnlessTheMatrixHoldsSixteenElements) {
    // The array is left uninitialised, so GetMatrixValues has to write all 16 elements itself,
    // even when it rejects the matrix.
    double values[16];
    MappingMatrixDataType nine;
    for (unsigned i = 0; i < 9; ++i)
        nine[i].SetValue(7.0);
    // None of the nine sevens may show through. Indices divisible by 5 (0, 5, 10, 15) are the
    // diagonal of a 4 x 4 matrix.
    GetMatrixValues(nine, values);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(values[i], i % 5 == 0 ? 1.0 : 0.0) << "element " << i;

    // The elements are filled from index 15 down to 0, each with 100 plus its own index, so the
    // result must follow the index and not the order of assignment.
    MappingMatrixDataType full;
    for (unsigned i = 0; i < 16; ++i)
        full[15 - i].SetValue(100.0 + (15 - i));
    // A null element gives the value it still holds.
    full[4].SetNull();
    const double held = full.GetValue(4).GetValue();
    // The array still holds the identity from the first call. Overwriting it with -1 makes any
    // element the next call misses visible.
    for (int i = 0; i < 16; ++i)
        values[i] = -1;
    GetMatrixValues(full, values);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(values[i], i == 4 ? held : 100.0 + i) << "element " << i;
}

TEST(BuiltVolume, OnlyTheSixUnitAxesHaveAnOrientationCode) {
    // The codes follow no arithmetic rule: the positive direction has the higher number on x (4
    // against 3) and y (2 against 1) but the lower on z (5 against 6). Components are compared
    // exactly, so 0.999999, a length of 2 or a slanted axis gives 0, while -0.0 equals 0 and still
    // counts as the y axis.
    const struct {
        std::array<double, 3> axis;
        int code;
    } cases[] = {{{1, 0, 0}, 4}, {{-1, 0, 0}, 3},       {{0, 1, 0}, 2},     {{0, -1, 0}, 1},
                 {{0, 0, 1}, 5}, {{0, 0, -1}, 6},       {{0, 0, 0}, 0},     {{1, 1, 0}, 0},
                 {{2, 0, 0}, 0}, {{0.999999, 0, 0}, 0}, {{0, 0, 1e-12}, 0}, {{-0.0, 1, 0}, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(VolumeDataSetHelper::AxisToOrientationCode(c.axis), c.code)
            << c.axis[0] << "," << c.axis[1] << "," << c.axis[2];
}

TEST(BuiltVolume, AnAttachedImageIsAFrameAfterTheOthersOverTheImagesOwnPlanes) {
    SimpleVolumeDataSetHelper helper(true, SOPClass::SecondaryCaptureImageStorage);
    ImageDataRow* row = nullptr;
    ASSERT_TRUE(helper.GetImageRow(row, -1));
    // This is a reference to the container in the row, so the frames attached later can be seen
    // through it.
    FrameContainerDataType& frames = row->m_ImagePixel.m_Frames;
    NxImage empty;
    EXPECT_FALSE(helper.AttachImageFrame(empty)) << "an image without planes";
    EXPECT_EQ(frames.GetFrameCount(), 0u);

    NxImage grey;
    // The arguments are width, height, planes and bits: 5 x 3 pixels in one plane of 12 bits here,
    // and 4 x 2 in three planes of 8 bits for the colour image.
    ASSERT_TRUE(grey.Create(5, 3, 1, 12));
    NxImage colour;
    ASSERT_TRUE(colour.Create(4, 2, 3, 8));
    ASSERT_TRUE(helper.AttachImageFrame(grey));
    ASSERT_TRUE(helper.AttachImageFrame(colour));
    ASSERT_EQ(frames.GetFrameNumbers(), (std::vector<uint32_t>{0, 1}));
    // The colour image keeps its components in separate planes, so the container is set to planar
    // before the planes are looked up one by one.
    frames.m_Interlacing.SetValue(Interlacing::Planar);
    const FrameContainerDataType::Frame* first = frames.GetFrame(0);
    EXPECT_EQ(first->GetPlane(0), grey.GetPlane(0));
    // A plane's size is its height times the pitch, which includes any padding at the end of a
    // row: 3 rows here and 2 for the colour image.
    EXPECT_EQ(first->GetPlaneSize(0), 3 * grey.GetPitch());
    const FrameContainerDataType::Frame* second = frames.GetFrame(1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(second->GetPlane(uint32_t(k)), colour.GetPlane(k)) << k;
        EXPECT_EQ(second->GetPlaneSize(uint32_t(k)), 2 * colour.GetPitch()) << k;
    }
    // The frames point at the images: what is drawn into them is what the frames hold.
    colour.GetPlane(2)[1] = 77;
    EXPECT_EQ(static_cast<const uint8_t*>(second->GetPlane(2))[1], 77);

    SimpleVolumeDataSetHelper unread(false, SOPClass::CTImageStorage);
    // The grey image was accepted above, so this refusal is due to the missing row.
    EXPECT_FALSE(unread.AttachImageFrame(grey)) << "no image row";
}

} // namespace
