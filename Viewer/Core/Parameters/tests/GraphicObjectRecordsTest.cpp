/*
 * Converts the graphics library's descriptions (containers) into the application's parameter
 * sections and back, and tests the graphic object section on its own. A container fills a section
 * directly or through a VeloParameters set, where measures sit under 14 and implants under 18; one
 * test also sends the set through XML text before converting back. Several tests hand in objects
 * that are already filled, so the expectations show what a conversion resets and what it leaves
 * alone.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/GraphicObjectRecords.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParameters.h"

#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CNoteObjectContainer.h"
#include "VisuCore/GraphicObjects/CTubeObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/MeshCollectionContainer.h"

#include <wx/colour.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

namespace {

// The owner type that stands for PipelineType::PL_Z in a section; the tests expect this pairing in
// both directions.
constexpr int AxialView = 0x200001;

TEST(GraphicObjectRecords, LibraryColoursBecomeTruncatedBytesAndBytesComeBackDividedBy255) {
    const struct {
        double fraction;
        // The fraction is clamped to 0..1, multiplied by 255 and cut: 0.5 gives 127.5 and so 127,
        // 0.999 gives 254.745 and so 254, while 1.5 ends at 255 and -0.2 at 0.
        int byte;
    } cases[] = {{0.5, 127}, {1.0, 255}, {0.0, 0}, {0.999, 254}, {1.5, 255}, {-0.2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        CGraphicObjectContainer description;
        description.red = c.fraction;
        VeloParamGraphicObject parameter;
        ContainerToGraphicObjectParameter(description, parameter);
        EXPECT_EQ(parameter.m_Red, c.byte);
        EXPECT_EQ(parameter.m_Alpha, 255);
        // The wxColour conversion has to follow the same rule as the section's fields, or one
        // description would show two different colours.
        wxColour colour;
        VisuColourToColour(c.fraction, 0.0, 0.0, colour);
        EXPECT_EQ(colour.Red(), c.byte);
    }
    // Starting at -1, which no byte divided by 255 can give, shows that all three outputs are
    // written, including the blue that becomes 0.
    double red = -1.0, green = -1.0, blue = -1.0;
    ColourToVisuColour(wxColour(255, 128, 0), red, green, blue);
    EXPECT_EQ(red, 1.0);
    EXPECT_DOUBLE_EQ(green, 128.0 / 255.0);
    EXPECT_EQ(blue, 0.0);
    // A colour that is none leaves the fractions as they were.
    ColourToVisuColour(wxColour(), red, green, blue);
    EXPECT_EQ(red, 1.0);
}

// One section is reused for every description here, so a value surviving from the previous
// conversion would show up in the next expectation.
TEST(GraphicObjectRecords, EachDescriptionClassFillsItsOwnFieldsOfTheGraphicObjectSection) {
    CGraphicObjectContainer grid;
    grid.objectType = ObjectType::e_Grid;
    grid.id = 7;
    grid.view = PipelineType::PL_Z;
    VeloParamGraphicObject parameter;
    parameter.m_Label = "left over";
    ContainerToGraphicObjectParameter(grid, parameter);
    EXPECT_EQ(parameter.m_Type, 0) << "grids have no application kind";
    EXPECT_EQ(parameter.m_Id, 7);
    EXPECT_EQ(parameter.m_OwnerType, AxialView);
    EXPECT_TRUE(parameter.m_Label.empty()) << "the section starts from its defaults";

    CNoteObjectContainer note;
    note.objectType = ObjectType::e_Note_WithCaption;
    note.layout = LayoutType::LYT_PANO_2DZ;
    note.offset = 3;
    // The library's strings hold UTF-8 bytes, so the label must be decoded as UTF-8 on its way
    // into a wxString; the two escaped bytes are one character, the degree sign.
    note.label = "N\xc2\xb0 1";
    note.caption = "caption";
    ContainerToGraphicObjectParameter(note, parameter);
    EXPECT_EQ(parameter.m_LayoutType, 0) << "the panoramic axial layout builds no view mode";
    EXPECT_EQ(parameter.m_Offset, 3);
    EXPECT_EQ(parameter.m_Label, wxString::FromUTF8("N\xc2\xb0 1"));
    EXPECT_EQ(parameter.m_Caption, "caption");
    note.layout = LayoutType::LYT_3DACS;
    ContainerToGraphicObjectParameter(note, parameter);
    EXPECT_EQ(parameter.m_LayoutType, 4097);

    CTubeObjectContainer canal;
    canal.objectType = ObjectType::e_RootCanal;
    canal.radius = 0.75;
    ContainerToGraphicObjectParameter(canal, parameter);
    EXPECT_EQ(parameter.m_Radius, 0.75);

    // A measure's labelOffset lands in the same m_Offset field as a note's offset. The radius
    // expected below is 0 because the canal's 0.75 must not survive the reset.
    CMeasureObjectContainer measure;
    measure.objectType = ObjectType::e_Measure2D_Angle;
    measure.labelOffset = 12;
    ContainerToGraphicObjectParameter(measure, parameter);
    EXPECT_EQ(parameter.m_Offset, 12);
    EXPECT_EQ(parameter.m_Radius, 0.0);

    MeshCollectionContainer mesh;
    mesh.objectType = ObjectType::e_Mesh;
    // Part colours follow the same cut as the object's colour, so the first part's red of 0.5
    // becomes 127. Order is kept: part 4 comes first, then part 9.
    mesh.parts = {MeshPartInfo(4, false, 0.5, 1.0, 0.0, "jaw 4"), MeshPartInfo(9, true, 0.0, 0.0, 1.0, "tooth 9")};
    ContainerToGraphicObjectParameter(mesh, parameter);
    ASSERT_EQ(parameter.m_MeshParts.size(), 2u);
    EXPECT_EQ(parameter.m_MeshParts[0].m_PartId, 4);
    EXPECT_FALSE(parameter.m_MeshParts[0].m_Visible);
    EXPECT_EQ(parameter.m_MeshParts[0].m_Red, 127);
    EXPECT_EQ(parameter.m_MeshParts[1].m_Name, "tooth 9");

    // The section has no separate field for a region's name; it goes into m_Label.
    ClipSurfaceContainer region;
    region.objectType = ObjectType::e_ClipSurface_2D;
    region.name = "region";
    ContainerToGraphicObjectParameter(region, parameter);
    EXPECT_EQ(parameter.m_Label, "region");

    // And the base part back.
    parameter.m_Type = 2049;
    parameter.m_Id = 5;
    parameter.m_OwnerType = AxialView;
    parameter.m_Red = 255;
    // 51 / 255 is 0.2, but the division need not hit the literal's last bit, hence the tolerant
    // comparison below; 255 / 255 is exactly 1.
    parameter.m_Green = 51;
    parameter.m_Visible = false;
    CGraphicObjectContainer back;
    GraphicObjectParameterToContainer(parameter, back);
    EXPECT_EQ(back.objectType, ObjectType::e_Implant_Cylinder);
    EXPECT_EQ(back.id, 5);
    EXPECT_EQ(back.view, PipelineType::PL_Z);
    EXPECT_FALSE(back.visible);
    EXPECT_EQ(back.red, 1.0);
    EXPECT_DOUBLE_EQ(back.green, 0.2);
}

TEST(GraphicObjectRecords, MeshPartListsReplaceTheirOutputWhenConvertedEitherWay) {
    // Both output lists start with stale entries, three here and two in `parts` below. A converter
    // that appended instead of replacing would fail the size checks.
    std::vector<MeshPartItem> items(3);
    MeshPartsToMeshItems({}, items);
    EXPECT_TRUE(items.empty());
    MeshPartItem item;
    item.m_PartId = 2;
    item.m_Visible = false;
    item.m_Red = 255;
    item.m_Green = 128;
    item.m_Name = wxString::FromUTF8("d\xc3\xa9nt");
    std::vector<MeshPartInfo> parts(2);
    MeshItemsToMeshParts({item}, parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].id, 2);
    EXPECT_FALSE(parts[0].visible);
    EXPECT_EQ(parts[0].red, 1.0);
    EXPECT_DOUBLE_EQ(parts[0].green, 128.0 / 255.0);
    EXPECT_EQ(parts[0].name, "d\xc3\xa9nt");
    MeshPartsToMeshItems(parts, items);
    ASSERT_EQ(items.size(), 1u);
    // This depends on rounding: 128 / 255 times 255 is cut to a byte, so a product falling just
    // short of 128 would come back as 127.
    EXPECT_EQ(items[0].m_Green, 128) << "a byte survives the way there and back";
    EXPECT_EQ(items[0].m_Name, item.m_Name);
}

TEST(GraphicObjectRecords, MeasureDescriptionsAndMeasureSectionsConvertBothWays) {
    CMeasureObjectContainer measure;
    measure.objectType = ObjectType::e_Measure2D_Segment;
    measure.id = 11;
    measure.view = PipelineType::PL_Z;
    // The two points lie about 5.2 apart, yet m_Value is expected to be -1: the conversion copies
    // the points and computes no length from them.
    measure.points = {CVisuPoint(1, 2, 3), CVisuPoint(4, 5, 6)};
    VeloParamMeasure section;
    section.m_Label = "left over";
    ContainerToMeasureParameter(measure, section);
    EXPECT_EQ(section.m_Type, 2);
    EXPECT_EQ(section.m_Id, 11);
    EXPECT_EQ(section.m_Value, -1.0);
    EXPECT_TRUE(section.m_Label.empty());
    EXPECT_EQ(section.m_OwnerType, AxialView);
    ASSERT_EQ(section.m_Points.size(), 2u);
    EXPECT_EQ(section.m_Points[1].z, 6.0);

    // A description without points leaves the section's points.
    CGraphicObjectContainer plain;
    // Type and points behave differently here: the type follows the new description, while the two
    // points of the segment stay. Whoever reuses a section for such a description has to clear
    // m_Points if the old ones are unwanted.
    plain.objectType = ObjectType::e_Resample;
    ContainerToMeasureParameter(plain, section);
    EXPECT_EQ(section.m_Type, 3);
    EXPECT_EQ(section.m_Points.size(), 2u);

    // A set with an angle and a canal gives two descriptions in each list.
    VeloParameters set;
    // The arguments are type, id, owner type, value, colour, visibility and label. The type
    // numbers used in this test are 0 for an angle, 2 for a segment, 3 for a resample and 4 for a
    // root canal.
    VeloParamMeasure angle(0, 1, AxialView, 30.0, wxColour(255, 0, 0), true, "angle");
    angle.m_Points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    set.Add(14, angle, false);
    set.Add(14, VeloParamMeasure(4, 2, 0, 0.0, wxColour(0, 0, 255), false, "canal"), false);
    std::vector<CPointsBasedObjectContainer> points;
    std::vector<CMeasureObjectContainer> measures;
    std::vector<CTubeObjectContainer> tubes;
    // None of the three converters filters by measure type: the angle also becomes a tube
    // description and the canal also a measure description. The order of the set is kept, so index
    // 0 is the angle and index 1 the canal.
    MeasureParametersToPointsContainers(set, points);
    MeasureParametersToMeasureContainers(set, measures);
    MeasureParametersToTubeContainers(set, tubes);
    ASSERT_EQ(points.size(), 2u);
    ASSERT_EQ(measures.size(), 2u);
    ASSERT_EQ(tubes.size(), 2u);
    EXPECT_EQ(measures[0].objectType, ObjectType::e_Measure2D_Angle);
    EXPECT_EQ(measures[1].objectType, ObjectType::e_RootCanal);
    EXPECT_EQ(measures[0].view, PipelineType::PL_Z);
    EXPECT_EQ(measures[0].points.size(), 3u);
    EXPECT_EQ(measures[0].red, 1.0);
    EXPECT_FALSE(tubes[1].visible);
    // The canal was added without a radius, and its tube description is expected to have 1.0.
    EXPECT_EQ(tubes[1].radius, 1.0);
    EXPECT_EQ(tubes[1].blue, 1.0);

    // Only the resample measures become resample descriptions.
    set.Add(14, VeloParamMeasure(3, 3, 0, 0.0, wxColour(0, 255, 0), true, "arch"), false);
    // The set now holds three measures, but the angle and the canal are skipped, which leaves the
    // green arch alone in the list.
    std::vector<CGraphicObjectContainer> resamples;
    ResampleMeasuresToContainers(set, resamples);
    ASSERT_EQ(resamples.size(), 1u);
    EXPECT_EQ(resamples[0].objectType, ObjectType::e_Resample);
    EXPECT_EQ(resamples[0].green, 1.0);

    // Descriptions back into a set: base descriptions carry no points.
    VeloParameters back;
    ContainersToMeasureParameters(measures, back);
    // Building base objects from the measures slices off their points. The second call appends to
    // the same set, so entries 0 and 1 have their points and entries 2 and 3 have none.
    ContainersToMeasureParameters(std::vector<CGraphicObjectContainer>(measures.begin(), measures.end()), back);
    const std::vector<VeloParameter*> added = back.GetAll(14);
    ASSERT_EQ(added.size(), 4u);
    EXPECT_EQ(dynamic_cast<VeloParamMeasure*>(added[0])->m_Points.size(), 3u);
    EXPECT_TRUE(dynamic_cast<VeloParamMeasure*>(added[2])->m_Points.empty());
}

class ImplantRecords : public VeloTest::FreshStores {
protected:
    // This override replaces the fixture's own SetUp, so it must call it first to keep the fresh
    // stores. The colour names are set up in addition, as the implant's colour passes through XML
    // text.
    void SetUp() override {
        FreshStores::SetUp();
        VeloTest::UseColourNames();
    }
};

// The implant as the library reports it becomes the section the application stores; read back from
// that store's XML form, the section becomes the implant the library is given again. Its size must not
// change on the way: diameters, length and catalogue length whole.
TEST_F(ImplantRecords, AStoredImplantComesBackAtItsOwnSize) {
    CImplantObjectContainer reported;
    reported.objectType = ObjectType::e_Implant;
    reported.id = 42;
    reported.visible = false;
    reported.red = 1.0;
    reported.green = 0.0;
    reported.blue = 0.0;
    reported.info.manufacturerName = "Maker";
    reported.info.brandName = "Brand";
    reported.info.modelName = "Model \xc3\xa9";
    reported.info.implantVersion = "2.1";
    reported.info.diameter = 4.1;
    reported.info.apicalDiameter = 3.5;
    reported.info.length = 10.0;
    reported.info.catalogLength = 11.5;
    // The sixteen values run from -2.0 to 5.5 in steps of a half. All differ, so a swapped or
    // transposed element is noticed, and halves are exact in binary.
    for (int i = 0; i < 16; ++i) {
        reported.placement[i] = i * 0.5 - 2.0;
    }

    VeloParameters stored;
    ContainersToImplantParameters({reported}, stored);
    // The document owns the node tree, while ReadXml gets only a bare pointer to it, so it must
    // stay alive during the read.
    const std::unique_ptr<wxXmlNode> document = VeloTest::ThroughText(stored.WriteXml());
    VeloParameters read;
    read.ReadXml(document.get());

    std::vector<CImplantObjectContainer> implants;
    ImplantParametersToContainers(read, implants);
    ASSERT_EQ(implants.size(), 1u);
    const CImplantObjectContainer& back = implants[0];
    EXPECT_EQ(back.objectType, ObjectType::e_Implant);
    EXPECT_FALSE(back.visible);
    EXPECT_EQ(back.red, 1.0);
    EXPECT_EQ(back.green, 0.0);
    // Sizes such as 4.1 have no exact binary form, and the comparison allows only a few units in
    // the last place. The XML text must therefore carry nearly full double precision; a value
    // rounded to a few decimals passes only if it was that short to begin with.
    EXPECT_DOUBLE_EQ(back.info.diameter, 4.1);
    EXPECT_DOUBLE_EQ(back.info.apicalDiameter, 3.5);
    EXPECT_DOUBLE_EQ(back.info.length, 10.0);
    EXPECT_DOUBLE_EQ(back.info.catalogLength, 11.5);
    EXPECT_EQ(back.info.manufacturerName, "Maker");
    EXPECT_EQ(back.info.brandName, "Brand");
    EXPECT_EQ(back.info.modelName, "Model \xc3\xa9");
    EXPECT_EQ(back.info.implantVersion, "2.1");
    for (int i = 0; i < 16; ++i) {
        EXPECT_DOUBLE_EQ(back.placement[i], reported.placement[i]) << i;
    }

    // And once more: what went in comes out again.
    VeloParameters again;
    ContainersToImplantParameters(implants, again);
    // The cast gives null if the section is absent or of another class, so the assertion has to
    // stop the test before the dimensions are read. They are ordered diameter, apical diameter,
    // length, catalogue length.
    const auto* section = dynamic_cast<VeloParamImplant*>(again.Get(18));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->m_Dimensions, ImplantDimensions(4.1, 3.5, 10.0, 11.5));
}

TEST(GraphicObjectRecords, AnImplantPositionShorterOrLongerThanSixteenValuesFillsThePlacementInOrder) {
    VeloParameters set;
    VeloParamImplant shortPosition;
    // Only the first three elements are replaced. The identity's ones at indexes 5, 10 and 15
    // remain, while the one at index 0 is overwritten by 9.
    shortPosition.m_Position = {9, 8, 7};
    set.Add(18, shortPosition, false);
    VeloParamImplant longPosition;
    // Twenty values are four more than the placement holds; the first sixteen are taken and the
    // rest must not be written past its end.
    longPosition.m_Position.assign(20, 3.0);
    set.Add(18, longPosition, false);
    // A measure in the same set must not yield an implant, so two descriptions are expected from
    // three sections.
    set.Add(14, VeloParamMeasure(), false);
    std::vector<CImplantObjectContainer> implants;
    ImplantParametersToContainers(set, implants);
    ASSERT_EQ(implants.size(), 2u);
    const std::array<double, 16> expected{{9, 8, 7, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    EXPECT_EQ(implants[0].placement, expected) << "the rest of the identity stays";
    EXPECT_EQ(implants[1].placement[15], 3.0);
    EXPECT_EQ(implants[0].id, 0);
}

class GraphicObjectSection : public VeloTest::FreshStores {};

TEST_F(GraphicObjectSection, ANewSectionPrintsItsDefaultsAndReadingXmlKeepsThem) {
    const wxString text = VeloParamGraphicObject().ToString();
    EXPECT_NE(text.Find("ID : -1\n"), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find("ColorA : 255\n"), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find("Visibility : True\n"), wxNOT_FOUND) << text;

    // The first argument is the id. Id, radius and label all differ from the defaults, so the
    // comparison below shows that ReadXml resets the whole section and ignores the node's ID of 9.
    VeloParamGraphicObject parameter(4, 0x1000);
    parameter.m_Radius = 1.5;
    parameter.m_Label = "canal";
    wxXmlNode node(wxXML_ELEMENT_NODE, "GraphicObject");
    node.AddAttribute("ID", "9");
    parameter.ReadXml(&node);
    EXPECT_EQ(parameter, VeloParamGraphicObject());
    // A null node means the section has nothing to write as XML, so callers must expect null here.
    EXPECT_EQ(parameter.WriteXml(), nullptr);
}

TEST_F(GraphicObjectSection, LoadAndSaveAnswerFalseAndTouchNoStore) {
    Put(true, "Tessaly/GraphicObject/ID", "12");
    // The id 3 differs from the stored 12, so the checks can tell whether Load took the stored
    // value or Save replaced it.
    VeloParamGraphicObject parameter(3, 0x101);
    EXPECT_FALSE(parameter.Load(wxString()));
    EXPECT_EQ(parameter.m_Id, 3);
    EXPECT_FALSE(parameter.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/GraphicObject/ID"), "12");
    EXPECT_FALSE(IsStored(false, "Tessaly/GraphicObject/ID"));
    EXPECT_FALSE(IsStored(false, "Tessaly/GraphicObject/Type"));
}

// SetDefaults is a partial reset: id, colour and the nested implant data go back, but the mesh
// part list and the notice stay. A caller who wants those empty has to clear them separately.
TEST_F(GraphicObjectSection, DefaultsKeepTheMeshPartsAndTheRegionNotice) {
    VeloParamGraphicObject parameter(8, 0x10000);
    parameter.m_MeshParts.resize(3);
    parameter.m_MeshParts[1].m_Name = "jaw";
    parameter.m_Notice = ClipSurfaceNotice("region", true, true, false);
    parameter.m_Red = 200;
    parameter.m_Implant.m_ModelName = "model";
    parameter.SetDefaults();
    EXPECT_EQ(parameter.m_Id, -1);
    EXPECT_EQ(parameter.m_Red, 0);
    EXPECT_TRUE(parameter.m_Implant.m_ModelName.empty());
    // The size is asserted, not just expected, because the next line indexes the list and would
    // read out of bounds if it had been emptied.
    ASSERT_EQ(parameter.m_MeshParts.size(), 3u);
    EXPECT_EQ(parameter.m_MeshParts[1].m_Name, "jaw");
    EXPECT_EQ(parameter.m_Notice.m_Name, "region");
    EXPECT_TRUE(parameter.m_Notice.m_Valid);
    EXPECT_TRUE(parameter.m_Notice.m_Flag1);
}

} // namespace
