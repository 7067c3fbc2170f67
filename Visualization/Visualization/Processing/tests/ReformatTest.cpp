/*
 * Runs volumes of known samples through the oblique reformat and compares sizes, samples, slice
 * positions and orientations with values worked out by hand or by VTK's reslicer. The reformat is
 * reached in two ways: directly, by handing planes to Reformat::Run, or through
 * CVisuVolume::ApplyReformat, which takes the planes from the current volume context. The fixture
 * sets up the manager and that context and holds the matrix, positions and orientations that a run
 * fills. A direct run changes the buffer but not the published image, so a test must publish again
 * before it runs on the same volume. The last tests cover the VTK resample filter and the
 * callbacks that carry toolkit events.
 */
#include "TestVolumes.h"
#include "TestRecorders.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/ProgressType.h"
#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VoidProgress.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Processing/Reformat.h"
#include "Visualization/Processing/ReformatProgress.h"
#include "Visualization/Rendering/VisuCallback.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeEvent.h"
#include "Visualization/Volume/VolumeVtkResampleFilter.h"

#include <vtkCommand.h>
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkMatrix4x4.h>
#include <vtkObject.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using TestRecorders::SignalCounter;
using TestRecorders::RecordingProgress;
using TestVolumes::At;
using TestVolumes::Checksum;

// Normals of the three planes, each the third column of its matrix.
ReformatPlanes PlanesWithNormals(const Vector3d& a, const Vector3d& b, const Vector3d& c) {
    ReformatPlanes planes;
    const Vector3d normals[3] = {a, b, c};
    // The matrices are 4x4 and stored row by row, so the third column is elements 2, 6 and 10. For
    // Unturned's second plane, normal (0, -1, 0), the -1 lands in element 6. The other elements
    // keep what ReformatPlanes starts with.
    for (int i = 0; i < 3; ++i)
        for (int row = 0; row < 3; ++row)
            planes.matrices[static_cast<size_t>(i)][static_cast<size_t>(row * 4 + 2)] = normals[i][row];
    return planes;
}

// The frame in which the reformat keeps the volume as it is: the second axis is flipped by the reformat.
ReformatPlanes Unturned() {
    return PlanesWithNormals({1, 0, 0}, {0, -1, 0}, {0, 0, 1});
}

// GoogleTest makes a new fixture for each test, so the volume, the context and the outputs start
// fresh, while the manager and the current context are shared state that SetUp installs and
// TearDown takes away again.
class Reformatting : public ::testing::Test {
protected:
    void SetUp() override {
        Visualization::SetVolumeChargingOff(true);
        CVisuManager::Create(volume, window);
        // The address of a fixture member is registered here, so TearDown must clear it before the
        // fixture is destroyed. GoogleTest calls TearDown even after a failed ASSERT in the test
        // body, so later tests do not find a dangling context.
        SetCurrentContextVolume(&context);
    }
    void TearDown() override {
        SetCurrentContextVolume(nullptr);
        CVisuManager::Release();
        Visualization::SetVolumeChargingOff(false);
    }

    // The planes and crop box as the oblique layout's manager saves them into the volume context, the
    // crop box with the crop tool shown when it is active.
    void SavePlanes(const ReformatPlanes& planes) {
        context.orientedPositions.active = 1;
        context.orientedPositions.matrices = planes.matrices;
        // The box is saved as present in both cases, and only the enabled flag follows
        // cropBoxActive. This lets a test save real corners with the crop tool hidden.
        context.cropBox.active = 1;
        context.cropBox.enabled = planes.cropBoxActive;
        // Six points of three coordinates are laid out flat: the y of face 2 goes to values[7].
        // The tests give the faces in the order low x, high x, low y, high y, low z, high z.
        for (size_t face = 0; face < 6; ++face)
            for (size_t axis = 0; axis < 3; ++axis)
                context.cropBox.values[3 * face + axis] = planes.cropCorners[face][static_cast<int>(axis)];
    }
    bool ApplyAlong(const ReformatPlanes& planes, double spacing, FilterProgress* progress = nullptr) {
        // This overwrites the saved planes and sets their active flag on every call. A test that
        // needs the flag off has to call ApplyReformat itself.
        SavePlanes(planes);
        return volume.ApplyReformat(spacing, matrix, positions, orientations, progress);
    }

