/*
 * Runs a small synthetic volume through setup and checks what arrives at the far end: the charged
 * samples, the 3D adjustments told to the application, the models text kept by the context and the
 * colours given to the views. The fixture swaps in its own volume, context and manager and charges
 * synchronously, so results can be read as soon as SetUp returns. The order is Publish, then
 * SetUp, then the controller, which is reached through GetCurrentRendering and so depends on a
 * living manager.
 */
#include "ContextTestSupport.h"

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Layouts/CurrentRenderingModel.h"
#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeNormalizerFilter.h"

#include <gtest/gtest.h>
#include <vtkImageData.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Visualization::Core::LUTLevelWidth;

// The 3D adjustments the application hears of: the flag and the rendering's opacity.
class AdjustmentNotification : public CVisuInterfaceNotification {
public:
    // The notification is global, so the destructor resets it and no pointer to a destroyed object
    // stays behind.
    AdjustmentNotification() { Visualization::SetNotification(this); }
    ~AdjustmentNotification() { Visualization::ResetNotification(); }
    void On3DAdjustment(const R3D::Container::Rendering& rendering, int flag) override {
        // The three lists grow together, so the same index in each belongs to the same report.
        flags.push_back(flag);
        opacities.push_back(rendering.Set.Opacity);
        classCounts.push_back(rendering.Set.Classes.size());
    }
    std::vector<int> flags;
    std::vector<double> opacities;
    std::vector<size_t> classCounts;
};

class KindRecorder : public VisuObject {
public:
    void On(int kind) { kinds.push_back(kind); }
    std::vector<int> kinds;
};

class Silent : public FilterProgress {
public:
    void OnProgress(double, bool*) override {}
};

const char* FilteringProfile =
    "<?xml version=\"1.0\"?><Constructor name=\"Scanner\"><Processing EnableFilter=\"1\"/>"
    "</Constructor>";

// A volume charged on the calling thread (filters included), its context current, and its manager.
class RealistWiring : public ContextTestSupport::ContextOverVolume {
protected:
    RealistWiring() {
        // The context goes before its volume is replaced, since it was built over that volume by
        // reference.
        context.reset();
        Visualization::SetVolumeChargingOff(false);
        // Makes charging finish inside Setup, so the tests need no waiting. The setting is global,
        // which is why the destructor turns it on again.
        Visualization::SetAsynchronousCharging(false);
        volume = std::make_unique<CVisuVolume>();
        context = std::make_unique<ContextVolume>(*volume);
        SetCurrentContextVolume(context.get());
        window.SetOwnerId(0);
        CVisuManager::Create(*volume, window);
    }
    ~RealistWiring() override {
        // Released in the destructor body, while the volume and the window given to Create still
        // exist; members are destroyed after it.
        CVisuManager::Release();
        Visualization::SetAsynchronousCharging(true);
    }

    // 24^3 noisy samples of two tissues, unsigned 12-bit.
    CVolumeBuffer* Publish() {
        CVolumeBuffer* buffer = volume->ResetBuffer();
        EXPECT_TRUE(volume->AllocateBuffer(buffer, 24, 24, 24, 2, 12, false));
        // The fixed seed gives the same samples on each run.
        std::mt19937 random(3);
        auto* samples = reinterpret_cast<uint16_t*>(buffer->GetData());
        // The remainder i % 24 is the position along a row: the first half lies around 800, the
        // second around 1800. The noise is 0 to 200 less 100, so samples stay within 700 to 900
        // and 1700 to 1900, well inside 12 bits.
        for (int i = 0; i < 24 * 24 * 24; ++i)
            samples[i] =
                static_cast<uint16_t>((i % 24 < 12 ? 800 : 1800) + static_cast<int>(random() % 201) - 100);
        EXPECT_TRUE(volume->PublishBuffer(buffer));
        return buffer;
    }

    // Not the parameterless SetUp hook of GoogleTest, which has the same name: tests call this one
    // themselves, after Publish. An empty contextText stands for a volume with nothing saved.
    bool SetUp(const std::string& contextText) {
        VolumeSetup setup;
        setup.rendering.level = 1.0;
        setup.rendering.presetLevel = 1000.0;
        setup.rendering.presetWidth = 2000.0;
        setup.rendering.modelText = FilteringProfile;
        setup.rendering.contextText = contextText;
        return volume->Setup(setup);
    }

