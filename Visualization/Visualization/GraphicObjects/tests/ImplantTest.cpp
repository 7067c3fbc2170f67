/*
 * Gives an implant descriptions, placements and XML text and checks what it reports back. The
 * fixture loads models through a fake importer, which tests switch to refusing or to having no
 * parts, and works with fixed preferences, because these are one instance shared by all tests.
 * Documents come either from an implant's own Write or from the Element helper with a chosen
 * version. The refusal tests compare the implant before and after a failed call, so that a
 * half-applied change would show.
 */
#include "FakeDataImporter.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "Visualization/GraphicObjects/GraphicObjectSignals.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <vtkPolyData.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Visualization::GraphicObjects::Implant;
using Visualization::GraphicObjects::ImplantCollection;

Visualization::ImplantDescription Model(double height = 10.0, double diameter = 4.0) {
    Visualization::ImplantDescription model;
    model.info.length = height;
    model.info.diameter = diameter;
    model.info.apicalDiameter = diameter;
    model.info.modelName = "M4";
    return model;
}

// Matrices are row by row: elements 3, 7 and 11 hold the translation, 15 the closing 1.
const Implant::Matrix Identity{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

// A new fixture is built for each test, so the importer and the saved mask start fresh, while the
// preferences carry over from test to test unless they are reset.
class ImplantTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& preferences = CVisuPreferences::Instance();
        savedMask = preferences.GetKitImplantVisibility();
        preferences.SetKitImplantVisibility(0x1f);
        preferences.SetVoxelSpacing(1.0, 1.0, 1.0);
        importer.ServeImplantParts();
    }
    void TearDown() override {
        CVisuPreferences::Instance().SetKitImplantVisibility(savedMask);
        CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
    }

    CImplantObjectContainer Describe(const Implant& implant) {
        // The container is copied out, because info ends with this function. A container of
        // another type makes the reference cast throw std::bad_cast instead of giving wrong
        // fields.
        const auto info = implant.GetObjectInfo();
        return dynamic_cast<const CImplantObjectContainer&>(*info.GetContainer());
    }

    // An "Implant" element of that version with the given attributes and children.
    static std::string Element(const std::string& version, const std::string& attributes,
                               const std::string& children = "") {
        // The radii are fixed, so a test can expect diameters of 4 and 3. Attributes and children
        // are pasted in as they are and have to be well-formed XML already.
        return "<Implant version=\"" + version + "\" objecttype=\"e_Implant\" visibility=\"1\" height=\"10\" "
               "topradius=\"2\" bottomradius=\"1.5\" " + attributes + ">" + children + "</Implant>";
    }

    std::uint32_t savedMask = 0;
    GraphicObjectsTesting::FakeDataImporter importer;
};

TEST_F(ImplantTest, RefusesANonPositiveHeightOrDiameterAndKeepsItsParts) {
    Implant implant = Implant::Create();
    implant.SetDescription(Model(), Identity);
    const vtkIdType cells = implant.GetPlacedSurface()->GetNumberOfCells();
    // With no cells at the start the equal counts below would prove nothing.
    ASSERT_GT(cells, 0);
    // One bad value at a time: a height of 0 beside a good diameter, then a negative diameter
    // beside a good height.
    for (const auto& bad : {Model(0.0, 4.0), Model(10.0, -4.0)}) {
        EXPECT_THROW(implant.SetDescription(bad, Identity), Visualization::VisuException);
        EXPECT_EQ(implant.GetPlacedSurface()->GetNumberOfCells(), cells);
    }
    importer.answer = false;
    EXPECT_THROW(implant.SetDescription(Model(), Identity), Visualization::VisuException);
    // The importer answers again, so the next refusal can only come from the empty list of parts.
    importer.answer = true;
    importer.implantParts.clear();
    EXPECT_THROW(implant.SetDescription(Model(), Identity), Visualization::VisuException);
    EXPECT_EQ(implant.GetPlacedSurface()->GetNumberOfCells(), cells);
}

TEST_F(ImplantTest, WithoutImporterTheModelCannotBeLoaded) {
    // The source is a shared instance, so the importer is put back at the end and the missing
    // context does not reach beyond this test.
    Visualization::GraphicObjects::GraphicObjectsSource::Instance().ClearLoadingContext();
    Implant implant;
    EXPECT_THROW(implant.SetDescription(Model(), Identity), Visualization::VisuNullPointerException);
    Visualization::GraphicObjects::GraphicObjectsSource::Instance().SetLoadingContext(&importer);
}

TEST_F(ImplantTest, ANewImplantStandsAtTheOriginAlongZ) {
    CVisuPreferences::Instance().SetVoxelSpacing(0.5, 0.4, 0.25);
    Implant implant;
    const Vector3d position = implant.GetPosition();
    const Vector3d axis = implant.GetAxis();
    EXPECT_EQ(position.x, 0.0);
    EXPECT_EQ(position.y, 0.0);
    EXPECT_EQ(position.z, 0.0);
    EXPECT_EQ(axis.x, 0.0);
    EXPECT_EQ(axis.y, 0.0);
    EXPECT_EQ(axis.z, 1.0);
    // With no placement given, the matrix is just the spacing on the diagonal, 0.5, 0.4 and 0.25.
    // The axis above still has length 1 and not 0.25, so the scale is kept out of it.
    const Implant::Matrix expected{{0.5, 0, 0, 0, 0, 0.4, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 1}};
    const Implant::Matrix matrix = implant.GetMatrix();
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(matrix[k], expected[k], 1e-12) << k;
}