    // A published pattern volume with spacing 0.5 mm and an axial orientation (or the one given) at
    // (10, 20, 30).
    CVolumeBuffer* Load(int nx, int ny, int nz, bool isSigned = false, const double* orientation = nullptr) {
        // The order matters: the buffer is allocated and filled, then published as the image, and
        // the geometry is set last. The checks are EXPECT because GoogleTest's ASSERT needs a
        // function returning void, so a failed step is recorded and loading goes on.
        CVolumeBuffer* buffer = volume.ResetBuffer();
        EXPECT_TRUE(volume.AllocateBuffer(buffer, nx, ny, nz, 2, 12, isSigned));
        TestVolumes::Fill(*buffer);
        EXPECT_TRUE(volume.PublishBuffer(buffer));
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.5;
        setup.origin[0] = 10;
        setup.origin[1] = 20;
        setup.origin[2] = 30;
        // Six values, the direction of the rows followed by that of the columns. With no
        // orientation given, the set-up's own default stays.
        if (orientation != nullptr)
            std::copy(orientation, orientation + 6, setup.orientation);
        EXPECT_TRUE(volume.Setup(setup));
        return buffer;
    }

    CVisuVolume volume;
    Visualization::Core::LUTLevelWidth window;
    // Built from the volume, so it must be declared after it: members are initialised in the order
    // of declaration.
    ContextVolume context{volume};
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::vector<CVisuPoint> positions;
    std::vector<std::array<double, 6>> orientations;
};

TEST_F(Reformatting, RefusedSpacingsLeaveTheVolumeUntouched) {
    CVolumeBuffer* buffer = Load(12, 10, 8);
    const uint64_t before = Checksum(*buffer);
    const ReformatPlanes planes = Unturned();
    // 0.25 mm is finer than the voxels: the output would outgrow the volume.
    for (const double spacing : {0.0, -0.5, 0.25}) {
        // Each spacing is tried on both routes, directly and through the saved planes, since
        // either could let a bad value through. At 0.25 mm the 12 voxels of 0.5 mm along x would
        // need about twice as many samples.
        Reformat reformat(volume, planes);
        EXPECT_FALSE(reformat.Run(*buffer, spacing, matrix, positions, orientations)) << spacing;
        EXPECT_FALSE(ApplyAlong(planes, spacing)) << spacing;
    }
    EXPECT_EQ(Checksum(*buffer), before);
    EXPECT_EQ(buffer->GetSize().width, 12);
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(matrix[5], 1.0);
    ASSERT_NE(volume.GetImageData(), nullptr);
    // The image points at the buffer's own samples rather than at a copy, so equal pointers show
    // that the refused runs replaced neither side.
    EXPECT_EQ(volume.GetImageData()->GetScalarPointer(), buffer->GetData());
}

