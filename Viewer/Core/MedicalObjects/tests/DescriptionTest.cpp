/*
 * Checks the life of a volume's description: empty at the start, filled from a reader's
 * description, replaced, reset and copied. FullDescription supplies an input whose values can be
 * told from the reset ones, and ExpectReset holds the full list of reset values. The tests fill an
 * object with the first and compare it with the second or with a fresh object, so a field that is
 * forgotten on the way in or out shows up.
 */
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"

#include "DataSources/PatientInfoRecord.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// The manufacturer and model texts are ones the built-in tables know, which is why the tests can
// expect the codes 3 and 2.
VeloVolumeDescription FullDescription() {
    VeloVolumeDescription d;
    d.patientName = "Doe^Jane";
    d.patientId = "P-17";
    d.referringPhysician = "Dr^Who";
    d.acquisitionDateTime = "2014-12-01 @ 10:11:12";
    d.studyDateTime = "2014-12-01 @ 10:00:00";
    d.studyId = "S1";
    d.studyDescription = "CBCT";
    d.seriesUid = "1.2.3.4";
    d.manufacturer = "Imtec Imaging, LLC.";
    d.modelName = "Pano 9";
    d.anatomicRegion = "T-D1213";
    d.kvp = 90;
    d.tubeCurrent = 8000;
    d.exposureTime = 12000;
    d.doseAreaProduct = 3.5;
    d.windowCenter = 1000;
    d.windowWidth = 3000;
    d.rescaleIntercept = -1024;
    d.rescaleSlope = 2;
    d.columnSpacing = 0.2;
    d.rowSpacing = 0.25;
    d.sliceThickness = 0.3;
    const double orientation[6] = {1, 0, 0, 0, 1, 0};
    std::copy(std::begin(orientation), std::end(orientation), d.orientation);
    d.position[0] = -10;
    d.position[1] = -20;
    d.position[2] = 5;
    // An element off the diagonal: the identity matrix has 0 there, so a 7 proves that the matrix
    // was taken.
    d.matrix[3] = 7;
    d.matrixValid = d.orientationValid = d.spacingValid = d.volumeSeries = true;
    return d;
}

