/*
 * Drives the realistic rendering model from its stored XML down to the voxels its filters produce.
 * A profile text configures a model, the model holds parameters, a pre-filter and an anisotropic
 * filter, and a controller or the model manager changes and stores that state. Stored state is
 * written, read into a second model and compared through Binding, which moves values between a
 * controller and a preset. The filter cases run on generated volumes with fixed random seeds, so
 * their voxels repeat from run to run. Changes are followed through an observer that records the
 * kind of each notification in order.
 */
#include "RealistTestTexts.h"

#include "Visualization/Processing/VolumeKernelRows.h"
#include "Visualization/Realist/Binding.h"
#include "Visualization/Realist/ModelManager.h"
#include "Visualization/Realist/R3DContainersXml.h"
#include "Visualization/Realist/R3DException.h"
#include "Visualization/Realist/RealistController.h"
#include "Visualization/Realist/RealistModel.h"
#include "Visualization/Realist/RealistParameters.h"
#include "Visualization/Realist/RealistXmlText.h"
#include "Visualization/Realist/VolumeAnisotropicFilter.h"
#include "Visualization/Volume/VolumeNormalizerFilter.h"

#include "TestVolumes.h"

#include "VisuCore/Events/FilterProgress.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace R3D::Container;
using RealistTestTexts::ColorSetText;
using RealistTestTexts::Profile;

// Keeps the notification kinds in the order of arrival and drops the second argument, so a case
// can compare a whole sequence of changes at once.
class RecordingObserver : public R3D::IModelObserver {
public:
    void Notify(int kind, int) override { kinds.push_back(kind); }
    std::vector<int> kinds;
};

// Counts the reports and never touches the cancel flag, so a filter given this progress is not
// asked to stop.
class NoProgress : public FilterProgress {
public:
    void OnProgress(double, bool*) override { ++reports; }
    int reports = 0;
};

// A 12-bit volume of noise around 1000 with a step to 2000 on its second half.
CVolumeBuffer NoisyVolume(int width, int height, int depth) {
    // The fixed seed makes the volume the same on each call, as the standard defines the numbers
    // of this generator. The noise is the remainder of 101 minus 50, that is -50 to 50, so the
    // halves hold 950 to 1050 and 1950 to 2050 and never overlap.
    CVolumeBuffer volume({width, height, depth}, 2, 12, false);
    std::mt19937 random(7);
    for (int z = 0; z < depth; ++z)
        for (int y = 0; y < height; ++y) {
            // Rows are found through the row pitch in bytes and not through the width, so the
            // address stays right if rows are padded.
            auto* row = reinterpret_cast<uint16_t*>(volume.GetSlicePointer(z) +
                                                    static_cast<size_t>(y) * volume.rowPitch);
            for (int x = 0; x < width; ++x)
                row[x] = static_cast<uint16_t>((x < width / 2 ? 1000 : 2000) +
                                               static_cast<int>(random() % 101) - 50);
        }
    return volume;
}

// Returns a copy of the root element that the caller owns. The document frees its own nodes when
// it goes out of scope here, so a plain pointer to its root would dangle. The text must contain a
// root element.
std::unique_ptr<TiXmlElement> Element(const std::string& text) {
    TiXmlDocument document;
    EXPECT_TRUE(R3D::ParseXmlText(text, document)) << text;
    return std::make_unique<TiXmlElement>(*document.RootElement());
}