TEST_F(Reformatting, PlanesAlongTheAxesAtTheVoxelSpacingReproduceTheVolume) {
    for (const bool isSigned : {false, true}) {
        CVolumeBuffer* buffer = Load(12, 10, 8, isSigned);
        const uint64_t before = Checksum(*buffer);
        // The volume takes 12 * 10 * 8 * 2 = 1920 bytes, far below the first limit of 2^40 and
        // above the second of 0. Both ways of building the result must give the same samples.
        for (const int64_t block : {int64_t(1) << 40, int64_t(0)}) {
            // Emptied so that the counts of 8 checked below belong to this round alone.
            positions.clear();
            orientations.clear();
            Reformat reformat(volume, Unturned());
            // 0: the result is built slice by slice.
            reformat.SetMaximumBlockBytes(block);
            ASSERT_TRUE(reformat.Run(*buffer, 0.5, matrix, positions, orientations));
            EXPECT_EQ(Checksum(*buffer), before) << "signed " << isSigned << " block " << block;
            EXPECT_EQ(buffer->IsSigned(), isSigned);
            EXPECT_EQ(buffer->bits, 12u);
            ASSERT_EQ(positions.size(), 8u);
            EXPECT_DOUBLE_EQ(positions[0].x, 10);
            EXPECT_DOUBLE_EQ(positions[0].y, 20);
            // The fourth slice lies three steps of 0.5 mm above the origin, at z = 31.5.
            EXPECT_DOUBLE_EQ(positions[3].z, 30 + 3 * 0.5);
            ASSERT_EQ(orientations.size(), 8u);
            EXPECT_EQ(orientations[7], (std::array<double, 6>{1, 0, 0, 0, 1, 0}));
            // The image still points at the old samples: publish the new ones for the next round.
            ASSERT_TRUE(volume.PublishBuffer(buffer));
        }
    }
}

TEST_F(Reformatting, TheSlicesOfATiltedVolumeFollowEachOtherAlongItsNormal) {
    // Columns turned 30 degrees about x: the normal of rows and columns is (0, -sin, cos), the
    // direction in which a series' reader stacks the written slices.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const double tilted[6] = {1, 0, 0, 0, c, s};
    CVolumeBuffer* buffer = Load(12, 10, 8, false, tilted);
    Reformat reformat(volume, Unturned());
    ASSERT_TRUE(reformat.Run(*buffer, 0.5, matrix, positions, orientations));
    ASSERT_EQ(positions.size(), 8u);
    // The cross product of the rows (1, 0, 0) and the columns (0, c, s) is (0, -s, c). A step of
    // 0.5 mm therefore moves each slice by (0, -0.25, 0.433), and a sign error in the normal would
    // stack the slices the wrong way round.
    for (size_t i = 1; i < positions.size(); ++i) {
        EXPECT_NEAR(positions[i].x - positions[i - 1].x, 0, 1e-9) << i;
        EXPECT_NEAR(positions[i].y - positions[i - 1].y, -0.5 * s, 1e-9) << i;
        EXPECT_NEAR(positions[i].z - positions[i - 1].z, 0.5 * c, 1e-9) << i;
    }
    EXPECT_EQ(orientations[3], (std::array<double, 6>{1, 0, 0, 0, c, s}));
}

