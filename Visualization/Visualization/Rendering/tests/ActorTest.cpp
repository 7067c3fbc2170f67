/*
 * Checks the actor and poly data handles through the toolkit objects behind them, without drawing
 * anything. The actor tests change a handle and read the result from its vtkActor, property,
 * matrix or mapper, or from the signals logged by a recorder. The poly data test tells handles
 * that share their data from clones that own theirs. A small triangle with a repeated point serves
 * as input where geometry is needed.
 */
#include "Visualization/Rendering/Actor3DGeneric.h"
#include "Visualization/Rendering/Actor3DSignals.h"
#include "Visualization/Rendering/Polydata.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Visualization::Core::Actor3DGeneric;
using Visualization::Core::Polydata;
using Visualization::Entities::Color;

// Logs the announcements of an actor as text in order of arrival, so that one comparison checks
// their number, order and values. It connects on construction, so earlier changes are not logged.
class ActorRecorder : public VisuObject {
public:
    explicit ActorRecorder(const Actor3DGeneric& actor) {
        auto* signals = actor.GetSignals();
        signals->ColorChanged.Connect(this, &ActorRecorder::OnColor);
        signals->VisibilityChanged.Connect(this, &ActorRecorder::OnVisibility);
        signals->OpacityChanged.Connect(this, &ActorRecorder::OnOpacity);
    }
    // Only the red part is logged, with the six decimals of std::to_string: red 1 gives "color
    // 1.000000".
    void OnColor(Color color) { events.push_back("color " + std::to_string(color.GetRed())); }
    void OnVisibility(bool visible) { events.push_back(visible ? "shown" : "hidden"); }
    void OnOpacity(double opacity) { events.push_back("opacity " + std::to_string(opacity)); }

    std::vector<std::string> events;
};

// Builds four points of which the last two coincide, so the point count tells untouched data (4)
// from cleaned data (3).
vtkSmartPointer<vtkPolyData> Triangle() {
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->InsertNextPoint(0, 0, 0);
    points->InsertNextPoint(1, 0, 0);
    points->InsertNextPoint(0, 1, 0);
    points->InsertNextPoint(0, 1, 0);
    polyData->SetPoints(points);
    // Its third corner is the repeated point.
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType corners[3] = {0, 1, 3};
    cells->InsertNextCell(3, corners);
    polyData->SetPolys(cells);
    return polyData;
}

TEST(Actor3DGeneric, AnnouncesOnlyRealColourAndVisibilityChangesButEveryOpacity) {
    Actor3DGeneric actor;
    ASSERT_NE(actor.GetActor(), nullptr);
    ActorRecorder recorder(actor);
    actor.SetColor(Color(1, 0, 0));
    // A blue of 0.00001 is too close to 0 to count as a change, so the log gets one colour entry,
    // not two.
    actor.SetColor(Color(1, 0, 0.00001));
    // A new actor is already visible, so this announces nothing; of the two calls that follow,
    // only the first is a change.
    actor.SetVisible(true);
    actor.SetVisible(false);
    actor.SetVisible(false);
    actor.SetOpacity(0.5);
    // The same opacity again is still announced, unlike a repeated colour or visibility.
    actor.SetOpacity(0.5);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"color 1.000000", "hidden", "opacity 0.500000", "opacity 0.500000"}));
    EXPECT_EQ(actor.GetColor(), Color(1, 0, 0));
    EXPECT_FALSE(actor.IsVisible());
    EXPECT_FALSE(actor.GetActor()->GetProperty()->GetBackfaceCulling());
    // Opacity is held to the range 0 to 1, so 3.0 ends as 1.0.
    actor.SetOpacity(3.0);
    EXPECT_EQ(actor.GetActor()->GetProperty()->GetOpacity(), 1.0);
}

// Construction and assignment from another handle both share the actor and its signals, so a
// change through one handle shows in the others.
TEST(Actor3DGeneric, CopiesDriveTheSameToolkitActor) {
    Actor3DGeneric first;
    Actor3DGeneric second = first;
    second.SetVisible(false);
    EXPECT_FALSE(first.IsVisible());
    EXPECT_EQ(first.GetActor(), second.GetActor());
    Actor3DGeneric other;
    // The assignment makes this handle give up the actor it was created with and join the shared
    // one.
    other = first;
    other.SetColor(Color(0, 0, 1));
    EXPECT_EQ(first.GetColor(), Color(0, 0, 1));
    EXPECT_EQ(first.GetSignals(), other.GetSignals());
}

TEST(Actor3DGeneric, ShadingAndLightingSettings) {
    Actor3DGeneric actor;
    vtkProperty* property = actor.GetActor()->GetProperty();
    actor.SetSpecularLighting(true);
    // Specular light takes part of the diffuse share, 0.85 instead of 1.0; switching it off must
    // restore all three values.
    EXPECT_EQ(property->GetDiffuse(), 0.85);
    EXPECT_EQ(property->GetSpecular(), 0.5);
    EXPECT_EQ(property->GetSpecularPower(), 50.0);
    actor.SetSpecularLighting(false);
    EXPECT_EQ(property->GetDiffuse(), 1.0);
    EXPECT_EQ(property->GetSpecular(), 0.0);
    EXPECT_EQ(property->GetSpecularPower(), 1.0);
    actor.SetFlatShading(true);
    actor.SetFlatShading(false);
    EXPECT_EQ(property->GetInterpolation(), VTK_FLAT);
    actor.SetLineWidth(3.0f);
    EXPECT_EQ(property->GetLineWidth(), 3.0f);
    actor.SetPickable(false);
    EXPECT_FALSE(actor.GetActor()->GetPickable());
    actor.SetPosition(1, 2, 3);
    EXPECT_EQ(actor.GetActor()->GetPosition()[2], 3.0);
}