TEST(RealistModel, IsNamedRealistAndHandsOutItsParametersAndFilters) {
    RecordingObserver observer;
    R3D::RealistModel model(Profile("Scanner", "1"), &observer);
    EXPECT_EQ(model.GetModelFlag(), 1);
    EXPECT_EQ(model.GetColorPoints().size(), 8u);
    EXPECT_EQ(model.GetOpacityPoints().size(), 7u);
    EXPECT_EQ(model.GetGradientOpacityPoints().size(), 10u);
    // The enabled filter flag in the profile gives a gradient width of 20 from the start; the
    // second model, with the flag at "0", starts with 0.
    EXPECT_EQ(model.GetParameters().GetGradientWidth(), 20);
    EXPECT_EQ(model.GetLightValue(0), 0.25);
    EXPECT_EQ(model.GetLightValue(3), 1.0);
    EXPECT_EQ(model.GetLightValue(4), 70);
    // An index outside 0 to 4 gives 0.0, which could also be a real light value. HasLightValue is
    // what tells the two apart.
    EXPECT_EQ(model.GetLightValue(5), 0.0);
    EXPECT_EQ(model.GetLightValue(-1), 0.0);
    EXPECT_FALSE(model.HasLightValue(5));
    EXPECT_TRUE(model.HasLightValue(4));
    const auto* normaliser = dynamic_cast<VolumeNormalizerFilter*>(model.GetPreFilter());
    ASSERT_NE(normaliser, nullptr);
    EXPECT_TRUE(normaliser->IsLinear());
    EXPECT_EQ(normaliser->GetBits(), 12);
    // Compares addresses: the general filter is the very object that the model hands out as its
    // anisotropic filter, so a threshold read from one belongs to the other.
    EXPECT_EQ(model.GetFilter(), &model.GetAnisotropicFilter());
    model.Notify(2, 1);
    EXPECT_EQ(observer.kinds, std::vector<int>{2});

    R3D::RealistModel former(Profile("Vantel X", "0"), nullptr);
    EXPECT_FALSE(dynamic_cast<VolumeNormalizerFilter*>(former.GetPreFilter())->IsLinear());
    EXPECT_EQ(former.GetParameters().GetGradientWidth(), 0);
    former.Notify(0, 0); // no parent: nothing happens
}

TEST(RealistModel, StoredStateReadsBackWhole) {
    R3D::RealistModel model(Profile(), nullptr);
    RealistParameters& p = model.GetParameters();
    ASSERT_TRUE(p.ApplyColorSetText(ColorSetText("Stored")));
    // Seven bounds enclose six classes: class k reaches from bound k to bound k + 1, as fractions
    // of the range. The third class starts at 0.2, which the preset shows as 20 percent at the end
    // of this case.
    p.GetClassFunction()->SetAllLimits({0, 0.05, 0.2, 0.4, 0.6, 0.8, 0.9});
    p.SetOpacity(0.7);
    const std::unique_ptr<TiXmlElement> element = model.ToXml();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ValueStr(), "Model");
    EXPECT_STREQ(element->Attribute("name"), "Realist");
    EXPECT_STREQ(element->Attribute("version"), "2.0");

    // Reading expects the element that encloses the models, not the model element itself.
    // InsertEndChild stores a copy, so the unique pointer still owns the original.
    TiXmlElement models("R3DModels");
    models.InsertEndChild(*element);
    R3D::RealistModel fresh(Profile(), nullptr);
    fresh.FromXml(&models);
    Rendering a, b;
    auto controllerA = R3D::CreateRealistController(model);
    auto controllerB = R3D::CreateRealistController(fresh);
    ASSERT_TRUE(R3D::Binding::Get(controllerA.get(), a));
    ASSERT_TRUE(R3D::Binding::Get(controllerB.get(), b));
    EXPECT_TRUE(a.Set == b.Set);
    EXPECT_EQ(fresh.GetParameters().GetName(), "Stored");
    EXPECT_EQ(fresh.GetParameters().GetId(), "ID_Stored");
    EXPECT_DOUBLE_EQ(fresh.GetParameters().GetOpacity(), 0.7);
    EXPECT_DOUBLE_EQ(fresh.GetParameters().GetGradientThreshold(), 150);
    // Set equality ignores the limits, so they are compared here class by class, with a small
    // tolerance because they went through text.
    for (size_t k = 0; k < a.Set.Classes.size(); ++k) {
        EXPECT_NEAR(a.Set.Classes[k].Min, b.Set.Classes[k].Min, 1e-3) << k;
        EXPECT_NEAR(a.Set.Classes[k].Max, b.Set.Classes[k].Max, 1e-3) << k;
    }
    EXPECT_NEAR(b.Set.Classes[2].Min, 20, 1e-3);
}