TEST_F(Reformatting, AxisNormalsAreMirroredAlongTheSecondAxis) {
    CVolumeBuffer* buffer = Load(12, 10, 8);
    Reformat reformat(volume, PlanesWithNormals({1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    ASSERT_TRUE(reformat.Run(*buffer, 0.5, matrix, positions, orientations));
    // The normal (0, 1, 0) becomes (0, -1, 0) after the flip, so output row 0 holds input row 9
    // while x and z stay in place. Each voxel is compared, as a checksum would not tell which axis
    // was turned.
    for (int z = 0; z < 8; ++z)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(At(*static_cast<const CVolumeBuffer*>(buffer), x, y, z),
                          TestVolumes::PatternValue(x, 9 - y, z, false));
    // The matrix takes the axes with the flip.
    EXPECT_EQ(std::vector<double>(matrix, matrix + 16),
              (std::vector<double>{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST_F(Reformatting, ACoarserSpacingSamplesEveryOtherVoxelAndReports) {
    CVolumeBuffer* buffer = Load(13, 11, 9);
    RecordingProgress progress;
    SignalCounter changing;
    volume.GetEvent().Changing.Connect(&changing, &SignalCounter::OnSignal);
    ASSERT_TRUE(ApplyAlong(Unturned(), 1.0, &progress));
    EXPECT_EQ(changing.count, 1);
    // The 13 voxels span 12 steps of 0.5 mm, or 6 mm, which gives 7 samples at 1 mm. In the same
    // way 11 voxels give 6 and 9 give 5. Output voxel (3, 2, 4) lies exactly on input voxel (6, 4,
    // 8), so no interpolation blurs the comparison.
    EXPECT_EQ(buffer->GetSize().width, 7);
    EXPECT_EQ(buffer->GetSize().height, 6);
    EXPECT_EQ(buffer->GetSize().depth, 5);
    EXPECT_EQ(At(*static_cast<const CVolumeBuffer*>(buffer), 3, 2, 4), TestVolumes::PatternValue(6, 4, 8, false));
    // The new voxels are published; the geometry waits for the next set-up.
    int dimensions[3];
    volume.GetImageData()->GetDimensions(dimensions);
    EXPECT_EQ(dimensions[0], 7);
    EXPECT_EQ(volume.GetImageData()->GetScalarPointer(), buffer->GetData());
    // ApplyReformat leaves the spacing invalid, so the caller has to call Setup with the new
    // geometry before relying on it.
    EXPECT_FALSE(volume.IsSpacingValid());
    ASSERT_EQ(positions.size(), 5u);
    EXPECT_DOUBLE_EQ(positions[4].z - positions[0].z, 4.0);
    // Two reports at least, so that the first and the last are different entries. Equal neighbours
    // are allowed below, but a step backwards is not.
    ASSERT_GE(progress.fractions.size(), 2u);
    EXPECT_EQ(progress.fractions.front(), 0.0);
    EXPECT_EQ(progress.fractions.back(), 1.0);
    for (size_t i = 1; i < progress.fractions.size(); ++i)
        EXPECT_GE(progress.fractions[i], progress.fractions[i - 1]);
}

TEST_F(Reformatting, WithoutASinkTheReformatReportsToTheApplication) {
    Load(13, 11, 9);
    // Created after Load, so what it records comes from the reformat. ApplyAlong passes a null
    // sink here, which sends the progress to the application instead.
    TestRecorders::RecordingNotification notification;
    ASSERT_TRUE(ApplyAlong(Unturned(), 1.0));
    ASSERT_GE(notification.progress.size(), 2u);
    EXPECT_EQ(notification.progress.front(), std::make_pair(0.0, int(ProgressType::PROGRESS_REFORMAT)));
    EXPECT_EQ(notification.progress.back(), std::make_pair(1.0, int(ProgressType::PROGRESS_REFORMAT)));
}

TEST_F(Reformatting, AnObliqueCropBoxKeepsItsRegionWithTheLowestValueOutside) {
    CVolumeBuffer* buffer = Load(20, 20, 20, true);
    // A box turned by 45 degrees about z around the volume's centre (9.5, 9.5, 9.5).
    const double s = std::sqrt(0.5);
    // After the flip the second axis is (-s, s, 0), at right angles to the first. Output voxel (0,
    // 0, 0) is 9 steps back along the first axis and 6 along the second, which puts its y at 9.5 -
    // 15 * 0.707, about -1.1 and outside the volume.
    ReformatPlanes planes = PlanesWithNormals({s, s, 0}, {s, -s, 0}, {0, 0, 1});
    planes.cropBoxActive = true;
    const Vector3d centre(9.5, 9.5, 9.5);
    planes.cropCorners = {centre - Vector3d(9, 0, 0), centre + Vector3d(9, 0, 0), centre - Vector3d(0, 6, 0),
                          centre + Vector3d(0, 6, 0), centre - Vector3d(0, 0, 2), centre + Vector3d(0, 0, 2)};
    ASSERT_TRUE(ApplyAlong(planes, 0.5));
    // The box reaches 9, 6 and 2 voxels to either side of the centre, and 0.5 mm is one voxel, so
    // the sizes are 2 * 9 + 1, 2 * 6 + 1 and 2 * 2 + 1.
    EXPECT_EQ(buffer->GetSize().width, 19);
    EXPECT_EQ(buffer->GetSize().height, 13);
    EXPECT_EQ(buffer->GetSize().depth, 5);
    // The box's middle voxel is the volume's centre, interpolated.
    const int middle = At(*static_cast<const CVolumeBuffer*>(buffer), 9, 6, 2);
    // The centre lies halfway between voxels 9 and 10 on all three axes, so the mean of these two
    // is expected. The margin of 1 covers rounding to whole samples.
    EXPECT_NEAR(middle, (TestVolumes::PatternValue(9, 9, 9, true) + TestVolumes::PatternValue(10, 10, 10, true)) / 2.0,
                1);
    // The corners of its section reach past the volume's faces and take the lowest short.
    EXPECT_EQ(At(*static_cast<const CVolumeBuffer*>(buffer), 0, 0, 0), -32768);
}

TEST_F(Reformatting, WithoutAManagerOrSavedObliquePlanesTheVolumeStaysAsItWas) {
    CVolumeBuffer* buffer = Load(12, 10, 8);
    const uint64_t before = Checksum(*buffer);
    CVisuManager::Release();
    // A spacing of 1 mm is accepted in the tests above, so a refusal here comes from the piece of
    // state taken away and not from the spacing.
    EXPECT_FALSE(ApplyAlong(Unturned(), 1.0)) << "no visualization manager";
    CVisuManager::Create(volume, window);
    SavePlanes(Unturned());
    context.orientedPositions.active = 0;
    // Called directly because ApplyAlong would save the planes again and set the active flag back
    // to 1.
    EXPECT_FALSE(volume.ApplyReformat(1.0, matrix, positions, orientations)) << "no oblique planes saved";
    SetCurrentContextVolume(nullptr);
    // ApplyAlong still writes the planes into the fixture's context, but that context is no longer
    // the current one.
    EXPECT_FALSE(ApplyAlong(Unturned(), 1.0)) << "no volume context";
    EXPECT_EQ(Checksum(*buffer), before);
    EXPECT_EQ(buffer->GetSize().width, 12);
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(matrix[5], 1.0);
    EXPECT_EQ(volume.GetImageData()->GetScalarPointer(), buffer->GetData());
}

TEST_F(Reformatting, TheSavedCropBoxLimitsTheVolumeOnlyWhileTheCropToolIsShown) {
    CVolumeBuffer* buffer = Load(20, 20, 20);
    ReformatPlanes planes = Unturned();
    const Vector3d centre(9.5, 9.5, 9.5);
    planes.cropCorners = {centre - Vector3d(4, 0, 0), centre + Vector3d(4, 0, 0), centre - Vector3d(0, 3, 0),
                          centre + Vector3d(0, 3, 0), centre - Vector3d(0, 0, 2), centre + Vector3d(0, 0, 2)};
    planes.cropBoxActive = false;
    ASSERT_TRUE(ApplyAlong(planes, 0.5));
    EXPECT_EQ(buffer->GetSize().width, 20) << "the crop box is hidden";
    // A reformat clears the geometry: the volume is set up again, as a new volume would be.
    buffer = Load(20, 20, 20);
    // The same corners as before, now with the tool shown: 4, 3 and 2 voxels to either side of the
    // centre give 9 x 7 x 5.
    planes.cropBoxActive = true;
    ASSERT_TRUE(ApplyAlong(planes, 0.5));
    EXPECT_EQ(buffer->GetSize().width, 9);
    EXPECT_EQ(buffer->GetSize().height, 7);
    EXPECT_EQ(buffer->GetSize().depth, 5);
}

// The oblique planes turned by 30 degrees about the axial axis: the reformat gives the volume the
// toolkit's reslicer samples along that turn about the volume's centre.
TEST_F(Reformatting, PlanesTurnedByThirtyDegreesGiveTheTurnedVolumeOfTheToolkitsReslicer) {
    constexpr int n = 24, depth = 10;
    CVolumeBuffer* buffer = volume.ResetBuffer();
    ASSERT_TRUE(volume.AllocateBuffer(buffer, n, n, depth, 2, 12, false));
    // A smooth pattern keeps the two interpolations close together. Its values run from at least
    // 1100 to at most 3260, so they fit 12 bits and none is 0, the value the reslicer gives
    // outside its input.
    for (int z = 0; z < depth; ++z)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                At(*buffer, x, y, z) =
                    static_cast<int16_t>(2000 + 900 * std::sin(x / 3.0) * std::cos(y / 4.0) + 40 * z);
    ASSERT_TRUE(volume.PublishBuffer(buffer));
    VolumeSetup setup;
    setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.5;
    ASSERT_TRUE(volume.Setup(setup));
    auto original = vtkSmartPointer<vtkImageData>::New();
    ASSERT_TRUE(volume.CopyImageTo(original));
    auto source = vtkSmartPointer<vtkImageData>::New();
    // The reslicer gets samples of its own, so the reformat of the volume below cannot change the
    // input of the reference.
    source->DeepCopy(original);

    const double angle = 30.0 * 3.14159265358979323846 / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    // The reformat flips the second plane's normal: (s, -c, 0) turns the second axis onto (-s, c, 0).
    ASSERT_TRUE(ApplyAlong(PlanesWithNormals({c, s, 0}, {s, -c, 0}, {0, 0, 1}), 0.5));
    // The turned volume is sampled on a grid of the old size, so its corners are cut off and some
    // output voxels fall outside the input.
    ASSERT_EQ(buffer->GetSize().width, n);
    ASSERT_EQ(buffer->GetSize().height, n);
    ASSERT_EQ(buffer->GetSize().depth, depth);

    const double centre[3] = {(n - 1) / 2.0, (n - 1) / 2.0, (depth - 1) / 2.0};
    auto turn = vtkSmartPointer<vtkTransform>::New();
    // vtkTransform applies the last call first: a point is moved by minus the centre, turned, and
    // moved back. The centre is in voxels, (11.5, 11.5, 4.5), to match the output spacing of 1.0.
    turn->Translate(centre);
    turn->RotateZ(30.0);
    turn->Translate(-centre[0], -centre[1], -centre[2]);
    auto reslice = vtkSmartPointer<vtkImageReslice>::New();
    reslice->SetInputData(source);
    // The transform takes output points to input points, so it turns the sampling grid and not the
    // picture. Inverting it would compare against a turn the other way.
    reslice->SetResliceTransform(turn);
    reslice->SetInterpolationModeToLinear();
    reslice->SetOutputSpacing(1.0, 1.0, 1.0);
    reslice->SetOutputOrigin(source->GetOrigin());
    reslice->SetOutputExtent(0, n - 1, 0, n - 1, 0, depth - 1);
    reslice->Update();
    vtkImageData* expected = reslice->GetOutput();
    int differing = 0, inside = 0;
    for (int z = 0; z < depth; ++z)
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const double want = expected->GetScalarComponentAsDouble(x, y, z, 0);
                // Counts the voxels that lie inside the input. Without it, two results that were
                // empty everywhere would also agree; more than 2880 of the 5760 voxels must be
                // filled.
                inside += want > 0 ? 1 : 0;
                if (std::abs(At(*static_cast<const CVolumeBuffer*>(buffer), x, y, z) - want) > 1.0)
                    ++differing;
            }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(inside, n * n * depth / 2) << "the turned volume keeps most of the volume";
}

TEST_F(Reformatting, AVolumeWithoutImageIsRefused) {
    CVolumeBuffer* buffer = volume.ResetBuffer();
    // Allocated but not published, so the volume has no image for the reformat to sample.
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 4, 4, 4, 2, 12, false));
    Reformat reformat(volume, Unturned());
    EXPECT_FALSE(reformat.Run(*buffer, 1.0, matrix, positions, orientations));
}

TEST(VolumeVtkResampling, FactorOneCopiesAndHalfHalvesEachSize) {
    CVolumeBuffer source({10, 8, 6}, 2, 12, true);
    TestVolumes::Fill(source);
    VoidProgress silent;
    CVolumeBuffer same;
    VolumeVtkResampleFilter copy(source, 1.0);
    EXPECT_EQ(copy.GetStepCount(source), 1);
    ASSERT_TRUE(copy.Apply(same, silent));
    EXPECT_EQ(Checksum(same), Checksum(source));

    CVolumeBuffer half;
    VolumeVtkResampleFilter halve(source, 0.5);
    ASSERT_TRUE(halve.Apply(half, silent));
    EXPECT_EQ(half.GetSize().width, 5);
    EXPECT_EQ(half.GetSize().height, 4);
    EXPECT_EQ(half.GetSize().depth, 3);
    EXPECT_TRUE(half.IsSigned());
    // Output voxel 1 lies on source voxel 2: cubic interpolation at a grid point gives it back.
    EXPECT_EQ(At(static_cast<const CVolumeBuffer&>(half), 1, 1, 1), TestVolumes::PatternValue(2, 2, 2, true));
    CVolumeBuffer none;
    // A default-constructed buffer has no samples, and the filter reports failure instead of
    // producing an output.
    EXPECT_FALSE(VolumeVtkResampleFilter(CVolumeBuffer(), 0.5).Apply(none, silent));
}

// Throws from its handler and records the caller it saw.
class ThrowingCallback : public VisuCallback {
public:
    vtkObject* seen = nullptr;
    int events = 0;

protected:
    void OnEvent(unsigned long) override {
        // Both fields are written before the throw, so the test can still read them after the
        // exception has been stopped.
        ++events;
        seen = GetCaller();
        throw std::runtime_error("handler failed");
    }
};

TEST(ToolkitCallbacks, AnExceptionInAHandlerDoesNotReachTheToolkit) {
    auto object = vtkSmartPointer<vtkImageData>::New();
    ThrowingCallback callback;
    // A caller exists only while an event is being handled. It is asked for again after the
    // throwing handler, to show that the exception did not leave the old caller behind.
    EXPECT_THROW(callback.GetCaller(), Visualization::VisuNullPointerException);
    callback.Observe(object, vtkCommand::ModifiedEvent);
    EXPECT_TRUE(callback.HasObserver(object, vtkCommand::ModifiedEvent));
    EXPECT_FALSE(callback.HasObserver(object, vtkCommand::ProgressEvent));
    // Modified runs the observers before it returns, so the handler has already thrown and the
    // count can be checked at once.
    EXPECT_NO_THROW(object->Modified());
    EXPECT_EQ(callback.events, 1);
    EXPECT_EQ(callback.seen, object.GetPointer());
    EXPECT_THROW(callback.GetCaller(), Visualization::VisuNullPointerException);
    callback.Unobserve(object);
    object->Modified();
    EXPECT_EQ(callback.events, 1);
}

TEST(ToolkitCallbacks, ProgressEventsReachTheSinkWithinTheirShare) {
    auto object = vtkSmartPointer<vtkImageData>::New();
    RecordingProgress sink;
    ReformatProgress progress(&sink);
    progress.Observe(object, vtkCommand::ProgressEvent);
    // The range starts at 0.5 and is 0.25 wide, so the toolkit's 0.4 becomes 0.5 + 0.4 * 0.25 =
    // 0.6. An event without data counts as the start of the range, 0.5, and ModifiedEvent is not
    // observed and adds nothing.
    progress.SetRange(0.5, 0.25);
    double value = 0.4;
    object->InvokeEvent(vtkCommand::ProgressEvent, &value);
    object->InvokeEvent(vtkCommand::ProgressEvent, nullptr);
    object->InvokeEvent(vtkCommand::ModifiedEvent, &value);
    EXPECT_EQ(sink.fractions, (std::vector<double>{0.6, 0.5}));
}

} // namespace
