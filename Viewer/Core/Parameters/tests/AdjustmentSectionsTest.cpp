/*
 * Checks the image adjustment, the 3D adjustment and the anatomic classes: how they compare, load,
 * save, copy, reset and turn into text or XML. Tests that touch the stores use a fixture with
 * fresh ones and put raw texts under full key paths, so they pin the stored spelling as well as
 * the values. The rest work on objects alone. Many start from an object filled with unusual
 * values, which shows whether an operation resets a field or leaves it.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"

#include <wx/xml/xml.h>

#include <gtest/gtest.h>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// An adjustment in window mode; its brightness and contrast stay at 0.5, so that two of them can
// differ by their windows alone.
VeloParamImageAdjustment WindowAdjustment(double centre, double width) {
    return VeloParamImageAdjustment(0.5, 0.5, false, centre, width, true, 2, "Bone", false);
}

TEST(ImageAdjustment, ComparesBrightnessWithinTheEpsilonAndWindowsWithinATenth) {
    const VeloParamImageAdjustment base;
    const struct {
        const char* name;
        VeloParamImageAdjustment a;
        VeloParamImageAdjustment b;
        bool equal;
    } cases[] = {
        {"brightness 1e-17 apart", base,
         VeloParamImageAdjustment(0.5 + 1e-17, 0.5, true, 0, 0, false, 2, "", false), true},
        {"brightness 1e-15 apart", base,
         VeloParamImageAdjustment(0.5 + 1e-15, 0.5, true, 0, 0, false, 2, "", false), false},
        {"contrast 1e-15 apart", base,
         VeloParamImageAdjustment(0.5, 0.5 - 1e-15, true, 0, 0, false, 2, "", false), false},
        {"centres 100.0 and 100.05", WindowAdjustment(100.0, 400.0), WindowAdjustment(100.05, 400.0), true},
        {"centres 100.0 and 100.1", WindowAdjustment(100.0, 400.0), WindowAdjustment(100.1, 400.0), false},
        {"widths 400.0 and 399.9", WindowAdjustment(100.0, 400.0), WindowAdjustment(100.0, 399.9), false},
        // One side in window mode: both compare by their windows, whatever their brightness.
        {"window against brightness",
         VeloParamImageAdjustment(0.1, 0.9, true, 100.0, 400.0, false, 2, "", false),
         WindowAdjustment(100.0, 400.0), true},
        {"preset and origin take no part", base,
         VeloParamImageAdjustment(0.5, 0.5, true, 10.0, 20.0, true, 1, "Soft", true), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        // Each pair is compared both ways round, since the mode of either side can decide which
        // values are looked at.
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.name;
    }
}

class ImageAdjustmentStore : public FreshStores {};

// A load needs both keys. With brightness alone it answers false and resets the whole object: the
// stored 0.8 is not taken, and the preset "Bone" given above is gone too.
TEST_F(ImageAdjustmentStore, ABrightnessWithoutContrastLoadsNothing) {
    Put(true, "Tessaly/ImageAdjustement/brightness", "0.8");
    VeloParamImageAdjustment adjustment(0.1, 0.2, false, 50.0, 60.0, true, 1, "Bone", true);
    EXPECT_FALSE(adjustment.Load(wxString()));
    EXPECT_EQ(adjustment.m_Brightness, 0.5);
    EXPECT_EQ(adjustment.m_Contrast, 0.5);
    EXPECT_TRUE(adjustment.m_BrightnessContrastMode);
    EXPECT_EQ(adjustment.m_PresetName, "");

    // A decimal comma is accepted: "0,25" reads as 0.25.
    Put(true, "Tessaly/ImageAdjustement/contrast", "0,25");
    EXPECT_TRUE(adjustment.Load(wxString()));
    EXPECT_EQ(adjustment.m_Brightness, 0.8);
    EXPECT_EQ(adjustment.m_Contrast, 0.25);
}

// The suffix becomes part of the group path, here "ImageAdjustement/Memento". A successful load
// replaces brightness and contrast and leaves the mode, window and preset, unlike a failed one,
// which resets them.
TEST_F(ImageAdjustmentStore, ACompleteLoadKeepsTheWindowAndPreset) {
    Put(true, "Tessaly/ImageAdjustement/Memento/brightness", "0.3");
    Put(true, "Tessaly/ImageAdjustement/Memento/contrast", "0.6");
    VeloParamImageAdjustment adjustment = WindowAdjustment(120.0, 800.0);
    EXPECT_TRUE(adjustment.Load(W("/Memento")));
    EXPECT_EQ(adjustment.m_Brightness, 0.3);
    EXPECT_EQ(adjustment.m_Contrast, 0.6);
    EXPECT_FALSE(adjustment.m_BrightnessContrastMode);
    EXPECT_EQ(adjustment.m_WindowCenter, 120.0);
    EXPECT_EQ(adjustment.m_PresetName, "Bone");
}

TEST_F(ImageAdjustmentStore, DefaultsSaveNothingAndAChangeWritesBothKeysOnce) {
    VeloParamImageAdjustment adjustment;
    // Save compares with what a load gives, and an empty store gives the defaults, so there is
    // nothing to write.
    EXPECT_FALSE(adjustment.Save(wxString()));
    EXPECT_FALSE(IsStored(true, "Tessaly/ImageAdjustement/brightness"));
    EXPECT_FALSE(IsStored(true, "Tessaly/ImageAdjustement/contrast"));

    adjustment.m_Brightness = 0.7;
    // Brightness alone has changed, yet contrast is written with it: a store holding one of the
    // two keys would not load.
    EXPECT_TRUE(adjustment.Save(wxString()));
    EXPECT_TRUE(IsStored(true, "Tessaly/ImageAdjustement/brightness"));
    EXPECT_TRUE(IsStored(true, "Tessaly/ImageAdjustement/contrast"));
    EXPECT_FALSE(adjustment.Save(wxString()));

    VeloParamImageAdjustment loaded;
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_EQ(loaded.m_Brightness, 0.7);
    EXPECT_EQ(loaded.m_Contrast, 0.5);
    // The first argument picks the store, true being the user's; the save must not reach the other
    // one.
    EXPECT_FALSE(IsStored(false, "Tessaly/ImageAdjustement/brightness"));
}

TEST(ImageAdjustment, XmlCarriesBrightnessAndContrastOnly) {
    VeloTest::UseColourNames();
    const VeloParamImageAdjustment written(0.25, 0.75, false, 40.0, 400.0, true, 1, "Bone", true);
    const std::unique_ptr<wxXmlNode> element = VeloTest::ThroughText(written.WriteXml());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), W("ImageAdjustement"));
    EXPECT_EQ(element->GetAttribute(W("brightness")), W("0.25"));
    EXPECT_EQ(element->GetAttribute(W("contrast")), W("0.75"));

    // Starts with a window and a preset so that the checks below show them reset: ReadXml does not
    // keep what the element lacks.
    VeloParamImageAdjustment read = WindowAdjustment(10.0, 20.0);
    read.ReadXml(element.get());
    EXPECT_EQ(read.m_Brightness, 0.25);
    EXPECT_EQ(read.m_Contrast, 0.75);
    EXPECT_TRUE(read.m_BrightnessContrastMode);
    EXPECT_EQ(read.m_WindowCenter, 0.0);
    EXPECT_EQ(read.m_Origin, 2);
    EXPECT_EQ(read.m_PresetName, "");

    // The section's element is spelled "ImageAdjustement". The usual spelling is a foreign
    // element, so its brightness 0.1 is ignored and the values read before fall back to 0.5.
    wxXmlNode misspelt(wxXML_ELEMENT_NODE, W("ImageAdjustment"));
    misspelt.AddAttribute(W("brightness"), W("0.1"));
    read.ReadXml(&misspelt);
    EXPECT_EQ(read.m_Brightness, 0.5);
    EXPECT_EQ(read.m_Contrast, 0.5);
}

// The image adjustment ends each entry with a line break, the 3D adjustment runs its entries
// together. The lights 1, 2, 3 and 4 do not appear in the text.
TEST(AdjustmentSections, TextDumps) {
    EXPECT_EQ(VeloParamImageAdjustment(0.25, 0.5, true, 0, 0, false, 2, "", false).ToString(),
              W("@brightness : 0.25\n@contrast : 0.5\n"));
    EXPECT_EQ(VeloParam3DAdjustment().ToString(), W("@Label : @UID : @Opacity : 1@Gradient : 0"));
    EXPECT_EQ(VeloParam3DAdjustment({}, 0.5, 2.0, W("Bone set"), W("1.2.3"), 1, 2, 3, 4).ToString(),
              W("@Label : Bone set@UID : 1.2.3@Opacity : 0.5@Gradient : 2"));
    EXPECT_EQ(VeloParam3DClasses().ToString(), W("false"));
}

// The triple fits the colour: 230 of 255 is a value of 90 percent, (230 - 200) / 230 a saturation
// of 13 percent, and 60 * (220 - 200) / 30 a hue of 40. Nothing keeps the two in step, so a test
// can change one alone.
AnatomicClassSetting Bone() {
    AnatomicClassSetting bone;
    bone.m_Name = W("Bone");
    bone.m_Colour = wxColour(230, 220, 200);
    bone.m_Hue = 40.0;
    bone.m_Saturation = 13.0;
    bone.m_Value = 90.0;
    bone.m_Opacity = 0.8;
    bone.m_LowerLimit = 300.0;
    bone.m_UpperLimit = 3000.0;
    return bone;
}

// A hue of -1 makes a triple invalid, and it is then left out of the comparison: the copy with hue
// -1 and value 10 still equals Bone with 40 and 90. Name, colour and opacity count regardless.
TEST(AnatomicClasses, CompareTheColourTripleOnlyWhenBothAreValid) {
    AnatomicClassSetting otherHue = Bone();
    otherHue.m_Hue = 41.0;
    AnatomicClassSetting unsetHue = Bone();
    unsetHue.m_Hue = -1.0;
    AnatomicClassSetting unsetAndOtherValue = unsetHue;
    unsetAndOtherValue.m_Value = 10.0;
    AnatomicClassSetting otherOpacity = Bone();
    otherOpacity.m_Opacity = 0.8 + 1e-15;
    AnatomicClassSetting otherName = Bone();
    otherName.m_Name = W("bone");
    AnatomicClassSetting otherColour = Bone();
    otherColour.m_Colour = wxColour(230, 220, 201);
    const struct {
        const char* name;
        AnatomicClassSetting a;
        AnatomicClassSetting b;
        bool equal;
    } cases[] = {
        {"same", Bone(), Bone(), true},
        {"hue differs", Bone(), otherHue, false},
        {"one triple unset", Bone(), unsetAndOtherValue, true},
        {"opacity differs", Bone(), otherOpacity, false},
        {"name case", Bone(), otherName, false},
        {"colour", Bone(), otherColour, false},
        {"defaults", AnatomicClassSetting(), AnatomicClassSetting(), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
    }
    EXPECT_TRUE(Bone().IsHsvValid());
    EXPECT_FALSE(unsetHue.IsHsvValid());
    AnatomicClassSetting bounds = Bone();
    // The ends of the ranges belong to them: 360, 0 and 100 are valid together, and a value of
    // 100.5 is not.
    bounds.m_Hue = 360.0;
    bounds.m_Saturation = 0.0;
    bounds.m_Value = 100.0;
    EXPECT_TRUE(bounds.IsHsvValid());
    bounds.m_Value = 100.5;
    EXPECT_FALSE(bounds.IsHsvValid());

    AnatomicClassSetting reset = Bone();
    reset.Reset();
    EXPECT_EQ(reset, AnatomicClassSetting());
    EXPECT_FALSE(reset.m_Colour.IsOk());
}

TEST(Adjustment3D, EveryValueTakesPartAndTheLightsExactly) {
    const VeloParam3DAdjustment base({Bone()}, 0.5, 0.25, W("Set"), W("1.2"), 0.1, 0.7, 0.2, 10.0);
    VeloParam3DAdjustment superSpecular = base;
    // Doubles near 10 lie about 1.8e-15 apart, so 1e-12 is a real difference and must be noticed.
    // The opacity below gets 1e-17, which is lost in rounding at 0.5.
    superSpecular.m_SuperSpecular = 10.0 + 1e-12;
    VeloParam3DAdjustment opacity = base;
    opacity.m_Opacity += 1e-17;
    VeloParam3DAdjustment classes = base;
    // The second class equals the first, so the lists differ in length alone.
    classes.m_Classes.push_back(Bone());
    VeloParam3DAdjustment uid = base;
    uid.m_Uid = W("1.3");
    EXPECT_NE(base, superSpecular);
    EXPECT_EQ(base, opacity);
    EXPECT_NE(base, classes);
    EXPECT_NE(base, uid);

    // The cast picks the constructor that takes any section; without it the ordinary copy
    // constructor would be chosen and this path left untested.
    const VeloParam3DAdjustment copied(static_cast<const VeloParameter&>(base));
    EXPECT_EQ(copied, base);
    EXPECT_EQ(copied.GetName(), W("3DAdjustment"));
    EXPECT_EQ(copied.m_Ambient, 0.1);

    VeloParam3DAdjustment reset = base;
    reset.SetDefaults();
    EXPECT_EQ(reset, VeloParam3DAdjustment());
    EXPECT_EQ(reset.m_Diffuse, -1.0);
}

// Both sections carry the name "3DAdjustment" and a list of classes, but the constructor goes by
// type: from the other class it takes the name and leaves the two classes behind.
TEST(Classes3D, CopyOnlyFromTheirOwnClass) {
    const VeloParam3DAdjustment adjustment({Bone(), Bone()}, 0.5, 0.25, W("Set"), W("1.2"), 0.1, 0.7, 0.2,
                                           10.0);
    const VeloParam3DClasses fromAdjustment(adjustment);
    EXPECT_TRUE(fromAdjustment.m_Classes.empty());
    EXPECT_EQ(fromAdjustment.GetName(), W("3DAdjustment"));
    const VeloParam3DClasses classes(adjustment.m_Classes);
    const VeloParam3DClasses copied(static_cast<const VeloParameter&>(classes));
    EXPECT_EQ(copied, classes);
    EXPECT_EQ(copied.m_Classes.size(), 2u);
    VeloParam3DClasses emptied = classes;
    emptied.SetDefaults();
    EXPECT_TRUE(emptied.m_Classes.empty());
    // An emptied section has nothing to save and answers false.
    EXPECT_FALSE(emptied.Save(wxString()));
}

} // namespace
