/*
 * Checks a root canal's geometry and its XML form: how its points become a sampled centre line,
 * which radius it keeps and which it draws, and which canals are fit to be written and read. A
 * canal needs two points. Alone, a shorter one throws, while a collection leaves it out and
 * carries on with the rest.
 */
#include "FakeDataImporter.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/GraphicObjects/CTubeObjectContainer.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <gtest/gtest.h>
#include <vtkPolyData.h>

#include <string>

namespace {

using Visualization::GraphicObjects::RootCanal;
using Visualization::GraphicObjects::RootCanalCollection;

// The points lie on a straight line, each one step of (1, 2, 1) from the last, so no two coincide.
RootCanal CanalOf(int points) {
    RootCanal canal = RootCanal::Create();
    for (int k = 0; k < points; ++k)
        canal.AddPoint(10.0 + k, 20.0 + 2 * k, 5.0 + k);
    return canal;
}

// The count is 30 * (points - 1) + 1, the shared ends counted once: 31 for two points and 61 for
// three. A single point has no interval and gives an empty line.
TEST(RootCanal, TheCentreLineHasThirtySamplesPerInterval) {
    EXPECT_EQ(CanalOf(1).GetCentreLine()->GetNumberOfPoints(), 0);
    EXPECT_EQ(CanalOf(2).GetCentreLine()->GetNumberOfPoints(), 31);
    EXPECT_EQ(CanalOf(3).GetCentreLine()->GetNumberOfPoints(), 61);
    EXPECT_EQ(CanalOf(3).GetCentreLine()->GetNumberOfLines(), 1);
}

TEST(RootCanal, ARadiusOfZeroIsKeptButDrawnAtTheDefault) {
    CVisuPreferences::Instance().SetVoxelSpacing(0.5, 0.5, 0.5);
    RootCanal canal = CanalOf(2);
    canal.SetRadius(0.0);
    EXPECT_EQ(canal.GetRadius(), 0.0);
    // At a spacing of 0.5 the default comes to 2.5, while GetRadius() and the written text keep
    // the 0.
    EXPECT_DOUBLE_EQ(canal.GetDrawnRadius(), 2.5);
    const std::string text = canal.Write();
    EXPECT_NE(text.find("radius=\"0\""), std::string::npos);
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    RootCanal read;
    read.Read(text);
    EXPECT_EQ(read.GetRadius(), 0.0);
    EXPECT_EQ(read.GetNumberOfPoints(), 2);
    // The spacing is shared by the whole process, so it is put back for the tests that follow.
    CVisuPreferences::Instance().SetVoxelSpacing(1.0, 1.0, 1.0);
}

TEST(RootCanal, ACanalWithoutRadiusReadsOneMillimetre) {
    RootCanal canal;
    canal.Read("<Canal visibility=\"1\"><Point x=\"1\" y=\"2\" z=\"3\"/><Point x=\"4\" y=\"5\" z=\"6\"/></Canal>");
    EXPECT_EQ(canal.GetRadius(), 1.0);
    const auto info = canal.GetObjectInfo();
    const auto& record = dynamic_cast<const CTubeObjectContainer&>(*info.GetContainer());
    EXPECT_EQ(record.points.size(), 2u);
    EXPECT_EQ(record.radius, 1.0);
}

TEST(RootCanal, OnePointCanalsAreLeftOutWhenWrittenAndRead) {
    RootCanal single = CanalOf(1);
    const int id = single.GetId();
    EXPECT_THROW(single.Write(), Visualization::VisuException);
    EXPECT_THROW(single.Read("<Canal><Point x=\"1\" y=\"2\" z=\"3\"/></Canal>"), Visualization::VisuException);
    // The failed read left the canal's identity as it was.
    EXPECT_EQ(single.GetId(), id);

    RootCanalCollection canals;
    canals.Add(single);
    canals.Add(CanalOf(2));
    const std::string text = canals.Write();
    EXPECT_TRUE(GraphicObjectsTesting::PassesXmllint(text));
    EXPECT_NE(text.find("version=\"1.1\""), std::string::npos);
    const std::size_t first = text.find("<Canal ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.find("<Canal ", first + 1), std::string::npos) << "the one-point canal is not written";
    RootCanalCollection read;
    read.Read(text);
    EXPECT_EQ(read.GetList().GetCount(), 1u);

    // Points may lack coordinates; only their number decides, so the second canal is kept. Without
    // a visibility attribute the collection reads as visible.
    read.Read("<Canals><Canal><Point x=\"1\"/></Canal><Canal><Point x=\"1\"/><Point x=\"2\"/></Canal></Canals>");
    EXPECT_EQ(read.GetList().GetCount(), 1u);
    EXPECT_TRUE(read.IsVisible());
}

} // namespace
