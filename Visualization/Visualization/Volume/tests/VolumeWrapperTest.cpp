/*
 * Checks CVisuVolume from the allocation of its buffer to the release of its images. The usual
 * path is ResetBuffer, AllocateBuffer, filling, PublishBuffer and Setup: publication makes a VTK
 * image over the buffer's samples, and set-up stores the geometry, charges a 3D image and hands it
 * to a setup client. Much of the checking concerns ownership, that is, who keeps samples readable
 * once the volume reallocates, reformats, frees them or goes. The buffer registry, the charging
 * switches and the cleanup functions are shared between volumes, so tests restore or drain what
 * they touch.
 */
#include "TestVolumes.h"
#include "TestRecorders.h"

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/IVolumeFilter.h"
#include "Visualization/Volume/IVolumeSetupClient.h"
#include "Visualization/Volume/SyncVolume3DCharger.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeEvent.h"
#include "Visualization/Volume/VolumeImport.h"
#include "Visualization/VolumeRendering/CVtkExtensions.h"
#include "Visualization/VolumeRendering/CVtkExtensionsRef.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkImageImport.h>
#include <vtkPointData.h>
#include <vtkSmartPointer.h>
#include <vtkType.h>
#include <vtkWeakPointer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TestRecorders::SignalCounter;
// Volumes made here charge on the calling thread unless a test says otherwise.
class VolumeWrapper : public ::testing::Test {
protected:
    void SetUp() override { Visualization::SetAsynchronousCharging(false); }
    void TearDown() override {
        // Both switches outlive a single volume. GoogleTest runs TearDown even after a fatal
        // assertion, so a test that turns charging off need not turn it on again itself.
        Visualization::SetAsynchronousCharging(true);
        Visualization::SetVolumeChargingOff(false);
    }

    // Reset, allocate, fill with the pattern and publish.
    static CVolumeBuffer* Load(CVisuVolume& volume, int nx, int ny, int nz, bool isSigned = false) {
        CVolumeBuffer* buffer = volume.ResetBuffer();
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        // The pointer returned is the volume's own buffer; the caller must not delete it.
        EXPECT_TRUE(volume.AllocateBuffer(buffer, nx, ny, nz, 2, 12, isSigned));
        TestVolumes::Fill(*buffer);
        EXPECT_TRUE(volume.PublishBuffer(buffer));
        return buffer;
    }
};

TEST_F(VolumeWrapper, ASingleSliceIsAllocatedWithTwoAndImportedWithoutACopy) {
    CVisuVolume volume;
    CVolumeBuffer* buffer = volume.ResetBuffer();
    int registered[3] = {-1, -1, -1};
    ASSERT_TRUE(CVisuVolume::GetRegisteredDimensions(buffer, registered));
    // ResetBuffer already registers the buffer, with no size yet; an unregistered buffer would
    // make the query return false.
    EXPECT_EQ(std::vector<int>(registered, registered + 3), (std::vector<int>{0, 0, 0}));
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 512, 512, 1, 2, 16, true));
    // One slice was asked for. The buffer gets two, so the image has an extent of 0 to 1 along z
    // rather than no thickness.
    EXPECT_EQ(buffer->depth, 2);
    ASSERT_TRUE(CVisuVolume::GetRegisteredDimensions(buffer, registered));
    EXPECT_EQ(std::vector<int>(registered, registered + 3), (std::vector<int>{512, 512, 2}));
    EXPECT_EQ(volume.GetImageData(), nullptr);

    ASSERT_TRUE(volume.PublishBuffer(buffer));
    vtkImageData* image = volume.GetImageData();
    ASSERT_NE(image, nullptr);
    // Equal addresses prove that the image was laid over the buffer and not filled from it.
    EXPECT_EQ(image->GetScalarPointer(), buffer->GetData());
    int dimensions[3], extent[6];
    image->GetDimensions(dimensions);
    EXPECT_EQ(std::vector<int>(dimensions, dimensions + 3), (std::vector<int>{512, 512, 2}));
    EXPECT_EQ(image->GetSpacing()[0], 1.0);
    volume.GetExtent(extent);
    EXPECT_EQ(std::vector<int>(extent, extent + 6), (std::vector<int>{0, 511, 0, 511, 0, 1}));
    // A voxel written after publication is seen through the image: the same memory.
    TestVolumes::At(*buffer, 3, 4, 1) = -1234;
    EXPECT_EQ(image->GetScalarComponentAsDouble(3, 4, 1, 0), -1234.0);
}

