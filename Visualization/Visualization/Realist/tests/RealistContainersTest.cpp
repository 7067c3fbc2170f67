/*
 * Checks the colour set and preset containers and the scanner profile by building values in
 * memory, turning them into XML text and reading that text back. A set passes through
 * ColorSetToXml and ColorSetFromXml, a preset through the Rendering pair, and the results are
 * compared with the set's own equality plus checks of the fields which that equality leaves out.
 * SetOfTwo supplies a fresh set for each change, so no case sees another's edits. Further cases
 * feed in broken, incomplete or foreign text and pin down what is kept, defaulted or refused.
 * Across the containers, -1 stands for a value that is not set.
 */
#include "RealistTestTexts.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "Visualization/Realist/ModelManager.h"
#include "Visualization/Realist/R3DContainers.h"
#include "Visualization/Realist/R3DContainersXml.h"
#include "Visualization/Realist/ScannerProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace R3D::Container;
using RealistTestTexts::ColorSetText;
using RealistTestTexts::Profile;

ColorSet SetOfTwo() {
    ColorSet set;
    set.Name = "Mine";
    set.Id = "MINE_1";
    set.Opacity = 0.75;
    set.Gradient = 0.25;
    set.Light = LightParameters(0.25, 0.15, 0.6, 70);
    // The arguments are type, H, S, V, opacity, then the lower and upper limit in percent. Bone
    // ends at 40 where Dentin starts, so the two ranges meet without a gap.
    set.Classes = {AnatomicClass(Bone, 0, 100, 49.8, 0, 20, 40),
                   AnatomicClass(Dentin, 44.5, 80.5, 86.7, 85, 40, 60)};
    return set;
}

TEST(RealistContainers, NewAndResetSetsHoldNothingAndRenderingsKeepTheirName) {
    ColorSet set = SetOfTwo();
    set.Reset();
    EXPECT_TRUE(set.Id.empty());
    EXPECT_TRUE(set.Name.empty());
    EXPECT_EQ(set.Opacity, -1);
    EXPECT_EQ(set.Gradient, -1);
    EXPECT_TRUE(set.Classes.empty());
    EXPECT_EQ(set.Light.Ambient, -1);
    EXPECT_EQ(set.Light.SuperSpecular, -1);

    // CopyFrom and Reset replace the contents of a rendering but not its name: after copying from
    // "Other" the name is still "Kept", while the two classes are gone because the source had
    // none.
    Rendering rendering;
    rendering.Name = "Kept";
    rendering.Set = SetOfTwo();
    Rendering other;
    other.Name = "Other";
    rendering.CopyFrom(other);
    EXPECT_EQ(rendering.Name, "Kept");
    EXPECT_TRUE(rendering.Set.Classes.empty());
    rendering.Set = SetOfTwo();
    rendering.Reset();
    EXPECT_EQ(rendering.Name, "Kept");
    EXPECT_TRUE(rendering.Set.Classes.empty());

    // The lookup is case sensitive: "skin" in lower case is unknown and gives 0, while "Amalgam"
    // gives 6. Types run from 1 to 6, so 7 has no name and gives an empty string.
    EXPECT_EQ(AnatomicClassType("skin"), 0);
    EXPECT_EQ(AnatomicClassType("Amalgam"), 6);
    EXPECT_EQ(AnatomicClassName(7), "");
}

TEST(RealistContainers, TheTextFormNamesTheDiffuseLeafDiffu) {
    // Searching backwards from position 0 can only match at the start, so a result of 0 means that
    // the text begins with the given prefix. The leading space in a rendering's text is part of
    // what is expected.
    const std::string text = LightParameters(0.25, 0.15, 0.6, 70).ToXml();
    EXPECT_EQ(text.rfind("<LightParameters><Ambient value=\"0.25\"/>", 0), 0u) << text;
    EXPECT_NE(text.find("<Diffu value=\"0.6\"/>"), std::string::npos) << text;
    const std::string rendering = Rendering().ToXml();
    EXPECT_EQ(rendering.rfind(" <ColorSet><UID value=\"\"/>", 0), 0u) << rendering;
}

