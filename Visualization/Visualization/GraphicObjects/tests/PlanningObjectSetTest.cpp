// The object set's operations on implants, meshes, root canals and guides, and the objects the cut-plane
// managers have made for new cuts.
#include "FakeDataImporter.h"

#include "Services/ServiceSlot.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "VisuCore/GraphicObjects/MeshCollectionContainer.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/CutPlanes/CutToolObjects.h"
#include "Visualization/GraphicObjects/DocumentCutToolObjects.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Guide.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/Segment.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Visualization::GraphicObjects;
using GraphicObjectsTesting::CylinderObject3D;
using GraphicObjectsTesting::FakeDataImporter;
using GraphicObjectsTesting::MeshItem;

// Gives a straight implant, as wide at the tip as at the top. The abutment and sleeve keep the
// defaults of ImplantDescription, so a test that needs either one has to fill it in itself.
Visualization::ImplantDescription Model(const std::string& name, double length = 10.0) {
    Visualization::ImplantDescription model;
    model.info.modelName = name;
    model.info.length = length;
    model.info.diameter = 4.0;
    model.info.apicalDiameter = 4.0;
    return model;
}

// Written row by row: the last column holds the position (20, 18, 16) and the rotation is the
// identity, so an implant added with it points along +z.
const IGraphicObjectSet::Matrix Placement{{1, 0, 0, 20, 0, 1, 0, 18, 0, 0, 1, 16, 0, 0, 0, 1}};

// An importer lent by the operations only: it takes itself back from the source once made.
class LentOnly : public FakeDataImporter {
public:
    // Leaves the source without an importer before the first call, so HasLoadingContext() can only
    // be true afterwards if an operation kept the one it was lent.
    LentOnly() { GraphicObjectsSource::Instance().ClearLoadingContext(); }
};

class PlanningObjectSet : public ::testing::Test {
protected:
    PlanningObjectSet() {
        // The preferences are one instance shared by the whole process, so the spacing is set for
        // each test and not taken over from an earlier one.
        CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
        importer.ServeImplantParts({0});
        // Two parts with item ids 1 and 4. The gap makes an id differ from an index: part 4 is
        // parts[1].
        importer.meshes["scan 7"] = {MeshItem(1, CylinderObject3D()), MeshItem(4, CylinderObject3D(1.0, 3.0))};
    }

    // Declared before the set, so it is destroyed after it and outlives every object loaded
    // through it.
    LentOnly importer;
    VisuGraphicObjectSet set;
};

TEST_F(PlanningObjectSet, ImplantsAreAddedReplacedInPlaceAndTheImporterIsLentForTheCallOnly) {
    Visualization::ImplantDescription first = Model("first");
    first.abutment.mode = 1;
    first.abutment.baseDiameter = 4.0;
    first.abutment.baseLength = 3.0;
    const int id = set.AddImplant(first, Placement, &importer);
    EXPECT_FALSE(GraphicObjectsSource::Instance().HasLoadingContext());
    EXPECT_EQ(set.GetObjectIds(ObjectType::e_Implant), std::vector<int>{id});
    Visualization::ImplantDescription read;
    ASSERT_TRUE(set.GetImplantInfo(id, read));
    EXPECT_EQ(read.info.modelName, "first");
    // The catalogue's abutment comes with the model.
    EXPECT_EQ(read.abutment.mode, 1);
    EXPECT_EQ(read.abutment.baseLength, 3.0);

    // Deselected first, so the selection found after the replacement can only come from
    // ReplaceImplant.
    set.GetDocument().GetObjectById(id)->GetState().SetSelected(false);
    // The new model's own abutment and sleeve replace the first one's.
    Visualization::ImplantDescription second = Model("second", 12.0);
    second.sleeve.internalDiameter = 4.5;
    second.sleeve.externalDiameter = 5.5;
    second.sleeve.distanceToImplant = 1.0;
    second.sleeve.length = 5.0;
    // The implant keeps its id through the replacement: the reads below still use the one
    // AddImplant returned.
    ASSERT_TRUE(set.ReplaceImplant(id, second, &importer));
    ASSERT_TRUE(set.GetImplantInfo(id, read));
    EXPECT_EQ(read.info.modelName, "second");
    EXPECT_EQ(read.info.length, 12.0);
    // The second model fills in no abutment, so the defaults 0 and -1 come back. Merging it into
    // the first model would have left 1 and 3.0.
    EXPECT_EQ(read.abutment.mode, 0);
    EXPECT_EQ(read.abutment.baseLength, -1.0);
    EXPECT_EQ(read.sleeve.length, 5.0);
    std::array<double, 3> position{}, axis{};
    ASSERT_TRUE(set.GetImplantPose(id, position, axis));
    EXPECT_EQ(position, (std::array<double, 3>{{20, 18, 16}})) << "the placement is kept";
    EXPECT_TRUE(set.GetDocument().GetObjectById(id)->GetState().IsSelected());
    EXPECT_FALSE(GraphicObjectsSource::Instance().HasLoadingContext());

    // The set holds one implant, so this id belongs to nothing. The call answers false and does
    // not add an implant instead.
    EXPECT_FALSE(set.ReplaceImplant(id + 1000, Model("third"), &importer));
    EXPECT_FALSE(set.GetImplantInfo(id + 1000, read));
}