TEST(RealistModel, WithoutAStoredVersionTwoTheDefaultSetApplies) {
    // No model element, an older version, a foreign root element and a name in the wrong case:
    // none of these counts as stored state.
    const std::string cases[] = {
        "<R3DModels/>",
        "<R3DModels><Model name=\"Realist\" version=\"1.0\">" + ColorSetText("Old").substr(38) +
            "</Model></R3DModels>",
        "<Other/>",
        "<R3DModels><Model name=\"realist\" version=\"2\"/></R3DModels>",
    };
    for (const std::string& text : cases) {
        R3D::RealistModel model(Profile(), nullptr);
        // The model is first moved away from its default, so finding "Bone" afterwards proves that
        // reading replaced the set and did not just leave it alone.
        model.GetParameters().ApplyColorSetText(ColorSetText("Changed"));
        model.FromXml(Element(text).get());
        EXPECT_EQ(model.GetParameters().GetName(), "Bone") << text;
    }
    // With a colour set in the profile, that one is the default.
    R3D::RealistModel model(Profile() + ColorSetText("Profiled"), nullptr);
    model.GetParameters().ApplyColorSetText(ColorSetText("Changed"));
    model.FromXml(Element("<R3DModels/>").get());
    EXPECT_EQ(model.GetParameters().GetName(), "Profiled");
}

TEST(RealistModel, FindsItsElementByNameAndIntegerVersion) {
    const auto models = Element("<R3DModels><Model name=\"Realist\" version=\"2.0\" n=\"1\"/>"
                                "<Model name=\"Realist\" version=\"2\" n=\"2\"/><Model name=\"Realist\" "
                                "version=\"two\"/><Model name=\"Other\" version=\"3\"/></R3DModels>");
    // The result is keyed by the whole-number version. "2.0" and "2" both become 2 and the later
    // element wins, hence n is 2. The version "two" is dropped for not being a number, and "Other"
    // for its name, which leaves one entry.
    const auto found = R3D::BasicModel::FindModelElements(*models, "Realist");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_STREQ(found.at(2)->Attribute("n"), "2");
}

TEST(ModelManager, StoresOneRealistModelAndIgnoresTextThatIsNotXml) {
    R3D::ModelManager manager(Profile(), nullptr);
    const std::string text = manager.ToXml();
    const auto models = Element(text);
    EXPECT_EQ(models->ValueStr(), "R3DModels");
    int count = 0;
    for (const TiXmlElement* m = models->FirstChildElement(); m != nullptr; m = m->NextSiblingElement())
        ++count;
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(models->FirstChildElement("Model")->Attribute("name"), "Realist");
    EXPECT_EQ(text.find('\n'), std::string::npos);

    auto* controller = dynamic_cast<R3D::RealistController*>(manager.GetCurrentController().get());
    ASSERT_NE(controller, nullptr);
    // The controller works on the model inside the manager, so the change shows up in the
    // manager's next text. That text then serves as the reference for the unreadable input below.
    controller->SetOpacity(0.4, false);
    const std::string changed = manager.ToXml();
    for (const std::string& junk : {std::string("not xml"), std::string(""), std::string("<open")}) {
        // Text that can't be parsed leaves the current state alone. Well-formed XML without a
        // stored model is different: the "<Other/>" further down puts the model back to its
        // default set.
        manager.FromXml(junk);
        EXPECT_EQ(manager.ToXml(), changed) << junk;
    }
    manager.FromXml(text);
    EXPECT_EQ(manager.ToXml(), text);
    manager.FromXml("<Other/>");
    EXPECT_EQ(controller->GetColorSetName(), "Bone");
}

TEST(VolumeAnisotropicFilter, FiltersLargeEnoughVolumesAndHandsOverItsThreshold) {
    // A side of 10 voxels is enough and one of 9 is not, however large the other two sides are.
    const struct {
        int width, height, depth;
        bool filtered;
    } cases[] = {{10, 10, 10, true}, {9, 200, 200, false}, {200, 200, 9, false}};
    for (const auto& c : cases) {
        R3D::RealistModel model(Profile("S", "1"), nullptr);
        R3D::VolumeAnisotropicFilter& filter = model.GetAnisotropicFilter();
        CVolumeBuffer volume = NoisyVolume(c.width, c.height, c.depth);
        // The filter works in place, so the voxels are copied first to have something to compare
        // with.
        const CVolumeBuffer before(volume);
        EXPECT_EQ(filter.GetStepCount(volume), c.filtered ? 320 : 0);
        NoProgress progress;
        // Skipping a volume that is too small counts as success; only the step count of 0 and the
        // unchanged voxels show that nothing was done.
        EXPECT_TRUE(filter.Apply(volume, progress));
        const bool changed =
            std::memcmp(volume.GetData(), before.GetData(), volume.GetSliceBytes() * c.depth) != 0;
        EXPECT_EQ(changed, c.filtered) << c.width << " x " << c.height << " x " << c.depth;
        // A run that filters derives a threshold from the volume and writes it to the parameters
        // as the gradient width, replacing the initial 20. A skipped run leaves the threshold at 0
        // and the width at 20.
        if (c.filtered) {
            EXPECT_GT(filter.GetLastThreshold(), 0.0f);
            EXPECT_NE(filter.GetLastThreshold(), 20.0f);
            EXPECT_EQ(model.GetParameters().GetGradientWidth(), filter.GetLastThreshold());
            EXPECT_GT(progress.reports, 0);
        } else {
            EXPECT_EQ(filter.GetLastThreshold(), 0.0f);
            EXPECT_EQ(model.GetParameters().GetGradientWidth(), 20);
        }
    }
}