TEST(RealistContainers, SetsCompareOnColoursAndLightWithinAThousandth) {
    // The tolerance excludes its bound: 0.0009 still counts as equal, 0.001 no longer does. The
    // negative entry shows that the size of the difference counts, not its sign.
    const struct {
        double difference;
        bool equal;
    } cases[] = {{0.0, true}, {0.0009, true}, {0.001, false}, {-0.0011, false}};
    // Each difference is put once into a light value and once into a class opacity, each time on a
    // fresh set, so that one alone must decide the result.
    for (const auto& c : cases) {
        ColorSet other = SetOfTwo();
        other.Light.Specular += c.difference;
        EXPECT_EQ(SetOfTwo() == other, c.equal) << c.difference;
        other = SetOfTwo();
        other.Classes[1].Opacity += c.difference;
        EXPECT_EQ(SetOfTwo() == other, c.equal) << c.difference;
    }
    // Name, overall opacity and class limits take no part in equality, so changing all three
    // leaves the sets equal. The number of classes does take part: dropping one makes them differ.
    ColorSet renamed = SetOfTwo();
    renamed.Name = "Other";
    renamed.Opacity = 0.1;
    renamed.Classes[0].Min = 90;
    EXPECT_TRUE(SetOfTwo() == renamed);
    renamed.Classes.pop_back();
    EXPECT_FALSE(SetOfTwo() == renamed);
}

// The set written and read again; false when either step fails.
bool WrittenAndRead(const ColorSet& set, ColorSet& read) {
    std::string text;
    // The second step runs only if the first succeeds, so a set that can't be written leaves the
    // target as the caller passed it.
    return ColorSetToXml(text, set) && ColorSetFromXml(text, read);
}

// Classes of one type are paired by their place among the classes of that type: a set holding two
// Bones equals itself and its written copy, and differs from the set whose Bones are swapped; the order
// of classes of different types plays no part.
TEST(RealistContainers, ClassesOfOneTypePairByTheirPlaceAmongThatTypesClasses) {
    ColorSet bones = SetOfTwo();
    bones.Classes = {AnatomicClass(Bone, 10, 100, 50, 20), AnatomicClass(Skin, 20, 30, 90, 20),
                     AnatomicClass(Bone, 50, 100, 60, 40)};
    EXPECT_TRUE(bones == bones);
    ColorSet read;
    ASSERT_TRUE(WrittenAndRead(bones, read));
    ASSERT_EQ(read.Classes.size(), 3u);
    EXPECT_TRUE(read == bones);
    EXPECT_TRUE(bones == read);

    // Swapping the outer entries pairs the Bone of hue 10 with the Bone of hue 50, which must
    // differ. Swapping the first two only moves Skin ahead, and the Bone of hue 10 is still the
    // first of its type.
    ColorSet swapped = bones;
    std::swap(swapped.Classes[0], swapped.Classes[2]);
    EXPECT_FALSE(swapped == bones);
    EXPECT_FALSE(bones == swapped);
    ColorSet reordered = bones;
    std::swap(reordered.Classes[0], reordered.Classes[1]);
    EXPECT_TRUE(reordered == bones);

    // Every unknown class name reads as type 0: a document of two such classes is one set.
    ColorSet unknown;
    ASSERT_TRUE(ColorSetFromXml(
        ColorSetText("P", "<Pulp H=\"1\" S=\"2\" V=\"3\" A=\"4\"/><Nerve H=\"9\" S=\"8\" V=\"7\" A=\"6\"/>"),
        unknown));
    // Both extra classes have type 0 but different colours. Looking up just the first class of a
    // type would compare Nerve with Pulp, and the set would not equal itself.
    EXPECT_TRUE(unknown == unknown);
}

// The built-in default colour set and the tests' shared one equal their written-and-read copies.
TEST(RealistContainers, TheBuiltInAndSharedColourSetsEqualTheirWrittenAndReadCopies) {
    // Equality is asked in both directions, because a comparison that walks the classes of one
    // side could miss something that only the other side holds.
    for (const std::string& text : {DefaultColorSetText(), ColorSetText("A")}) {
        ColorSet set;
        ASSERT_TRUE(ColorSetFromXml(text, set)) << text;
        EXPECT_TRUE(set == set) << text;
        ColorSet read;
        ASSERT_TRUE(WrittenAndRead(set, read)) << text;
        EXPECT_TRUE(read == set) << text;
        EXPECT_TRUE(set == read) << text;
    }
}

