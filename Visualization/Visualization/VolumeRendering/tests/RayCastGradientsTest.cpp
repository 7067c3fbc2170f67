// The fixed-point ray caster's gradient tables made ahead of its render: their direction codes against
// the toolkit's own spherical encoder, the tables against those the toolkit's ray caster makes itself
// (read back from it after a render), and a ray caster handed fitting tables, which makes none and draws
// the same picture. The cases that render need an X display and skip without one.
#include "Visualization/VolumeRendering/RayCastGradients.h"
#include "Visualization/VolumeRendering/vtkFixedPointVolumeRayCastMapperEx.h"
#include "Volume/CVolumeBuffer.h"

#include "VolumeSceneSupport.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkFixedPointVolumeRayCastMapper.h>
#include <vtkImageImport.h>
#include <vtkSphericalDirectionEncoder.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

using Visualization::RayCastGradients;
using namespace VolumeSceneSupport;

// Directions as the gradients give them (integer differences over their length, with and without an
// aspect), random unit vectors, the axes and their neighbours, and directions right at the edges of the
// encoder's steps, where an approximation of the angles would round to the neighbouring code.
std::vector<std::array<float, 3>> Directions() {
    std::vector<std::array<float, 3>> all;
    std::mt19937 random(7);
    const auto unit = [](float x, float y, float z) {
        const float t = static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y + z * z)));
        return t > 0 ? std::array<float, 3>{x / t, y / t, z / t} : std::array<float, 3>{0, 0, 0};
    };
    for (int i = 0; i < 400000; ++i) {
        const int range = i % 3 == 0 ? 5 : i % 3 == 1 ? 300 : 8000;
        const float x = static_cast<float>(static_cast<int>(random() % (2 * range + 1)) - range);
        const float y = static_cast<float>(static_cast<int>(random() % (2 * range + 1)) - range);
        const float z = static_cast<float>(static_cast<int>(random() % (2 * range + 1)) - range);
        all.push_back(unit(x, y, z));
        all.push_back(unit(static_cast<float>(x / 1.5), y, static_cast<float>(z / 0.75)));
    }
    std::normal_distribution<float> normal;
    for (int i = 0; i < 200000; ++i)
        all.push_back(unit(normal(random), normal(random), normal(random)));
    for (const float a : {0.0f, 1e-7f, -1e-7f, 1e-3f, -1e-3f})
        for (const auto& axis : {std::array<float, 3>{1, a, a}, std::array<float, 3>{a, 1, a},
                                 std::array<float, 3>{a, a, 1}, std::array<float, 3>{-1, a, -a},
                                 std::array<float, 3>{a, -1, a}, std::array<float, 3>{-a, a, -1}})
            all.push_back(unit(axis[0], axis[1], axis[2]));
    // The angles at which a step changes, and the floats around them.
    for (int k = 0; k <= 256; ++k) {
        const double azimuth = (k - 0.5) * 359.0 / 255.0 * 3.14159265358979323846 / 180.0;
        const double polar = ((k - 0.5) * 180.0 / 254.0 - 90.0) * 3.14159265358979323846 / 180.0;
        for (int ulp = -3; ulp <= 3; ++ulp) {
            float x = static_cast<float>(std::cos(azimuth) * 0.6), y = static_cast<float>(std::sin(azimuth) * 0.6);
            float z = static_cast<float>(std::sin(polar));
            for (int u = 0; u < std::abs(ulp); ++u) {
                x = std::nextafter(x, ulp > 0 ? 2.0f : -2.0f);
                z = std::nextafter(z, ulp > 0 ? 2.0f : -2.0f);
            }
            all.push_back({x, y, 0.8f});
            all.push_back({0.3f, 0.4f, std::clamp(z, -1.0f, 1.0f)});
        }
    }
    all.push_back({0, 0, 0});
    all.push_back({0, 0.5f, 0.5f});
    all.push_back({0, -0.5f, 0.5f});
    all.push_back({0, 0, -1});
    return all;
}