TEST_F(VolumeWrapper, ScalarTypeFollowsTheStorageSizeAndSignedness) {
    struct Case {
        int bytes, bits;
        bool isSigned;
        int scalarType;
    };
    // The type follows the bytes per sample and the sign, not the bits in use: 12 and 16 bits in
    // two bytes give the same type. Four-byte samples are the exception, being VTK_INT whether
    // signed or not.
    const Case cases[] = {
        {2, 16, true, VTK_SHORT},  {2, 16, false, VTK_UNSIGNED_SHORT}, {2, 12, false, VTK_UNSIGNED_SHORT},
        {2, 12, true, VTK_SHORT},  {1, 8, false, VTK_UNSIGNED_CHAR},   {1, 8, true, VTK_SIGNED_CHAR},
        {4, 32, false, VTK_INT},   {4, 24, true, VTK_INT},
    };
    for (const Case& c : cases) {
        CVisuVolume volume;
        CVolumeBuffer* buffer = volume.ResetBuffer();
        ASSERT_TRUE(volume.AllocateBuffer(buffer, 4, 3, 2, c.bytes, c.bits, c.isSigned));
        ASSERT_TRUE(volume.PublishBuffer(buffer));
        EXPECT_EQ(volume.GetImageData()->GetScalarType(), c.scalarType) << c.bits << " bits";
        EXPECT_EQ(volume.GetImageData()->GetScalarPointer(), buffer->GetData());
    }
}

TEST_F(VolumeWrapper, SliceCopiesOutsideTheVolumeAreRefusedAndWriteNothing) {
    CVisuVolume volume;
    CVolumeBuffer* buffer = volume.ResetBuffer();
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 4, 3, 5, 2, 12, false));
    const int64_t slice = 4 * 3 * 2;
    // Two slices of source, so that the request for slice + 1 bytes is wrong for the target alone
    // and does not also run past the source.
    std::vector<unsigned char> bytes(static_cast<size_t>(2 * slice), 0xAB);
    CVolumeBuffer unregistered({4, 3, 5}, 2, 12, false);
    struct Case {
        const char* what;
        CVolumeBuffer* target;
        int index;
        const void* source;
        int64_t length;
    };
    // With 5 slices the valid indices are 0 to 4. The request that is too long aims at slice 4,
    // where one extra byte would fall past the end of the samples.
    const Case refused[] = {
        {"unregistered buffer", &unregistered, 0, bytes.data(), slice},
        {"null buffer", nullptr, 0, bytes.data(), slice},
        {"null source", buffer, 0, nullptr, slice},
        {"negative index", buffer, -1, bytes.data(), slice},
        {"index past the last slice", buffer, 5, bytes.data(), slice},
        {"empty length", buffer, 0, bytes.data(), 0},
        {"more than one slice", buffer, 4, bytes.data(), slice + 1},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(volume.CopySlice(c.target, c.index, c.source, c.length)) << c.what;
    // Compared with a fresh buffer of the same shape, so a single stray byte would show.
    EXPECT_EQ(TestVolumes::Checksum(*buffer), TestVolumes::Checksum(CVolumeBuffer({4, 3, 5}, 2, 12, false)));
    EXPECT_EQ(TestVolumes::Checksum(unregistered), TestVolumes::Checksum(*buffer));

    ASSERT_TRUE(volume.CopySlice(buffer, 4, bytes.data(), slice));
    // The last voxel of slice 4 is filled and the last one of slice 3 is still 0: the copy starts
    // at byte 4 * 24 = 96 and covers its 24 bytes to the end.
    EXPECT_EQ(TestVolumes::At(*buffer, 3, 2, 4), int16_t(0xABAB));
    EXPECT_EQ(TestVolumes::At(*buffer, 3, 2, 3), 0);
}