TEST(VolumeAnisotropicFilter, FollowsTheProfileOrTheParametersProfile) {
    RealistParameters enabling(Profile("S", "1"));
    RealistParameters disabling(Profile("S", "0"));
    CVolumeBuffer volume = NoisyVolume(12, 12, 12);
    // The filter's own profile text decides if there is one, even against enabling parameters.
    // With empty text the profile of the parameters decides, and with neither the filter stays
    // off.
    EXPECT_FALSE(R3D::VolumeAnisotropicFilter(&enabling, Profile("S", "0"), 1, 1, 1).IsFilterEnabled(volume));
    EXPECT_TRUE(R3D::VolumeAnisotropicFilter(&enabling, "", 1, 1, 1).IsFilterEnabled(volume));
    EXPECT_FALSE(R3D::VolumeAnisotropicFilter(&disabling, "", 1, 1, 1).IsFilterEnabled(volume));
    EXPECT_FALSE(R3D::VolumeAnisotropicFilter(nullptr, "", 1, 1, 1).IsFilterEnabled(volume));

    R3D::RealistModel model(Profile("S", "0"), nullptr);
    const CVolumeBuffer before(volume);
    NoProgress progress;
    // A filter that is switched off still succeeds and leaves each voxel as it was. An empty
    // volume fails even then, so the check for data does not depend on the flag.
    EXPECT_TRUE(model.GetFilter()->Apply(volume, progress));
    EXPECT_EQ(std::memcmp(volume.GetData(), before.GetData(), volume.GetSliceBytes() * 12), 0);
    CVolumeBuffer empty;
    EXPECT_FALSE(model.GetFilter()->Apply(empty, progress));
}

// A small head as a scanner hands it over: air, soft tissue in an ellipsoid, a shell of bone, bright
// teeth in its lower half and a block of metal, with noise, so that the air reaches below 0 and the
// metal above 12 bits.
CVolumeBuffer SmallHead(int width, int height, int depth) {
    CVolumeBuffer volume({width, height, depth}, 2, 12, false);
    std::mt19937 random(11);
    for (int z = 0; z < depth; ++z)
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(volume.GetSlicePointer(z) +
                                                    static_cast<size_t>(y) * volume.rowPitch);
            for (int x = 0; x < width; ++x) {
                // Coordinates are doubled so that the centre of an even-sized side is a whole
                // number too. The integer arithmetic leaves no room for rounding differences
                // between machines, which the checksums below depend on.
                const int64_t ex = 2 * x - (width - 1), ey = 2 * y - (height - 1), ez = 2 * z - (depth - 1);
                // The scaled square is close to 1000 at the middle of a face. For a width of 61,
                // column 0 gives ex = -60 and 3600 * 1000 / 3721 = 967, which is air; the centre
                // column gives 0. Values from 641 to 810 form the bone shell, and those up to 640
                // are soft tissue.
                const int64_t r = ex * ex * 1000 / (width * width) + ey * ey * 1000 / (height * height) +
                                  ez * ez * 1000 / (depth * depth);
                int v = r > 810 ? 20 : (r > 640 ? 2200 : 1064);
                // Teeth alternate in blocks of 4 columns by 3 slices, deep enough inside the shell
                // not to touch it.
                if (r < 400 && y > height / 2 && (x / 4 + z / 3) % 2 == 0)
                    v = 3500;
                // The metal comes after the teeth, so that it replaces whatever the steps above
                // chose for its 3 x 3 x 3 voxels.
                if (x >= 20 && x < 23 && y >= 10 && y < 13 && z >= 15 && z < 18)
                    v = 4600;
                // The noise runs from -60 to 60. Air therefore reaches down to 20 - 60 = -40, and
                // metal up to 4600 + 60 = 4660, above the 4095 that 12 bits can hold.
                v += static_cast<int>(random() % 121) - 60;
                // Negative samples are stored as their 16-bit two's complement pattern, so -40
                // becomes 65496 when read as unsigned.
                row[x] = static_cast<uint16_t>(static_cast<int16_t>(v));
            }
        }
    return volume;
}

