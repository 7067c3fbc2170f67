// The conversions between the realistic renderer's colour sets and the application's 3D adjustment:
// "not set" numbers never overwrite, colours go through bytes, and what the library reports comes back
// as the same colour set when the handler matches it against the catalogue.
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Parameters/AnatomicClassSetting.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Presets/ColorSetEntry.h"
#include "Visualization/Realist/R3DContainers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using R3D::Container::AnatomicClass;
using R3D::Container::ColorSet;
using R3D::Container::Rendering;

namespace {

// Opacity is a fraction from 0 to 1 here, while AnatomicClass holds a percentage, so 0.5 stands
// for 50. The two limits are not parameters: they keep their defaults, which the conversion treats
// as not set, and a test that needs one assigns it afterwards.
AnatomicClassSetting Setting(const char* name, const wxColour& colour, double hue, double saturation,
                             double value, double opacity) {
    AnatomicClassSetting setting;
    setting.m_Name = name;
    setting.m_Colour = colour;
    setting.m_Hue = hue;
    setting.m_Saturation = saturation;
    setting.m_Value = value;
    setting.m_Opacity = opacity;
    return setting;
}

// Gathers the three components so that one EXPECT_EQ compares them and prints them together. The
// comparison is exact, with no tolerance.
std::vector<double> Hsv(const AnatomicClass& c) {
    return {c.H, c.S, c.V};
}

// The shared sample. No two classes have the same type, hue, opacity or limits, so a mix-up of
// classes or fields shows in the comparisons. Class arguments run type, hue, saturation, value,
// opacity in percent, Min, Max.
ColorSet ThreeClasses() {
    ColorSet set;
    set.Opacity = 80;
    set.Gradient = 1.5;
    // The order is ambient 0.2, specular 0.5, diffuse 0.7, super-specular 12. Specular and diffuse
    // differ on purpose of comparison: equal numbers would let a swap of the two pass.
    set.Light = R3D::Container::LightParameters(0.2, 0.5, 0.7, 12);
    set.Classes = {AnatomicClass(R3D::Container::Skin, 20, 40, 90, 35, 10, 30),
                   AnatomicClass(R3D::Container::Bone, 45, 10, 95, 100, 40, 80),
                   AnatomicClass(R3D::Container::Enamel, 200, 5, 100, 62.5, 85, 100)};
    return set;
}

} // namespace

TEST(ColourSpaces, ConvertThroughTruncatedBytes) {
    const struct Case {
        double h, s, v;
        std::vector<double> rgb;
    } toRgb[] = {
        {0, 100, 100, {255, 0, 0}},      {120, 100, 100, {0, 255, 0}},
        {360, 100, 100, {255, 0, 0}},    // a whole turn is red again
        {240, 50, 100, {127, 127, 255}}, // 127.5 truncated, not rounded
        {0, 0, 50, {127, 127, 127}},
    };
    for (const Case& c : toRgb) {
        const RgbColour rgb = HsvToRgb(c.h, c.s, c.v);
        EXPECT_EQ((std::vector<double>{rgb.red, rgb.green, rgb.blue}), c.rgb)
            << c.h << " " << c.s << " " << c.v;
    }
    // 255.9 is cut to 255, which leaves pure blue at full value.
    const HsvColour blue = RgbToHsv(0, 0, 255.9);
    EXPECT_EQ((std::vector<double>{blue.hue, blue.saturation, blue.value}),
              (std::vector<double>{240, 100, 100}));
    // 127.9 becomes 127, so the three components are equal. A grey has no hue of its own and is
    // reported with hue 0 and saturation 0.
    const HsvColour grey = RgbToHsv(127.9, 127, 127);
    EXPECT_EQ((std::vector<double>{grey.hue, grey.saturation}), (std::vector<double>{0, 0}))
        << "each component is truncated to a byte before the conversion";
    // The value is about 49.8, not 50. A value of 50 turned into bytes gives 127, and converting
    // 127 back gives 49.8, so a trip through bytes can lose a little.
    EXPECT_DOUBLE_EQ(grey.value, 127.0 / 255.0 * 100.0);
}

