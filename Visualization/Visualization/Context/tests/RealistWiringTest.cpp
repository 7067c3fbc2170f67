#include "ContextTestSupport.h"

#include "VisuCore/Application/CVisuInterfaceNotification.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Events/FilterProgress.h"
#include "VisuCore/Events/VisuObject.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Documents/ContextVolume.h"
#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/Volume/VolumeNormalizerFilter.h"

#include <gtest/gtest.h>
#include <vtkImageData.h>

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
    AdjustmentNotification() { Visualization::SetNotification(this); }
    ~AdjustmentNotification() { Visualization::ResetNotification(); }
    void On3DAdjustment(const R3D::Container::Rendering& rendering, int flag) override {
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
        context.reset();
        Visualization::SetVolumeChargingOff(false);
        Visualization::SetAsynchronousCharging(false);
        volume = std::make_unique<CVisuVolume>();
        context = std::make_unique<ContextVolume>(*volume);
        SetCurrentContextVolume(context.get());
        window.SetOwnerId(0);
        CVisuManager::Create(*volume, window);
    }
    ~RealistWiring() override {
        CVisuManager::Release();
        Visualization::SetAsynchronousCharging(true);
    }

    // 24^3 noisy samples of two tissues, unsigned 12-bit.
    CVolumeBuffer* Publish() {
        CVolumeBuffer* buffer = volume->ResetBuffer();
        EXPECT_TRUE(volume->AllocateBuffer(buffer, 24, 24, 24, 2, 12, false));
        std::mt19937 random(3);
        auto* samples = reinterpret_cast<uint16_t*>(buffer->GetData());
        for (int i = 0; i < 24 * 24 * 24; ++i)
            samples[i] =
                static_cast<uint16_t>((i % 24 < 12 ? 800 : 1800) + static_cast<int>(random() % 201) - 100);
        EXPECT_TRUE(volume->PublishBuffer(buffer));
        return buffer;
    }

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
    AdjustmentNotification notification;
};

TEST_F(RealistWiring, TheSetUpChargesThroughTheModelsFiltersAndStoresTheModel) {
    CVolumeBuffer* buffer = Publish();
    // The volume as the normaliser alone leaves it.
    CVolumeBuffer normalised(*buffer);
    Silent silent;
    ASSERT_TRUE(VolumeNormalizerFilter(true, 12).Apply(normalised, silent));

    ASSERT_TRUE(SetUp(""));
    vtkImageData* charged = volume->GetChargedImageData();
    ASSERT_NE(charged, nullptr);
    int dims[3];
    charged->GetDimensions(dims);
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
    CVisuManager::Create(*volume, window);
    ASSERT_TRUE(SetUp(saved));
    EXPECT_EQ(notification.flags, (std::vector<int>{0, 1}));
    EXPECT_EQ(notification.opacities, (std::vector<double>{1.0, 0.5}));
}

TEST_F(RealistWiring, WithoutAManagerThereIsNoCurrentRendering) {
    Publish();
    ASSERT_TRUE(SetUp(""));
    ASSERT_NE(Visualization::GetCurrentRendering(), nullptr);
    CVisuManager::Release();
    EXPECT_EQ(Visualization::GetCurrentRendering(), nullptr);
}

} // namespace