// The model's pre-filter and filter, as the 3D charge runs them on a loaded volume, give the voxels, the
// mapping and the threshold taken from them as first written, voxel for voxel, on the AVX2 forms of the
// kernels and on those of the x86-64 base: a faster way of computing them must not move a voxel.
TEST(RealistLoadFilters, GiveTheVoxelsTheyAlwaysGaveOnASmallHead) {
    struct Voxel {
        int x, y, z, value;
    };
    // Both profiles expect the same offset and scale, since they start from the same volume. Their
    // voxels differ because one mapping is linear and the other is not. The offset of -40 is the
    // lowest value that air can take in the small head.
    const struct {
        const char* profile;
        bool linear;
        uint64_t checksum;
        int offset;
        double scale;
        float threshold;
        Voxel voxels[6];
    } cases[] = {
        {"Scanner",
         true,
         13470802814773524494ull,
         -40,
         4096.0 / 4700,
         1.6f * 9,
         {{0, 0, 0, 49},
          {55, 23, 17, 1996},
          {30, 23, 17, 1006},
          {32, 30, 18, 3090},
          {21, 11, 16, 4087},
          {60, 46, 35, 71}}},
        {"Vantel",
         false,
         5796961609856765551ull,
         -40,
         4096.0 / 4700,
         1.6f * 8,
         {{0, 0, 0, 19},
          {55, 23, 17, 2251},
          {30, 23, 17, 1115},
          {32, 30, 18, 3507},
          {21, 11, 16, 4095},
          {60, 46, 35, 45}}},
    };
    for (const auto& c : cases)
        for (bool wide : {true, false}) {
            const std::string form = std::string(c.profile) + (wide ? "" : ", base vectors");
            R3D::RealistModel model(Profile(c.profile), nullptr);
            CVolumeBuffer volume = SmallHead(61, 47, 36);
            NoProgress progress;
            // The switch applies to the whole process, so it is set back right after the two
            // filters and before the first assertion. A fatal assertion leaves the function at
            // once and would otherwise leave later cases on the base vectors.
            Visualization::Processing::KernelRows::SetWideVectors(wide);
            // The order matters: the second filter works on the normalised voxels and takes its
            // threshold from them.
            const bool normalised = model.GetPreFilter()->Apply(volume, progress);
            const bool filtered = model.GetFilter()->Apply(volume, progress);
            Visualization::Processing::KernelRows::SetWideVectors(true);
            ASSERT_TRUE(normalised && filtered) << form;
            const auto* normaliser = dynamic_cast<const VolumeNormalizerFilter*>(model.GetPreFilter());
            ASSERT_NE(normaliser, nullptr);
            EXPECT_EQ(normaliser->IsLinear(), c.linear) << form;
            EXPECT_EQ(normaliser->GetOffset(), c.offset) << form;
            EXPECT_EQ(normaliser->GetScale(), c.scale) << form;
            // The comparison is exact on purpose, as a threshold that differs in its last bit
            // could already change which voxels are smoothed.
            EXPECT_EQ(model.GetAnisotropicFilter().GetLastThreshold(), c.threshold) << form;
            // The checksum catches a change anywhere in the volume, but not where it is. The
            // single voxels after it, taken from different tissues, give readable values when it
            // fails.
            EXPECT_EQ(TestVolumes::Checksum(volume), c.checksum) << form;
            for (const Voxel& v : c.voxels)
                EXPECT_EQ(TestVolumes::At(volume, v.x, v.y, v.z), v.value)
                    << form << " at " << v.x << ", " << v.y << ", " << v.z;
        }
}

// The members depend on each other in the order of their declaration: the model keeps a pointer to
// the observer, and the controller works on the model. Moving one would use an object before it is
// built or after it is destroyed.
class RealistControllerTest : public ::testing::Test {
protected:
    RealistControllerTest() : model(Profile(), &observer), controller(R3D::CreateRealistController(model)) {}
    // Casting to a reference throws if the controller is of another type, so a case can't go on
    // with a null pointer.
    R3D::RealistController& Realist() { return dynamic_cast<R3D::RealistController&>(*controller); }