TEST_F(PlanningObjectSet, AnImplantIsPlacedOnThePanoramicCutAndTurnedAboutItsDirection) {
    const int id = set.AddImplant(Model("first"), Placement, &importer);
    // Gives an id that exists but is not an implant's, for the refusals at the end of the test.
    const int mesh = set.AddMesh("scan 7", &importer);
    // The cross-section tilted by 90 degrees about x: the implant stands across it at the cut's point.
    set.SetImplantPanoramicPosition(id, {{50, 60, 70}}, 90.0, {{1, 0, 0}});
    std::array<double, 3> position{}, axis{};
    ASSERT_TRUE(set.GetImplantPose(id, position, axis));
    EXPECT_EQ(position, (std::array<double, 3>{{50, 60, 70}}));
    // Turning the starting direction (0, 0, 1) by +90 degrees about x gives (0, -1, 0). The
    // tolerance takes up the rounding of the sine and cosine, while the position is set outright
    // and compares exactly.
    EXPECT_NEAR(axis[0], 0.0, 1e-12);
    EXPECT_NEAR(axis[1], -1.0, 1e-12);
    EXPECT_NEAR(axis[2], 0.0, 1e-12);
    // A second placement turns the implant further about the new point.
    set.SetImplantPanoramicPosition(id, {{10, 20, 30}}, -45.0, {{1, 0, 0}});
    ASSERT_TRUE(set.GetImplantPose(id, position, axis));
    EXPECT_EQ(position, (std::array<double, 3>{{10, 20, 30}}));
    // The angles add up: 90 - 45 leaves 45 degrees from the start, so y is -0.707 and z is 0.707.
    // Had the second angle replaced the first, y would be +0.707.
    EXPECT_NEAR(axis[1], -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(axis[2], std::sqrt(0.5), 1e-12);

    // The method's result is not looked at here, so the implant's unchanged pose is what shows
    // that a mesh id and an unknown id do nothing.
    set.SetImplantPanoramicPosition(mesh, {{1, 2, 3}}, 10.0, {{0, 0, 1}});
    set.SetImplantPanoramicPosition(id + 1000, {{1, 2, 3}}, 10.0, {{0, 0, 1}});
    ASSERT_TRUE(set.GetImplantPose(id, position, axis));
    EXPECT_EQ(position, (std::array<double, 3>{{10, 20, 30}})) << "other ids leave the implant alone";
}

TEST_F(PlanningObjectSet, ANewKitValueLoadsTheImplantsAgainAndOtherSettingsDoNot) {
    set.AddImplant(Model("first"), Placement, &importer);
    set.AddImplant(Model("second"), Placement, &importer);
    // Adding already asks the importer for the models, so the refreshes are measured against this
    // count and not against zero.
    const std::size_t asked = importer.implantsAsked.size();
    set.RefreshImplants(false, true, &importer);
    EXPECT_EQ(importer.implantsAsked.size(), asked);
    set.RefreshImplants(true, false, &importer);
    // One request for each of the two implants. Only the first flag brings this about; the second
    // one alone asked for nothing.
    EXPECT_EQ(importer.implantsAsked.size(), asked + 2);
    EXPECT_FALSE(GraphicObjectsSource::Instance().HasLoadingContext());
}

TEST_F(PlanningObjectSet, MeshesCanalsAndGuidesAnswerTheirOwnOperationsOnly) {
    const int mesh = set.AddMesh("scan 7", &importer);
    EXPECT_EQ(set.GetSerializationId(mesh), "scan 7");
    // The part is addressed by its item id 4. Part 1 is not in the list and is still there
    // afterwards, so the list changes the parts it names and does not replace the whole
    // collection.
    ASSERT_TRUE(set.SetMeshParts(mesh, {MeshPartInfo(4, false, 0.1, 0.2, 0.3, "molar")}));
    const auto description = std::dynamic_pointer_cast<MeshCollectionContainer>(set.GetObjectDescription(mesh));
    ASSERT_NE(description, nullptr);
    ASSERT_EQ(description->parts.size(), 2u);
    EXPECT_FALSE(description->parts[1].visible);
    EXPECT_EQ(description->parts[1].name, "molar");
    EXPECT_EQ(description->parts[1].green, 0.2);

    // A copy of the document object still stands for the same document: what is appended through
    // it below is found by the set.
    VisuGraphicObjects document = set.GetDocument();
    RootCanal canal = RootCanal::Create();
    // The list owns a copy that shares its state with the local canal, which is why the radius set
    // by id through the set can be read from canal.
    document.GetCollection(GraphicObjectKind::RootCanal).GetList().Append(GraphicObjectRef(new RootCanal(canal)));
    Guide guide = Guide::Create();
    // The guide loads its model outside the set's operations, so nothing lends it the importer and
    // the test has to set and clear it around SetModel.
    GraphicObjectsSource::Instance().SetLoadingContext(&importer);
    guide.SetModel("guide 3", {});
    GraphicObjectsSource::Instance().ClearLoadingContext();
    document.GetCollection(GraphicObjectKind::Guide).GetList().Append(GraphicObjectRef(new Guide(guide)));

    EXPECT_TRUE(set.SetRootCanalRadius(canal.GetId(), 2.5));
    EXPECT_EQ(canal.GetRadius(), 2.5);
    // The id is known but belongs to another kind, which is refused just as an unknown id would
    // be.
    EXPECT_FALSE(set.SetRootCanalRadius(mesh, 2.5));
    EXPECT_FALSE(set.SetMeshParts(canal.GetId(), {}));
    EXPECT_EQ(set.GetSerializationId(guide.GetId()), "guide 3");
    EXPECT_EQ(set.GetSerializationId(canal.GetId()), "");
}

class CompletedIds : public VisuObject {
public:
    // Keeps the ids in order of arrival, so the size of the list is the number of signals sent.
    void OnCompleted(int id) { ids.push_back(id); }
    std::vector<int> ids;
};

TEST(CutToolObjectsOfTheDocument, NewCutsGiveCompletedObjectsOfTheKindBeingMade) {
    VisuGraphicObjects document;
    // Neither the installation nor the create calls take a document. They find it through the
    // source, so it has to be set before them.
    GraphicObjectsSource::Instance().SetGraphicObjects(document);
    CompletedIds completed;
    document.GetSignals().ObjectCompleted.Connect(&completed, &CompletedIds::OnCompleted);
    // Held in a named local, so it lives to the end of the test and not just to the end of this
    // statement.
    const Orvane::ServiceToken token = InstallCutToolObjects();
    CutToolObjects* objects = Visualization::Services::CutTools().Peek();
    ASSERT_NE(objects, nullptr);

    EXPECT_TRUE(objects->CreateResampleObject(true));
    ASSERT_EQ(document.GetCollection(GraphicObjectKind::Resample).GetList().GetCount(), 1u);
    EXPECT_EQ(completed.ids.size(), 1u);

    // Segments only while they are among the kinds of the mode.
    objects->CreateSegmentObject();
    // The document's initial mode does not include segments, so the call adds nothing.
    EXPECT_EQ(document.GetCollection(GraphicObjectKind::Segment).GetList().GetCount(), 0u);
    // The mask also picks the variant: 2048 gives variant 1 and 1024 gives variant 0, as the
    // entries show in the order they were made.
    document.SetModeAndMask(2, 2048);
    objects->CreateSegmentObject();
    document.SetModeAndMask(2, 1024);
    objects->CreateSegmentObject();
    std::vector<GraphicObjectRef> segments;
    document.GetCollection(GraphicObjectKind::Segment).GetList().GetEntries(segments);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(dynamic_cast<const Segment&>(segments[0].Get()).GetVariant(), 1);
    EXPECT_EQ(dynamic_cast<const Segment&>(segments[1].Get()).GetVariant(), 0);
    // One resample and two segments. The refused segment sent no completion either.
    EXPECT_EQ(completed.ids.size(), 3u);
    document.SetModeAndMask(0, 0);
    // The source outlives the test, so it gets an empty document in place of this one.
    GraphicObjectsSource::Instance().SetGraphicObjects(VisuGraphicObjects());
}

} // namespace