// Converting a double that does not fit, or a NaN, to an integer type is undefined behaviour in
// C++, so the numbers have to be brought into range before they are cast.
TEST(ColourSpaces, ValuesOutsideTheirRangesGiveBytesAndNeverUndefinedCasts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const std::vector<double>& hsv : std::vector<std::vector<double>>{
             {400, 150, 150}, {-30, 100, 100}, {nan, nan, nan}, {1e300, 1e300, -1e300}, {0, -5, 400}}) {
        const RgbColour rgb = HsvToRgb(hsv[0], hsv[1], hsv[2]);
        for (double component : {rgb.red, rgb.green, rgb.blue}) {
            // A NaN component fails too, since every ordered comparison with NaN is false. The
            // trunc test demands whole numbers.
            EXPECT_TRUE(component >= 0 && component <= 255 && component == std::trunc(component))
                << hsv[0] << " " << hsv[1] << " " << hsv[2] << " gave " << component;
        }
    }
    // The red of -20 counts as 0, the green of 1e9 as 255 and the NaN blue as 0. That is pure
    // green, hence hue 120 with full saturation and value.
    const HsvColour hsv = RgbToHsv(-20, 1e9, nan);
    EXPECT_EQ((std::vector<double>{hsv.hue, hsv.saturation, hsv.value}),
              (std::vector<double>{120, 100, 100}));
}

// HSV has priority when it is valid, the wxColour comes second, and with neither the target is
// left alone. A hue of 400 rules out the whole triple: the valid 50 and 50 beside it are not used
// either.
TEST(AnatomicClassConversion, TakesTheColourFromValidHsvElseFromTheToolkitColour) {
    const struct Case {
        const char* what;
        AnatomicClassSetting setting;
        std::vector<double> hsv;
    } cases[] = {
        {"hue 400 is invalid: the red colour decides",
         Setting("Bone", wxColour(255, 0, 0), 400, 50, 50, 1),
         {0, 100, 100}},
        {"valid HSV is kept whatever the colour",
         Setting("Bone", wxColour(255, 0, 0), 33.3, 12.5, 87.25, 1),
         {33.3, 12.5, 87.25}},
        {"neither: the class keeps its colour", Setting("Bone", wxColour(), -1, -1, -1, 1), {7, 8, 9}},
    };
    for (const Case& c : cases) {
        // Starts from 7, 8, 9, numbers no other case expects, so the last case can tell an
        // untouched class from one that was overwritten.
        AnatomicClass converted(0, 7, 8, 9, 1);
        AnatomicClassSettingToAnatomicClass(c.setting, converted);
        EXPECT_EQ(Hsv(converted), c.hsv) << c.what;
    }
}

TEST(AnatomicClassConversion, KnownNamesGiveTheTypeAndUnsetNumbersAreNeverCarried) {
    AnatomicClass unknown;
    AnatomicClassSettingToAnatomicClass(Setting("Cartilage", wxColour(), -1, -1, -1, -1), unknown);
    EXPECT_EQ(unknown.Type, R3D::Container::None) << "an unknown name leaves the type as it was";
    EXPECT_EQ(unknown.Opacity, -1);

    // Starts with a type, an opacity and limits already set, to show which of them the setting
    // replaces and which it leaves.
    AnatomicClass bone(R3D::Container::Skin, -1, -1, -1, 70, 5, 6);
    AnatomicClassSetting half = Setting("Bone", wxColour(), -1, -1, -1, 0.5);
    half.m_UpperLimit = 90;
    AnatomicClassSettingToAnatomicClass(half, bone);
    EXPECT_EQ(bone.Type, R3D::Container::Bone);
    EXPECT_DOUBLE_EQ(bone.Opacity, 50);
    // Only the upper limit was set, so Max goes from 6 to 90 while Min stays 5. Each limit is
    // carried on its own.
    EXPECT_EQ((std::vector<double>{bone.Min, bone.Max}), (std::vector<double>{5, 90}));

    AnatomicClassSetting setting = Setting("Kept", wxColour(0, 0, 255), -1, -1, -1, 0.25);
    // The hue is -1 although saturation and value are 50. One missing component is enough to leave
    // the colour as it was, and the opacity of -1 leaves 0.25 in place.
    AnatomicClassToAnatomicClassSetting(AnatomicClass(0, -1, 50, 50, -1), setting);
    EXPECT_EQ(setting.m_Name, "Kept") << "a type without a name leaves the name";
    EXPECT_EQ(setting.m_Colour, wxColour(0, 0, 255)) << "an unset hue leaves the colour";
    EXPECT_DOUBLE_EQ(setting.m_Opacity, 0.25);

    AnatomicClassToAnatomicClassSetting(AnatomicClass(R3D::Container::Dentin, 120, 100, 100, 50, 20, -1),
                                        setting);
    EXPECT_EQ(setting.m_Name, "Dentin");
    // The alpha is 255 although the class opacity is 50 percent: opacity travels in m_Opacity and
    // not in the colour.
    EXPECT_EQ(setting.m_Colour, wxColour(0, 255, 0, 255));
    EXPECT_EQ((std::vector<double>{setting.m_Hue, setting.m_Saturation, setting.m_Value}),
              (std::vector<double>{120, 100, 100}));
    EXPECT_DOUBLE_EQ(setting.m_Opacity, 0.5);
    EXPECT_EQ((std::vector<double>{setting.m_LowerLimit, setting.m_UpperLimit}),
              (std::vector<double>{20, -1}));
}