    RecordingObserver observer;
    R3D::RealistModel model;
    std::shared_ptr<R3D::IController> controller;
};

TEST_F(RealistControllerTest, ThresholdsAreKeptAndChangesAreNotifiedByKind) {
    R3D::RealistController& c = Realist();
    const double low = c.GetLowThreshold(), high = c.GetHighThreshold();
    // Both thresholds ignore the new value but still notify, which accounts for the first two
    // entries of kind 1 below.
    c.SetLowThreshold(0.9, false);
    c.SetHighThreshold(0.1, false);
    EXPECT_EQ(c.GetLowThreshold(), low);
    EXPECT_EQ(c.GetHighThreshold(), high);
    // The gradient is limited to the range 0 to 1, so 1.7 becomes 1.0 and -0.2 becomes 0.0. The
    // opacity is not limited: 2.5 stays 2.5.
    c.SetGradient(1.7, false);
    EXPECT_EQ(c.GetGradient(), 1.0);
    c.SetGradient(-0.2, false);
    EXPECT_EQ(c.GetGradient(), 0.0);
    c.SetOpacity(2.5, false);
    EXPECT_EQ(c.GetOpacity(), 2.5);
    c.Update();
    // In order of the calls: kind 1 for each threshold, 2 for each gradient, 3 for the opacity and
    // 0 for the update.
    EXPECT_EQ(observer.kinds, (std::vector<int>{1, 1, 2, 2, 3, 0}));
}

TEST_F(RealistControllerTest, ResetRestoresOnlyTheOpacity) {
    R3D::RealistController& c = Realist();
    c.SetOpacity(2.5, false);
    c.SetGradient(0.5, false);
    std::array<double, 4> color = {10, 20, 30, 40};
    ASSERT_TRUE(c.SetClassColor(Bone, color));
    double low = 0, high = 0;
    c.GetClassLimits(Bone, low, high);
    // Opacity, gradient and one class colour have all been changed by now, but only the opacity
    // returns to 1.0. The limits were read beforehand to show that they stay as well.
    c.Reset(true);
    EXPECT_EQ(c.GetOpacity(), 1.0);
    EXPECT_EQ(c.GetGradient(), 0.5);
    std::array<double, 4> read{};
    c.GetClassColor(Bone, read);
    EXPECT_NEAR(read[0], 10, 1e-9);
    EXPECT_NEAR(read[3], 40, 1e-9);
    double lowAfter = 0, highAfter = 0;
    c.GetClassLimits(Bone, lowAfter, highAfter);
    EXPECT_EQ(lowAfter, low);
    EXPECT_EQ(highAfter, high);
    EXPECT_EQ(observer.kinds.back(), 0);
}