TEST_F(VolumeWrapper, BuffersOfOtherOwnersAreNeitherAllocatedNorFreed) {
    CVisuVolume volume, other;
    CVolumeBuffer* mine = volume.ResetBuffer();
    CVolumeBuffer* theirs = other.ResetBuffer();
    CVolumeBuffer loose;
    EXPECT_FALSE(volume.AllocateBuffer(&loose, 2, 2, 2, 2, 16, false));
    EXPECT_FALSE(volume.AllocateBuffer(nullptr, 2, 2, 2, 2, 16, false));
    EXPECT_FALSE(volume.PublishBuffer(&loose));
    // Registered, but another volume's member: releasing it here must not free it.
    EXPECT_FALSE(volume.ReleaseBuffer(theirs));
    // The other volume can still allocate its buffer, so the refused release did not remove it
    // from the registry either.
    EXPECT_TRUE(other.AllocateBuffer(theirs, 2, 2, 2, 2, 16, false));
    EXPECT_NE(theirs->GetData(), nullptr);

    ASSERT_TRUE(volume.AllocateBuffer(mine, 2, 2, 2, 2, 16, false));
    ASSERT_TRUE(volume.PublishBuffer(mine));
    EXPECT_TRUE(volume.ReleaseBuffer(mine));
    // Releasing frees the samples and the registration, not the buffer object, which belongs to
    // the volume and can still be asked. A second release finds nothing registered and returns
    // false.
    EXPECT_EQ(mine->GetData(), nullptr);
    EXPECT_EQ(volume.GetImageData(), nullptr);
    int dimensions[3];
    EXPECT_FALSE(CVisuVolume::GetRegisteredDimensions(mine, dimensions));
    EXPECT_FALSE(volume.ReleaseBuffer(mine));
}

TEST_F(VolumeWrapper, AVolumeThatGoesLeavesTheRegistry) {
    const CVolumeBuffer* buffer = nullptr;
    {
        CVisuVolume volume;
        buffer = volume.ResetBuffer();
    }
    int dimensions[3];
    // The pointer dangles by now and serves as a key to look up: the answer has to come from the
    // registry without reading through it.
    EXPECT_FALSE(CVisuVolume::GetRegisteredDimensions(buffer, dimensions));
}

TEST_F(VolumeWrapper, ReallocationAnnouncesTheChangeAndStopsHandingOutTheImageOverTheOldSamples) {
    CVisuVolume volume;
    SignalCounter changing;
    volume.GetEvent().Changing.Connect(&changing, &SignalCounter::OnSignal);
    CVolumeBuffer* buffer = Load(volume, 6, 5, 4);
    // Load resets, allocates and publishes, yet the change is announced once. The reallocation
    // below adds exactly one more.
    EXPECT_EQ(changing.count, 1);
    ASSERT_TRUE(volume.AllocateBuffer(buffer, 8, 8, 8, 2, 12, false));
    EXPECT_EQ(changing.count, 2);
    // Between reallocation and publication there is no image, so callers must expect null here
    // even for a volume that had one before.
    EXPECT_EQ(volume.GetImageData(), nullptr);
    ASSERT_TRUE(volume.PublishBuffer(buffer));
    EXPECT_EQ(volume.GetImageData()->GetNumberOfPoints(), 512);
}

// Whether every voxel of the image holds the test pattern of an unsigned 12 x 10 x 8 volume. Reads all
// of them, so that AddressSanitizer sees samples that are gone.
bool ShowsThePattern(vtkImageData* image) {
    int dimensions[3];
    image->GetDimensions(dimensions);
    // Shape, type and address are checked before the samples are walked as 16-bit values in x, y,
    // z order; another image gives false instead of a read past its end.
    if (dimensions[0] != 12 || dimensions[1] != 10 || dimensions[2] != 8 ||
        image->GetScalarType() != VTK_UNSIGNED_SHORT || image->GetScalarPointer() == nullptr)
        return false;
    const auto* samples = static_cast<const uint16_t*>(image->GetScalarPointer());
    for (int z = 0; z < 8; ++z)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x, ++samples)
                if (*samples != TestVolumes::PatternValue(x, y, z, false))
                    return false;
    return true;
}

