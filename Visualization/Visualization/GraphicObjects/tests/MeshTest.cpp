/*
 * Checks meshes from loading to drawing: parts are fetched by mesh id, reduced when they are too
 * large, coloured and hidden through a colour table, written to XML and read back, and cut by an
 * axial plane. The part lists sit in a fake importer under the id that Load or the ID attribute
 * names, so a test registers its meshes before it loads or reads them. Results are mostly taken
 * from the description record of a mesh, while decimation and drawing are checked on its Pimpl.
 * The preferences and the slice image cache are shared by the tests and are therefore set or
 * cleared around them.
 */
#include "FakeDataImporter.h"
#include "TestImageVolumes.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/MeshCollectionContainer.h"
#include "Visualization/CutPlanes/CutPlaneSlicer.h"
#include "Visualization/CutPlanes/SliceImageCache.h"
#include "Visualization/GraphicObjects/MeshPimpl.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <vtkActor.h>
#include <vtkImageData.h>
#include <vtkLookupTable.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkRenderer.h>

#include <string>

namespace {

using GraphicObjectsTesting::CylinderObject3D;
using GraphicObjectsTesting::MeshItem;
using Visualization::GraphicObjects::Mesh;
using Visualization::GraphicObjects::MeshCollection;

// Returns a copy, so the record stays usable after the local info is gone. The cast to a reference
// throws std::bad_cast if the description is of another type.
MeshCollectionContainer Described(const Mesh& mesh) {
    const auto info = mesh.GetObjectInfo();
    return dynamic_cast<const MeshCollectionContainer&>(*info.GetContainer());
}

class MeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
        // Part 2 has no surface text, which makes "jaw" the case for parts that are left out. In
        // "three" each part has a surface, so there positions and ids run in step.
        importer.meshes["jaw"] = {MeshItem(1, CylinderObject3D(), "crown"), MeshItem(2, ""),
                                  MeshItem(3, CylinderObject3D(1.0, 4.0), "root")};
        importer.meshes["three"] = {MeshItem(1, CylinderObject3D()), MeshItem(2, CylinderObject3D()),
                                    MeshItem(3, CylinderObject3D())};
    }
    // Decimation is a shared preference. Left on, it could change the polygon counts of meshes
    // that later tests load.
    void TearDown() override {
        CVisuPreferences::Instance().SetMeshDecimation(false);
        CVisuPreferences::Instance().SetMeshDecimationThreshold(50000);
    }

    // No test hands it to a mesh: loading finds it because it exists. It is made anew for each
    // test, so meshes and recorded requests do not carry over.
    GraphicObjectsTesting::FakeDataImporter importer;
};

TEST_F(MeshTest, PartsWithoutASurfaceAreLeftOutAndAMeshOfNoneFails) {
    Mesh mesh = Mesh::Create();
    mesh.Load("jaw");
    EXPECT_EQ(mesh.GetPartCount(), 2);
    const MeshCollectionContainer record = Described(mesh);
    ASSERT_EQ(record.parts.size(), 2u);
    EXPECT_EQ(record.parts[0].id, 1);
    EXPECT_EQ(record.parts[0].name, "crown");
    // The parts that remain keep their ids and are not renumbered, so position 1 in the record
    // holds id 3.
    EXPECT_EQ(record.parts[1].id, 3);
    EXPECT_EQ(record.reference, "jaw");
    EXPECT_EQ(record.red, 0.5);
    EXPECT_EQ(record.blue, 0.5);
    EXPECT_GT(mesh.GetSurface()->GetNumberOfCells(), 0);

    // Covers both ways to have no surface: no text at all, and an object without geometry. One
    // usable part is enough for a load, but here there is none.
    importer.meshes["empty"] = {MeshItem(1, ""), MeshItem(2, "<object3D/>")};
    EXPECT_THROW(mesh.Load("empty"), Visualization::VisuException);
    EXPECT_THROW(mesh.Load(""), Visualization::VisuException);
    EXPECT_THROW(mesh.Load("unknown"), Visualization::VisuException);
}