TEST_F(ImplantTest, APlacementRoundTripsThroughTheVoxelSpacingAndTheDocument) {
    CVisuPreferences::Instance().SetVoxelSpacing(0.5, 0.5, 0.25);
    // A quarter turn about z, which takes x to y, and a move by (12.5, 7.25, 3.5). It is given
    // without the spacing and has to come back without it, although the spacing is not 1.
    const Implant::Matrix placement{{0, -1, 0, 12.5, 1, 0, 0, 7.25, 0, 0, 1, 3.5, 0, 0, 0, 1}};
    Implant implant = Implant::Create();
    implant.SetDescription(Model(), placement);
    const Implant::Matrix back = implant.GetMatrix();
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(back[k], placement[k], 1e-12) << k;
    // The spacing scales the part meshes; the translation is the placement's.
    EXPECT_NEAR(implant.GetPosition().x, 12.5, 1e-12);
    EXPECT_NEAR(implant.GetPosition().z, 3.5, 1e-12);

    const std::string text = implant.Write();
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    Implant read;
    read.Read(text);
    EXPECT_NE(read.GetId(), implant.GetId());
    const Implant::Matrix reread = read.GetMatrix();
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(reread[k], placement[k], 1e-5) << k;
    EXPECT_EQ(read.GetDescription().info.modelName, "M4");
}

// The flags an implant is written with come back with it: a catalogue implant whose abutment is part of
// it stays so (its restorative space stands on its head, not an abutment's length above), and stays a
// catalogue one.
TEST_F(ImplantTest, TheFlagsOfAWrittenImplantReadBack) {
    // Both values are tried: a reader that ignored the flags and left a fixed default would pass
    // one round and fail the other.
    for (const bool set : {true, false}) {
        Visualization::ImplantDescription model = Model();
        model.info.favorite = set;
        model.info.system = set;
        model.info.withAbutment = set;
        Implant implant = Implant::Create();
        implant.SetDescription(model, {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}});
        Implant read;
        read.Read(implant.Write());
        EXPECT_EQ(read.GetDescription().info.favorite, set);
        EXPECT_EQ(read.GetDescription().info.system, set);
        EXPECT_EQ(read.GetDescription().info.withAbutment, set);
    }
}

TEST_F(ImplantTest, ReadsTheAbutmentModeOfEachVersion) {
    // Version 1.2 stores a number one below the mode, so 0 gives 1 and 1 gives 2, while 1.3 stores
    // a word. A value that is not known, such as 7, gives mode 0 and no exception.
    const struct {
        const char* version;
        const char* mode;
        int expected;
    } cases[] = {{"1.2", "0", 1}, {"1.2", "1", 2}, {"1.2", "7", 0}, {"1.3", "angled", 2},
                 {"1.3", "straight", 1}, {"1.3", "unknow", 0}};
    for (const auto& c : cases) {
        Implant implant;
        implant.Read(Element(c.version, "", std::string("<Abutment mode=\"") + c.mode + "\"/>"));
        EXPECT_EQ(implant.GetDescription().abutment.mode, c.expected) << c.version << " " << c.mode;
    }
}

TEST_F(ImplantTest, ReadsRadiiAsDiametersAndTheFieldsOfItsVersion) {
    Implant implant;
    // The element's radii 2 and 1.5 come back doubled as 4 and 3. In version 1.2 the
    // implantversion attribute fills modelVersion, and implantVersion stays empty.
    implant.Read(Element("1.2", "ID=\"T-1\" implantversion=\"v7\" status=\"old\""));
    const Visualization::ImplantDescription read = implant.GetDescription();
    EXPECT_EQ(read.info.diameter, 4.0);
    EXPECT_EQ(read.info.apicalDiameter, 3.0);
    EXPECT_EQ(read.info.length, 10.0);
    EXPECT_EQ(read.info.templateId, "T-1");
    EXPECT_EQ(read.info.modelVersion, "v7");
    EXPECT_EQ(read.info.implantVersion, "");
    // The status arrives with version 1.4 only.
    EXPECT_EQ(read.info.status, "");

    Implant first;
    first.Read(Element("1", "ID=\"T-1\""));
    EXPECT_EQ(first.GetDescription().info.templateId, "");
    EXPECT_TRUE(importer.completeFlags.back());
}

