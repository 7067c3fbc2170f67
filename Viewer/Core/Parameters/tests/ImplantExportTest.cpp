/*
 * Checks how the implant, dimension, export, print and file path sections pass through the
 * settings store, XML and plain text. The store tests run on fixtures derived from FreshStores:
 * they call Save, look at the raw key with Stored and then load into a second object, so a mistake
 * shared by both directions still shows in the stored text. The XML tests send the result of
 * WriteXml through ThroughText before ReadXml sees it. SampleImplant supplies the common starting
 * value, and UseColourNames runs before a colour is turned into text or read from it. Several
 * tests fill the target object first, to show that a load replaces old values.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/ImplantDimensions.h"
#include "Core/Parameters/VeloParamExport.h"
#include "Core/Parameters/VeloParamFilePath.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamPrint.h"

#include <wx/filefn.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using VeloTest::FreshStores;

namespace {

// The bytes are read as UTF-8 whatever the locale, which the expected texts holding "µm" rely on.
wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// The id, colour, visibility, texts, dimensions and position here all differ from the defaults, so
// a value that a load forgets shows up as a mismatch. The label holds <, > and &, which have to be
// escaped in XML, and the position has few enough digits to survive its text form unchanged.
VeloParamImplant SampleImplant() {
    return VeloParamImplant(42, wxColour(0, 255, 0), false, W("Implant 36 <left> & co"), W("Maker"),
                            W("Brand"), W("Model 4.1"), W("2.0"), ImplantDimensions(4.1, 3.5, 11.5, 13.0),
                            {1.5, -2.25, 30.0});
}

TEST(ImplantPosition, NumbersJoinedBySemicolonsReadBackPieceByPiece) {
    EXPECT_EQ(VeloParamImplant::PositionToText({1.5, 2.0, 3.0}), W("1.5;2;3"));
    // No numbers and the empty text stand for each other; the empty text must not read back as a
    // single 0.
    EXPECT_EQ(VeloParamImplant::PositionToText({}), wxString());
    // An empty piece between semicolons counts as 0, but nothing is added after a final semicolon:
    // "1;;2;" gives 1, 0, 2 and no fourth number. A comma serves as decimal sign ("2,5" is 2.5), a
    // piece that starts with a number keeps that number ("4.5mm" is 4.5), and one without a number
    // is 0.
    const struct {
        const char* text;
        std::vector<double> position;
    } cases[] = {
        {"1.5;2;3", {1.5, 2.0, 3.0}}, {";1", {0.0, 1.0}},    {"", {}},
        {"1;;2;", {1.0, 0.0, 2.0}},   {"2,5;x", {2.5, 0.0}}, {"4.5mm;1", {4.5, 1.0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VeloParamImplant::PositionFromText(W(c.text)), c.position) << c.text;
    }
}

// The tests on this fixture save or load a colour, so the colour names are set up before each body
// runs, after the base class has prepared the stores.
class ImplantStore : public FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        VeloTest::UseColourNames();
    }
};

TEST_F(ImplantStore, AnEmptyGroupLoadsTheDefaultsAndFalse) {
    // Starting from a filled implant shows that Load resets the members when the group is empty.
    // With a default object the checks below would pass even if Load did nothing.
    VeloParamImplant implant = SampleImplant();
    EXPECT_FALSE(implant.Load(wxString()));
    EXPECT_EQ(implant.m_Id, -1);
    EXPECT_EQ(implant.m_Colour, wxColour(0, 0, 0));
    EXPECT_TRUE(implant.m_Visible);
    EXPECT_EQ(implant.m_Label, wxString());
    EXPECT_EQ(implant.m_ModelName, wxString());
    EXPECT_EQ(implant.m_Dimensions, ImplantDimensions());
    EXPECT_TRUE(implant.m_Position.empty());
}

TEST_F(ImplantStore, EveryValueRoundTripsTheStoreExactly) {
    VeloParamImplant implant = SampleImplant();
    // 0.1 + 0.2 is 0.30000000000000004 as a double and 1.0 / 3.0 has no finite decimal form, so
    // these dimensions need far more digits in the store than the six that a position gets.
    implant.m_Dimensions = ImplantDimensions(0.1 + 0.2, 3.3, 1.0 / 3.0, 1e-7);
    EXPECT_TRUE(implant.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Implant/Color"), "rgb(0, 255, 0)");
    EXPECT_EQ(Stored(true, "Tessaly/Implant/Position"), "1.5;-2.25;30");
    EXPECT_EQ(Stored(true, "Tessaly/Implant/ImpantVersion"), "2.0");

    VeloParamImplant loaded;
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_EQ(loaded.m_Id, 42);
    EXPECT_EQ(loaded.m_Colour, wxColour(0, 255, 0));
    EXPECT_FALSE(loaded.m_Visible);
    EXPECT_EQ(loaded.m_Label, implant.m_Label);
    EXPECT_EQ(loaded.m_ManufacturerName, W("Maker"));
    EXPECT_EQ(loaded.m_BrandName, W("Brand"));
    EXPECT_EQ(loaded.m_ModelName, W("Model 4.1"));
    EXPECT_EQ(loaded.m_ImplantVersion, W("2.0"));
    EXPECT_EQ(loaded.m_Dimensions, implant.m_Dimensions);
    EXPECT_EQ(loaded.m_Position, implant.m_Position);
    // The loaded implant equals what is stored, so there is nothing to write. False from Save
    // means here that no change was found, not that writing failed.
    EXPECT_FALSE(loaded.Save(wxString()));
}

// Two implants with the same id compare equal even when their labels differ, as
// TheSameImplantIsTheSameIdentifier shows. Save therefore can't rely on operator== to detect an
// edit; it has to look at the single values, or the changes below would be lost without notice.
TEST_F(ImplantStore, AChangeOfAnyValueOfTheSameImplantIsSaved) {
    const std::function<void(VeloParamImplant&)> changes[] = {
        [](VeloParamImplant& implant) { implant.m_Colour = wxColour(255, 0, 0); },
        [](VeloParamImplant& implant) { implant.m_Visible = true; },
        [](VeloParamImplant& implant) { implant.m_Label = W("Implant 37"); },
        [](VeloParamImplant& implant) { implant.m_BrandName = W("Other brand"); },
        [](VeloParamImplant& implant) { implant.m_ImplantVersion = W("3.0"); },
        [](VeloParamImplant& implant) { implant.m_Dimensions.m_Height = 10.0; },
        [](VeloParamImplant& implant) { implant.m_Position[1] = 0.0; },
        [](VeloParamImplant& implant) { implant.m_Position.pop_back(); },
    };
    for (std::size_t index = 0; index < std::size(changes); ++index) {
        // Each change starts from empty stores. Otherwise the first Save would be judged against
        // the values left by the previous round, and its result would depend on the order of the
        // changes.
        ClearStores();
        VeloParamImplant implant = SampleImplant();
        ASSERT_TRUE(implant.Save(wxString()));
        // The change comes after the first Save, so the stored copy and the implant differ in just
        // this one value when the second Save compares them.
        changes[index](implant);
        EXPECT_TRUE(implant.Save(wxString())) << index;
        VeloParamImplant loaded;
        EXPECT_TRUE(loaded.Load(wxString())) << index;
        EXPECT_EQ(loaded.m_Id, 42) << index;
        EXPECT_EQ(loaded.m_Colour, implant.m_Colour) << index;
        EXPECT_EQ(loaded.m_Visible, implant.m_Visible) << index;
        EXPECT_EQ(loaded.m_Label, implant.m_Label) << index;
        EXPECT_EQ(loaded.m_BrandName, implant.m_BrandName) << index;
        EXPECT_EQ(loaded.m_ImplantVersion, implant.m_ImplantVersion) << index;
        EXPECT_EQ(loaded.m_Dimensions, implant.m_Dimensions) << index;
        // The last two changes matter here: one sets the middle coordinate to 0, the other drops
        // the last, so {1.5, -2.25} must come back without the old 30.
        EXPECT_EQ(loaded.m_Position, implant.m_Position) << index;
    }
}

// The position is stored with six significant digits, so 1.23456789 becomes "1.23457". The second
// Save must still see no change: comparing the exact number with the one read back would find a
// difference each time and write the same text again and again.
TEST_F(ImplantStore, APositionBeyondSixDigitsIsStoredOnceAsItsText) {
    VeloParamImplant implant = SampleImplant();
    implant.m_Position = {1.23456789};
    EXPECT_TRUE(implant.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Implant/Position"), "1.23457");
    EXPECT_FALSE(implant.Save(wxString()));
}

TEST(ImplantXml, EveryValueRoundTripsTheDocumentText) {
    VeloTest::UseColourNames();
    VeloParamImplant implant = SampleImplant();
    // Eight digits show that the id is written as a whole number. A form limited to six
    // significant digits would turn it into 1.23457e+07.
    implant.m_Id = 12345678;
    // The XML form of the dimensions has six decimals, and 4.123456 uses all of them without
    // needing a seventh.
    implant.m_Dimensions = ImplantDimensions(4.123456, 3.5, 11.5, 13.0);
    const std::unique_ptr<wxXmlNode> element = VeloTest::ThroughText(implant.WriteXml());
    ASSERT_NE(element, nullptr);
    wxString id;
    // The id is also looked at as raw text, because a reader that accepts several number forms
    // could hide a change in how it is written.
    VeloParameter::GetXmlValue(element.get(), W("ID"), id, false);
    EXPECT_EQ(id, W("12345678"));

    VeloParamImplant read;
    read.ReadXml(element.get());
    EXPECT_EQ(read.m_Id, 12345678);
    EXPECT_EQ(read.m_Colour, wxColour(0, 255, 0));
    EXPECT_FALSE(read.m_Visible);
    EXPECT_EQ(read.m_Label, implant.m_Label);
    EXPECT_EQ(read.m_ManufacturerName, W("Maker"));
    EXPECT_EQ(read.m_ModelName, W("Model 4.1"));
    EXPECT_EQ(read.m_ImplantVersion, W("2.0"));
    EXPECT_EQ(read.m_Dimensions, implant.m_Dimensions);
    EXPECT_EQ(read.m_Position, implant.m_Position);
}

TEST(ImplantXml, MissingOrForeignPartsLeaveDefaults) {
    VeloTest::UseColourNames();
    std::unique_ptr<wxXmlNode> element = SampleImplant().WriteXml();
    for (wxXmlNode* child = element->GetChildren(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() == W("Dimensions")) {
            // RemoveChild only detaches the node, so it has to be deleted here. The loop must end
            // right after that, since its next step would call GetNext on the deleted node.
            element->RemoveChild(child);
            delete child;
            break;
        }
    }
    // Only the missing part falls back to its default; the id beside it is still read.
    VeloParamImplant read;
    read.ReadXml(element.get());
    EXPECT_EQ(read.m_Id, 42);
    EXPECT_EQ(read.m_Dimensions, ImplantDimensions());

    // A visibility other than exactly 1 is hidden; a missing one keeps the default.
    wxXmlNode partial(wxXML_ELEMENT_NODE, W("Implant"));
    VeloParameter::AddXmlValue(&partial, W("Visibility"), W("2"), false);
    VeloParameter::AddXmlValue(&partial, W("Color"), W("no colour"), false);
    // The object still holds id 42 from the read before. The expected -1 shows that ReadXml resets
    // the members first and doesn't merge the element into the old values.
    read.ReadXml(&partial);
    EXPECT_EQ(read.m_Id, -1);
    EXPECT_FALSE(read.m_Visible);
    // An unreadable colour ends up as the default black.
    EXPECT_EQ(read.m_Colour, wxColour(0, 0, 0));

    // The element name is case-sensitive: "implant" isn't "Implant", so its ID of 7 is ignored and
    // the defaults result.
    wxXmlNode other(wxXML_ELEMENT_NODE, W("implant"));
    VeloParameter::AddXmlValue(&other, W("ID"), W("7"), false);
    // The sample is put back because the previous read already left id -1 and no position. Without
    // this the checks below couldn't tell a reset from a read that did nothing.
    read = SampleImplant();
    read.ReadXml(&other);
    EXPECT_EQ(read.m_Id, -1);
    EXPECT_TRUE(read.m_Visible);
    EXPECT_TRUE(read.m_Position.empty());
}

// Equality goes by the id: another label leaves two implants equal, another id makes them differ.
// Code that needs to know whether the contents are the same must compare the members.
TEST(ImplantSection, TheSameImplantIsTheSameIdentifier) {
    VeloParamImplant other = SampleImplant();
    other.m_Label = W("other");
    EXPECT_EQ(other, SampleImplant());
    other.m_Id = 43;
    EXPECT_NE(other, SampleImplant());
    // The cast selects the constructor that takes the base class. Given an implant it copies the
    // values, which is checked on the position because operator== would not notice its loss; given
    // another kind of section, as in the next check, it yields the defaults.
    EXPECT_EQ(VeloParamImplant(static_cast<const VeloParameter&>(SampleImplant())).m_Position,
              SampleImplant().m_Position);
    EXPECT_EQ(VeloParamImplant(VeloParamPrint()).m_Id, -1);
}

// The dump depends on the length unit in the settings store, so these tests need fresh stores: a
// unit left there by another test would change the expected texts.
class ImplantTexts : public FreshStores {
protected:
    void SetUp() override {
        FreshStores::SetUp();
        VeloTest::UseColourNames();
    }
};

TEST_F(ImplantTexts, TheDumpShowsTheLengthsInTheUsersUnit) {
    EXPECT_EQ(VeloParamImplant().ToString(),
              W("@ID : -1\n@Label : \n@Color : black\n@Visibility : true\n@Position : \n@Dimensions : "
                "@diameter : 0 µm\n@diameterApical : 0 µm\n@height : 0 µm\n@cataloglength : 0 µm\n"
                "@ManufacturerName : \n@BrandName : \n@ModelName : \n@ImpantVersion : \n"));
    // Lengths are held in millimetres. The display switches to µm for small ones, so 0.5 appears
    // as 500 µm while 4.1 stays in mm; a length of 0 is shown in µm too.
    const ImplantDimensions dimensions(4.1, 0.5, 11.5, 13.0);
    EXPECT_EQ(
        dimensions.DimensionsToText(),
        W("@diameter : 4.1 mm\n@diameterApical : 500 µm\n@height : 11.5 mm\n@cataloglength : 13.0 mm\n"));
    // The unit is looked up at each call: the same const object gives another text once the
    // setting changes. Fractions of a mil are rounded up, not to the nearest: 4.1 mm is about
    // 161.4 mil and is shown as 162.
    Put(true, "Shared/General/Conventions/LengthUnit", "in");
    EXPECT_EQ(
        dimensions.DimensionsToText(),
        W("@diameter : 162 mil\n@diameterApical : 20 mil\n@height : 453 mil\n@cataloglength : 512 mil\n"));
}

TEST(ImplantDimensionsText, KeysEachFollowedByTheirNumberInOrder) {
    // The keys are expected in a fixed order, each followed by its number, with spaces and colons
    // as separators. When height is missing, "cataloglength" is met in its place and both are
    // passed over; the key cataloglength is then compared with "13" and stays 0. Unlike a
    // position, a number must fill its whole piece, so "2mm" is 0 here.
    const struct {
        const char* text;
        ImplantDimensions dimensions;
    } cases[] = {
        {"diameter 4.1 diameterApical 3.5 height 11.5 cataloglength 13", {4.1, 3.5, 11.5, 13.0}},
        {"diameter 4.1 diameterApical 3.5 cataloglength 13", {4.1, 3.5, 0.0, 0.0}},
        {"", {}},
        {"diameter:4,1 diameterApical:3.5", {4.1, 3.5, 0.0, 0.0}},
        // Two separators in a row leave an empty piece, which is no number.
        {"diameter : 4.1", {}},
        // A piece other than the key expected is passed over with it: "4.1" is then compared with
        // "diameterApical", which is therefore not read either.
        {"Diameter 4.1 diameterApical 3.5", {}},
        {"diameter x diameterApical 3.5 height 2mm cataloglength 9", {0.0, 3.5, 0.0, 9.0}},
        {"diameter", {}},
    };
    for (const auto& c : cases) {
        // Non-zero starting values show that whatever isn't read from the text is set to 0 and
        // doesn't keep its old number.
        ImplantDimensions dimensions(1, 2, 3, 4);
        dimensions.DimensionsFromText(W(c.text));
        EXPECT_EQ(dimensions, c.dimensions) << '"' << c.text << '"';
    }
    // The stored text carries enough digits to give these values back, yet it stays short where it
    // can: the last check expects 4.1 as "4.1", with no trailing digits.
    const ImplantDimensions exact(0.1 + 0.2, 1.0 / 3.0, 1e-7, 12345.6789);
    ImplantDimensions read;
    read.DimensionsFromText(exact.DimensionsToStoredText());
    EXPECT_EQ(read, exact);
    EXPECT_EQ(ImplantDimensions(4.1, 3.5, 11.5, 13).DimensionsToStoredText(),
              W("diameter 4.1 diameterApical 3.5 height 11.5 cataloglength 13"));
}

TEST(ImplantDimensionsXml, SixDecimalsEveryAttributeAndMissingOnesZero) {
    // 11.123456 uses all six decimals, so it would fail if fewer were written. Short values are
    // padded to the same length, as in "4.100000".
    const ImplantDimensions dimensions(4.1, 3.5, 11.123456, 13.0);
    const std::unique_ptr<wxXmlNode> element = VeloTest::ThroughText(dimensions.DimensionsToXml());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), W("Dimensions"));
    EXPECT_EQ(element->GetAttribute(W("diameter")), W("4.100000"));
    EXPECT_EQ(element->GetAttribute(W("cataloglength")), W("13.000000"));
    ImplantDimensions read;
    read.DimensionsFromXml(element.get());
    EXPECT_EQ(read, dimensions);

    // The object still holds 11.123456 as its height, so the expected 0 shows that a missing
    // attribute overwrites the old value.
    element->DeleteAttribute(W("height"));
    read.DimensionsFromXml(element.get());
    EXPECT_EQ(read, ImplantDimensions(4.1, 3.5, 0.0, 13.0));
    // An element with another name is not read at all, even though it has a diameter attribute;
    // all four lengths become 0.
    wxXmlNode other(wxXML_ELEMENT_NODE, W("Dimension"));
    other.AddAttribute(W("diameter"), W("4"));
    read.DimensionsFromXml(&other);
    EXPECT_EQ(read, ImplantDimensions());
    // These differ only in the last value, so the comparison has to reach the fourth length.
    EXPECT_NE(ImplantDimensions(1, 2, 3, 4), ImplantDimensions(1, 2, 3, 4.5));
}

class ExportStore : public FreshStores {};

TEST_F(ExportStore, AnEmptyGroupGivesTifTheQuestionAndNoDirectory) {
    // The object starts with a directory and the flag set, and both must be gone after Load.
    // Unlike the implant section, an empty group counts as a successful load here.
    VeloParamExport exported(W("/media/usb"), true);
    EXPECT_TRUE(exported.Load(wxString()));
    EXPECT_EQ(exported.m_ScreenshotFormat, "tif");
    EXPECT_TRUE(exported.m_AskSnapshotDescription);
    EXPECT_EQ(exported.m_ExportDirectory.GetFullPath(), wxString());
    EXPECT_FALSE(exported.m_UseExportDirectory);
    // An empty group reads as exactly these defaults, so Save finds nothing to write.
    EXPECT_FALSE(exported.Save(wxString()));
}

TEST_F(ExportStore, SavedPreferencesLoadBack) {
    // The blank in the path, like those in the key names, must come through the store unchanged.
    VeloParamExport exported(W("/media/usb key/export"), true);
    exported.m_ScreenshotFormat = "png";
    exported.m_AskSnapshotDescription = false;
    EXPECT_TRUE(exported.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Export/Export Directory"), "/media/usb key/export");
    // Flags are stored as "1" and "0", while the text dump at the end of this test spells them
    // true and false.
    EXPECT_EQ(Stored(true, "Tessaly/Export/Use Export Directory"), "1");
    EXPECT_EQ(Stored(true, "Tessaly/Export/Snapshot ask description"), "0");
    EXPECT_FALSE(exported.Save(wxString()));
    VeloParamExport loaded;
    EXPECT_TRUE(loaded.Load(wxString()));
    EXPECT_EQ(loaded, exported);
    EXPECT_EQ(loaded.m_ScreenshotFormat, "png");
    EXPECT_EQ(loaded.ToString(), W("@Export Directory : /media/usb key/export\n@Use Export Directory : true\n"
                                   "@Screenshots Format : png\n@Snapshot ask description : false\n"));
}

TEST_F(ExportStore, TheCurrentFolderAsDirectoryIsNoUnsetDirectory) {
    // A relative empty path normalises to the current folder: it must not pass for that folder.
    VeloParamExport exported(wxGetCwd(), false);
    EXPECT_NE(exported, VeloParamExport());
    EXPECT_TRUE(exported.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Export/Export Directory"), wxGetCwd().ToStdString());
    // Directories are compared after normalising: "/tmp/a/../b" and "/tmp/b" are the same
    // directory.
    EXPECT_EQ(VeloParamExport(W("/tmp/a/../b"), false), VeloParamExport(W("/tmp/b"), false));
}

TEST(PrintAndFilePath, CompareEveryValue) {
    const VeloParamPrint direct(true);
    EXPECT_TRUE(direct.m_Direct);
    EXPECT_TRUE(direct.m_Final);
    EXPECT_EQ(direct.m_Count, 0);
    VeloParamPrint templated = direct;
    // Only the file differs from the direct print section, so the comparison must include it.
    templated.m_File = wxFileName(W("/templates/layout.rpt"));
    EXPECT_NE(templated, direct);
    VeloParamPrint same = direct;
    same.m_File = wxFileName(W("/templates/./layout.rpt"));
    // Removing the "." turns the name into /templates/layout.rpt, the file set above, and the
    // sections are equal again.
    same.m_File.Normalize(wxPATH_NORM_DOTS);
    EXPECT_EQ(same, templated);
    VeloParamPrint notFinal = direct;
    notFinal.m_Final = false;
    EXPECT_NE(notFinal, direct);
    // SetDefaults must lead to the same state as the default constructor; otherwise a reset
    // section would count as changed.
    notFinal.SetDefaults();
    EXPECT_EQ(notFinal, VeloParamPrint());
    EXPECT_EQ(VeloParamPrint(static_cast<const VeloParameter&>(templated)), templated);

    const VeloParamFilePath mesh("/data/mesh.dcm");
    EXPECT_EQ(VeloParamFilePath(static_cast<const VeloParameter&>(mesh)), mesh);
    // A section of another kind has no path to copy, so the result is an empty one.
    EXPECT_EQ(VeloParamFilePath(direct).m_Path, "");
    VeloParamFilePath emptied = mesh;
    emptied.SetDefaults();
    EXPECT_EQ(emptied, VeloParamFilePath());
}

} // namespace