TEST_F(VolumeWrapper, AnImportAndItsShallowCopiesHoldTheSamplesADeepCopyDoesNot) {
    CVolumeBuffer buffer({12, 10, 8}, 2, 12, false);
    TestVolumes::Fill(buffer);
    // A weak pointer watches the samples without keeping them alive, so its expiry tells when the
    // last share has gone.
    const std::weak_ptr<const void> samples = buffer.ShareSamples();
    vtkSmartPointer<vtkImageImport> import = Visualization::MakeVolumeImport(buffer);
    ASSERT_NE(import, nullptr);
    auto shallow = vtkSmartPointer<vtkImageData>::New();
    shallow->ShallowCopy(import->GetOutput());
    auto deep = vtkSmartPointer<vtkImageData>::New();
    deep->DeepCopy(import->GetOutput());
    // A new execution makes a new array while the copy holds the first: it takes a share too.
    import->Modified();
    import->Update();
    vtkSmartPointer<vtkImageData> output = import->GetOutput();
    import = nullptr;
    // The buffer gives up its own share here. The old samples now live through the shallow copy
    // and the second output alone.
    ASSERT_TRUE(buffer.Initialize({4, 4, 4}, 2, 12, false, true));
    EXPECT_TRUE(ShowsThePattern(shallow));
    EXPECT_TRUE(ShowsThePattern(output));
    shallow = nullptr;
    // The two holders are dropped one after the other. After the first the samples must still
    // exist, and after the second they must be gone, which shows that both imported arrays held a
    // share.
    EXPECT_FALSE(samples.expired());
    output = nullptr;
    EXPECT_TRUE(samples.expired()) << "the deep copy holds samples of its own";
    EXPECT_TRUE(ShowsThePattern(deep));

    // A buffer that borrows its samples is imported over them, without a share.
    std::vector<uint16_t> block(4 * 4 * 4, 321);
    // The vector owns these samples and must outlive the import, which points straight at them.
    CVolumeBuffer wrapped;
    ASSERT_TRUE(wrapped.WrapData(reinterpret_cast<unsigned char*>(block.data()), {4, 4, 4}, 2, 16, false));
    import = Visualization::MakeVolumeImport(wrapped);
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->GetOutput()->GetScalarPointer(), block.data());
    CVolumeBuffer bricked({32, 32, 32}, 2, 16, false);
    bricked.EnsureBricked();
    // A bricked buffer gives no import, nor does an empty one, so callers of MakeVolumeImport have
    // to test for null.
    EXPECT_EQ(Visualization::MakeVolumeImport(bricked), nullptr);
    EXPECT_EQ(Visualization::MakeVolumeImport(CVolumeBuffer()), nullptr);
}

TEST_F(VolumeWrapper, RefusedSpacingAndOrientationKeepThePreviousValues) {
    CVisuVolume volume;
    double spacing[3];
    EXPECT_FALSE(volume.SetSpacing(0.2, 0.2, 0.0));
    volume.GetSpacing(spacing);
    EXPECT_EQ(std::vector<double>(spacing, spacing + 3), (std::vector<double>{1, 1, 1}));
    // The spacing reads 1, 1, 1 although none was accepted. The values alone do not tell a default
    // from a real spacing; IsSpacingValid does.
    EXPECT_FALSE(volume.IsSpacingValid());
    EXPECT_TRUE(volume.SetSpacing(0.2, 0.3, 0.4));
    EXPECT_FALSE(volume.SetSpacing(-1, 1, 1));
    volume.GetSpacing(spacing);
    EXPECT_EQ(spacing[1], 0.3);

    // The six numbers are the row direction followed by the column direction. A column of zero
    // length defines no plane and is refused.
    const double zeroColumn[6] = {1, 0, 0, 0, 0, 0};
    EXPECT_FALSE(volume.SetOrientation(zeroColumn));
    EXPECT_FALSE(volume.IsOrientationValid());
    const double axial[6] = {1, 0, 0, 0, 1, 0};
    EXPECT_TRUE(volume.SetOrientation(axial));
    double frame[9];
    volume.GetOrientation(frame);
    // The last three numbers of the frame are the slice normal, row cross column: (1, 0, 0) x (0,
    // 1, 0) = (0, 0, 1). For the coronal case below, (1, 0, 0) x (0, 0, -1) = (0, 1, 0).
    EXPECT_EQ(std::vector<double>(frame + 6, frame + 9), (std::vector<double>{0, 0, 1}));
    const double coronal[6] = {1, 0, 0, 0, 0, -1};
    EXPECT_TRUE(volume.SetOrientation(coronal));
    volume.GetOrientation(frame);
    EXPECT_EQ(std::vector<double>(frame + 6, frame + 9), (std::vector<double>{0, 1, 0}));
}