TEST(RayCastGradients, DirectionCodesAreTheToolkitsSphericalEncoders) {
    auto encoder = vtkSmartPointer<vtkSphericalDirectionEncoder>::New();
    const std::vector<std::array<float, 3>> directions = Directions();
    // The same directions a row at a time, as the tables encode them: four to a register where the
    // processor can, the odd ones out and those of an unsettled lane one by one.
    std::vector<float> x, y, z;
    for (const std::array<float, 3>& d : directions) {
        x.push_back(d[0]);
        y.push_back(d[1]);
        z.push_back(d[2]);
    }
    std::vector<unsigned short> rowCodes(directions.size());
    RayCastGradients::EncodeDirections(x.data(), y.data(), z.data(), static_cast<int>(directions.size()),
                                       rowCodes.data());
    int wrong = 0;
    for (size_t i = 0; i < directions.size(); ++i) {
        std::array<float, 3> direction = directions[i];
        const int expected = encoder->GetEncodedDirection(direction.data());
        if (rowCodes[i] != expected && ++wrong <= 5)
            ADD_FAILURE() << "in a row: (" << direction[0] << ", " << direction[1] << ", " << direction[2]
                          << "): " << rowCodes[i] << " instead of " << expected;
        if (RayCastGradients::EncodeDirection(direction.data()) != expected && ++wrong <= 5)
            ADD_FAILURE() << "(" << direction[0] << ", " << direction[1] << ", " << direction[2] << "): "
                          << RayCastGradients::EncodeDirection(direction.data()) << " instead of " << expected;
        if (RayCastGradients::EncodeDirectionExactly(direction.data()) != expected && ++wrong <= 5)
            ADD_FAILURE() << "exactly: (" << direction[0] << ", " << direction[1] << ", " << direction[2] << ")";
    }
    EXPECT_EQ(wrong, 0);
}

// A volume of 16-bit samples in a buffer, and the toolkit's image over the same samples (no copy), as
// the 3D charge imports it.
struct Volume {
    Volume(int nx, int ny, int nz, bool isSigned, const double spacing[3], unsigned seed) {
        buffer.Initialize({nx, ny, nz}, 2, 16, isSigned, true);
        std::mt19937 random(seed);
        for (int z = 0; z < nz; ++z)
            for (int y = 0; y < ny; ++y) {
                auto* row = reinterpret_cast<uint16_t*>(buffer.GetSlicePointer(z) + static_cast<size_t>(y) * buffer.rowPitch);
                for (int x = 0; x < nx; ++x) {
                    // A smooth ball under noise, and a few flat runs where the gradient is zero.
                    const double r = std::hypot(x - nx / 2.0, y - ny / 2.0, z - nz / 2.0);
                    const int value = (r < nx / 3.0 ? 1500 : 200) + static_cast<int>(random() % 60) - (isSigned ? 1000 : 0);
                    row[x] = static_cast<uint16_t>(x > nx - 4 ? 7 : value);
                }
            }
        import->SetImportVoidPointer(buffer.GetData(), 1);
        import->SetWholeExtent(0, nx - 1, 0, ny - 1, 0, nz - 1);
        import->SetDataExtentToWholeExtent();
        import->SetDataScalarType(isSigned ? VTK_SHORT : VTK_UNSIGNED_SHORT);
        import->SetNumberOfScalarComponents(1);
        import->SetDataSpacing(spacing);
        import->Update();
        std::copy(spacing, spacing + 3, this->spacing);
    }
    vtkImageData* Image() { return import->GetOutput(); }

    CVolumeBuffer buffer;
    vtkNew<vtkImageImport> import;
    double spacing[3];
};

// A shaded ray caster's render of the volume, from a fixed oblique camera.
class ShadedScene : public Scene {
public:
    explicit ShadedScene(vtkImageData* image) : Scene(96, 96) {
        auto property = GreyProperty(0.2);
        vtkNew<vtkColorTransferFunction> colour;
        colour->AddRGBPoint(-1000, 0, 0, 0);
        colour->AddRGBPoint(1600, 1, 0.9, 0.8);
        vtkNew<vtkPiecewiseFunction> opacity;
        opacity->AddPoint(-1000, 0);
        opacity->AddPoint(600, 0);
        opacity->AddPoint(1400, 0.5);
        property->SetColor(colour);
        property->SetScalarOpacity(opacity);
        property->ShadeOn();
        volume->SetProperty(property);
        renderer->AddVolume(volume);
        double bounds[6];
        image->GetBounds(bounds);
        renderer->ResetCamera(bounds);
        renderer->GetActiveCamera()->Azimuth(30);
        renderer->GetActiveCamera()->Elevation(20);
        renderer->ResetCameraClippingRange();
    }
    void Show(vtkVolumeMapper* mapper) {
        volume->SetMapper(mapper);
        Render();
    }
    vtkNew<vtkVolume> volume;
};