TEST(MeshDecimation, OnlyPartsAboveTheMaximumAreReducedToIt) {
    struct Case {
        bool enabled;
        int maximum;
        long long polygons;
        double reduction;
    };
    // The reduction is the share of polygons to remove: (62500 - 50000) / 62500 = 0.2. A part of
    // exactly the maximum is left alone, and a maximum of 0 reduces nothing, although the setting
    // is on.
    const Case cases[] = {{true, 50000, 62500, 0.2}, {true, 50000, 40000, 0.0}, {true, 50000, 50000, 0.0},
                          {true, 0, 62500, 0.0},     {false, 50000, 62500, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Visualization::GraphicObjects::MeshDecimationReduction(c.enabled, c.maximum, c.polygons),
                         c.reduction)
            << c.enabled << " " << c.maximum << " " << c.polygons;
}

TEST_F(MeshTest, ALargePartIsDecimatedToTheMaximumAndASmallerOneIsUntouched) {
    CVisuPreferences::Instance().SetMeshDecimation(true);
    CVisuPreferences::Instance().SetMeshDecimationThreshold(50000);
    // The grids have two triangles to a cell: 250 * 125 * 2 = 62500 lies above the threshold and
    // 200 * 100 * 2 = 40000 below it. Together they exceed 50000, so the second part stays whole
    // just because the limit applies to each part by itself.
    importer.meshes["scan"] = {MeshItem(1, GraphicObjectsTesting::GridObject3D(250, 125)),
                               MeshItem(2, GraphicObjectsTesting::GridObject3D(200, 100))};
    Mesh mesh;
    mesh.Load("scan");
    auto& pimpl = static_cast<Mesh::Pimpl&>(mesh.GetPimpl());
    const vtkIdType reduced = pimpl.parts.at(1).polyData->GetNumberOfPolys();
    EXPECT_LT(reduced, 62500);
    // Decimation does not meet its target to the polygon, so one percent of 50000 is allowed
    // either way.
    EXPECT_NEAR(static_cast<double>(reduced), 50000.0, 500.0);
    EXPECT_EQ(pimpl.parts.at(2).polyData->GetNumberOfPolys(), 40000);
}

TEST_F(MeshTest, HidingAPartDropsItsEntryFromTheColourTable) {
    Mesh mesh;
    mesh.Load("three");
    mesh.SetPartColor(1, 1.0, 0.0, 0.0);
    mesh.SetPartColor(2, 0.0, 1.0, 0.0);
    mesh.SetPartColor(3, 0.0, 0.0, 1.0);
    ASSERT_EQ(mesh.GetPartColors()->GetNumberOfTableValues(), 3);
    // The table has entries for visible parts alone, so the later ones move up: part 3 goes from
    // index 2 to index 1, which is why blue is expected there.
    mesh.SetPartVisibility(2, false);
    ASSERT_EQ(mesh.GetPartColors()->GetNumberOfTableValues(), 2);
    double rgba[4];
    mesh.GetPartColors()->GetTableValue(0, rgba);
    EXPECT_EQ(rgba[0], 1.0);
    mesh.GetPartColors()->GetTableValue(1, rgba);
    EXPECT_EQ(rgba[0], 0.0);
    EXPECT_EQ(rgba[2], 1.0);
    // A colour within a thousandth changes nothing.
    mesh.SetPartColor(3, 0.0, 0.0, 0.9995);
    // The hidden part is still in the record, so part 3 stays at index 2 there although it moved
    // in the colour table. The change from 1.0 to 0.9995 is too small and is not stored.
    EXPECT_EQ(Described(mesh).parts[2].blue, 1.0);
}

TEST_F(MeshTest, ThePartsRoundTripAndAPartWithoutColourReadsPurple) {
    Mesh mesh = Mesh::Create();
    mesh.Load("jaw");
    // The colour of the mesh goes to its parts as well, as part 1 shows below, so it is set before
    // part 3 gets its own.
    mesh.SetColor(Visualization::Entities::Color(0.0, 1.0, 0.0));
    mesh.SetPartColor(3, 0.25, 0.5, 0.75);
    mesh.SetPartVisibility(1, false);
    // The characters & and < must be escaped in the XML, or the text would not pass xmllint.
    mesh.SetPartName(3, "root & <apex>");
    MeshCollection meshes;
    meshes.Add(mesh);
    const std::string text = meshes.Write();
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    MeshCollection read;
    read.Read(text);
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    const MeshCollectionContainer record = Described(read.GetAt(0));
    ASSERT_EQ(record.parts.size(), 2u);
    EXPECT_FALSE(record.parts[0].visible);
    EXPECT_EQ(record.parts[0].green, 1.0);
    EXPECT_EQ(record.parts[1].name, "root & <apex>");
    EXPECT_EQ(record.parts[1].blue, 0.75);
    EXPECT_EQ(record.green, 1.0);

    Mesh purple;
    // Part 1 has an element without a colour and gets purple, not the red of the mesh. Part 3 has
    // no element at all and takes the red.
    purple.Read("<Mesh ID=\"jaw\" visibility=\"1\" R=\"1\" G=\"0\" B=\"0\"><MeshPart id=\"1\" visibility=\"1\"/></Mesh>");
    const MeshCollectionContainer parts = Described(purple);
    EXPECT_EQ(parts.parts[0].red, 0.5);
    EXPECT_EQ(parts.parts[0].green, 0.0);
    EXPECT_EQ(parts.parts[0].blue, 0.5);
    EXPECT_EQ(parts.parts[1].red, 1.0);
}

TEST_F(MeshTest, AMeshWithoutIdIsLeftOutAndTheIdReachesTheImporterAsItIs) {
    importer.meshes["../scans/lower jaw"] = importer.meshes["jaw"];
    MeshCollection read;
    read.Read("<Meshes version=\"1\"><Global visibility=\"1\"/><Mesh visibility=\"1\"/>"
              "<Mesh ID=\"../scans/lower jaw\" visibility=\"1\"/></Meshes>");
    ASSERT_EQ(read.GetList().GetCount(), 1u);
    EXPECT_EQ(read.GetAt(0).GetMeshId(), "../scans/lower jaw");
    // One request with the unchanged id: the path is neither shortened nor cleaned, and the mesh
    // without an ID causes no request.
    EXPECT_EQ(importer.meshesAsked, std::vector<std::string>{"../scans/lower jaw"});

    Mesh mesh;
    const int id = mesh.GetId();
    EXPECT_THROW(mesh.Read("<Mesh visibility=\"1\"/>"), Visualization::VisuException);
    // The failed read leaves the object behind the handle in place.
    EXPECT_EQ(mesh.GetId(), id);
}

TEST_F(MeshTest, AnAxialViewDrawsTheCutOfTheVisibleParts) {
    // The cache is shared by all slicers in the process, so it is emptied here and at the end to
    // keep images of one test out of another.
    SliceImageCache::Instance().Clear();
    importer.meshes["placed"] = {MeshItem(1, CylinderObject3D(3.0, 10.0))};
    // A 4 by 4 matrix in row order with the shift in the last column. It moves the cylinder by
    // (20, 18, 16), to the middle of the 40 by 36 by 32 volume, where the plane at z = 16 cuts it.
    importer.meshes["placed"][0].placement = {{1, 0, 0, 20, 0, 1, 0, 18, 0, 0, 1, 16, 0, 0, 0, 1}};
    Mesh mesh = Mesh::Create();
    mesh.Load("placed");
    auto volume = TestVolumes::ImageVolume(VTK_SHORT, 40, 36, 32, [](int, int, int) { return 100.0; });
    // The slicer and the view are given plain pointers, so the plane and the slicer have to live
    // until the drawing is done.
    Visualization::Core::CutPlane plane;
    plane.SetOrigin(Vector3d(0, 0, 16));
    plane.SetAxes(Vector3d(1, 0, 0), Vector3d(0, 1, 0));
    plane.SetSize(39.0, 35.0);
    CutPlaneSlicer slicer;
    slicer.SetPlane(&plane);
    slicer.SetInput(volume);
    Visualization::GraphicObjects::ObjectViewDescription view;
    view.layer1 = vtkSmartPointer<vtkRenderer>::New();
    view.pipelineType = PipelineType::PL_Z;
    view.layoutType = LayoutType::LYT_3DACS;
    view.slicer = &slicer;
    view.slabSliceCount = 1;
    auto& pimpl = static_cast<Mesh::Pimpl&>(mesh.GetPimpl());
    pimpl.BuildActors(view);
    // Builds a second time on purpose: the actors of the first call must be replaced, or two props
    // would be found below.
    pimpl.BuildActors(view);
    const std::vector<vtkProp*> props = pimpl.CollectOwnProps(view.layer1);
    ASSERT_EQ(props.size(), 1u);
    auto* cut = vtkActor::SafeDownCast(props[0]);
    ASSERT_NE(cut, nullptr);
    // The cut must not be hit by picking in the view.
    EXPECT_FALSE(cut->GetPickable());
    auto* mapper = vtkPolyDataMapper::SafeDownCast(cut->GetMapper());
    ASSERT_NE(mapper, nullptr);
    ASSERT_NE(mapper->GetInput(), nullptr);
    EXPECT_GT(mapper->GetInput()->GetNumberOfCells(), 0);
    mesh.RemoveFromRenderer(view.layer1);
    SliceImageCache::Instance().Clear();
}

} // namespace