    LUTLevelWidth window;
    // As a member it is installed before the constructor body runs, so it already listens when the
    // manager is created there.
    AdjustmentNotification notification;
};

TEST_F(RealistWiring, TheSetUpChargesThroughTheModelsFiltersAndStoresTheModel) {
    CVolumeBuffer* buffer = Publish();
    // The volume as the normaliser alone leaves it.
    CVolumeBuffer normalised(*buffer);
    Silent silent;
    // Applied to a copy of the raw samples with the same 12 bits, so differences found later come
    // from the model's filters and not from normalising.
    ASSERT_TRUE(VolumeNormalizerFilter(true, 12).Apply(normalised, silent));

    ASSERT_TRUE(SetUp(""));
    vtkImageData* charged = volume->GetChargedImageData();
    ASSERT_NE(charged, nullptr);
    int dims[3];
    charged->GetDimensions(dims);
    // Stops the test on a wrong size, because the loop below indexes both sample arrays up to this
    // count.
    ASSERT_EQ(dims[0] * dims[1] * dims[2], 24 * 24 * 24);
    const auto* samples = static_cast<const uint16_t*>(charged->GetScalarPointer());
    const auto* reference = reinterpret_cast<const uint16_t*>(normalised.GetData());
    double chargedSum = 0, referenceSum = 0;
    int differing = 0;
    for (int i = 0; i < 24 * 24 * 24; ++i) {
        ASSERT_LE(samples[i], 4095);
        chargedSum += samples[i];
        referenceSum += reference[i];
        differing += samples[i] != reference[i];
    }
    // Normalised to 12 bits (the raw samples lie far lower), then smoothed.
    EXPECT_GT(differing, 24 * 24 * 24 / 2);
    // Smoothing moves values between neighbours but hardly changes their total, so the two sums
    // must agree within 5 percent.
    EXPECT_NEAR(chargedSum / referenceSum, 1.0, 0.05);

    EXPECT_EQ(notification.flags, (std::vector<int>{0, 1}));
    EXPECT_EQ(notification.classCounts, (std::vector<size_t>{6, 6}));
    const std::shared_ptr<CVisuManager> manager = CVisuManager::Instance();
    EXPECT_EQ(manager->GetCurrentModelType(), 1);
    ASSERT_NE(Visualization::GetCurrentRendering(), nullptr);
    EXPECT_EQ(Visualization::GetCurrentRendering(), manager->GetCurrentModelRendering());
    const std::string models = context->GetModelsText();
    EXPECT_NE(models.find("<Model name=\"Realist\" version=\"2.0\">"), std::string::npos) << models;
    EXPECT_NE(models.find("<Opacity Value=\"1\" />"), std::string::npos) << models;

    // A change through the controller is stored again and reaches the views' signal.
    KindRecorder recorder;
    // Connected after the setup, so the recorder sees just the change made below.
    manager->RenderingModelChanged.Connect(&recorder, &KindRecorder::On);
    auto* controller = dynamic_cast<R3D::RealistController*>(Visualization::GetCurrentRendering().get());
    ASSERT_NE(controller, nullptr);
    controller->SetOpacity(0.25, false);
    EXPECT_EQ(recorder.kinds, std::vector<int>{3});
    EXPECT_NE(context->GetModelsText().find("<Opacity Value=\"0.25\" />"), std::string::npos)
        << context->GetModelsText();
}

TEST_F(RealistWiring, TheSavedModelsOfTheContextApplyAfterTheModelsOwn) {
    Publish();
    ASSERT_TRUE(SetUp(""));
    auto* controller = dynamic_cast<R3D::RealistController*>(Visualization::GetCurrentRendering().get());
    ASSERT_NE(controller, nullptr);
    controller->SetOpacity(0.5, false);
    std::string saved;
    ASSERT_TRUE(context->Write(saved));

    notification.opacities.clear();
    notification.flags.clear();
    // A new manager drops the model whose opacity was set to 0.5, so that value can come back only
    // from the saved text.
    CVisuManager::Create(*volume, window);
    ASSERT_TRUE(SetUp(saved));
    EXPECT_EQ(notification.flags, (std::vector<int>{0, 1}));
    // The model's own opacity is reported first and the saved one second; the other order would
    // leave the saved value overwritten.
    EXPECT_EQ(notification.opacities, (std::vector<double>{1.0, 0.5}));
}