TEST(RealistContainers, AColourSetWithoutGradientFailsKeepingWhatWasReadBefore) {
    ColorSet set;
    // Fields are stored as they are read, so a failure leaves a partly filled set. Name, id and
    // opacity are in place, the missing gradient stops the reading, and the Bone element is never
    // taken over. The opacity also shows that a decimal comma is accepted: "0,5" reads as 0.5.
    ASSERT_FALSE(ColorSetFromXml("<ColorSet Name=\"N\" Id=\"I\"><Opacity Value=\"0,5\"/>"
                                 "<ClassColor><Bone H=\"1\"/></ClassColor><LightParameters/></ColorSet>",
                                 set));
    EXPECT_EQ(set.Name, "N");
    EXPECT_EQ(set.Id, "I");
    EXPECT_EQ(set.Opacity, 0.5);
    EXPECT_EQ(set.Gradient, -1);
    EXPECT_TRUE(set.Classes.empty());

    for (const char* text : {"", "not xml", "<ColorSet", "<A><B></A>"}) {
        ColorSet untouched;
        EXPECT_FALSE(ColorSetFromXml(text, untouched)) << text;
    }
    // Nesting deeper than the XML codec takes is refused before it is parsed.
    std::string deep;
    // Builds 100000 nested open elements. A parser that calls itself for each level could run out
    // of stack on such text, hence the need for a refusal beforehand.
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    EXPECT_FALSE(ColorSetFromXml(deep, set));
}

TEST(RealistContainers, UnknownClassNamesReadAsTypeZeroAndAreNotWritten) {
    ColorSet set;
    ASSERT_TRUE(ColorSetFromXml(ColorSetText("P", "<Pulp H=\"1\" S=\"2\" V=\"3\" A=\"4\"/>"), set));
    // The shared text brings six classes of its own and the added Pulp is the seventh, at the end.
    // It keeps its colour and opacity, and its limits stay at -1 as the element gives none.
    ASSERT_EQ(set.Classes.size(), 7u);
    const AnatomicClass& pulp = set.Classes.back();
    EXPECT_EQ(pulp.Type, 0);
    EXPECT_EQ(pulp.H, 1);
    EXPECT_EQ(pulp.S, 2);
    EXPECT_EQ(pulp.V, 3);
    EXPECT_EQ(pulp.Opacity, 4);
    EXPECT_EQ(pulp.Min, -1);
    // An element without a name would make the document unreadable.
    std::string text;
    ASSERT_TRUE(ColorSetToXml(text, set));
    ColorSet read;
    ASSERT_TRUE(ColorSetFromXml(text, read)) << text;
    EXPECT_EQ(read.Classes.size(), 6u);
}

TEST(RealistContainers, ASetWithoutClassesIsNotWritten) {
    // The text starts out filled to show that a refused write also clears it, so a caller can't
    // take an old document for the new one.
    std::string text = "left over";
    ColorSet set = SetOfTwo();
    set.Classes.clear();
    EXPECT_FALSE(ColorSetToXml(text, set));
    EXPECT_TRUE(text.empty());
    Rendering rendering;
    text = "left over";
    EXPECT_FALSE(RenderingToXml(text, rendering));
    EXPECT_TRUE(text.empty());
}