// The description's colour fields are 0..255 whatever number a document stores, and a channel that is
// no number is 0: the fields are sent on to the implant library and its lists.
TEST_F(ImplantTest, AStoredColourOutOfRangeGivesColourFieldsWithinIt) {
    // A channel comes out as if limited to 0..1, multiplied by 255 and cut to a whole number: 2
    // gives 255, -0.5 gives 0, 0.5 gives 127.5 and so 127, and 0.2 gives 51.
    const struct {
        const char* channels;
        int red, green, blue;
    } cases[] = {{"R=\"1e300\" G=\"-1e300\" B=\"nan\"", 255, 0, 0},
                 {"R=\"2\" G=\"-0.5\" B=\"0.5\"", 255, 0, 127},
                 {"R=\"1\" G=\"0\" B=\"0.2\"", 255, 0, 51}};
    for (const auto& c : cases) {
        Implant implant;
        implant.Read(Element("1.5", c.channels));
        const Visualization::ImplantDescription read = implant.GetDescription();
        EXPECT_EQ(read.info.red, c.red) << c.channels;
        EXPECT_EQ(read.info.green, c.green) << c.channels;
        EXPECT_EQ(read.info.blue, c.blue) << c.channels;
    }
    Implant set;
    set.Read(Element("1.5", ""));
    set.SetColor(Visualization::Entities::Color(1e300, -1e300, 0.5));
    EXPECT_EQ(set.GetDescription().info.red, 255);
    EXPECT_EQ(set.GetDescription().info.green, 0);
    EXPECT_EQ(set.GetDescription().info.blue, 127) << "the colour set is truncated";
}

TEST_F(ImplantTest, RefusesAPlacementThatIsNotANumberAndKeepsItsOwn) {
    Implant implant = Implant::Create();
    const Implant::Matrix placement{{1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6, 0, 0, 0, 1}};
    implant.SetDescription(Model(), placement);
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()}) {
        Implant::Matrix bad = placement;
        // Only the x translation is spoiled; the rest is the good placement, so one bad element is
        // enough for a refusal.
        bad[3] = value;
        EXPECT_THROW(implant.SetDescription(Model(), bad), Visualization::VisuException) << value;
        EXPECT_EQ(implant.GetMatrix()[3], 4.0);
    }
}

TEST_F(ImplantTest, ASpinAboutTheAxisIsReportedAndKeptByAKitReload) {
    Implant implant = Implant::Create();
    implant.SetDescription(Model(), Identity);
    implant.RotateAboutAxis(30.0);
    EXPECT_DOUBLE_EQ(Describe(implant).abutment.axisAngle, 30.0);
    // The reload must not start the spin again at 0. The angle is checked in the implant and in
    // its description, since either could lose it alone.
    implant.RefreshKit(true, false);
    EXPECT_DOUBLE_EQ(implant.GetAxisAngle(), 30.0);
    EXPECT_DOUBLE_EQ(Describe(implant).abutment.axisAngle, 30.0);
}

TEST_F(ImplantTest, ClearingThePartMaskBitOfTheAbutmentDropsItAndRedraws) {
    Implant implant = Implant::Create();
    implant.SetDescription(Model(), Identity);
    ASSERT_EQ(implant.GetDisplayedPartCount(), 2);
    const vtkIdType withAbutment = implant.GetPlacedSurface()->GetNumberOfCells();
    int changes = 0;
    struct Counter : VisuObject {
        int* count;
        void Count() { ++*count; }
    } counter;
    // Set before connecting: the slot writes through this pointer, which has no value until then.
    counter.count = &changes;
    implant.GetSignals().Changed.Connect(&counter, &Counter::Count);
    // Clears bit 1, which leaves 0x1d. Nothing is called on the implant itself, so it has to
    // follow the preference on its own.
    CVisuPreferences::Instance().SetKitImplantVisibility(0x1f & ~2u);
    EXPECT_EQ(implant.GetDisplayedPartCount(), 1);
    EXPECT_LT(implant.GetPlacedSurface()->GetNumberOfCells(), withAbutment);
    EXPECT_GE(changes, 1);
}

TEST_F(ImplantTest, TheCollectionWritesItsVersionAndSkipsImplantsThatCannotBeRead) {
    ImplantCollection implants;
    Implant implant = Implant::Create();
    implant.SetDescription(Model(), Identity);
    implants.Add(implant);
    const std::string text = implants.Write();
    EXPECT_NE(text.find("version=\"1.5\""), std::string::npos);
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));

    ImplantCollection read;
    read.Read(text);
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    EXPECT_EQ(read.GetAt(0).GetDescription().abutment.mode, 0);

    // Without "version" the implants read as version 1: no "ID".
    ImplantCollection old;
    // Three children give one implant: Global is no implant, and the second implant has a height
    // of 0, which SetDescription also refuses, so it is left out without ending the read.
    old.Read("<Implants><Global visibility=\"1\"/>"
             "<Implant ID=\"T-9\" height=\"10\" topradius=\"2\" bottomradius=\"2\"/>"
             "<Implant height=\"0\" topradius=\"2\" bottomradius=\"2\"/></Implants>");
    ASSERT_EQ(old.GetList().GetCount(), 1u);
    EXPECT_EQ(old.GetAt(0).GetDescription().info.templateId, "");
}

} // namespace