TEST_F(VolumeWrapper, SideCodeTellsWhichSideOfTheMidPlaneTheVolumeCovers) {
    struct Case {
        double originX;
        int columns;
        int code;
    };
    // Spacing 0.2 mm: ends -50 and 10; -30 and 30; -20 and 60; 10 and 90; -90 and -10.
    const Case cases[] = {{-50, 300, 1}, {-30, 300, 17}, {-20, 400, 16}, {10, 400, 16}, {-90, 400, 1}};
    for (const Case& c : cases) {
        CVisuVolume volume;
        Load(volume, c.columns, 2, 2);
        VolumeSetup setup;
        setup.spacing[0] = setup.spacing[1] = setup.spacing[2] = 0.2;
        setup.origin[0] = c.originX;
        EXPECT_TRUE(volume.Setup(setup));
        EXPECT_EQ(volume.GetSideCode(), c.code) << "origin " << c.originX;
        // A single column is judged by its own position. With the origin at -20 the first column
        // is on side 1, although the volume as a whole has code 16.
        EXPECT_EQ(volume.GetSideOfIndex(0), c.originX < 0 ? 1 : 16);
    }
    // The user matrix's translation moves the volume too.
    CVisuVolume moved;
    Load(moved, 300, 2, 2);
    VolumeSetup setup;
    setup.spacing[0] = 0.2;
    setup.origin[0] = -50;
    // The matrix is stored by rows, so element 3 is the translation along x. The volume moves from
    // -50..10 to 50..110, wholly onto the positive side.
    setup.userMatrix[3] = 100;
    moved.Setup(setup);
    EXPECT_EQ(moved.GetSideCode(), 16);

    CVisuVolume unset;
    // Without a set-up there is no position to judge, and both queries answer 0.
    EXPECT_EQ(unset.GetSideCode(), 0);
    EXPECT_EQ(unset.GetSideOfIndex(-1e6), 0);
}

TEST_F(VolumeWrapper, SetupBeforePublicationFailsButKeepsTheGeometry) {
    CVisuVolume volume;
    volume.ResetBuffer();
    double position[3] = {-1, -1, -1};
    double orientation[6] = {};
    EXPECT_FALSE(volume.GetImagePosition(position)) << "no image position before a set-up";
    EXPECT_FALSE(volume.GetImageOrientation(orientation));
    VolumeSetup setup;
    setup.spacing[2] = 0.5;
    setup.origin[1] = 7;
    // False here means that there is no image to set up. The geometry has been taken all the same,
    // so the result must not be read as "nothing changed".
    EXPECT_FALSE(volume.Setup(setup));
    EXPECT_TRUE(volume.IsSpacingValid());
    double origin[3];
    volume.GetOrigin(origin);
    EXPECT_EQ(origin[1], 7);
    ASSERT_TRUE(volume.GetImagePosition(position));
    EXPECT_EQ(position[1], 7);
    ASSERT_TRUE(volume.GetImageOrientation(orientation));
    EXPECT_EQ(orientation[4], 1) << "the column direction";
    // Clear goes back to the state before the set-up: the origin is 0 again, and position and
    // orientation are refused rather than returned as defaults.
    EXPECT_TRUE(volume.Clear());
    EXPECT_FALSE(volume.IsSpacingValid());
    volume.GetOrigin(origin);
    EXPECT_EQ(origin[1], 0);
    EXPECT_FALSE(volume.GetImagePosition(position));
    EXPECT_FALSE(volume.GetImageOrientation(orientation));
}