TEST(RealistContainers, ColourSetAndPresetDocumentsReadBackWhole) {
    std::string text;
    ASSERT_TRUE(ColorSetToXml(text, SetOfTwo()));
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><ColorSet Name=\"Mine\" Version=\"1.0\" "
                         "Id=\"MINE_1\">",
                         0),
              0u)
        << text;
    ColorSet read;
    ASSERT_TRUE(ColorSetFromXml(text, read));
    // Equality covers only classes and light, which is why name, id, opacity and gradient are
    // checked one by one.
    EXPECT_TRUE(read == SetOfTwo());
    EXPECT_EQ(read.Name, "Mine");
    EXPECT_EQ(read.Id, "MINE_1");
    EXPECT_EQ(read.Opacity, 0.75);
    EXPECT_EQ(read.Gradient, 0.25);
    EXPECT_EQ(read.Classes[0].Min, -1); // limits are not part of a colour set

    // Unlike a colour set, a preset document also carries the class limits: Dentin comes back with
    // 40 to 60.
    Rendering preset;
    preset.Name = "Preset";
    preset.Set = SetOfTwo();
    ASSERT_TRUE(RenderingToXml(text, preset));
    Rendering back;
    ASSERT_TRUE(RenderingFromXml(text, back)) << text;
    EXPECT_EQ(back.Name, "Preset");
    EXPECT_TRUE(back.Set == preset.Set);
    ASSERT_EQ(back.Set.Classes.size(), 2u);
    EXPECT_EQ(back.Set.Classes[1].Type, Dentin);
    EXPECT_EQ(back.Set.Classes[1].Min, 40);
    EXPECT_EQ(back.Set.Classes[1].Max, 60);
    EXPECT_EQ(back.Set.Id, "MINE_1");

    // Limits without a colour set don't make a preset, so the reading fails.
    EXPECT_FALSE(RenderingFromXml("<Model name=\"x\"><ClassesLimits/></Model>", back));
    EXPECT_FALSE(RenderingFromXml("", back));
}

TEST(RealistContainers, MergingPutsColourOnlyClassesFirstAndFillsOnlyUnsetFields) {
    const std::vector<AnatomicClass> a = {AnatomicClass(Bone, -1, -1, -1, -1, 20, 40)};
    const std::vector<AnatomicClass> b = {AnatomicClass(Skin, 1, 2, 3, 4),
                                          AnatomicClass(Bone, 5, 6, 7, 8, 99, 99)};
    // Skin occurs only in the second list, so it comes first and its limits stay unset. Bone
    // occurs in both: its colour is -1 in the first list and is filled from the second, giving H
    // 5, while its limits 20 to 40 are set already and win over 99.
    const std::vector<AnatomicClass> merged = MergeAnatomicClasses(a, b);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].Type, Skin);
    EXPECT_EQ(merged[0].H, 1);
    EXPECT_EQ(merged[0].Min, -1);
    EXPECT_EQ(merged[1].Type, Bone);
    EXPECT_EQ(merged[1].H, 5);
    EXPECT_EQ(merged[1].Opacity, 8);
    EXPECT_EQ(merged[1].Min, 20);
    EXPECT_EQ(merged[1].Max, 40);
}

TEST(RealistContainers, TheLastReadableColourSetOfATextIsFound) {
    const std::string first = ColorSetText("First");
    const std::string second = ColorSetText("Second");
    // The result is the exact text of the last set, without the profile and the set before it.
    // Where no readable set exists, the result is an empty string.
    EXPECT_EQ(FindColorSetText(Profile() + "\n" + first + "\n" + second), second);
    // A broken last document leaves the one before it.
    EXPECT_EQ(FindColorSetText(Profile() + "\n" + first + "\n" + "<?xml version=\"1.0\"?><ColorSet/>"),
              first);
    EXPECT_EQ(FindColorSetText("<ColorSet Name=\"x\"/>"), "");
    EXPECT_EQ(FindColorSetText(Profile()), "");
    EXPECT_EQ(FindColorSetText(""), "");
}