TEST_F(RealistControllerTest, InvalidClassTypesChangeNothing) {
    R3D::RealistController& c = Realist();
    double low = 0, high = 0;
    // Reading the limits of an unknown type overwrites both outputs with -1, whereas reading its
    // colour, further down, leaves the caller's array as it was.
    c.GetClassLimits(7, low, high);
    EXPECT_EQ(low, -1);
    EXPECT_EQ(high, -1);
    // Setting limits answers with a number, 0 for success and 6 for a type outside 1 to 6, while
    // setting a colour answers with a flag.
    EXPECT_EQ(c.SetClassLimits(0, 0.1, 0.2), 6);
    std::array<double, 4> color = {1, 2, 3, 4};
    EXPECT_FALSE(c.SetClassColor(0, color));
    EXPECT_FALSE(c.SetClassColor(7, color));
    c.GetClassColor(7, color);
    EXPECT_EQ(color, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(c.SetClassLimits(Dentin, 0.4, 0.6), 0);
    c.GetClassLimits(Dentin, low, high);
    EXPECT_DOUBLE_EQ(low, 0.4);
    EXPECT_DOUBLE_EQ(high, 0.6);
    EXPECT_EQ(c.GetClassTypes(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// A controller that is not the realistic one.
class OtherController : public R3D::IController {
public:
    void Reset(bool) override {}
};

TEST_F(RealistControllerTest, BindingAppliesOnlyWhatIsSetAndUpdatesOnce) {
    // The new preset has no classes and its opacity is set to -1, so there is nothing to apply:
    // the call succeeds, notifies nobody and keeps the opacity at 1.0.
    Rendering preset;
    preset.Set.Opacity = -1;
    ASSERT_TRUE(R3D::Binding::SetAdjustment(controller.get(), preset));
    EXPECT_TRUE(observer.kinds.empty());
    EXPECT_EQ(Realist().GetOpacity(), 1.0);

    // Limits in a preset are percentages. Bone and Dentin share the bound at 50 and change
    // together under a single notification. Applying the same limits again changes nothing, so no
    // second notification follows.
    preset.Set.Classes = {AnatomicClass(Bone, -1, -1, -1, -1, 25, 50),
                          AnatomicClass(Dentin, -1, -1, -1, -1, 50, 75)};
    ASSERT_TRUE(R3D::Binding::SetLimits(controller.get(), preset));
    EXPECT_EQ(observer.kinds, std::vector<int>{0});
    ASSERT_TRUE(R3D::Binding::SetLimits(controller.get(), preset));
    EXPECT_EQ(observer.kinds, std::vector<int>{0});

    // The hue of Flesh is unset, so its whole colour is passed over, including the valid opacity
    // of 99. Skin is complete and is applied.
    preset.Set.Classes = {AnatomicClass(Skin, 10, 20, 30, 40), AnatomicClass(Flesh, -1, 20, 30, 99)};
    preset.Set.Light = LightParameters(0.1, 0.2, 0.3, 40);
    preset.Set.Name = "Bone";
    preset.Set.Id = "BONE_200907011613";
    ASSERT_TRUE(R3D::Binding::SetAdjustment(controller.get(), preset));
    Rendering read;
    read.Name = "Kept";
    ASSERT_TRUE(R3D::Binding::Get(controller.get(), read));
    EXPECT_EQ(read.Name, "Kept");
    EXPECT_EQ(read.Set.Name, "Bone") << "the colour set shown keeps its own name and id when read back";
    EXPECT_EQ(read.Set.Id, "BONE_200907011613");
    ASSERT_EQ(read.Set.Classes.size(), 6u);
    EXPECT_NEAR(read.Set.Classes[0].H, 10, 1e-9);
    EXPECT_NE(read.Set.Classes[1].Opacity, 99);
    // The limits set earlier are still in force, as an adjustment carries only colours and light.
    EXPECT_NEAR(read.Set.Classes[2].Min, 25, 1e-9);
    EXPECT_NEAR(read.Set.Classes[3].Max, 75, 1e-9);
    EXPECT_EQ(read.Set.Light.SuperSpecular, 40);

    Rendering reset = read;
    // Neighbouring classes must agree on the bound between them, so the end of the second class
    // moves to 30 along with the start of Bone, and the start of Dentin to 60 along with the end
    // of Bone.
    reset.Set.Classes[2].Min = reset.Set.Classes[1].Max = 30;
    reset.Set.Classes[2].Max = reset.Set.Classes[3].Min = 60;
    ASSERT_TRUE(R3D::Binding::Reset(controller.get(), reset));
    // Reset also writes to the preset it is given: the limit went in as 30 percent and comes back
    // as the fraction 0.3.
    EXPECT_DOUBLE_EQ(reset.Set.Classes[2].Min, 0.3);
    // Missing classes leave zeros the limits cannot take.
    Rendering partial;
    partial.Set.Classes = {AnatomicClass(Bone, -1, -1, -1, -1, 30, 60)};
    // The failed reset leaves the limits of the reset before it in place, which the checks of 0.3
    // and 0.6 confirm.
    EXPECT_THROW(R3D::Binding::Reset(controller.get(), partial), R3D::Exception);
    double low = 0, high = 0;
    Realist().GetClassLimits(Bone, low, high);
    EXPECT_DOUBLE_EQ(low, 0.3);
    EXPECT_DOUBLE_EQ(high, 0.6);

    // A controller of another type and a null controller are both refused by return value, not by
    // exception, and the preset passed in keeps its contents.
    OtherController other;
    Rendering untouched;
    untouched.Set.Opacity = 0.5;
    EXPECT_FALSE(R3D::Binding::SetAdjustment(&other, untouched));
    EXPECT_FALSE(R3D::Binding::SetLimits(&other, untouched));
    EXPECT_FALSE(R3D::Binding::Reset(&other, untouched));
    EXPECT_FALSE(R3D::Binding::Get(&other, untouched));
    EXPECT_FALSE(R3D::Binding::Get(nullptr, untouched));
    EXPECT_EQ(untouched.Set.Opacity, 0.5);
}

} // namespace
