/*
 * Checks the geometry under the slicing tool: small vector helpers, the meeting of cut planes, the
 * transforms from the world into an image's pixels, and the reading and writing of overlay layers
 * as XML text. The plane tests place their planes through one helper and compare with points that
 * can be worked out by hand. The overlay test writes a layer set and reads the same text into a
 * second one, so both directions are checked against each other.
 */
#include "Annotation/Containers/GraphicObjectContainerSorted.h"
#include "Annotation/Texts/GraphicObjectText.h"
#include "Annotation/Xml/GraphicObjectFactory.h"
#include "ExternalTool.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/CutPlanes/CutPlane.h"
#include "Visualization/CutPlanes/SlicingGeometry.h"

#include <gtest/gtest.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPolyData.h>

#include <string>

namespace {

using Visualization::Core::CutPlane;

// The normal is the cross product of the two axes, so swapping them turns it round. The origin is
// the plane's corner: the centre lies half the width and half the height along the axes.
void PlacePlane(CutPlane& plane, const Vector3d& origin, const Vector3d& axis1, const Vector3d& axis2, double width,
                double height) {
    plane.SetOrigin(origin);
    plane.SetAxes(axis1, axis2, Cross(axis1, axis2));
    plane.SetSize(width, height);
}

TEST(SlicingVectors, RefusesToNormalizeAZeroVector) {
    try {
        Slicing::Normalize(Vector2d(0.0, 0.0));
        // FAIL leaves the test, so reaching it means that nothing was thrown. A try block is used
        // because the message is compared too.
        FAIL() << "a zero vector was normalised";
    } catch (const Visualization::CustomException& failure) {
        EXPECT_STREQ(failure.what(), "can not normalize vector 0");
    }
    const Vector2d unit = Slicing::Normalize(Vector2d(3.0, 4.0));
    EXPECT_DOUBLE_EQ(unit.x, 0.6);
    EXPECT_DOUBLE_EQ(unit.y, 0.8);
}

TEST(SlicingVectors, RotatesFlipsAndClamps) {
    const Vector2d turned = Slicing::Rotate2D(Vector2d(1.0, 0.0), Slicing::DegreesToRadians(90.0));
    // The sine and cosine of a converted angle are not exact, hence the tolerance.
    EXPECT_NEAR(turned.x, 0.0, 1e-15);
    EXPECT_NEAR(turned.y, 1.0, 1e-15);
    EXPECT_DOUBLE_EQ(Slicing::FlipY2D(2.0, 3.0).y, -3.0);
    double value = 12.0;
    EXPECT_TRUE(Slicing::ClampInPlace(value, 0.0, 10.0));
    EXPECT_EQ(value, 10.0);
    // The value already sits on the limit. The result tells whether the value was changed, not
    // whether it is in range.
    EXPECT_FALSE(Slicing::ClampInPlace(value, 0.0, 10.0));
    value = -1.0;
    EXPECT_TRUE(Slicing::ClampInPlace(value, 0.0, 10.0));
    EXPECT_EQ(value, 0.0);
}

TEST(SlicingPlanes, MeetsALineWithAPlaneAndFallsBackToTheCentreWhenParallel) {
    CutPlane axial;
    PlacePlane(axial, Vector3d(0, 0, 5), Vector3d(1, 0, 0), Vector3d(0, 1, 0), 10, 10);
    CutPlane upright;
    PlacePlane(upright, Vector3d(0, 2, 0), Vector3d(1, 0, 0), Vector3d(0, 0, 1), 4, 20);
    // The upright plane spans x 0 to 4 and z 0 to 20 at y 2. The point found is the middle of its
    // width at the axial plane's height, (2, 2, 5).
    const Vector3d met = Slicing::IntersectLineWithPlane(axial, upright);
    EXPECT_TRUE(IsEqual(met, Vector3d(2, 2, 5))) << met.x << " " << met.y << " " << met.z;

    CutPlane parallel;
    PlacePlane(parallel, Vector3d(0, 0, 9), Vector3d(1, 0, 0), Vector3d(0, 1, 0), 4, 6);
    // No height of the parallel plane meets z 5, so its own centre (2, 3, 9) is the answer.
    EXPECT_TRUE(IsEqual(Slicing::IntersectLineWithPlane(axial, parallel), parallel.GetCenter()));
}

TEST(SlicingPlanes, TellsWhetherAPlaneCrossesAnother) {
    CutPlane axial;
    PlacePlane(axial, Vector3d(0, 0, 5), Vector3d(1, 0, 0), Vector3d(0, 1, 0), 10, 10);
    CutPlane crossing;
    PlacePlane(crossing, Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(0, 0, 1), 10, 10);
    CutPlane above;
    PlacePlane(above, Vector3d(0, 0, 6), Vector3d(1, 0, 0), Vector3d(0, 0, 1), 10, 10);
    CutPlane touching;
    PlacePlane(touching, Vector3d(0, 0, 5), Vector3d(1, 0, 0), Vector3d(0, 0, 1), 10, 10);
    EXPECT_TRUE(Slicing::PlaneCrossesPlane(axial, crossing));
    EXPECT_FALSE(Slicing::PlaneCrossesPlane(axial, above));
    // This plane spans z 5 to 15 and has just its lower edge in the axial plane; contact counts as
    // crossing.
    EXPECT_TRUE(Slicing::PlaneCrossesPlane(axial, touching));
}

TEST(SlicingTransforms, MovesTheRegionCornerToZeroAndFlipsYAboutTheHeight) {
    vtkNew<vtkMatrix4x4> transform;
    // With the flip, y becomes 512 - (y - 20): the corner goes to 512 and y 120 to 412. The z of a
    // point has no effect.
    Slicing::BuildIdentityImageTransform(10.0, 20.0, 512.0, true, transform);
    const Vector2d corner = Slicing::ProjectToImage(transform, Vector3d(10.0, 20.0, 3.0));
    EXPECT_DOUBLE_EQ(corner.x, 0.0);
    EXPECT_DOUBLE_EQ(corner.y, 512.0);
    const Vector2d inside = Slicing::ProjectToImage(transform, Vector3d(15.0, 120.0, 0.0));
    EXPECT_DOUBLE_EQ(inside.x, 5.0);
    EXPECT_DOUBLE_EQ(inside.y, 412.0);

    vtkNew<vtkMatrix4x4> scaled;
    scaled->SetElement(0, 0, 2.0);
    // The matrix applies before the corner is taken off: x 3 becomes 3 * 2 - 1 = 5. Without the
    // flip y stays 4.
    Slicing::BuildImageTransform(scaled, 1.0, 0.0, 0.0, false, transform);
    EXPECT_DOUBLE_EQ(Slicing::ProjectToImage(transform, Vector3d(3.0, 4.0, 0.0)).x, 5.0);
    EXPECT_DOUBLE_EQ(Slicing::ProjectToImage(transform, Vector3d(3.0, 4.0, 0.0)).y, 4.0);
}

TEST(SlicingTransforms, MakesOnePolylineThroughThePointsAndMovesIt) {
    vtkNew<vtkPolyData> line;
    Slicing::MakePolyLine({Vector3d(0, 0, 0), Vector3d(1, 0, 0), Vector3d(1, 1, 0)}, line);
    ASSERT_EQ(line->GetNumberOfPoints(), 3);
    ASSERT_EQ(line->GetNumberOfLines(), 1);
    vtkNew<vtkMatrix4x4> move;
    // Row 2, column 3 holds the shift along z.
    move->SetElement(2, 3, 7.0);
    Slicing::TransformPolyData(line, move);
    double p[3];
    line->GetPoint(2, p);
    EXPECT_DOUBLE_EQ(p[2], 7.0);
    Slicing::MakePolyLine({}, line);
    EXPECT_EQ(line->GetNumberOfPoints(), 3) << "an empty list leaves the poly data alone";
}

TEST(OverlayLayersText, WritesTheLayersAsTheDocumentRootAndReadsThemBack) {
    Annotation::LayerSet layers(true);
    // The set is made as owner and the container is told to own its objects, so the raw pointers
    // are handed over and are not deleted here.
    auto* index = new Annotation::GraphicObjectContainerSorted(1);
    index->SetName("index");
    index->SetOwner(true);
    layers.Add(index);
    auto* text = dynamic_cast<Annotation::GraphicObjectText*>(Annotation::CreateGraphicObject(5));
    ASSERT_NE(text, nullptr);
    text->SetValue("3");
    index->Add(text);
    std::string written;
    Slicing::WriteOverlayLayers(layers, written);
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for the prefix.
    EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>", 0), 0u) << written;
    EXPECT_EQ(written.find("Overlay"), std::string::npos) << written;
    // The outside check is optional: without the tool there is no result and the test goes on.
    if (const auto lint = OrvaneTest::XmlLint(written))
        EXPECT_TRUE(lint->Succeeded()) << written;
    else
        std::cout << "xmllint is not installed: the overlay text is not checked by it\n";

    Annotation::LayerSet read;
    ASSERT_TRUE(Slicing::ReadOverlayLayers(written, read));
    ASSERT_EQ(read.Count(), 1);
    const Annotation::GraphicObjectContainerSorted* layer = read.GetObjects().front();
    EXPECT_EQ(layer->GetId(), 1);
    EXPECT_EQ(layer->GetName(), "index");
    EXPECT_EQ(layer->Count(), 1);
    EXPECT_TRUE(read.IsOwner());
}

TEST(OverlayLayersText, RefusesTextThatIsNotXmlOrNestsTooDeep) {
    Annotation::LayerSet layers;
    EXPECT_FALSE(Slicing::ReadOverlayLayers("<Layers><Layer id=\"1\">", layers));
    // Well-formed, but nested deeper than the XML reader's recursion is allowed to go.
    std::string deep = "<Layers>";
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    deep += "</Layers>";
    EXPECT_FALSE(Slicing::ReadOverlayLayers(deep, layers));
    // The same kind of nesting is accepted when shallow, and elements that are not layers add
    // nothing to the set.
    EXPECT_TRUE(Slicing::ReadOverlayLayers("<Layers><a><a/></a></Layers>", layers));
    EXPECT_EQ(layers.Count(), 0);
}

} // namespace