TEST(RealistContainers, TheDefaultColourSetIsBone) {
    const ColorSet& set = DefaultColorSet();
    EXPECT_EQ(set.Name, "Bone");
    EXPECT_EQ(set.Id, "BONE_200907011613");
    ASSERT_EQ(set.Classes.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(set.Classes[i].Type, i + 1);
    EXPECT_EQ(set.Classes[3].H, 44.5);
    EXPECT_EQ(set.Light.SuperSpecular, 70);
}

TEST(RealistContainers, WrittenDocumentsAreWellFormedForAnIndependentReader) {
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    ColorSet set = SetOfTwo();
    // The markup characters in the name must be escaped in the attribute, or the document would
    // not be well formed. The last check of this case reads the name back unescaped.
    set.Name = "<Bone & \"Teeth\">";
    // A class of no known type (read from an element of another name) has no element name.
    set.Classes.emplace_back(None, 1, 2, 3, 4, 5, 6);
    Rendering preset;
    preset.Name = "a & b";
    preset.Set = set;
    std::string colorSet, rendering;
    ASSERT_TRUE(ColorSetToXml(colorSet, set));
    ASSERT_TRUE(RenderingToXml(rendering, preset));
    const std::string models = R3D::ModelManager(Profile(), nullptr).ToXml();
    OrvaneTest::ScopedTempDir folder;
    for (const auto& [name, text] : {std::pair<std::string, std::string>{"colorset.xml", colorSet},
                                     {"preset.xml", rendering},
                                     {"models.xml", models}}) {
        OrvaneTest::WriteFile(folder.File(name), text);
        // With --noout the tool only parses and prints nothing but its errors, so its exit state
        // is the verdict and its output explains a failure.
        const OrvaneTest::ToolResult result = OrvaneTest::RunTool({"xmllint", "--noout", folder.File(name)});
        EXPECT_TRUE(result.Succeeded()) << name << ": " << result.output << "\n" << text;
    }
    ColorSet read;
    ASSERT_TRUE(ColorSetFromXml(colorSet, read));
    EXPECT_EQ(read.Name, set.Name);
}

TEST(ScannerProfile, MissingOrUnreadableProfilesAreTheDefault) {
    // Empty text, text that is not XML, a foreign root element and a cut-off tag all end in the
    // same complete set of defaults.
    for (const std::string text : {"", "not xml", "<Other name=\"x\"/>", "<Constructor"}) {
        const ScannerProfile profile(text);
        EXPECT_EQ(profile.GetName(), "Default") << text;
        EXPECT_EQ(profile.GetThresholds(),
                  (std::vector<double>{0.38, 1.6, 2.2, 2.8, 3.1, 3.45, 3.67, 5.33, 5.5}));
        EXPECT_FALSE(profile.GetEnableFilter());
        EXPECT_EQ(profile.GetLutType(), 0);
    }
    // A readable Constructor without a name is not a missing profile: its name is empty, not
    // "Default". The nine default thresholds apply as long as there is no Thresholds element; once
    // there is one, its absent attributes count as 0.
    const ScannerProfile unnamed("<Constructor/>");
    EXPECT_EQ(unnamed.GetName(), "");
    EXPECT_EQ(unnamed.GetThresholds().size(), 9u);
    EXPECT_EQ(unnamed.GetThresholds()[0], 0.38);
    // Missing thresholds are 0.
    EXPECT_EQ(ScannerProfile("<Constructor><Thresholds skinCenter=\"0,5\"/></Constructor>").GetThresholds(),
              (std::vector<double>{0.5, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ScannerProfile, NameFilterFlagAndScalingAreRead) {
    // Only "1" switches the filter on, so "yes" leaves it off, and a scaling type that is not a
    // number reads as 0. The first name is cut to its first word. The maker's name is matched with
    // its case, so the lower-case spelling is not recognised.
    const struct {
        std::string name, enable, lutType;
        std::string readName;
        bool former, enabled;
        int readLutType;
    } cases[] = {
        {"Vantel Second", "1", "2", "Vantel", true, true, 2},
        {"vantel", "0", "1", "vantel", false, false, 1},
        {"Other", "yes", "x", "Other", false, false, 0},
    };
    for (const auto& c : cases) {
        const ScannerProfile profile(Profile(c.name, c.enable, c.lutType));
        EXPECT_EQ(profile.GetName(), c.readName);
        EXPECT_EQ(profile.IsFormerMakerProfile(), c.former) << c.name;
        EXPECT_EQ(profile.GetEnableFilter(), c.enabled) << c.enable;
        EXPECT_EQ(profile.GetLutType(), c.readLutType) << c.lutType;
    }
    // A profile followed by colour sets is still read.
    EXPECT_TRUE(ScannerProfile(Profile("P", "1") + ColorSetText("A") + ColorSetText("B")).GetEnableFilter());
}

} // namespace