TEST(Actor3DGeneric, PlacementMatrixInAndOut) {
    Actor3DGeneric actor;
    double elements[16];
    actor.GetMatrix(elements);
    EXPECT_EQ(elements[0], 1.0);
    EXPECT_EQ(elements[3], 0.0);
    // Row by row: a quarter turn about z with the translation 5, 6, 7 in the last column, at
    // indices 3, 7 and 11.
    double placed[16] = {0, -1, 0, 5, 1, 0, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1};
    actor.SetMatrix(placed);
    actor.GetMatrix(elements);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(elements[i], placed[i]) << i;
    // Row 1, column 3 is index 1 * 4 + 3 = 7 of the array, the y translation.
    EXPECT_EQ(actor.GetActor()->GetUserMatrix()->GetElement(1, 3), 6.0);
    // A new vtkMatrix4x4 is the identity. Setting it replaces the whole placement, so the x
    // translation of 5 from before is back at 0.
    vtkNew<vtkMatrix4x4> scaled;
    scaled->SetElement(0, 0, 2.0);
    actor.SetMatrix(scaled);
    actor.GetMatrix(elements);
    EXPECT_EQ(elements[0], 2.0);
    EXPECT_EQ(elements[3], 0.0);

    // A wrapped actor without placement gets the identity.
    vtkNew<vtkActor> bare;
    // A plain vtkActor has no user matrix until one is set, so the matrix found after SetActor
    // comes from the wrapper.
    ASSERT_EQ(bare->GetUserMatrix(), nullptr);
    Actor3DGeneric wrapper;
    wrapper.SetActor(bare);
    EXPECT_EQ(wrapper.GetActor(), bare.GetPointer());
    ASSERT_NE(bare->GetUserMatrix(), nullptr);
    wrapper.GetMatrix(elements);
    EXPECT_EQ(elements[5], 1.0);
    EXPECT_EQ(wrapper.GetPolyDataMapper(), nullptr);
    EXPECT_EQ(wrapper.GetPolyData(), nullptr);
    // Without a mapper the list still has one entry, a null one, so its users must check the
    // pointer.
    EXPECT_EQ(wrapper.GetMappers(), std::vector<vtkMapper*>{nullptr});
}

TEST(Actor3DGeneric, TakesItsInputFromPortZeroOnly) {
    Actor3DGeneric actor;
    ASSERT_NE(actor.GetPolyDataMapper(), nullptr);
    EXPECT_EQ(actor.GetMappers(), std::vector<vtkMapper*>{actor.GetPolyDataMapper()});
    ASSERT_NE(actor.GetPolyData(), nullptr);
    // With scalar colouring off, the mapper draws in the colour of the actor's property and not in
    // colours from the data.
    EXPECT_EQ(actor.GetPolyDataMapper()->GetScalarVisibility(), 0);
    Polydata input;
    input.SetPolyData(Triangle());
    actor.SetInputs({{0, input}});
    EXPECT_EQ(actor.GetPolyData(), input.GetPolyData());
    // The new inputs replace the old ones as a whole: with nothing at port 0, the earlier
    // connection is removed, not kept.
    actor.SetInputs({{1, input}});
    EXPECT_EQ(actor.GetPolyData(), nullptr);
    EXPECT_EQ(actor.GetPolyDataMapper()->GetNumberOfInputConnections(0), 0);
}

TEST(Polydata, SharedHandlesCopiesAndCleaning) {
    Polydata data;
    EXPECT_TRUE(data.IsEmpty());
    Polydata shared = data;
    // Set through one handle, the data must appear in the other, although both were empty when the
    // copy was made.
    shared.SetPolyData(Triangle());
    EXPECT_EQ(data.GetPolyData()->GetNumberOfPoints(), 4);
    EXPECT_FALSE(data.IsEmpty());
    const Polydata clone = data.Clone();
    EXPECT_NE(clone.GetPolyData(), data.GetPolyData());
    EXPECT_EQ(clone.GetPolyData()->GetNumberOfPoints(), 4);
    // The repeated corner merges.
    EXPECT_EQ(data.Cleaned().GetPolyData()->GetNumberOfPoints(), 3);
    // Resetting one handle empties every handle that shares the data; the clone keeps its four
    // points.
    data.Reset();
    EXPECT_TRUE(shared.IsEmpty());
    EXPECT_EQ(clone.GetPolyData()->GetNumberOfPoints(), 4);
    // Null leaves an empty poly data in place, so GetPolyData still gives a usable pointer.
    shared.SetPolyData(nullptr);
    EXPECT_NE(data.GetPolyData(), nullptr);
    EXPECT_TRUE(data.IsEmpty());
}

} // namespace