TEST(ColorSetConversion, ReplacesTheClassesAndCopiesOnlySetValues) {
    VeloParam3DAdjustment adjustment;
    // Five classes go in and three come out, so the old list is replaced rather than appended to
    // or overwritten element by element.
    adjustment.m_Classes.assign(5, Setting("Skin", wxColour(), -1, -1, -1, -1));
    ColorSetToAdjustment(ThreeClasses(), adjustment);
    ASSERT_EQ(adjustment.m_Classes.size(), 3u) << "whatever the adjustment held before";
    EXPECT_EQ(adjustment.m_Classes[2].m_Name, "Enamel");
    // Class opacity is divided by 100, so 62.5 gives 0.625. The opacity of the whole set is copied
    // unscaled and stays 80 in the expectation below.
    EXPECT_DOUBLE_EQ(adjustment.m_Classes[2].m_Opacity, 0.625);
    EXPECT_EQ((std::vector<double>{adjustment.m_Opacity, adjustment.m_Gradient, adjustment.m_Ambient,
                                   adjustment.m_Diffuse, adjustment.m_Specular, adjustment.m_SuperSpecular}),
              (std::vector<double>{80, 1.5, 0.2, 0.7, 0.5, 12}))
        << "diffuse is the second light value, specular the third";

    ColorSet target = ThreeClasses();
    // The light values keep their defaults, which count as not set, as the expectation at the end
    // shows. Opacity and gradient are given -1 explicitly.
    VeloParam3DAdjustment unsetLights;
    unsetLights.m_Opacity = -1;
    unsetLights.m_Gradient = -1;
    AdjustmentToColorSet(unsetLights, target);
    // The class list has no "not set" state: an adjustment without classes empties the target,
    // whereas the numbers below survive.
    EXPECT_TRUE(target.Classes.empty());
    EXPECT_EQ((std::vector<double>{target.Opacity, target.Gradient, target.Light.Ambient,
                                   target.Light.Specular, target.Light.Diffuse, target.Light.SuperSpecular}),
              (std::vector<double>{80, 1.5, 0.2, 0.5, 0.7, 12}));
}

TEST(ColorSetConversion, ARenderingComesBackAsTheSameColourSetThroughTheAdjustmentAndTheEntry) {
    Rendering rendering;
    rendering.Name = "Rendering3D";
    rendering.Set = ThreeClasses();
    rendering.Set.Name = "Bone";
    rendering.Set.Id = "BONE_200907011613";
    VeloParam3DAdjustment adjustment;
    adjustment.m_Uid = "1.2.3";
    // The uid and label are set before the rendering is converted and have to survive it, since
    // the entry takes its key and label from them.
    adjustment.m_Label = wxString::FromUTF8("Émail");
    RenderingToAdjustment(rendering, adjustment);

    ColorSetEntry entry;
    entry.favorite = true;
    CopyAdjustmentToColorSetEntry(adjustment, entry);
    EXPECT_EQ(entry.GetKey(), "1.2.3");
    EXPECT_EQ(entry.GetLabel(), "\xC3\x89mail");
    EXPECT_TRUE(entry.favorite) << "the flags are not the adjustment's";
    EXPECT_EQ(entry.colorSet, rendering.Set);
    EXPECT_EQ(entry.colorSet.Classes[1].Min, 40);
    // Name and Id get their own checks here and on the way back, so the test does not depend on
    // whether operator== compares them.
    EXPECT_EQ(entry.colorSet.Name, "Bone") << "a colour set saved from what the views show keeps its name";
    EXPECT_EQ(entry.colorSet.Id, "BONE_200907011613");

    Rendering back;
    AdjustmentToRendering(adjustment, back);
    EXPECT_EQ(back.Set, rendering.Set);
    EXPECT_EQ(back.Set.Name, "Bone");
    EXPECT_EQ(back.Set.Id, "BONE_200907011613");

    VeloParam3DAdjustment again;
    // The entry has to carry the uid, the label and the colour set's values for this to equal the
    // first adjustment.
    ColorSetEntryToAdjustment(entry, again);
    EXPECT_EQ(again, adjustment);

    VeloParam3DClasses classes;
    RenderingToClasses(rendering, classes);
    EXPECT_EQ(classes.m_Classes, adjustment.m_Classes);
    Rendering classesOnly;
    // A marker that differs from the sample's opacity of 80, so that a conversion copying more
    // than the classes would show.
    classesOnly.Set.Opacity = 3;
    ClassesToRendering(classes, classesOnly);
    EXPECT_EQ(classesOnly.Set.Classes.size(), 3u);
    EXPECT_EQ(classesOnly.Set.Opacity, 3) << "nothing but the classes changes";
}