TEST_F(RealistWiring, WithoutAManagerThereIsNoCurrentRendering) {
    Publish();
    ASSERT_TRUE(SetUp(""));
    ASSERT_NE(Visualization::GetCurrentRendering(), nullptr);
    // The fixture's destructor calls Release again, so it has to accept that no manager is left.
    CVisuManager::Release();
    EXPECT_EQ(Visualization::GetCurrentRendering(), nullptr);
}

// Red, green and blue of a hue in turns and a saturation and value in [0, 1], by the six sectors of the
// hue circle.
std::array<double, 3> RgbOfHsv(double hue, double saturation, double value) {
    // For hue 1/3, saturation 1 and value 0.5 the sector is 2, chroma 0.5 and rising 0, which
    // gives (0, 0.5, 0). The outer fmod brings a hue of 1 back to sector 0.
    const double sector = std::fmod(hue * 6.0, 6.0);
    const double chroma = value * saturation;
    const double rising = chroma * (1.0 - std::fabs(std::fmod(sector, 2.0) - 1.0));
    std::array<double, 3> rgb{};
    switch (static_cast<int>(sector)) {
    case 0:
        rgb = {chroma, rising, 0};
        break;
    case 1:
        rgb = {rising, chroma, 0};
        break;
    case 2:
        rgb = {0, chroma, rising};
        break;
    case 3:
        rgb = {0, rising, chroma};
        break;
    case 4:
        rgb = {rising, 0, chroma};
        break;
    default:
        rgb = {chroma, 0, rising};
        break;
    }
    for (double& channel : rgb)
        channel += value - chroma;
    return rgb;
}

TEST_F(RealistWiring, TheViewsReadTheRealisticModelsColoursInRedGreenAndBlue) {
    Publish();
    ASSERT_TRUE(SetUp(""));
    CurrentRenderingModel current;
    ASSERT_TRUE(current.IsAvailable());
    auto* controller = dynamic_cast<R3D::RealistController*>(Visualization::GetCurrentRendering().get());
    ASSERT_NE(controller, nullptr);
    // Hue in degrees, saturation, value and opacity in percent, as the user sets them.
    ASSERT_TRUE(controller->SetClassColor(1, {{0, 100, 100, 100}}));
    ASSERT_TRUE(controller->SetClassColor(2, {{120, 100, 50, 100}}));
    ASSERT_TRUE(controller->SetClassColor(3, {{240, 50, 100, 100}}));
    ASSERT_TRUE(controller->SetClassColor(4, {{300, 25, 80, 100}}));

    const std::vector<std::array<double, 4>> model =
        CVisuManager::Instance()->GetCurrentModel()->GetColorPoints();
    const std::vector<std::array<double, 4>> points = current.GetColorPoints();
    ASSERT_EQ(points.size(), model.size());
    ASSERT_GT(points.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first number of a point is not a colour and must pass through unchanged, hence the
        // exact comparison.
        EXPECT_EQ(points[i][0], model[i][0]) << i;
        const std::array<double, 3> rgb = RgbOfHsv(model[i][1], model[i][2], model[i][3]);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(points[i][1 + c], rgb[c], 1e-9) << "point " << i << " channel " << c;
    }
    // The colours set show among the points as the user sees them.
    const auto shows = [&](std::array<double, 3> rgb) {
        return std::any_of(points.begin(), points.end(), [&](const std::array<double, 4>& point) {
            return std::fabs(point[1] - rgb[0]) < 1e-9 && std::fabs(point[2] - rgb[1]) < 1e-9 &&
                   std::fabs(point[3] - rgb[2]) < 1e-9;
        });
    };
    EXPECT_TRUE(shows({1, 0, 0}));
    EXPECT_TRUE(shows({0, 0.5, 0}));
    EXPECT_TRUE(shows({0.5, 0.5, 1}));
    // Class 4: hue 300 is sector 5, chroma 0.8 * 0.25 = 0.2 and rising 0.2, so (0.2, 0, 0.2) plus
    // 0.6 on each channel.
    EXPECT_TRUE(shows({0.8, 0.6, 0.8}));
}

} // namespace