// The cast narrows the comparison to the base record; the 3D part is then checked value by value
// through its getters.
void ExpectReset(const VeloMedicalObject3DInfo& info) {
    EXPECT_TRUE(static_cast<const VeloMedicalObject&>(info) == VeloMedicalObject());
    // Filled with values other than 0, here and below, so that a getter that writes nothing fails
    // the test.
    double size[3] = {-1, -1, -1};
    info.GetVoxelSize(size);
    EXPECT_EQ(size[0], 0);
    EXPECT_EQ(size[1], 0);
    EXPECT_EQ(size[2], 0);
    double orientation[6] = {9, 9, 9, 9, 9, 9}, position[3] = {9, 9, 9};
    info.GetOrientation(orientation);
    info.GetPosition(position);
    EXPECT_TRUE(std::all_of(std::begin(orientation), std::end(orientation), [](double v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(std::begin(position), std::end(position), [](double v) { return v == 0; }));
    for (int i = 0; i < 16; ++i) {
        // The indices 0, 5, 10 and 15 are the diagonal of the 4 by 4 matrix.
        EXPECT_EQ(info.GetMatrix()[i], i % 5 == 0 ? 1.0 : 0.0) << i;
    }
    EXPECT_FALSE(info.IsMatrixValid() || info.IsOrientationValid() || info.IsVoxelSizeValid() ||
                 info.IsModalityUnsupported());
}

TEST(VolumeDescription, StartsEmptyAndIgnoresVoxels) {
    VeloMedicalObject3DInfo info;
    ExpectReset(info);
    const unsigned short slice[4] = {1, 2, 3, 4};
    // Both calls must answer true although nothing is stored. The sizes agree: 2 x 2 voxels of 16
    // bits are the 8 bytes of the slice.
    EXPECT_TRUE(info.AllocateVolume(2, 2, 1, 16, false));
    EXPECT_TRUE(info.SetSlice(0, slice, sizeof slice));
    // Null means that there is no buffer into which a reader could write a slice directly.
    EXPECT_EQ(info.GetSliceBuffer(0, sizeof slice), nullptr);
    ExpectReset(info);
    EXPECT_FALSE(info.HoldsVolume());
}

TEST(VolumeDescription, TakesEveryFieldOfTheReadersDescription) {
    VeloMedicalObject3DInfo info;
    ASSERT_TRUE(info.SetDescription(FullDescription()));
    EXPECT_EQ(info.PatientName(), "Doe^Jane");
    EXPECT_EQ(info.SeriesUid(), "1.2.3.4");
    EXPECT_EQ(info.RegionCode(), "T-D1213");
    EXPECT_EQ(info.MakerCode(), 3);
    EXPECT_EQ(info.EquipmentCode(), 2);
    // The pairs differ in order: the window is centre then width, the rescale is slope then
    // intercept.
    EXPECT_EQ(info.GetWindow(), std::make_pair(1000.0, 3000.0));
    EXPECT_EQ(info.GetRescale(), std::make_pair(2.0, -1024.0));
    double x = 0, y = 0, z = 0;
    info.GetVoxelSize(x, y, z);
    // Column spacing becomes x, row spacing y and slice thickness z. Exact comparison is right
    // here, as the numbers are copied without arithmetic.
    EXPECT_EQ(x, 0.2);
    EXPECT_EQ(y, 0.25);
    EXPECT_EQ(z, 0.3);
    EXPECT_EQ(info.GetMatrix()[3], 7);
    EXPECT_TRUE(info.IsMatrixValid() && info.IsOrientationValid() && info.IsVoxelSizeValid());
    EXPECT_FALSE(info.IsModalityUnsupported());

    // The patient information record reads it through the data side's questions.
    VeloCore::PatientInfoRecord record;
    VeloCore::MakePatientInfoRecord(record, info);
    EXPECT_EQ(record.patientName, wxString::FromUTF8("Doe^Jane"));
}

TEST(VolumeDescription, ANewDescriptionLeavesNothingOfThePreviousVolume) {
    VeloMedicalObject3DInfo info;
    ASSERT_TRUE(info.SetDescription(FullDescription()));
    ASSERT_TRUE(info.SetDescription(VeloVolumeDescription()));
    // An empty description's window and rescale are the reset values; everything else is empty.
    VeloMedicalObject3DInfo fresh;
    EXPECT_TRUE(static_cast<const VeloMedicalObject&>(info) == static_cast<const VeloMedicalObject&>(fresh));
    // This flag is false in a fresh object but true after an empty description, so ExpectReset
    // cannot be used at this point.
    EXPECT_TRUE(info.IsModalityUnsupported());
    double size[3] = {1, 1, 1};
    info.GetVoxelSize(size);
    EXPECT_EQ(size[0] + size[1] + size[2], 0);
    EXPECT_FALSE(info.IsMatrixValid() || info.IsOrientationValid() || info.IsVoxelSizeValid());
    EXPECT_EQ(info.GetMatrix()[3], 0);

    // Filled again, so that Reset has something to clear.
    ASSERT_TRUE(info.SetDescription(FullDescription()));
    ASSERT_TRUE(info.Reset());
    ExpectReset(info);
}

TEST(VolumeDescription, ACopyTakesTheDescriptionButTheRegion) {
    VeloMedicalObject3DInfo info;
    ASSERT_TRUE(info.SetDescription(FullDescription()));
    const VeloMedicalObject3DInfo copy(info);
    EXPECT_EQ(copy.PatientName(), info.PatientName());
    EXPECT_EQ(copy.MakerCode(), 3);
    // The source has a region code, so the empty one comes from the copying and not from a missing
    // input.
    EXPECT_TRUE(copy.RegionCode().empty());
    EXPECT_EQ(copy.GetMatrix()[3], 7);
    EXPECT_TRUE(copy.IsVoxelSizeValid());
}

} // namespace