// Counts the ray caster's own gradient computations.
struct GradientRuns {
    explicit GradientRuns(vtkObject* mapper) {
        command->SetClientData(this);
        command->SetCallback([](vtkObject*, unsigned long, void* self, void*) { ++static_cast<GradientRuns*>(self)->count; });
        mapper->AddObserver(vtkCommand::VolumeMapperComputeGradientsStartEvent, command);
    }
    int count = 0;
    vtkNew<vtkCallbackCommand> command;
};

class RayCastGradientsRendered : public testing::Test {
protected:
    void SetUp() override {
        if (!RenderingTestSupport::HasDisplay())
            GTEST_SKIP() << "rendering needs an X display (run under xvfb-run)";
    }
};

// The toolkit's one-sided differences at the end of each thread's slices make the tables depend on the
// thread count: one, a few, more threads than slices.
TEST_F(RayCastGradientsRendered, TablesAreTheOnesTheToolkitsRayCasterMakesItself) {
    const double isotropic[3] = {0.4, 0.4, 0.4}, anisotropic[3] = {0.2, 0.3, 0.5};
    const struct {
        int nx, ny, nz;
        bool isSigned;
        const double* spacing;
        int threads;
    } cases[] = {{37, 29, 23, true, isotropic, 1},  {37, 29, 23, false, anisotropic, 3},
                 {40, 33, 30, true, anisotropic, 8}, {21, 19, 11, false, isotropic, 16},
                 {1, 6, 5, true, isotropic, 2}};
    for (const auto& c : cases) {
        Volume volume(c.nx, c.ny, c.nz, c.isSigned, c.spacing, static_cast<unsigned>(c.nx + c.threads));
        auto toolkit = vtkSmartPointer<vtkFixedPointVolumeRayCastMapper>::New();
        toolkit->SetInputData(volume.Image());
        toolkit->SetNumberOfThreads(c.threads);
        ShadedScene scene(volume.Image());
        scene.Show(toolkit);
        const std::shared_ptr<const RayCastGradients> tables =
            RayCastGradients::Compute(volume.buffer, c.spacing, c.threads);
        ASSERT_NE(tables, nullptr);
        ASSERT_NE(toolkit->GetGradientNormal(), nullptr);
        const size_t slice = static_cast<size_t>(c.nx) * c.ny;
        int wrong = 0;
        for (int z = 0; z < c.nz; ++z)
            for (size_t i = 0; i < slice; ++i) {
                const size_t at = z * slice + i;
                if ((tables->GetNormals()[at] != toolkit->GetGradientNormal()[z][i] ||
                     tables->GetMagnitudes()[at] != toolkit->GetGradientMagnitude()[z][i]) &&
                    ++wrong <= 3)
                    ADD_FAILURE() << c.nx << " x " << c.ny << " x " << c.nz << " on " << c.threads
                                  << " threads, voxel " << i % c.nx << "," << i / c.nx << "," << z << ": "
                                  << tables->GetNormals()[at] << "/" << int(tables->GetMagnitudes()[at]) << " instead of "
                                  << toolkit->GetGradientNormal()[z][i] << "/"
                                  << int(toolkit->GetGradientMagnitude()[z][i]);
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RayCastGradientsRendered, ARayCasterHandedFittingTablesMakesNoneAndDrawsTheSamePicture) {
    const double spacing[3] = {0.5, 0.5, 0.5};
    Volume volume(48, 44, 40, false, spacing, 5);
    ShadedScene own(volume.Image()), handed(volume.Image()), misfit(volume.Image());

    auto toolkit = vtkSmartPointer<vtkFixedPointVolumeRayCastMapper>::New();
    toolkit->SetInputData(volume.Image());
    GradientRuns toolkitRuns(toolkit);
    own.Show(toolkit);
    EXPECT_EQ(toolkitRuns.count, 1);

    auto mapper = vtkSmartPointer<vtkFixedPointVolumeRayCastMapperEx>::New();
    mapper->SetInputData(volume.Image());
    GradientRuns runs(mapper);
    mapper->SetPrecomputedGradients(RayCastGradients::Compute(volume.buffer, spacing, mapper->GetNumberOfThreads()));
    handed.Show(mapper);
    EXPECT_TRUE(mapper->TookPrecomputedGradients());
    EXPECT_EQ(runs.count, 0);
    EXPECT_EQ(handed.LargestDifference(own), 0);
    // Later renders keep them.
    handed.Show(mapper);
    EXPECT_EQ(runs.count, 0);
    EXPECT_EQ(handed.LargestDifference(own), 0);

    // Tables made for another thread count do not fit: the toolkit makes its own.
    auto other = vtkSmartPointer<vtkFixedPointVolumeRayCastMapperEx>::New();
    other->SetInputData(volume.Image());
    GradientRuns otherRuns(other);
    other->SetPrecomputedGradients(RayCastGradients::Compute(volume.buffer, spacing, other->GetNumberOfThreads() + 1));
    misfit.Show(other);
    EXPECT_FALSE(other->TookPrecomputedGradients());
    EXPECT_EQ(otherRuns.count, 1);
    EXPECT_EQ(misfit.LargestDifference(own), 0);
}

TEST(RayCastGradients, AreNotMadeForOtherThanOneChannelOf16BitSamplesOrWhenCancelled) {
    const double spacing[3] = {1, 1, 1};
    CVolumeBuffer bytes({8, 8, 8}, 1, 8, false);
    EXPECT_EQ(RayCastGradients::Compute(bytes, spacing, 4), nullptr);
    CVolumeBuffer empty;
    EXPECT_EQ(RayCastGradients::Compute(empty, spacing, 4), nullptr);
    CVolumeBuffer words({8, 8, 8}, 2, 12, false);
    EXPECT_NE(RayCastGradients::Compute(words, spacing, 4), nullptr);
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(RayCastGradients::Compute(words, spacing, 4, &cancelled), nullptr);
}

} // namespace

// A gradient opacity chosen once the volume shows (the 3D panel's gradient slider) weighs the samples as
// one given from the start: the ray caster's space leaping made before it kept no gradient magnitudes,
// and skipped the whole volume as transparent.
TEST_F(RayCastGradientsRendered, AGradientOpacityGivenAfterTheFirstRenderWeighsAsOneGivenBefore) {
    const double spacing[3] = {0.5, 0.5, 0.5};
    Volume volume(48, 44, 40, false, spacing, 5);
    const auto weighing = [] {
        auto ramp = vtkSmartPointer<vtkPiecewiseFunction>::New();
        ramp->AddPoint(0, 0);
        ramp->AddPoint(30, 1);
        ramp->AddPoint(200000, 1);
        return ramp;
    };
    const auto constant = [] {
        auto one = vtkSmartPointer<vtkPiecewiseFunction>::New();
        one->AddPoint(0, 1);
        return one;
    };
    for (const bool handed : {true, false})
        for (const bool shaded : {true, false}) {
            SCOPED_TRACE(std::string(handed ? "tables handed" : "its own tables") +
                         (shaded ? ", shaded" : ", unshaded"));
            const auto mapper = [&] {
                auto made = vtkSmartPointer<vtkFixedPointVolumeRayCastMapperEx>::New();
                made->SetInputData(volume.Image());
                if (handed)
                    made->SetPrecomputedGradients(
                        RayCastGradients::Compute(volume.buffer, spacing, made->GetNumberOfThreads()));
                return made;
            };
            ShadedScene from(volume.Image()), later(volume.Image());
            for (ShadedScene* scene : {&from, &later})
                scene->volume->GetProperty()->SetShade(shaded ? 1 : 0);
            from.volume->GetProperty()->SetGradientOpacity(weighing());
            from.Show(mapper());
            ASSERT_GT(from.Grey(48, 48), 20) << "the ball is not drawn";

            later.Show(mapper());
            later.volume->GetProperty()->SetGradientOpacity(weighing());
            later.Render();
            EXPECT_EQ(later.LargestDifference(from), 0);
            // Without the weighing and with it again, the picture follows.
            later.volume->GetProperty()->SetGradientOpacity(constant());
            later.Render();
            EXPECT_GT(later.LargestDifference(from), 0);
            later.volume->GetProperty()->SetGradientOpacity(weighing());
            later.Render();
            EXPECT_EQ(later.LargestDifference(from), 0);
            if (handed && shaded)
                later.SaveScreenshot("ray-caster-gradient-opacity-given-later");
        }
}