TEST_F(VolumeWrapper, WorldOriginAndAxesInTheVolumesFrame) {
    CVisuVolume volume;
    double voxels[3];
    double axes[3][3];
    EXPECT_FALSE(volume.GetWorldOriginInVoxels(voxels));
    // Rows run along world y, columns along world -x, slices along world z; the first voxel is at
    // (4, 6, 8), moved by 10 along x by the user matrix. Set-up takes the geometry even without an image.
    VolumeSetup setup;
    const double turned[6] = {0, 1, 0, -1, 0, 0};
    std::copy(turned, turned + 6, setup.orientation);
    setup.spacing[0] = setup.spacing[1] = 2;
    setup.spacing[2] = 4;
    setup.origin[0] = 4;
    setup.origin[1] = 6;
    setup.origin[2] = 8;
    const double matrix[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::copy(matrix, matrix + 16, setup.userMatrix);
    EXPECT_FALSE(volume.Setup(setup));
    ASSERT_TRUE(volume.GetWorldOriginInVoxels(voxels));
    // World (0, 0, 0) lies -6 mm along the rows, 14 mm along the columns and -8 mm along the slices.
    EXPECT_NEAR(voxels[0], -6 / 2.0, 1e-12);
    // With the matrix the first voxel lies at (14, 6, 8), so the way to the world origin is (-14,
    // -6, -8). Along the column direction (-1, 0, 0) that is 14 mm, and 14 / 2 is 7 voxels.
    EXPECT_NEAR(voxels[1], 14 / 2.0, 1e-12);
    EXPECT_NEAR(voxels[2], -8 / 4.0, 1e-12);
    ASSERT_TRUE(volume.GetWorldAxesInVolume(axes));
    EXPECT_NEAR(axes[0][1], -1, 1e-12); // world x is minus the column direction
    EXPECT_NEAR(axes[1][0], 1, 1e-12);  // world y is the row direction
    EXPECT_NEAR(axes[2][2], 1, 1e-12);

    // The matrix is the same as before; the second argument alone makes both conversions refuse
    // it.
    volume.SetUserMatrix(matrix, false);
    EXPECT_FALSE(volume.GetWorldOriginInVoxels(voxels));
    EXPECT_FALSE(volume.GetWorldAxesInVolume(axes));
    // The third row is zero, so this matrix flattens z and has no inverse. It is refused even when
    // passed with true.
    const double flat[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    volume.SetUserMatrix(flat, true);
    EXPECT_FALSE(volume.GetWorldAxesInVolume(axes));
}

// Records what the volume's set-up hands over, and holds the charged image as the rendering does.
class RecordingClient : public IVolumeSetupClient {
public:
    void PrepareRenderingModel(const std::string& modelText, IVolumeFilter*& filterA, IVolumeFilter*& filterB) override {
        calls.push_back("model " + modelText);
        // Two null filters leave the samples unchanged by the charge, so the charged image can be
        // compared with the test pattern.
        filterA = filterB = nullptr;
    }
    void SetChargedImage(vtkImageData* image) override {
        int dimensions[3];
        image->GetDimensions(dimensions);
        calls.push_back("image " + std::to_string(dimensions[0]));
        // The smart pointer adds a reference, so the image outlives the volume's own hold on it.
        held = image;
    }
    void OnVolumeSetUp(const VolumeSetup::Rendering& rendering, const double userMatrix[16]) override {
        calls.push_back("set up " + std::to_string(int(rendering.level)) + " " + rendering.contextText + " " +
                        std::to_string(int(userMatrix[7])));
    }
    std::vector<std::string> calls;
    vtkSmartPointer<vtkImageData> held;
};

TEST_F(VolumeWrapper, ImagesHandedOutStayReadableWhenTheVolumeReplacesOrFreesItsSamples) {
    // Planes along the axes (the reformat flips the second) at the voxel spacing give the volume back.
    std::array<std::array<double, 16>, 3> unturned{};
    const double normals[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    for (size_t i = 0; i < 3; ++i)
        for (size_t row = 0; row < 3; ++row)
            unturned[i][row * 4 + 2] = normals[i][row];
    // Each change receives the owning pointer by reference, so that the last one can destroy the
    // volume. An ASSERT within a lambda leaves that lambda and not the test, so the checks after
    // the change still run.
    const struct {
        const char* what;
        std::function<void(std::unique_ptr<CVisuVolume>&)> change;
    } changes[] = {
        {"reallocation",
         [](std::unique_ptr<CVisuVolume>& v) { ASSERT_TRUE(v->AllocateBuffer(&v->GetBuffer(), 4, 4, 4, 2, 12, false)); }},
        {"reformat",
         [&](std::unique_ptr<CVisuVolume>& v) {
             double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
             std::vector<CVisuPoint> positions;
             std::vector<std::array<double, 6>> orientations;
             // The reformat follows the oblique planes saved in the volume context.
             Visualization::Core::LUTLevelWidth window;
             CVisuManager::Create(*v, window);
             ContextVolume context(*v);
             context.orientedPositions.active = 1;
             context.orientedPositions.matrices = unturned;
             SetCurrentContextVolume(&context);
             // The result is kept until the context and the manager have been withdrawn. An
             // assertion made here would return early and leave the current context pointing at a
             // local object that is gone.
             const bool done = v->ApplyReformat(1.0, matrix, positions, orientations);
             SetCurrentContextVolume(nullptr);
             CVisuManager::Release();
             ASSERT_TRUE(done);
         }},
        {"release", [](std::unique_ptr<CVisuVolume>& v) { ASSERT_TRUE(v->ReleaseBuffer(&v->GetBuffer())); }},
        {"the volume going", [](std::unique_ptr<CVisuVolume>& v) { v.reset(); }},
    };
    for (const auto& c : changes) {
        auto volume = std::make_unique<CVisuVolume>();
        RecordingClient client;
        volume->SetSetupClient(&client);
        Load(*volume, 12, 10, 8);
        ASSERT_TRUE(volume->Setup(VolumeSetup()));
        // The four images are obtained before the change: the published one, a copy of it, a copy
        // of the charged one and the one the client holds. Charging is on the calling thread here,
        // so the charged image exists as soon as Setup returns.
        const vtkSmartPointer<vtkImageData> image = volume->GetImageData();
        auto copy = vtkSmartPointer<vtkImageData>::New();
        ASSERT_TRUE(volume->CopyImageTo(copy));
        auto charged = vtkSmartPointer<vtkImageData>::New();
        ASSERT_TRUE(volume->CopyChargedImageTo(charged));
        c.change(volume);
        EXPECT_TRUE(ShowsThePattern(image)) << c.what;
        EXPECT_TRUE(ShowsThePattern(copy)) << c.what;
        EXPECT_TRUE(ShowsThePattern(charged)) << c.what;
        ASSERT_NE(client.held, nullptr);
        EXPECT_TRUE(ShowsThePattern(client.held)) << c.what;
    }
}

// A rendering model whose first filter fails.
class FailingModelClient : public RecordingClient {
public:
    class FailingFilter : public IVolumeFilter {
    public:
        int GetStepCount(const CVolumeBuffer&) const override { return 1; }
        bool Apply(CVolumeBuffer&, FilterProgress&) override { return false; }
    };
    void PrepareRenderingModel(const std::string&, IVolumeFilter*& filterA, IVolumeFilter*& filterB) override {
        // The filter is a member of the client, so the pointer handed out is good for as long as
        // the client lives.
        filterA = &failing;
        filterB = nullptr;
    }
    FailingFilter failing;
};

TEST_F(VolumeWrapper, AChargeThatFailsIsAnnouncedAndTheFullVolumeIsShown) {
    TestRecorders::RecordingLogger logger;
    CVisuVolume volume;
    FailingModelClient client;
    volume.SetSetupClient(&client);
    SignalCounter loaded, failed;
    volume.GetEvent().Loaded.Connect(&loaded, &SignalCounter::OnSignal);
    volume.GetEvent().ChargeFailed.Connect(&failed, &SignalCounter::OnSignal);
    CVolumeBuffer* buffer = Load(volume, 12, 10, 8);
    // A failed charge does not fail the set-up: it returns true, and Loaded is raised as well as
    // ChargeFailed.
    EXPECT_TRUE(volume.Setup(VolumeSetup()));
    EXPECT_EQ(failed.count, 1);
    EXPECT_EQ(loaded.count, 1);
    ASSERT_NE(volume.GetChargedImageData(), nullptr);
    // The fallback shows the volume's own samples at full size, without a copy. A charge that
    // succeeds has samples of its own instead.
    EXPECT_EQ(volume.GetChargedImageData()->GetScalarPointer(), buffer->GetData());
    ASSERT_EQ(logger.errors.size(), 1u);
    EXPECT_NE(logger.errors[0].find("first filter failed"), std::string::npos) << logger.errors[0];
}

TEST_F(VolumeWrapper, TenSetUpsOfAVolumeLeaveOneChargedImage) {
    CVisuVolume volume;
    RecordingClient client;
    volume.SetSetupClient(&client);
    Load(volume, 24, 20, 16);
    // A VTK weak pointer turns null when its object is deleted, so counting those that are not
    // null counts the charged arrays still alive. One is left, and the check on the last entry
    // shows it is the newest.
    std::vector<vtkWeakPointer<vtkDataArray>> charged;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(volume.Setup(VolumeSetup()));
        charged.push_back(volume.GetChargedImageData()->GetPointData()->GetScalars());
    }
    const auto alive = std::count_if(charged.begin(), charged.end(), [](const auto& a) { return a != nullptr; });
    EXPECT_EQ(alive, 1);
    EXPECT_NE(charged.back(), nullptr);
}

TEST_F(VolumeWrapper, SetupChargesAndHandsTheVolumeToTheRenderingSide) {
    CVisuVolume volume;
    RecordingClient client;
    volume.SetSetupClient(&client);
    SignalCounter loaded;
    volume.GetEvent().Loaded.Connect(&loaded, &SignalCounter::OnSignal);
    Load(volume, 12, 10, 8);
    VolumeSetup setup;
    setup.rendering.level = 400;
    setup.rendering.modelText = "Rendering3D";
    setup.rendering.contextText = "<VolumeContext/>";
    setup.userMatrix[7] = 5;
    ASSERT_TRUE(volume.Setup(setup));
    // The order matters: the model supplies the filters before the charge, the image follows, and
    // the rendering settings come last. The final 5 is element 7 of the matrix, the translation
    // along y.
    EXPECT_EQ(client.calls,
              (std::vector<std::string>{"model Rendering3D", "image 12", "set up 400 <VolumeContext/> 5"}));
    EXPECT_EQ(loaded.count, 1);
    ASSERT_NE(volume.GetChargedImageData(), nullptr);
    // The charge owns its samples: not the volume's.
    EXPECT_NE(volume.GetChargedImageData()->GetScalarPointer(), volume.GetBuffer().GetData());
    EXPECT_EQ(volume.GetChargedImageData()->GetScalarComponentAsDouble(11, 9, 7, 0),
              TestVolumes::PatternValue(11, 9, 7, false));
    auto copy = vtkSmartPointer<vtkImageData>::New();
    EXPECT_TRUE(volume.CopyChargedImageTo(copy));
    EXPECT_FALSE(volume.CopyChargedImageTo(nullptr));
    EXPECT_FALSE(volume.CopyImageTo(nullptr));
}

TEST_F(VolumeWrapper, WithChargingOffTheVolumeMakesNo3DImage) {
    // Charging is turned off before the volume is made, and the volume then has no charger. Set-up
    // still succeeds, so a null charged image is a normal result in this mode.
    Visualization::SetVolumeChargingOff(true);
    CVisuVolume volume;
    EXPECT_EQ(volume.GetCharger(), nullptr);
    Load(volume, 4, 4, 4);
    EXPECT_TRUE(volume.Setup(VolumeSetup()));
    EXPECT_EQ(volume.GetChargedImageData(), nullptr);
    EXPECT_FALSE(volume.CopyChargedImageTo(vtkSmartPointer<vtkImageData>::New()));
}

// A global, because cleanup functions are plain function pointers without arguments and have
// nowhere else to count.
int cleanupRuns = 0;
void CountingCleanup() {
    ++cleanupRuns;
}
void ThrowingCleanup() {
    throw std::runtime_error("cache already gone");
}

TEST_F(VolumeWrapper, TheLastVolumeToGoEmptiesTheCachesOnce) {
    cleanupRuns = 0;
    // Runs whatever was registered earlier, so that the counts below come from this test's
    // functions alone.
    VtkExtensionsAPI::RunCleanupFunctions();
    auto first = std::make_unique<CVisuVolume>();
    auto second = std::make_unique<CVisuVolume>();
    // The count covers the whole process: a volume still alive from elsewhere would fail this
    // check and also put off the cleanup.
    EXPECT_EQ(CVtkExtensionsRef::GetLiveCount(), 2);
    // The throwing function is registered first, so the counting ones show that the run goes on
    // after an exception. The null entry must do no harm.
    VtkExtensionsAPI::RegisterCleanupFunction(&ThrowingCleanup);
    VtkExtensionsAPI::RegisterCleanupFunction(&CountingCleanup);
    VtkExtensionsAPI::RegisterCleanupFunction(&CountingCleanup);
    VtkExtensionsAPI::RegisterCleanupFunction(nullptr);
    first.reset();
    EXPECT_EQ(cleanupRuns, 0);
    second.reset();
    // A failing function does not stop the others; a function registered twice runs twice.
    EXPECT_EQ(cleanupRuns, 2);
    CVisuVolume third;
    VtkExtensionsAPI::RunCleanupFunctions();
    // Running the functions also empties the list, so a further run calls neither of them again.
    EXPECT_EQ(cleanupRuns, 2);
}

} // namespace
